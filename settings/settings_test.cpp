// The content checks of the sound scripts: the music object that survives reloads, and the
// loaders of stored switches, which must start with the scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_test_scene.h"
#include "settings/Sound.h"

namespace {

using V = std::vector<std::string>;

// Wraps a single object as a whole scene, so each case below differs only in that object.
nlohmann::json musicScene(const nlohmann::json& music) {
  return {{"objects", {music}}};
}

// Starts from a valid object and then breaks one rule at a time: component order, tag, root
// position. Each expected list is complete, so an extra issue fails the test as well.
TEST(MusicContent, TheMusicObjectIsATaggedRootThatSwitchesOffBeforeItsPlayer) {
  nlohmann::json fon = {{"type", "FonMusic"}};
  nlohmann::json player = {{"type", "AudioSource"}, {"playOnAwake", true}};
  EXPECT_EQ(game::test::checkIssues(
                musicScene({{"name", "Music"}, {"tag", "music"}, {"components", {fon, player}}})),
            V{});
  // Same two components with the player first: only the order differs from the clean case above.
  EXPECT_EQ(game::test::checkIssues(
                musicScene({{"name", "Music"}, {"tag", "music"}, {"components", {player, fon}}})),
            (V{"error : FonMusic comes before the object's AudioSource, so a reload's copy "
               "never plays"}));
  // There is no AudioSource here, so the order rule has nothing to report and the missing tag is
  // the only issue.
  EXPECT_EQ(game::test::checkIssues(musicScene({{"name", "Music"}, {"components", {fon}}})),
            (V{"error : the music object carries the tag \"music\""}));
  // The tag is present this time; being a child of Root is the only fault.
  EXPECT_EQ(game::test::checkIssues(musicScene(
                {{"name", "Root"},
                 {"children", {{{"name", "Music"}, {"tag", "music"}, {"components", {fon}}}}}})),
            (V{"error : the music object is a root object"}));
}

// Varies the two conditions separately, an inactive parent and a disabled component, to show that
// either one alone is reported.
TEST(SwitchContent, LoadersOfStoredSwitchesStartWithTheScene) {
  nlohmann::json images = {
      {"name", "Canvas"},
      {"components", {{{"type", "Canvas"}}, {{"type", "RectTransform"}}}},
      {"children",
       {{{"name", "Icon"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}}}};
  // Every reference is filled in, with Canvas/Icon resolving to the image above, so that no "is
  // not set" error mixes with the start rule's.
  nlohmann::json sound = {{"type", "Sound"},
                          {"musicOff", "a"},
                          {"musicOn", "a"},
                          {"_off", "a"},
                          {"_on", "a"},
                          {"soundImage", "Canvas/Icon"},
                          {"_buttonMusic", "Canvas/Icon"}};
  nlohmann::json vibration = {
      {"type", "Vibration"}, {"_off", "a"}, {"_on", "a"}, {"imageVibration", "Canvas/Icon"}};
  // The enabled flag goes only to the copy of the vibration component; Sound stays enabled in
  // every variant.
  auto scene = [&](bool parentActive, bool enabled) {
    nlohmann::json v = vibration;
    v["enabled"] = enabled;
    return nlohmann::json{{"objects",
                           {images,
                            {{"name", "Screen"},
                             {"active", parentActive},
                             {"children", {{{"name", "Switches"}, {"components", {sound, v}}}}}}}}};
  };
  EXPECT_EQ(game::test::checkIssues(scene(true, true), "Screen"), V{});
  const std::string why =
      " restores stored state when it starts: it must be enabled, on an object that is active "
      "with all its parents when the scene starts";
  // Both components sit under the inactive Screen, so both are reported, in component order.
  EXPECT_EQ(game::test::checkIssues(scene(false, true), "Screen"),
            (V{"error : Sound" + why, "error : Vibration" + why}));
  // With the parent active, only the disabled Vibration breaks the rule; Sound on the same object
  // passes.
  EXPECT_EQ(game::test::checkIssues(scene(true, false), "Screen"), (V{"error : Vibration" + why}));
}

// The component is added bare, with no pictures or images assigned, so the switch also has to work
// with those references empty.
TEST(SoundSwitch, WithoutAMusicObjectItSaysSoAndTheSwitchStillWorks) {
  game::test::Phone phone;
  // Stored before the component exists, so that its start finds music switched on and goes looking
  // for the player.
  phone.prefs->setInt("SaveMyz", 1);
  Sound* sound = phone.e.createObject("Switches")->addComponent<Sound>();
  // Start runs within this frame; the log and the switch state checked below depend on it.
  phone.frame();
  EXPECT_TRUE(vx::Log::contains(vx::LogLevel::Error, "Sound: no live object named"));
  // The loaded 1 means music is on, so this press turns it off and must store 0 even though there
  // is no player to stop.
  sound->SwitchMusicOnOff();
  EXPECT_EQ(phone.prefs->getInt("SaveMyz"), 0);
  EXPECT_TRUE(phone.audio.voices().empty());
}

}  // namespace
