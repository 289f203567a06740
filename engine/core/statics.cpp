/*
 * Keeps one process-wide list of entries through which statics are reset or shown by name without
 * knowledge of their types, each found again by its address when it ends.
 */
#include "engine/core/statics.h"

#include <algorithm>
#include <cstdio>

namespace vx {

namespace {
// Built on first use, so statics constructed in other source files can register in any
// initialization order.
std::vector<StaticRegistry::Entry>& registry() {
  static std::vector<StaticRegistry::Entry> r;
  return r;
}
}  // namespace

void StaticRegistry::add(Entry e) {
  registry().push_back(std::move(e));
}
void StaticRegistry::remove(const void* owner) {
  auto& r = registry();
  r.erase(std::remove_if(r.begin(), r.end(), [owner](const Entry& e) { return e.owner == owner; }),
          r.end());
}
void StaticRegistry::resetAll() {
  for (auto& e : registry()) e.reset();
}
// The first entry with this name and a text form wins; on false, out keeps its old value.
bool StaticRegistry::show(const std::string& name, std::string& out) {
  for (auto& e : registry()) {
    if (e.name == name && e.show) {
      out = e.show();
      return true;
    }
  }
  return false;
}
const std::vector<StaticRegistry::Entry>& StaticRegistry::entries() {
  return registry();
}

std::string showValue(bool v) {
  return v ? "true" : "false";
}
std::string showValue(int v) {
  return std::to_string(v);
}
// %g keeps six significant digits: 0.125 gives "0.125", 1234567 gives "1.23457e+06".
std::string showValue(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}
std::string showValue(const std::string& v) {
  return v;
}

}  // namespace vx
