// Process statics: values that outlive scene loads and are lost only when the process ends.
// Each one registers its initial value, so tests and the scenario runner can start a "new
// process" (every static back to its initial value) without starting a new program.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vx {

class StaticRegistry {
 public:
  struct Entry {
    std::string name;  // "Class.field"
    std::function<void()> reset;
    std::function<std::string()> show;
    const void* owner = nullptr;  // the static itself
  };
  static void add(Entry e);
  // A static that ends (one local to a test) takes its entry with it.
  static void remove(const void* owner);
  static void resetAll();
  // The value as text ("3", "true", "0.5"), or false when no static has that name.
  static bool show(const std::string& name, std::string& out);
  static const std::vector<Entry>& entries();
};

std::string showValue(bool v);
std::string showValue(int v);
std::string showValue(float v);
std::string showValue(const std::string& v);

template <class T>
class Static {
 public:
  Static(const char* name, T initial) : value_(initial), initial_(initial) {
    StaticRegistry::add(
        {name, [this] { value_ = initial_; }, [this] { return showValue(value_); }, this});
  }
  ~Static() { StaticRegistry::remove(this); }
  Static(const Static&) = delete;
  Static& operator=(const Static&) = delete;
  operator const T&() const { return value_; }
  Static& operator=(const T& v) {
    value_ = v;
    return *this;
  }
  T& ref() { return value_; }
  const T& get() const { return value_; }

 private:
  T value_;
  T initial_;
};

// A static without a text form (callbacks, arrays): reset only.
template <class T>
class StaticValue {
 public:
  StaticValue(const char* name, T initial) : value_(initial), initial_(initial) {
    StaticRegistry::add({name, [this] { value_ = initial_; }, nullptr, this});
  }
  ~StaticValue() { StaticRegistry::remove(this); }
  StaticValue(const StaticValue&) = delete;
  StaticValue& operator=(const StaticValue&) = delete;
  T& ref() { return value_; }
  const T& get() const { return value_; }
  StaticValue& operator=(const T& v) {
    value_ = v;
    return *this;
  }

 private:
  T value_;
  T initial_;
};

}  // namespace vx
