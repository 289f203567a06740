// A parsed JSON document held flat: every value a node in one list, lists' items and objects'
// members in two more, strings as views of the file's own text (a decoded copy only where a
// string has escapes). The content loader reads a scene's files into it: far fewer allocations
// than a tree of nlohmann::json values, and nothing to free node by node.
//
// It reads what nlohmann::json::parse reads, to the same values: whole numbers as unsigned
// (0 and up) or signed (below 0), a whole number no 64 bits hold as a double, an object's keys
// sorted (byte order) with the last of a repeated key kept. JsonDoc::parse is stricter in one
// way only: it refuses what it does not read plainly (a byte order mark, a nesting deeper than
// asked), and the caller then parses the text with nlohmann, which gives the error message or
// a value to convert (fromJson).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vx {

class JsonDoc;

// A value of a document; a default one (no value) is false in a test and holds nothing.
class JsonRef {
 public:
  enum class Kind : uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object };

  JsonRef() = default;
  JsonRef(const JsonDoc* doc, uint32_t node) noexcept : doc_(doc), node_(node) {}
  explicit operator bool() const noexcept { return doc_ != nullptr; }

  Kind kind() const noexcept;
  bool isNull() const noexcept { return kind() == Kind::Null; }
  bool isBool() const noexcept { return kind() == Kind::Bool; }
  bool isString() const noexcept { return kind() == Kind::String; }
  bool isArray() const noexcept { return kind() == Kind::Array; }
  bool isObject() const noexcept { return kind() == Kind::Object; }
  bool isNumber() const noexcept { return isInteger() || kind() == Kind::Float; }
  // Whole numbers: signed or unsigned.
  bool isInteger() const noexcept { return kind() == Kind::Int || kind() == Kind::Uint; }
  bool isUnsigned() const noexcept { return kind() == Kind::Uint; }

  bool boolean() const noexcept;
  // Any number as a double; a whole number as a signed or an unsigned 64-bit one.
  double number() const noexcept;
  int64_t int64() const noexcept;
  uint64_t uint64() const noexcept;
  std::string_view str() const noexcept;
  std::string string() const { return std::string(str()); }

  // Items of a list or members of an object; 0 for other values.
  size_t size() const noexcept;
  JsonRef operator[](size_t i) const noexcept;    // an item of a list
  std::string_view key(size_t i) const noexcept;  // an object's members, in key order
  JsonRef value(size_t i) const noexcept;
  // The member of that key, or no value; the index it has in key order through `at`.
  JsonRef find(std::string_view key, size_t* at = nullptr) const noexcept;

  // The same value as nlohmann::json, and its text as nlohmann writes it (for messages).
  nlohmann::json toJson() const;
  std::string dump() const { return toJson().dump(); }

 private:
  const JsonDoc* doc_ = nullptr;
  uint32_t node_ = 0;
};

class JsonDoc {
 public:
  // Takes the text when it reads it. False when the text is not JSON, nests more than
  // maxNesting lists and objects (a bare value is 1), is 4 GB or more, or holds what this
  // reader leaves to nlohmann: the document is then empty and the text left where it was.
  bool parse(std::string& text, size_t maxNesting);
  // The document of a value already parsed.
  static JsonDoc fromJson(const nlohmann::json& j);

  bool empty() const { return nodes_.empty(); }
  JsonRef root() const { return empty() ? JsonRef() : JsonRef(this, 0); }

 private:
  friend class JsonRef;
  friend class JsonReader;
  struct Node {
    JsonRef::Kind kind = JsonRef::Kind::Null;
    bool decoded = false;  // a string kept in decoded_, not in the text
    uint32_t len = 0;      // a string's bytes, a list's items, an object's members
    uint32_t first = 0;    // where they start (text or decoded_, items_, members_)
    union {
      bool b;
      int64_t i;
      uint64_t u;
      double d = 0;
    };
  };
  struct Member {
    uint32_t key;  // a string node
    uint32_t value;
  };
  std::string_view text(const Node& n) const noexcept {
    return std::string_view((n.decoded ? decoded_ : *text_).data() + n.first, n.len);
  }
  uint32_t addFromJson(const nlohmann::json& j);

  std::unique_ptr<std::string> text_ = std::make_unique<std::string>();
  std::string decoded_;
  std::vector<Node> nodes_;
  std::vector<uint32_t> items_;
  std::vector<Member> members_;
};

}  // namespace vx
