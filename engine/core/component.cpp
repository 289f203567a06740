// The component registry: a list the registrars link themselves into at static initialisation,
// and a hash table over it, built at the first lookup (the content's load looks up a class for
// every component of every level).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/component.h"

namespace vx {

namespace {

struct Registered {
  ComponentRegistry::Entry* head = nullptr;
  size_t count = 0;  // entries in the list
};
Registered& registered() {
  static Registered r;  // constant-initialised: usable by registrars in any file's initialisation
  return r;
}

std::uint32_t nameHash(std::string_view name) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// Open addressing over a power-of-two number of slots, at most half of them used.
class Table {
 public:
  Table() { build(); }
  const ComponentRegistry::Entry* find(std::string_view name) {
    if (built_ != registered().count) build();
    if (slots_.empty()) return nullptr;
    const std::uint32_t h = nameHash(name);
    for (size_t i = h & mask_;; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (!s.entry) return nullptr;
      if (s.hash == h && s.length == name.size() &&
          std::memcmp(s.entry->name, name.data(), name.size()) == 0)
        return s.entry;
    }
  }
  std::vector<std::string> names() {
    if (built_ != registered().count) build();
    std::vector<std::string> out;
    for (const Slot& s : slots_)
      if (s.entry) out.emplace_back(s.entry->name);
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t length = 0;
    const ComponentRegistry::Entry* entry = nullptr;
  };
  void build() {
    size_t size = 16;
    while (size < 2 * registered().count) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    // The list runs from the latest registration back: a name already placed keeps its class.
    for (const ComponentRegistry::Entry* e = registered().head; e; e = e->next) {
      const std::string_view name = e->name;
      const std::uint32_t h = nameHash(name);
      for (size_t i = h & mask_;; i = (i + 1) & mask_) {
        Slot& s = slots_[i];
        if (!s.entry) {
          s = {h, static_cast<std::uint32_t>(name.size()), e};
          break;
        }
        if (s.hash == h && name == s.entry->name) break;
      }
    }
    built_ = registered().count;
  }
  std::vector<Slot> slots_;
  size_t mask_ = 0;
  size_t built_ = 0;
};
// Built at the first lookup (a thread-safe static); again only when a class registered later.
Table& table() {
  static Table t;
  return t;
}

}  // namespace

void ComponentRegistry::add(Entry& entry) {
  Registered& r = registered();
  entry.next = r.head;
  r.head = &entry;
  ++r.count;
}

std::shared_ptr<Component> ComponentRegistry::create(std::string_view name) {
  const Entry* e = table().find(name);
  return e ? e->make() : nullptr;
}

bool ComponentRegistry::has(std::string_view name) {
  return table().find(name) != nullptr;
}

std::vector<std::string> ComponentRegistry::names() {
  return table().names();
}

}  // namespace vx
