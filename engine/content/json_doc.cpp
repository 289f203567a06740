/*
 * Turns JSON text, or an nlohmann value, into flat arrays and reads it back through light
 * references. JsonDoc::parse takes over the text and runs a JsonReader, which appends one node per
 * value and key. An array or object node names a run in items_ or members_, a string node a run of
 * bytes in the text or, if it had escapes, in decoded_. Links are 32-bit indexes, so a growing
 * vector breaks none of them. A JsonRef is a document and a node number and must not outlive the
 * document. Members lie in byte order of their keys, which find() relies on.
 */
#include "engine/content/json_doc.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vx {

using Kind = JsonRef::Kind;

namespace {

// Byte order, as std::string compares; keys are short, so a loop beats a call to memcmp.
bool keyLess(std::string_view a, std::string_view b) noexcept {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Unsigned, because plain char may be signed and would then put UTF-8 bytes of 0x80 and more
    // before ASCII. object() sorts with this order and find() searches with it, so the two must
    // stay the same.
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y;
  }
  return a.size() < b.size();
}

// The bytes a string holds as they stand: not '"', '\\', a control character or a byte of a
// multi-byte sequence.
constexpr auto kPlain = [] {
  struct Table {
    bool at[256] = {};
  } t;
  for (int c = 0x20; c < 0x80; ++c) t.at[c] = c != '"' && c != '\\';
  return t;
}();

// 10^0 to 10^22: every one exact in a double.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

// ---- reading ----

// A recursive reader over the text; nesting is bounded by maxNesting, so the stack is too.
class JsonReader {
 public:
  // The cursor points into the document's own text, so that string must already be in place and
  // must not be moved or changed while the reader works.
  JsonReader(JsonDoc& doc, size_t maxNesting)
      : doc_(doc),
        s_(doc.text_->data()),
        p_(s_),
        end_(s_ + doc.text_->size()),
        maxNesting_(maxNesting) {}

  bool read() {
    skipSpace();
    // The root is depth 1 and an item of it depth 2: with maxNesting 1 "[]" is read but "[1]" is
    // refused.
    if (!value(1)) return false;
    skipSpace();
    // Anything but space after the root value makes the whole read fail.
    return p_ == end_;
  }

 private:
  using Node = JsonDoc::Node;

  void skipSpace() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  // Gives an index and not a reference: the next node added may move the vector. Callers look the
  // node up again once its children are in.
  uint32_t addNode(Kind k) {
    doc_.nodes_.push_back({});
    doc_.nodes_.back().kind = k;
    return static_cast<uint32_t>(doc_.nodes_.size() - 1);
  }
  bool literal(std::string_view word) {
    // The length is tested first, so that the view never reaches past the end. What follows the
    // word is not looked at here: in "nullx" the 'x' fails at the next separator or at the end
    // check in read().
    if (static_cast<size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
      return false;
    p_ += word.size();
    return true;
  }

  // Just past an opening bracket: whether the closing one follows (then past it too).
  bool closesAtOnce(char close) {
    skipSpace();
    if (p_ < end_ && *p_ == close) {
      ++p_;
      return true;
    }
    return false;
  }
  // After an item: past the ',' and the space after it, or, with `done` set, past the closing
  // bracket; false on anything else.
  bool separator(char close, bool& done) {
    skipSpace();
    if (p_ == end_) return false;
    if (*p_ == close) {
      ++p_;
      done = true;
      return true;
    }
    if (*p_ != ',') return false;
    ++p_;
    // A closing bracket after the comma is not accepted here, so "[1,]" goes on to value(), where
    // ']' fails as a number, and an object's '}' fails the test for a key's quote.
    skipSpace();
    return true;
  }

  // Reads one value at p_, with the space before it already skipped. A value's own node is added
  // before those of its children, so its index is the size of nodes_ before the call; array() and
  // object() count on that.
  bool value(size_t depth) {
    if (depth > maxNesting_ || p_ == end_) return false;
    switch (*p_) {
      case '{':
        return object(depth);
      case '[':
        return array(depth);
      case '"':
        return string();
      case 't':
        if (!literal("true")) return false;
        doc_.nodes_[addNode(Kind::Bool)].b = true;
        return true;
      case 'f':
        if (!literal("false")) return false;
        doc_.nodes_[addNode(Kind::Bool)].b = false;
        return true;
      case 'n':
        if (!literal("null")) return false;
        addNode(Kind::Null);
        return true;
      default:
        // Any other character is tried as a number, which refuses it unless it is '-' or a digit.
        return number();
    }
  }

  bool array(size_t depth) {
    ++p_;  // '['
    const uint32_t node = addNode(Kind::Array);
    // scratch_ is one stack shared by all open arrays: this one owns what lies above the mark. The
    // indexes wait there because nested arrays write their own runs to items_ first, and a run
    // must be unbroken. For [1,[2,3]] the nodes are 0 outer, 1 the 1, 2 inner, 3 and 4 its items;
    // items_ becomes 3,4,1,2, with the inner array at 0 and the outer at 2.
    const size_t mark = scratch_.size();
    if (!closesAtOnce(']')) {
      for (bool done = false; !done;) {
        scratch_.push_back(static_cast<uint32_t>(doc_.nodes_.size()));
        if (!value(depth + 1) || !separator(']', done)) return false;
      }
    }
    // Looked up only now, since reading the items may have moved nodes_.
    Node& n = doc_.nodes_[node];
    n.first = static_cast<uint32_t>(doc_.items_.size());
    n.len = static_cast<uint32_t>(scratch_.size() - mark);
    doc_.items_.insert(doc_.items_.end(), scratch_.begin() + static_cast<std::ptrdiff_t>(mark),
                       scratch_.end());
    scratch_.resize(mark);
    return true;
  }

  bool object(size_t depth) {
    ++p_;  // '{'
    const uint32_t node = addNode(Kind::Object);
    // The same stack scheme as scratch_ in array(): nested objects push above this mark and cut
    // back to it before they return.
    const size_t mark = members_.size();
    if (!closesAtOnce('}')) {
      for (bool done = false; !done;) {
        if (p_ == end_ || *p_ != '"') return false;
        // The key becomes a String node of its own, so keys with escapes are decoded just like
        // values.
        const auto key = static_cast<uint32_t>(doc_.nodes_.size());
        if (!string()) return false;
        skipSpace();
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        skipSpace();
        const auto val = static_cast<uint32_t>(doc_.nodes_.size());
        if (!value(depth + 1)) return false;
        members_.push_back({key, val});
        if (!separator('}', done)) return false;
      }
    }
    // Key order, and of a repeated key only the last: as nlohmann's map keeps them.
    auto begin = members_.begin() + static_cast<std::ptrdiff_t>(mark);
    auto keyOf = [&](const JsonDoc::Member& m) { return doc_.text(doc_.nodes_[m.key]); };
    auto less = [&](const JsonDoc::Member& a, const JsonDoc::Member& b) {
      return keyLess(keyOf(a), keyOf(b));
    };
    if (members_.end() - begin <= 16) {
      // Stable insertion: most objects have a handful of keys, often in order already.
      for (auto it = begin; it != members_.end(); ++it) {
        // Only a strictly smaller key moves left, so equal keys stay in text order, as in the
        // stable sort below. The removal of repeats needs that: {"b":1,"a":2,"b":3} is sorted to
        // a:2, b:1, b:3, and b:1 is then dropped because its right neighbour has the same key.
        const JsonDoc::Member m = *it;
        auto to = it;
        for (; to != begin && less(m, *(to - 1)); --to) *to = *(to - 1);
        *to = m;
      }
    } else {
      std::stable_sort(begin, members_.end(), less);
    }
    Node& n = doc_.nodes_[node];
    n.first = static_cast<uint32_t>(doc_.members_.size());
    for (auto it = begin; it != members_.end(); ++it) {
      if (it + 1 != members_.end() && keyOf(*it) == keyOf(*(it + 1))) continue;
      doc_.members_.push_back(*it);
    }
    // Counted from what was really written, as dropped repeats make it smaller than the number of
    // members read. Their nodes stay in nodes_, with no member pointing to them.
    n.len = static_cast<uint32_t>(doc_.members_.size() - n.first);
    members_.resize(mark);
    return true;
  }

  static int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  // Reads four hex digits of either case and moves past them only if all four are good.
  bool hex4(unsigned& out) {
    if (end_ - p_ < 4) return false;
    out = 0;
    for (int k = 0; k < 4; ++k) {
      const int h = hex(p_[k]);
      if (h < 0) return false;
      out = out * 16 + static_cast<unsigned>(h);
    }
    p_ += 4;
    return true;
  }
  // A well-formed UTF-8 sequence starting at p_ (a byte of 0x80 or more): the shortest form of a
  // code point up to U+10FFFF, no surrogates. Moves past it.
  bool utf8() {
    const auto b0 = static_cast<unsigned char>(*p_);
    int more = 0;
    // The bounds hold for the second byte alone, where the lead byte can narrow them: E0 and F0
    // raise the lower one to shut out overlong forms, ED lowers the upper one to shut out
    // surrogates, F4 to stay within U+10FFFF. Lead bytes C0 and C1 could only start overlong forms
    // and are refused with the rest.
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      more = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      more = 2;
      if (b0 == 0xE0) lo = 0xA0;
      if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      more = 3;
      if (b0 == 0xF0) lo = 0x90;
      if (b0 == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    // The sequence takes more + 1 bytes, the lead byte included, so having exactly `more` left is
    // too few.
    if (end_ - p_ <= more) return false;
    for (int k = 1; k <= more; ++k) {
      const auto b = static_cast<unsigned char>(p_[k]);
      if (b < lo || b > hi) return false;
      // Later bytes have the full continuation range again.
      lo = 0x80;
      hi = 0xBF;
    }
    p_ += more + 1;
    return true;
  }
  // Appends a code point in its shortest form, so U+00E9 becomes C3 A9. It checks nothing: the
  // caller has already ruled out lone surrogates, and a surrogate pair cannot exceed U+10FFFF.
  void putUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  // Reads a string, key or value, from its opening quote and adds exactly one node on success. The
  // first loop only checks bytes; at the first backslash the second loop takes over from the same
  // place and copies.
  bool string() {
    ++p_;  // '"'
    const char* start = p_;
    // Most strings have no escapes: a view of the text.
    while (p_ < end_) {
      while (p_ < end_ && kPlain.at[static_cast<unsigned char>(*p_)]) ++p_;
      if (p_ == end_) break;
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        Node& n = doc_.nodes_[addNode(Kind::String)];
        // An offset from the start of the text, quotes left out; nothing is copied.
        n.first = static_cast<uint32_t>(start - s_);
        n.len = static_cast<uint32_t>(p_ - start);
        ++p_;
        return true;
      }
      if (c == '\\') break;
      if (c < 0x20) return false;
      if (c >= 0x80) {
        if (!utf8()) return false;
      } else {
        ++p_;
      }
    }
    if (p_ == end_) return false;
    // Escapes: the decoded string goes to the document's own buffer.
    std::string& out = doc_.decoded_;
    // decoded_ holds all decoded strings end to end, so this one starts at its present size. The
    // part already checked is copied in first. A failure further on leaves bytes behind, which
    // does no harm as parse() then drops the document.
    const size_t first = out.size();
    out.append(start, static_cast<size_t>(p_ - start));
    while (p_ < end_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '"') {
        Node& n = doc_.nodes_[addNode(Kind::String)];
        n.decoded = true;
        n.first = static_cast<uint32_t>(first);
        n.len = static_cast<uint32_t>(out.size() - first);
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c >= 0x80) {
        // utf8() moves p_, so the start is kept to copy the whole sequence unchanged.
        const char* from = p_;
        if (!utf8()) return false;
        out.append(from, static_cast<size_t>(p_ - from));
        continue;
      }
      if (c != '\\') {
        out += static_cast<char>(c);
        ++p_;
        continue;
      }
      if (++p_ == end_) return false;
      const char e = *p_++;
      switch (e) {
        case '"':
        case '\\':
        case '/':
          out += e;
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          unsigned cp = 0;
          if (!hex4(cp)) return false;
          if (cp >= 0xDC00 && cp <= 0xDFFF) return false;  // a low half alone
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            unsigned low = 0;
            // A high half must be followed directly by an escaped low half.
            if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
            p_ += 2;
            if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600, written as F0 9F 98 80.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          }
          putUtf8(out, cp);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // A number already checked as JSON whose digits (leading zeros aside) number 15 or fewer and
  // whose scale is a power of ten from 10^-22 to 10^22: its nearest double.
  static bool exactDouble(const char* p, const char* end, double& out) {
    const bool negative = *p == '-';
    if (negative) ++p;
    // The digits are gathered as one whole number and the point is kept in scale. For 1.25e3 that
    // is 125 with scale -2, then +3 from the exponent: 125 * 10^1 = 1250. For 0.05 it is 5 with
    // scale -2: 5 / 100.
    uint64_t digits = 0;
    int count = 0, scale = 0;
    bool fraction = false;
    for (; p < end && *p != 'e' && *p != 'E'; ++p) {
      if (*p == '.') {
        fraction = true;
        continue;
      }
      if (digits != 0 || *p != '0') {
        // Fifteen digits stay below 2^53, so the conversion to double further down is exact.
        if (++count > 15) return false;
        digits = digits * 10 + static_cast<uint64_t>(*p - '0');
      }
      if (fraction) --scale;
    }
    if (p < end) {  // the exponent
      ++p;
      const bool down = *p == '-';
      if (*p == '+' || *p == '-') ++p;
      int e = 0;
      for (; p < end; ++p) {
        // Stops long exponents before e can overflow an int; a scale that large is out of range
        // anyway.
        if (e > 1000) return false;
        e = e * 10 + (*p - '0');
      }
      scale += down ? -e : e;
    }
    if (scale < -22 || scale > 22) return false;
    const auto m = static_cast<double>(digits);
    const double v = scale >= 0 ? m * kPow10[scale] : m / kPow10[-scale];
    // The sign goes on last, so "-0.0" keeps its negative zero.
    out = negative ? -v : v;
    return true;
  }

  bool number() {
    const char* start = p_;
    const bool negative = *p_ == '-';
    if (negative) ++p_;
    if (p_ == end_ || !digit(*p_)) return false;
    // A leading zero stands alone: of "01" only the 0 is read here, and the 1 then fails as a
    // separator or as text after the root.
    if (*p_ == '0') {
      ++p_;
    } else {
      while (p_ < end_ && digit(*p_)) ++p_;
    }
    bool whole = true;
    if (p_ < end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ < end_ && digit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ < end_ && digit(*p_)) ++p_;
    }
    if (whole) {
      // Unsigned from 0 up, signed below 0; a whole number no 64 bits hold falls to a double.
      uint64_t u = 0;
      bool fits = true;
      for (const char* d = start + (negative ? 1 : 0); d < p_; ++d) {
        const auto v = static_cast<uint64_t>(*d - '0');
        // The test for u * 10 + v passing the 64-bit maximum, rearranged so that it cannot
        // overflow itself.
        if (u > (std::numeric_limits<uint64_t>::max() - v) / 10) {
          fits = false;
          break;
        }
        u = u * 10 + v;
      }
      if (fits && !negative) {
        doc_.nodes_[addNode(Kind::Uint)].u = u;
        return true;
      }
      // A negative whole number may go down to -2^63, whose magnitude is one more than int64 can
      // hold; that single value is therefore given directly instead of by negation. "-0" becomes
      // the Int 0.
      if (fits && u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) {
        doc_.nodes_[addNode(Kind::Int)].i =
            u == static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1
                ? std::numeric_limits<int64_t>::min()
                : -static_cast<int64_t>(u);
        return true;
      }
    }
    // Up to 15 digits times a power of ten up to 10^22: both exact doubles, so one multiply or
    // divide, correctly rounded, gives the double nearest the number, as strtod does.
    if (double fast = 0; exactDouble(start, p_, fast)) {
      doc_.nodes_[addNode(Kind::Float)].d = fast;
      return true;
    }
    // Else the same conversion nlohmann makes (strtod of the number's text); one no double
    // holds (1e999) is an error there, so it is left to it.
    const std::string token(start, p_);
    char* stop = nullptr;
    const double d = std::strtod(token.c_str(), &stop);
    // strtod must use up the whole token: in a locale with another decimal mark it would stop at
    // the '.', and the read then fails instead of storing a cut-off value.
    if (stop != token.c_str() + token.size() || !std::isfinite(d)) return false;
    doc_.nodes_[addNode(Kind::Float)].d = d;
    return true;
  }

  JsonDoc& doc_;
  const char* s_;
  const char* p_;
  const char* end_;
  size_t maxNesting_;
  std::vector<uint32_t> scratch_;
  std::vector<JsonDoc::Member> members_;
};

// On success the document owns the text and the caller's string is given up. On failure the caller
// has the text back, ready for another parser, and the document is empty. No reason is reported.
bool JsonDoc::parse(std::string& text, size_t maxNesting) {
  *this = JsonDoc();
  // Offsets are 32-bit: a larger text is left to nlohmann.
  if (text.size() >= std::numeric_limits<uint32_t>::max()) return false;
  *text_ = std::move(text);
  // A guess of one node per eight bytes, to save regrowth; a wrong guess costs only time or
  // memory.
  nodes_.reserve(text_->size() / 8);
  JsonReader reader(*this, maxNesting);
  if (reader.read()) return true;
  // Must come before the reset, which would throw the text away.
  text = std::move(*text_);
  *this = JsonDoc();
  return false;
}

// Copies a value and all below it, and returns its node's index. The node is added before its
// children, so the root is node 0 as in a parse, and is filled in after them.
uint32_t JsonDoc::addFromJson(const nlohmann::json& j) {
  const auto node = static_cast<uint32_t>(nodes_.size());
  nodes_.push_back({});
  // Looks the node up by index each time, because adding children may have moved nodes_.
  auto set = [&](Kind k) -> Node& {
    nodes_[node].kind = k;
    return nodes_[node];
  };
  auto addString = [&](const std::string& s) {
    Node& n = set(Kind::String);
    // There is no source text here, so every string goes to decoded_, whether or not it ever had
    // escapes.
    n.decoded = true;
    n.first = static_cast<uint32_t>(decoded_.size());
    n.len = static_cast<uint32_t>(s.size());
    decoded_ += s;
  };
  switch (j.type()) {
    case nlohmann::json::value_t::boolean:
      set(Kind::Bool).b = j.get<bool>();
      break;
    case nlohmann::json::value_t::number_integer:
      set(Kind::Int).i = j.get<int64_t>();
      break;
    case nlohmann::json::value_t::number_unsigned:
      set(Kind::Uint).u = j.get<uint64_t>();
      break;
    case nlohmann::json::value_t::number_float:
      set(Kind::Float).d = j.get<double>();
      break;
    case nlohmann::json::value_t::string:
      addString(j.get_ref<const std::string&>());
      break;
    case nlohmann::json::value_t::array: {
      // Collected apart, since nested arrays append to items_ during the recursion and this
      // array's run must be unbroken.
      std::vector<uint32_t> kids;
      for (const auto& item : j) kids.push_back(addFromJson(item));
      Node& n = set(Kind::Array);
      n.first = static_cast<uint32_t>(items_.size());
      n.len = static_cast<uint32_t>(kids.size());
      items_.insert(items_.end(), kids.begin(), kids.end());
      break;
    }
    case nlohmann::json::value_t::object: {
      std::vector<Member> kids;
      // nlohmann's default object is a map ordered by key and without repeats, so the members
      // arrive in the order find() needs and no sort is made.
      for (const auto& [key, value] : j.items()) {
        const auto k = static_cast<uint32_t>(nodes_.size());
        nodes_.push_back({});
        Node& kn = nodes_[k];
        kn.kind = Kind::String;
        kn.decoded = true;
        kn.first = static_cast<uint32_t>(decoded_.size());
        kn.len = static_cast<uint32_t>(key.size());
        decoded_ += key;
        kids.push_back({k, addFromJson(value)});
      }
      Node& n = set(Kind::Object);
      n.first = static_cast<uint32_t>(members_.size());
      n.len = static_cast<uint32_t>(kids.size());
      members_.insert(members_.end(), kids.begin(), kids.end());
      break;
    }
    default:  // null, and what a parse never gives (a discarded value, binary)
      break;
  }
  return node;
}

JsonDoc JsonDoc::fromJson(const nlohmann::json& j) {
  JsonDoc doc;
  doc.addFromJson(j);
  return doc;
}

// ---- values ----

Kind JsonRef::kind() const noexcept {
  // A reference without a document counts as null. Failed lookups return such a reference, so they
  // can be chained: find("a").find("b") is just null when "a" is missing.
  return doc_ ? doc_->nodes_[node_].kind : Kind::Null;
}
bool JsonRef::boolean() const noexcept {
  return isBool() && doc_->nodes_[node_].b;
}
// Any numeric kind as a double, 0 for the rest. Whole numbers beyond 2^53 may be rounded.
double JsonRef::number() const noexcept {
  switch (kind()) {
    case Kind::Int:
      return static_cast<double>(doc_->nodes_[node_].i);
    case Kind::Uint:
      return static_cast<double>(doc_->nodes_[node_].u);
    case Kind::Float:
      return doc_->nodes_[node_].d;
    default:
      return 0;
  }
}
// Whole numbers only: a Float gives 0, even 2.0, and a Uint above the int64 maximum is converted
// without a range check, so test kind() where that matters.
int64_t JsonRef::int64() const noexcept {
  if (kind() == Kind::Int) return doc_->nodes_[node_].i;
  if (kind() == Kind::Uint) return static_cast<int64_t>(doc_->nodes_[node_].u);
  return 0;
}
uint64_t JsonRef::uint64() const noexcept {
  if (kind() == Kind::Uint) return doc_->nodes_[node_].u;
  if (kind() == Kind::Int) return static_cast<uint64_t>(doc_->nodes_[node_].i);
  return 0;
}
// A view of the document's own bytes, not a copy: it ends with the document or its next parse().
std::string_view JsonRef::str() const noexcept {
  return isString() ? doc_->text(doc_->nodes_[node_]) : std::string_view();
}
size_t JsonRef::size() const noexcept {
  return isArray() || isObject() ? doc_->nodes_[node_].len : 0;
}
JsonRef JsonRef::operator[](size_t i) const noexcept {
  if (!isArray() || i >= size()) return {};
  return {doc_, doc_->items_[doc_->nodes_[node_].first + i]};
}
// Index i means the same member here and in value(). It counts in key order, not in the order of
// the text.
std::string_view JsonRef::key(size_t i) const noexcept {
  if (!isObject() || i >= size()) return {};
  const auto& m = doc_->members_[doc_->nodes_[node_].first + i];
  return doc_->text(doc_->nodes_[m.key]);
}
JsonRef JsonRef::value(size_t i) const noexcept {
  if (!isObject() || i >= size()) return {};
  return {doc_, doc_->members_[doc_->nodes_[node_].first + i].value};
}
// Finds a member by key. `at` is written only on a hit, with an index fit for key() and value();
// the result alone does not tell a missing key from one whose value is null.
JsonRef JsonRef::find(std::string_view k, size_t* at) const noexcept {
  if (!isObject()) return {};
  const JsonDoc::Node& n = doc_->nodes_[node_];
  const JsonDoc::Member* begin = doc_->members_.data() + n.first;
  const JsonDoc::Member* end = begin + n.len;
  auto keyOf = [&](const JsonDoc::Member& m) { return doc_->text(doc_->nodes_[m.key]); };
  const JsonDoc::Member* it = end;
  if (n.len <= 8) {
    // A few keys (most objects): one look at each, the length first.
    for (const JsonDoc::Member* m = begin; m != end; ++m) {
      const std::string_view have = keyOf(*m);
      if (have.size() == k.size() && std::equal(have.begin(), have.end(), k.begin())) {
        it = m;
        break;
      }
    }
  } else {
    it = std::lower_bound(begin, end, k, [&](const JsonDoc::Member& m, std::string_view want) {
      return keyLess(keyOf(m), want);
    });
    // lower_bound gives the first key not below k, which may be a different one, so equality is
    // still to be checked.
    if (it != end && keyOf(*it) != k) it = end;
  }
  if (it == end) return {};
  if (at) *at = static_cast<size_t>(it - begin);
  return {doc_, it->value};
}

// Builds an independent nlohmann copy, strings included. Int, Uint and Float stay distinct, so a
// number keeps the kind it was read with.
nlohmann::json JsonRef::toJson() const {
  switch (kind()) {
    case Kind::Null:
      return nullptr;
    case Kind::Bool:
      return boolean();
    case Kind::Int:
      return doc_->nodes_[node_].i;
    case Kind::Uint:
      return doc_->nodes_[node_].u;
    case Kind::Float:
      return doc_->nodes_[node_].d;
    case Kind::String:
      return string();
    case Kind::Array: {
      nlohmann::json out = nlohmann::json::array();
      for (size_t i = 0; i < size(); ++i) out.push_back((*this)[i].toJson());
      return out;
    }
    case Kind::Object: {
      nlohmann::json out = nlohmann::json::object();
      for (size_t i = 0; i < size(); ++i) out[std::string(key(i))] = value(i).toJson();
      return out;
    }
  }
  return nullptr;
}

}  // namespace vx
