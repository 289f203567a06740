// Probes of C++20 library and language features, one per PROBE_<name>; tools/web_smoke/probe-cxx.sh
// builds each with em++ and g++, runs it and reports which compile and give the right answer.
// Each probe returns true when the feature behaves as the standard says.
#include <cstdio>
#include <string>

#if defined(PROBE_variant)
#include <variant>
bool probe() {
  std::variant<int, std::string> v = std::string("abc");
  // The return type is spelled out because std::visit needs the same type from each alternative:
  // the int branch alone would deduce int, the string branch std::size_t.
  auto size = std::visit(
      [](const auto& x) -> std::size_t {
        // An int has no size(), so the branch must be discarded at compile time; a plain if would
        // not build. decay_t strips the const and the reference from decltype(x) before the
        // comparison.
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, int>)
          return 0;
        else
          return x.size();
      },
      v);
  return size == 3 && std::holds_alternative<std::string>(v);
}
#elif defined(PROBE_optional)
#include <optional>
bool probe() {
  std::optional<int> none;
  std::optional<int> some = 4;
  return !none && some.value_or(0) == 4 && none.value_or(7) == 7;
}
#elif defined(PROBE_string_view)
#include <string_view>
bool probe() {
  using namespace std::literals;
  std::string_view name = "level_12"sv;
  // "level_" is six characters long, so substr(6) starts at the 1 and leaves "12".
  return name.starts_with("level_") && name.ends_with("12") && name.substr(6) == "12";
}
#elif defined(PROBE_span)
#include <array>
#include <span>
int sum(std::span<const int> values) {
  int total = 0;
  for (int v : values) total += v;
  return total;
}
bool probe() {
  std::array<int, 4> a{1, 2, 3, 4};
  // The tail is a view into a, not a copy, and starts at index 1, so it sums 2 + 3 + 4 = 9.
  std::span<const int> tail = std::span<const int>(a).subspan(1);
  return sum(a) == 10 && sum(tail) == 9 && tail.size() == 3;
}
#elif defined(PROBE_from_chars_int)
#include <charconv>
bool probe() {
  const char text[] = "-1234x";
  int value = 0;
  // The range of six characters takes in the x but not the terminator. Parsing stops at the first
  // character that cannot belong to the number, so end points at the x.
  auto [end, error] = std::from_chars(text, text + 6, value);
  return error == std::errc() && value == -1234 && *end == 'x';
}
#elif defined(PROBE_from_chars_float)
#include <charconv>
bool probe() {
  const char text[] = "2.5e-1";
  double d = 0;
  float f = 0;
  auto r1 = std::from_chars(text, text + 6, d);
  auto r2 = std::from_chars(text, text + 6, f);
  // 0.25 is a power of two and exact in both float and double, so comparing with == is sound here.
  return r1.ec == std::errc() && d == 0.25 && r2.ec == std::errc() && f == 0.25f;
}
#elif defined(PROBE_to_chars_int)
#include <charconv>
bool probe() {
  char buffer[16];
  auto [end, error] = std::to_chars(buffer, buffer + 16, -42);
  // to_chars writes no terminating zero, so the string has to be built from the range up to end.
  return error == std::errc() && std::string(buffer, end) == "-42";
}
#elif defined(PROBE_to_chars_float)
#include <charconv>
bool probe() {
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + 32, 0.25);
  return error == std::errc() && std::string(buffer, end) == "0.25";
}
#elif defined(PROBE_filesystem)
#include <filesystem>
#include <fstream>
bool probe() {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "vx_probe";
  // Clears whatever an interrupted run left behind, which would upset the entry count; a directory
  // that does not exist is no error.
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is renamed and measured.
  std::ofstream(dir / "prefs.json.tmp") << "{}";
  fs::rename(dir / "prefs.json.tmp", dir / "prefs.json");
  int entries = 0;
  // The iterator does not descend, so it should meet just sub and prefs.json. A leftover
  // prefs.json.tmp would make three.
  for (const auto& entry : fs::directory_iterator(dir)) entries += entry.exists() ? 1 : 0;
  bool ok = fs::file_size(dir / "prefs.json") == 2 && entries == 2 &&
            fs::path("a/b.svg").extension() == ".svg";
  fs::remove_all(dir);
  return ok && !fs::exists(dir);
}
#elif defined(PROBE_concepts)
#include <concepts>
// Holds for a type whose name() can be called on a const object and converts to std::string. A
// type without name(), such as int, makes the concept false instead of breaking the build.
template <typename T>
concept Named = requires(const T& t) {
  { t.name() } -> std::convertible_to<std::string>;
};
struct Thing {
  std::string name() const { return "thing"; }
};
template <Named T>
std::string nameOf(const T& t) {
  return t.name();
}
bool probe() {
  return nameOf(Thing{}) == "thing" && std::integral<int> && !Named<int>;
}
#elif defined(PROBE_three_way)
#include <compare>
struct Version {
  int major, minor;
  // Defaulting this operator also supplies ==, which the probe uses. Members compare in
  // declaration order: for 1.2 and 1.3 major ties and minor decides.
  auto operator<=>(const Version&) const = default;
};
bool probe() {
  return Version{1, 2} < Version{1, 3} && Version{2, 0} == Version{2, 0};
}
#elif defined(PROBE_designated_init)
struct Options {
  int width = 0;
  int height = 0;
  bool fullscreen = false;
};
bool probe() {
  // Designators must follow declaration order but may leave gaps; the skipped height keeps its
  // default of 0.
  Options o{.width = 360, .fullscreen = true};
  return o.width == 360 && o.height == 0 && o.fullscreen;
}
#elif defined(PROBE_map_contains)
#include <map>
#include <unordered_map>
bool probe() {
  std::map<std::string, int> m{{"a", 1}};
  std::unordered_map<int, int> u{{1, 2}};
  return m.contains("a") && !m.contains("b") && u.contains(1);
}
#elif defined(PROBE_erase_if)
#include <vector>
bool probe() {
  std::vector<int> v{1, 2, 3, 4, 5};
  auto removed = std::erase_if(v, [](int x) { return x % 2 == 0; });
  // erase_if returns how many elements went: 2 and 4 are removed, while 1, 3 and 5 stay.
  return removed == 2 && v.size() == 3;
}
#elif defined(PROBE_heterogeneous_lookup)
// Finding a std::string key by string_view without building a string (C++20 for unordered maps).
#include <string_view>
#include <unordered_map>
// The is_transparent tag lets find() accept a key of another type. It works because a std::string
// and a string_view with the same characters are guaranteed the same hash.
struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
bool probe() {
  // The comparison must be transparent as well as the hash, hence equal_to with empty brackets;
  // with equal_to of std::string, find(key) would not accept a string_view.
  std::unordered_map<std::string, int, NameHash, std::equal_to<> > byName{{"Timer", 3}};
  std::string_view key = "Timer";
  auto it = byName.find(key);
  return it != byName.end() && it->second == 3;
}
#elif defined(PROBE_bit_ops)
#include <bit>
bool probe() {
  return std::popcount(0xF0u) == 4 && std::countl_zero(1u) == 31 && std::has_single_bit(64u) &&
         std::bit_ceil(5u) == 8u;
}
#elif defined(PROBE_bit_cast)
#include <bit>
#include <cstdint>
bool probe() {
  return std::bit_cast<std::uint32_t>(1.0f) == 0x3f800000u;
}
#elif defined(PROBE_numbers)
#include <numbers>
bool probe() {
  return std::numbers::pi > 3.14159 && std::numbers::pi_v<float> < 3.1416f;
}
#elif defined(PROBE_lerp_midpoint)
#include <cmath>
#include <numeric>
bool probe() {
  return std::lerp(0.0, 10.0, 0.25) == 2.5 && std::midpoint(2, 6) == 4;
}
#elif defined(PROBE_consteval_constinit)
consteval int square(int x) {
  return x * x;
}
// constinit insists on initialisation at compile time but leaves the variable writable, unlike
// constexpr.
constinit int g_squared = square(7);
bool probe() {
  return g_squared == 49 && std::is_constant_evaluated() == false;
}
#elif defined(PROBE_to_array_ssize)
#include <array>
#include <iterator>
bool probe() {
  auto a = std::to_array({3, 1, 2});
  return a.size() == 3 && std::ssize(a) == 3;
}
#elif defined(PROBE_cmp_utilities)
#include <utility>
bool probe() {
  // The built-in operators would convert -1 to 4294967295 first, making -1 < 1u false and -1 ==
  // 0xFFFFFFFFu true.
  return std::cmp_less(-1, 1u) && !std::cmp_equal(-1, 0xFFFFFFFFu);
}
#elif defined(PROBE_chrono_calendar)
#include <chrono>
bool probe() {
  using namespace std::chrono;
  year_month_day day{year{2024}, month{3}, std::chrono::day{1}};
  // year_month_day has no arithmetic in days, so the date goes through a day count and back. 2024
  // is a leap year, so the day before 1 March is 29 February.
  sys_days days{day};
  year_month_day back{days - std::chrono::days{1}};
  return back.day() == std::chrono::day{29} && back.month() == month{2};
}
#elif defined(PROBE_ranges_algorithms)
#include <algorithm>
#include <vector>
bool probe() {
  std::vector<int> v{3, 1, 2};
  std::ranges::sort(v);
  return v.front() == 1;
}
#elif defined(PROBE_ranges_views)
#include <ranges>
#include <vector>
bool probe() {
  std::vector<int> v{1, 2, 3, 4};
  int sum = 0;
  for (int x : v | std::views::filter([](int x) { return x % 2 == 0; })) sum += x;
  return sum == 6;
}
#elif defined(PROBE_format)
#include <format>
bool probe() {
  return std::format("{}-{}", 1, "a") == "1-a";
}
#elif defined(PROBE_source_location)
#include <source_location>
bool probe() {
  return std::source_location::current().line() > 0;
}
#elif defined(PROBE_jthread)
#include <thread>
bool probe() {
  // The destructor of jthread joins by itself; a std::thread left joinable here would terminate
  // the program.
  std::jthread t([] {});
  return true;
}
#elif defined(PROBE_exceptions)
// Needs -fexceptions with emcc: without it a throw aborts the program instead of being caught.
#include <stdexcept>
bool probe() {
  try {
    throw std::runtime_error("bad scene");
  } catch (const std::exception& e) {
    return std::string(e.what()) == "bad scene";
  }
  return false;
}
#else
#error "define one PROBE_<name>"
#endif

// The exit status repeats the printed verdict, 0 for right and 1 for wrong, so a script can rely
// on either.
int main() {
  bool ok = probe();
  std::puts(ok ? "probe: right" : "probe: WRONG");
  return ok ? 0 : 1;
}
