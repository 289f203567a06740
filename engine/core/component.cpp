// The component registry: a list of the registered classes, and a hash table over it, built at
// the first lookup (the content's load looks up a class for every component of every level).
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/core/component.h"

namespace vx {

namespace {

struct Entry {
  const char* name;
  ComponentRegistry::Factory make;
};
// In the order of registration; made at the first (a registrar's static initialisation).
std::vector<Entry>& registered() {
  static std::vector<Entry> r;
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
  const Entry* find(std::string_view name) {
    if (built_ != registered().size()) build();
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
    if (built_ != registered().size()) build();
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
    const Entry* entry = nullptr;
  };
  void build() {
    size_t size = 16;
    while (size < 2 * registered().size()) size *= 2;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    // From the latest registration back: a name already placed keeps its class.
    const std::vector<Entry>& list = registered();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      const Entry* e = &*it;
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
    built_ = list.size();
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

void ComponentRegistry::add(const char* name, Factory f) {
  std::vector<Entry>& list = registered();
  if (list.empty()) list.reserve(256);  // the game registers about 180
  list.push_back({name, f});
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
