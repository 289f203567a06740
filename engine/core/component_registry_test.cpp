// Component classes are found by their exact names, whatever else is registered.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/component.h"

namespace vx {
namespace {

class RegistryDoor : public Component {
  VX_COMPONENT(RegistryDoor)
};
class RegistryDoorBell : public Component {
  VX_COMPONENT(RegistryDoorBell)
};
class RegistryLate : public Component {
  VX_COMPONENT(RegistryLate)
};
VX_REGISTER_COMPONENT(RegistryDoor);
VX_REGISTER_COMPONENT(RegistryDoorBell);

TEST(ComponentRegistry, FindsAClassByItsExactNameOnly) {
  const struct {
    std::string name;
    const char* made;  // the class made, or null: unknown
  } cases[] = {
      {"RegistryDoor", "RegistryDoor"},
      {"RegistryDoorBell", "RegistryDoorBell"},
      {"RegistryDoo", nullptr},        // a shorter name
      {"RegistryDoorB", nullptr},      // between the two
      {"RegistryDoorBells", nullptr},  // a longer one
      {"registrydoor", nullptr},       // case counts
      {"RegistryDoor ", nullptr},
      {std::string("RegistryDoor\0Bell", 17), nullptr},  // a NUL inside is part of the name
      {std::string("RegistryDoor\0", 13), nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<Component> made = ComponentRegistry::create(c.name);
    EXPECT_EQ(ComponentRegistry::has(c.name), c.made != nullptr);
    if (c.made) {
      ASSERT_NE(made, nullptr);
      EXPECT_STREQ(made->typeName(), c.made);
    } else {
      EXPECT_EQ(made, nullptr);
    }
  }
}

TEST(ComponentRegistry, NamesAreSortedOnceEach) {
  const std::vector<std::string> names = ComponentRegistry::names();
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  for (const char* name : {"RegistryDoor", "RegistryDoorBell"})
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
}

// A class registered after the first lookup is found too, and a name registered again makes the
// later registration's class.
TEST(ComponentRegistry, ALaterRegistrationIsFound) {
  ASSERT_TRUE(ComponentRegistry::has("RegistryDoor"));
  static const ComponentRegistrar<RegistryLate> late("RegistryLate");
  static const ComponentRegistrar<RegistryLate> again("RegistryDoorBell");
  const std::shared_ptr<Component> made = ComponentRegistry::create("RegistryLate");
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->typeName(), "RegistryLate");
  EXPECT_STREQ(ComponentRegistry::create("RegistryDoorBell")->typeName(), "RegistryLate");
  EXPECT_STREQ(ComponentRegistry::create("RegistryDoor")->typeName(), "RegistryDoor");
}

}  // namespace
}  // namespace vx
