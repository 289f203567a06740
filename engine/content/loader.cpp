/*
 * Turns scene JSON into a SceneDef, a tree of objects with components plus named templates, and
 * gathers problems in ContentIssues, carrying on where it can. Builder makes the objects and has
 * JsonSetter fill each component's fields; references are only queued at that point, since their
 * targets may come from files read afterwards. Once a batch of files is in, the references are
 * pointed at their objects, and then the components with nothing outstanding are checked.
 * SceneBuild stretches this over time: beginScene builds the first files, and later ones follow
 * through bringIn, buildNext or finish, all sharing one Builder.
 */
#include "engine/content/loader.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>

#include "engine/content/whole_file.h"
#include "engine/core/log.h"

namespace vx {

using nlohmann::json;

// ---- issues ----

std::string ContentIssue::show() const {
  // Empty parts are left out together with their colon: an error in a.json on object Door without
  // a field reads "a.json: Door: message", and a warning puts "warning: " before its message.
  std::string s = file;
  if (!object.empty()) s += ": " + object;
  if (!field.empty()) s += ": " + field;
  s += ": ";
  s += error ? "" : "warning: ";
  return s + message;
}

void ContentIssues::add(bool error, std::string file, std::string object, std::string field,
                        std::string message) {
  issues_.push_back(
      {error, std::move(file), std::move(object), std::move(field), std::move(message)});
}
bool ContentIssues::hasErrors() const {
  return errorCount() > 0;
}
// Counted afresh on each call. SceneBuild compares the count before and after a step to tell
// whether the step added errors, so warnings must stay out of it.
int ContentIssues::errorCount() const {
  return static_cast<int>(
      std::count_if(issues_.begin(), issues_.end(), [](const ContentIssue& i) { return i.error; }));
}
std::string ContentIssues::show() const {
  std::string s;
  for (auto& i : issues_) s += i.show() + "\n";
  return s;
}

// Friends of GameObject cannot be in an unnamed namespace; building trees goes through here.
class SceneBuilder {
 public:
  static void attach(GameObject* parent, std::shared_ptr<GameObject> child) {
    parent->attachChild(std::move(child));
  }
  static void reserveComponents(GameObject& o, size_t n) { o.components_.reserve(n); }
  static void reserveChildren(GameObject& o, size_t n) { o.children_.reserve(n); }
};

namespace {

// The file and the object path an issue names; both outlive the build (the builder keeps every
// object's path), so a component or a reference holds them without a copy.
struct Where {
  const std::string& file;
  const std::string& object;
};

// The largest size_t, so it cannot be a real index of a component or a later file; Builder::kAtEnd
// is the value just below it.
constexpr size_t kNone = static_cast<size_t>(-1);

// A reference read from JSON but not yet pointed at its target. Exactly one of obj, comp and
// binding is set, by refObj, refComp or refBinding. It is the address of a field inside a
// component, so that field must not move until settle has written it.
struct PendingRef {
  Where where;
  std::string field;
  std::string path;
  ObjRef* obj = nullptr;
  CompRefBase* comp = nullptr;
  Binding* binding = nullptr;
  size_t owner = kNone;  // the component whose field it is (its place in the builder's list)
};

// A component built, with what its check waits for: the references of its fields that are not
// settled yet (neither resolved nor found broken).
struct Built {
  // Not owning: addComponent hands the component itself to its object.
  Component* comp;
  Where where;
  // Raised by addRef and lowered by settle, whether the reference was found or reported as broken,
  // so one bad path does not hold the check back for good.
  int unsettled = 0;
  bool checked = false;
};

// A dump of up to 40 characters is shown whole; a longer one is cut to 37 characters plus "...",
// which makes 40 again.
std::string describe(const JsonRef& j) {
  std::string s = j.dump();
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// A JSON number as a float: false when it is out of a float's range (1e39, or 1e999 read as
// infinity), which a plain conversion would turn into infinity or worse.
bool finiteFloat(const JsonRef& x, float& out) noexcept {
  // On failure out keeps what it had, so callers can pass a field that holds its default.
  if (!x.isNumber()) return false;
  const double d = x.number();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(d);
  return true;
}

// A JSON whole number as a 32-bit int; false when it is not one or does not fit (an unsigned
// 2^64 - 1 must not wrap to -1).
bool int32Of(const JsonRef& x, int& out) noexcept {
  // This branch accepts 0 to 2147483647; negative numbers go through the signed branch below, down
  // to -2147483648. On false, out is untouched.
  if (x.isUnsigned()) {
    if (x.uint64() > static_cast<uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(x.uint64());
    return true;
  }
  if (!x.isInteger()) return false;
  const int64_t big = x.int64();
  if (big < INT_MIN || big > INT_MAX) return false;
  out = static_cast<int>(big);
  return true;
}

// How deep the document nests (a bare value is 1), counted without recursion.
size_t nestingDepth(const json& root) {
  // The explicit stack lives on the heap, so a deeply nested document cannot exhaust the call
  // stack. For {"a": [1]} the object is pushed at 1, the list at 2 and the number at 3, so the
  // answer is 3.
  size_t deepest = 0;
  std::vector<std::pair<const json*, size_t>> stack{{&root, 1}};
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    deepest = std::max(deepest, depth);
    if (node->is_structured())
      for (const json& child : *node) stack.push_back({&child, depth + 1});
  }
  return deepest;
}

// Seven characters give alpha 1, nine carry their own: "#ff800040" becomes red 1, green 128/255
// (about 0.5), blue 0 and alpha 64/255 (about 0.25). The digits are all tested before std::stoi
// runs, because it throws when it finds no digit and stops quietly at a bad second one. On false,
// c is untouched.
bool parseHexColor(std::string_view s, Color& c) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  for (size_t i = 1; i < s.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
  // Two hex digits: 0 to 255, every one exact in a float.
  auto byte = [&](size_t at) {
    return static_cast<float>(std::stoi(std::string(s.substr(at, 2)), nullptr, 16)) / 255.0f;
  };
  c = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
  return true;
}

// JsonSetter and Builder use each other, so the setter's members that call into Builder are
// defined after both classes.
class Builder;

// Sets a component's fields from its JSON object, marking every member it used.
class JsonSetter : public FieldVisitor {
 public:
  // Issues name the field after the component class: "TestProbe.value".
  JsonSetter(const JsonRef& j, Builder& b, const Where& w, const std::string& type)
      : manyUsed_(j.size() > kFewMembers ? j.size() - kFewMembers : 0, 0),
        j_(j),
        b_(b),
        where_(w),
        prefix_(type + ".") {}
  // Whether a field read the object's member k (in key order).
  bool used(size_t k) const { return k < kFewMembers ? fewUsed_[k] : manyUsed_[k - kFewMembers]; }

  // A member the JSON lacks leaves the field at its current value; one of the wrong type does too,
  // but is reported. The number, string, vector and colour overloads below keep the same rule.
  void visit(const char* n, bool& v) override {
    if (JsonRef x = get(n)) {
      if (x.isBool())
        v = x.boolean();
      else
        bad(n, "expected true or false, got " + describe(x));
    }
  }
  void visit(const char* n, int& v) override {
    if (JsonRef x = get(n)) readInt(n, x, v);
  }
  void visit(const char* n, float& v) override {
    if (JsonRef x = get(n)) readFloat(n, x, v);
  }
  void visit(const char* n, std::string& v) override {
    if (JsonRef x = get(n)) {
      if (x.isString())
        v.assign(x.str());
      else
        bad(n, "expected a string, got " + describe(x));
    }
  }
  void visit(const char* n, Vec2& v) override {
    if (JsonRef x = get(n)) readVec(n, x, &v.x, &v.y, nullptr);
  }
  void visit(const char* n, Vec3& v) override {
    if (JsonRef x = get(n)) readVec(n, x, &v.x, &v.y, &v.z);
  }
  void visit(const char* n, Color& v) override {
    if (JsonRef x = get(n)) readColor(n, x, v);
  }
  void visit(const char* n, Picture& v) override {
    if (JsonRef x = get(n)) readPicture(n, x, v);
  }
  void visit(const char* n, SoundClip& v) override;
  void visit(const char* n, ObjRef& v) override;
  void visit(const char* n, CompRefBase& v) override;
  // The list replaces the field's old contents and is sized first, with zeros. An element that
  // fails to read stays 0 and is named by its index in the issue, as in "values[2]", without
  // shifting the elements after it.
  void visit(const char* n, std::vector<int>& v) override {
    if (JsonRef x = array(n)) {
      v.assign(x.size(), 0);
      for (size_t i = 0; i < x.size(); ++i) readInt(item(n, i), x[i], v[i]);
    }
  }
  void visit(const char* n, std::vector<float>& v) override {
    if (JsonRef x = array(n)) {
      v.assign(x.size(), 0);
      for (size_t i = 0; i < x.size(); ++i) readFloat(item(n, i), x[i], v[i]);
    }
  }
  void visit(const char* n, std::vector<std::string>& v) override {
    if (JsonRef x = array(n)) {
      v.assign(x.size(), "");
      for (size_t i = 0; i < x.size(); ++i) {
        if (x[i].isString())
          v[i].assign(x[i].str());
        else
          bad(item(n, i), "expected a string, got " + describe(x[i]));
      }
    }
  }
  void visit(const char* n, std::vector<Picture>& v) override {
    if (JsonRef x = array(n)) {
      v.assign(x.size(), {});
      for (size_t i = 0; i < x.size(); ++i) readPicture(item(n, i), x[i], v[i]);
    }
  }
  void visit(const char* n, std::vector<ObjRef>& v) override;
  void visit(const char* n, CompRefListBase& v) override;
  void visit(const char* n, std::vector<Binding>& v) override;

  void bad(const std::string& field, const std::string& message);

 private:
  // Marks the member as used whatever its type turns out to be, so a wrongly typed one is reported
  // for its type and not also as unknown by addComponent. Member 35 has its mark in manyUsed_[3].
  JsonRef get(const char* n) noexcept {
    size_t at = 0;
    JsonRef x = j_.find(n, &at);
    if (x) (at < kFewMembers ? fewUsed_[at] : manyUsed_[at - kFewMembers]) = 1;
    return x;
  }
  // An empty result means either that there is no such member or that it was not a list, which is
  // then already reported; callers leave their field alone in both cases.
  JsonRef array(const char* n) {
    JsonRef x = get(n);
    if (x && !x.isArray()) {
      bad(n, "expected a list, got " + describe(x));
      return {};
    }
    return x;
  }
  static std::string item(const char* n, size_t i) {
    return std::string(n) + "[" + std::to_string(i) + "]";
  }
  // The second test only picks the message: -3000000000 is whole but does not fit, 1.5 is not
  // whole. In both cases v keeps its value.
  void readInt(const std::string& n, const JsonRef& x, int& v) {
    if (int32Of(x, v)) return;
    if (x.isInteger())
      bad(n, "out of range for a 32-bit integer: " + describe(x));
    else
      bad(n, "expected a whole number, got " + describe(x));
  }
  void readFloat(const std::string& n, const JsonRef& x, float& v) {
    if (finiteFloat(x, v)) return;
    if (x.isNumber())
      bad(n, "out of range for a float: " + describe(x));
    else
      bad(n, "expected a number, got " + describe(x));
  }
  void readVec(const char* n, const JsonRef& x, float* a, float* b, float* c) {
    // c is null for a Vec2, which takes exactly two numbers. A Vec3 takes two or three, and with
    // two it keeps the z it had.
    size_t max = c ? 3 : 2;
    if (!x.isArray() || x.size() < 2 || x.size() > max) {
      bad(n, std::string("expected [x, y") + (c ? "(, z)" : "") + "], got " + describe(x));
      return;
    }
    // Collected here first, so a bad second or third number cannot leave the field half changed.
    float got[3] = {0, 0, 0};
    for (size_t i = 0; i < x.size(); ++i)
      if (!finiteFloat(x[i], got[i])) {
        bad(n, "expected numbers in a float's range, got " + describe(x));
        return;
      }
    *a = got[0];
    *b = got[1];
    if (c && x.size() == 3) *c = got[2];
  }
  void readColor(const char* n, const JsonRef& x, Color& v) {
    if (x.isString()) {
      if (!parseHexColor(x.str(), v))
        bad(n, "expected \"#rrggbb\" or \"#rrggbbaa\", got " + describe(x));
      return;
    }
    if (!x.isArray() || x.size() < 3 || x.size() > 4) {
      bad(n, "expected [r, g, b(, a)] or \"#rrggbb\", got " + describe(x));
      return;
    }
    // The last 1 is the alpha of a list with three channels. As the channels are gathered here
    // first, one outside 0 to 1 leaves v as it was.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < x.size(); ++i) {
      if (!finiteFloat(x[i], ch[i]) || ch[i] < 0 || ch[i] > 1) {
        bad(n, "colour channels are numbers from 0 to 1, got " + describe(x));
        return;
      }
    }
    v = {ch[0], ch[1], ch[2], ch[3]};
  }
  void readPicture(const std::string& n, const JsonRef& x, Picture& v);

  std::string field(const std::string& n) const { return prefix_ + n; }

  // The marks of a component's first members need no allocation; few have more.
  static constexpr size_t kFewMembers = 32;
  unsigned char fewUsed_[kFewMembers] = {};
  std::vector<unsigned char> manyUsed_;
  JsonRef j_;
  Builder& b_;
  // The setter lives only inside addComponent, so a reference to the caller's Where is enough;
  // pending references copy the Where and go on naming the same file and path strings.
  const Where& where_;
  std::string prefix_;
};

// Builds files into def_ and keeps the references and checks that are still outstanding. Call
// addFile for one or more files, then resolveAll, then runChecks; the round repeats as later files
// arrive. The definition and the name sets are not owned and must outlive the builder.
class Builder {
 public:
  // Where a reference that does not resolve yet may still find its object: the later file that
  // will hold it, kAtEnd (some later file may: it is settled once they are all in) or kNone
  // (nowhere: it is an error now).
  static constexpr size_t kAtEnd = static_cast<size_t>(-2);
  using LaterOf = std::function<size_t(const std::string& path)>;

  Builder(SceneDef& def, ContentIssues& issues, const std::set<std::string>* pictures,
          const std::set<std::string>* sounds)
      : def_(def), issues_(&issues), pictures_(pictures), sounds_(sounds) {}

  // Calls on a SceneBuild may each bring their own issue list, so the builder must be pointed at
  // the current one before it works again.
  void setIssues(ContentIssues& issues) { issues_ = &issues; }
  // The objects the files added since the last call hung into the scene (roots, or children of
  // an earlier file's object).
  std::vector<GameObject*> takeAttached() { return std::exchange(attached_, {}); }
  // Without this function, as in buildFromDocs, a path that does not resolve is an error at once.
  void setLaterOf(LaterOf f) { laterOf_ = std::move(f); }

  // An unknown key is reported and the file still built, but an unusable "parent" ends it, since
  // its objects would have nowhere to hang. The parent is looked up straight away, unlike other
  // references, so the file that holds it must have been added before.
  void addFile(const std::string& file, const JsonRef& j) {
    if (!j.isObject()) {
      issues_->add(true, file, "", "", "expected an object with \"objects\" and/or \"templates\"");
      return;
    }
    for (size_t k = 0; k < j.size(); ++k) {
      const std::string_view key = j.key(k);
      if (key != "objects" && key != "templates" && key != "parent")
        issues_->add(true, file, "", std::string(key), "unknown key in a scene file");
    }
    GameObject* parent = nullptr;
    std::string parentPath;
    if (JsonRef it = j.find("parent")) {
      std::string why;
      if (!it.isString()) {
        issues_->add(true, file, "", "parent", "expected an object path");
        return;
      }
      parentPath = it.string();
      parent = resolve(parentPath, why);
      if (!parent) {
        issues_->add(true, file, "", "parent", why);
        return;
      }
    }
    if (JsonRef it = j.find("objects")) {
      if (!it.isArray()) {
        issues_->add(true, file, "", "objects", "expected a list of objects");
      } else {
        for (size_t i = 0; i < it.size(); ++i) {
          auto obj = build(file, it[i], parentPath);
          // Null means the object was reported and dropped; the rest of the list is still built.
          if (!obj) continue;
          if (parent) {
            // Files that hang objects under one parent share its children's names.
            if (parent->findChild(obj->name()))
              issues_->add(true, file, parentPath + "/" + obj->name(), "name",
                           "two children of one object share this name (paths would be ambiguous)");
            // Reached after a name clash too: the issue is recorded and the object attached all
            // the same.
            attached_.push_back(obj.get());
            SceneBuilder::attach(parent, obj);
          } else {
            attached_.push_back(obj.get());
            def_.roots.push_back(obj);
          }
        }
      }
    }
    if (JsonRef it = j.find("templates")) {
      if (!it.isObject()) {
        issues_->add(true, file, "", "templates", "expected an object of named templates");
      } else {
        for (size_t k = 0; k < it.size(); ++k) {
          const std::string name(it.key(k));
          const JsonRef o = it.value(k);
          // Templates of all files share one map and the first of a name wins. The second is not
          // built at all, so problems inside it are not reported.
          if (def_.templates.count(name)) {
            issues_->add(true, file, "@" + name, "", "a template of this name already exists");
            continue;
          }
          // Paths into a template start with its name in the file: "@Success/Sound".
          auto obj = build(file, o, "", "@" + name);
          if (obj) def_.templates[name] = obj;
        }
      }
    }
  }

  // Resolves the references made since the last call. One whose object may come with a later
  // file waits for it (see held); the rest are settled: set, or reported.
  void resolveAll() {
    // Emptied up front, ready for the next batch. Run this after the whole batch has been added,
    // so that a path can name an object from a file that comes after its own.
    std::vector<PendingRef> now;
    now.swap(pending_);
    for (auto& p : now) settle(p, false);
  }
  // The references that waited for this later file (kAtEnd: for the last of them), settled now.
  void resolveHeld(size_t file) {
    // held_ is split before anything is settled, because settle may add to it again. With later
    // objects "A" and "A/B" listed in that order, "A/B/C" waits first for the file of "A" and, if
    // still missing, for the file of "A/B".
    std::vector<std::pair<PendingRef, size_t>> still;
    std::vector<PendingRef> again;
    for (auto& h : held_) {
      if (h.second == file)
        again.push_back(std::move(h.first));
      else
        still.push_back(std::move(h));
    }
    held_.swap(still);
    for (auto& p : again) settle(p, file == kAtEnd);
  }
  // The later files that references made in `file` wait for.
  void laterFilesOf(const std::string& file, std::set<size_t>& out) const {
    // bringIn follows these to fetch what a file depends on. The set folds many references to one
    // later file into a single entry.
    for (auto& [p, later] : held_)
      if (p.where.file == file) out.insert(later);
  }

  // Runs the check of every component whose references are all settled and that was not
  // checked yet.
  void runChecks() {
    // The new ones with nothing to wait for, in build order; then those whose wait has ended.
    for (; checkedUpTo_ < components_.size(); ++checkedUpTo_) {
      // checkedUpTo_ passes a component once, and it is then either checked or put on waiting_, so
      // another call neither repeats a check nor scans the old components again.
      if (components_[checkedUpTo_].unsettled == 0)
        check(components_[checkedUpTo_]);
      else
        waiting_.push_back(checkedUpTo_);
    }
    // Closes the gaps in place: kept never gets ahead of i, so an entry is read before its slot is
    // overwritten. If waiting_ is {4, 7, 9} and 7 is ready, {4, 9} remains.
    size_t kept = 0;
    for (size_t i = 0; i < waiting_.size(); ++i) {
      Built& b = components_[waiting_[i]];
      if (b.unsettled == 0)
        check(b);
      else
        waiting_[kept++] = waiting_[i];
    }
    waiting_.resize(kept);
  }

  // refObj, refComp and refBinding differ only in which pointer they fill, and that pointer tells
  // settle what to write.
  void refObj(const Where& w, std::string field, std::string path, ObjRef* r) {
    addRef({w, std::move(field), std::move(path), r, nullptr, nullptr});
  }
  void refComp(const Where& w, std::string field, std::string path, CompRefBase* r) {
    addRef({w, std::move(field), std::move(path), nullptr, r, nullptr});
  }
  void refBinding(const Where& w, std::string field, std::string path, Binding* b) {
    addRef({w, std::move(field), std::move(path), nullptr, nullptr, b});
  }
  ContentIssues& issues() { return *issues_; }
  const std::set<std::string>* pictures() const { return pictures_; }
  const std::set<std::string>* sounds() const { return sounds_; }

 private:
  // An object and its subtree; its path is parentPath/name, or ownPath when given (templates).
  std::shared_ptr<GameObject> build(const std::string& file, const JsonRef& j,
                                    const std::string& parentPath, const std::string& ownPath = {},
                                    int depth = 1) {
    // An object listed directly in a file has depth 1, its child 2. Past the limit the whole
    // subtree is dropped, which also bounds the recursion of this function.
    if (depth > ContentLoader::kMaxObjectDepth) {
      issues_->add(
          true, file, parentPath, "children",
          "objects nest deeper than " + std::to_string(ContentLoader::kMaxObjectDepth) + " levels");
      return nullptr;
    }
    if (!j.isObject()) {
      issues_->add(true, file, parentPath, "", "expected an object, got " + describe(j));
      return nullptr;
    }
    const JsonRef nameIt = j.find("name");
    // Tested before anything is made, because paths are put together from names. The object has no
    // path of its own yet, so the issue names its template or its parent.
    if (!nameIt || !nameIt.isString() || nameIt.str().empty()) {
      issues_->add(true, file, ownPath.empty() ? parentPath : ownPath, "name",
                   "every object needs a name");
      return nullptr;
    }
    std::string name = nameIt.string();
    // Stored before the components are read, because Where, and through it pending references and
    // checks, refers to this very string. Parent path "Room/Door" and name "Handle" give
    // "Room/Door/Handle".
    const std::string& path = paths_.emplace_back(!ownPath.empty()     ? ownPath
                                                  : parentPath.empty() ? name
                                                                       : parentPath + "/" + name);
    // resolve splits paths at '/', so no path could reach such a name. The object is built
    // regardless.
    if (name.find('/') != std::string::npos)
      issues_->add(true, file, path, "name", "an object name cannot contain '/'");
    auto o = makePooled<GameObject>(name);
    Where w{file, path};
    for (size_t k = 0; k < j.size(); ++k) {
      const std::string_view key = j.key(k);
      const JsonRef v = j.value(k);
      // The name is already read; components and children are built after the loop, whatever order
      // the keys have in the file.
      if (key == "name" || key == "components" || key == "children") continue;
      if (key == "tag") {
        if (v.isString())
          o->setTag(v.string());
        else
          issues_->add(true, file, path, "tag", "expected a string");
      } else if (key == "layer") {
        int layer = -1;
        // 0 and 31 are accepted, -1 and 32 are refused; a refused layer leaves the object with the
        // one it was created with.
        if (int32Of(v, layer) && layer >= 0 && layer < 32)
          o->setLayer(layer);
        else
          issues_->add(true, file, path, "layer",
                       "expected a layer number 0..31, got " + describe(v));
      } else if (key == "active") {
        if (v.isBool())
          o->setActive(v.boolean());
        else
          issues_->add(true, file, path, "active", "expected true or false");
      } else if (key == "position" || key == "scale") {
        // The starting value supplies a missing z, so a scale of [2, 3] becomes (2, 3, 1). The
        // object is only changed once the whole list has passed.
        Vec3 p = key == "scale" ? Vec3{1, 1, 1} : Vec3{};
        float got[3] = {p.x, p.y, p.z};
        bool ok = v.isArray() && v.size() >= 2 && v.size() <= 3;
        for (size_t i = 0; ok && i < v.size(); ++i) ok = finiteFloat(v[i], got[i]);
        if (!ok) {
          issues_->add(true, file, path, std::string(key),
                       "expected [x, y] or [x, y, z] in a float's range, got " + describe(v));
          continue;
        }
        // A scale of 0 folds the object to nothing: no picture, a collider of no size.
        if (key == "scale" && (got[0] == 0 || got[1] == 0 || got[2] == 0)) {
          issues_->add(true, file, path, "scale", "a scale of 0 leaves nothing to see or touch");
          continue;
        }
        p = {got[0], got[1], got[2]};
        if (key == "position")
          o->setLocalPosition(p);
        else
          o->setLocalScale(p);
      } else if (key == "rotation") {
        float degrees = 0;
        if (finiteFloat(v, degrees))
          o->setLocalRotation(degrees);
        else
          issues_->add(true, file, path, "rotation", "expected degrees in a float's range");
      } else {
        issues_->add(true, file, path, std::string(key), "unknown key of an object");
      }
    }
    // The lists are made at their full size before what they hold: the object, its list of
    // components, the components, its list of children and the children lie in that order,
    // the order a load reads them in.
    if (JsonRef it = j.find("components")) {
      if (!it.isArray()) {
        issues_->add(true, file, path, "components", "expected a list");
      } else {
        SceneBuilder::reserveComponents(*o, it.size());
        for (size_t i = 0; i < it.size(); ++i) addComponent(*o, it[i], w);
      }
    }
    if (JsonRef it = j.find("children")) {
      if (!it.isArray()) {
        issues_->add(true, file, path, "children", "expected a list");
      } else {
        SceneBuilder::reserveChildren(*o, it.size());
        // Covers the siblings in this list; addFile makes the same test for files that share a
        // parent. A duplicate is reported and still attached.
        std::set<std::string> names;
        for (size_t i = 0; i < it.size(); ++i) {
          auto child = build(file, it[i], path, {}, depth + 1);
          if (!child) continue;
          if (!names.insert(child->name()).second)
            issues_->add(true, file, path + "/" + child->name(), "name",
                         "two children of one object share this name (paths would be ambiguous)");
          SceneBuilder::attach(o.get(), child);
        }
      }
    }
    return o;
  }

  // Creates the component by its class name, fills it and gives it to o. A missing type or an
  // unknown class is reported and skips just this component.
  void addComponent(GameObject& o, const JsonRef& j, const Where& w) {
    const JsonRef typeOf = j.find("type");
    if (!typeOf || !typeOf.isString()) {
      issues_->add(true, w.file, w.object, "components", "each component needs a \"type\"");
      return;
    }
    std::string type = typeOf.string();
    auto c = ComponentRegistry::create(type);
    if (!c) {
      issues_->add(true, w.file, w.object, type, "unknown component class");
      return;
    }
    // The references its fields make are this component's: its check waits for them.
    owner_ = components_.size();
    // Must directly follow the line above, so that owner_ is the index of this entry when addRef
    // counts references on it. An index is kept, not a pointer, because components_ can move its
    // entries as it grows.
    components_.push_back({c.get(), w});
    JsonSetter setter(j, *this, w, type);
    c->fields(setter);
    owner_ = kNone;
    // The fields have been read by now, so the marks are complete and a member left unmarked is an
    // error, such as a misspelt field. "type" and "enabled" are handled here, outside the
    // component's own fields.
    for (size_t k = 0; k < j.size(); ++k) {
      const std::string_view key = j.key(k);
      if (key == "type") continue;
      if (key == "enabled") {
        const JsonRef v = j.value(k);
        if (v.isBool())
          c->setEnabled(v.boolean());
        else
          issues_->add(true, w.file, w.object, type + ".enabled", "expected true or false");
        continue;
      }
      if (!setter.used(k))
        issues_->add(true, w.file, w.object, type + "." + std::string(key),
                     "unknown field of " + type);
    }
    // Handed over with its plain fields and enabled state set; references to other objects are
    // filled in later by settle.
    o.addComponent(std::move(c));
  }

  // Ties the reference to the component being read and counts it there. settle lowers the count
  // through the same owner; if the two got out of step, a check would run too early or not at all.
  void addRef(PendingRef p) {
    p.owner = owner_;
    if (owner_ != kNone) ++components_[owner_].unsettled;
    pending_.push_back(std::move(p));
  }

  void check(Built& b) {
    b.checked = true;
    ComponentCheck check(*issues_, b.where.file, b.where.object);
    b.comp->check(check);
  }

  // A reference resolved, or reported; or, when its object may still come, held (`last`: no
  // later file is left to wait for).
  void settle(PendingRef& p, bool last) {
    std::string why;
    // An empty path is no error: an object reference is set to null, while a component reference
    // or a binding stays as it was.
    GameObject* target = p.path.empty() ? nullptr : resolve(p.path, why);
    if (!p.path.empty() && !target) {
      // With last set or no laterOf_, there is nothing to wait for and the path is reported with
      // the reason from resolve. A held reference returns before the count at the end is lowered,
      // so its component's check goes on waiting.
      const size_t later = last || !laterOf_ ? kNone : laterOf_(p.path);
      if (later != kNone) {
        held_.emplace_back(std::move(p), later);
        return;
      }
      issues_->add(true, p.where.file, p.where.object, p.field, why);
    } else {
      if (p.obj) *p.obj = ObjRef(target);
      if (p.comp && target) {
        Component* found = nullptr;
        // The first component that fits wins, in the object's own order, even when others would
        // fit as well.
        for (auto& c : target->components())
          if (p.comp->accepts(*c)) {
            found = c.get();
            break;
          }
        if (!found)
          issues_->add(true, p.where.file, p.where.object, p.field,
                       "\"" + p.path + "\" has no " + p.comp->expected());
        else
          p.comp->setBase(found);
      }
      if (p.binding && target) {
        p.binding->target = ObjRef(target);
        checkBinding(p, *target);
      }
    }
    if (p.owner != kNone) --components_[p.owner].unsettled;
  }

  // Runs once the target is known, as the method's existence and argument type depend on the
  // target's components. The first component with a method of this name decides: if its argument
  // type differs, that is reported and the others are not tried.
  void checkBinding(const PendingRef& p, GameObject& target) {
    const std::string& m = p.binding->method;
    for (auto& c : target.components()) {
      if (const MethodEntry* e = findMethod(c->methods(), m)) {
        // A reference, so turning 2 into 2.0 changes the binding itself. Nothing is converted the
        // other way: 2.5, or even 2.0, for a method that takes an int is reported.
        MethodArg& arg = p.binding->arg;
        // A whole number is a fine value for a number argument (an editor writes 2 for 2.0).
        if (e->arg == MethodArg::Kind::Float && arg.kind == MethodArg::Kind::Int)
          arg = MethodArg::ofFloat(static_cast<float>(arg.i));
        if (e->arg != arg.kind)
          issues_->add(true, p.where.file, p.where.object, p.field,
                       "the argument of " + m + " on \"" + p.path + "\" has the wrong type");
        return;
      }
    }
    issues_->add(true, p.where.file, p.where.object, p.field,
                 "no component on \"" + p.path + "\" has a method \"" + m + "\"");
  }

 public:
  // Walks from a root, or from a template when the path starts with '@', down through the children
  // by name: "Room/Door/Handle" finds the root Room, its child Door, then Handle. On failure it
  // returns null and explains in why. It sees only what has been built so far, which is why
  // references are queued first.
  GameObject* resolve(const std::string& path, std::string& why) {
    // The parts between slashes; a slash at the end adds no empty part ("a/" is "a").
    std::vector<std::string_view> parts;
    // After the last slash find returns npos, which min turns into the path's length, so the final
    // part is taken and the loop ends.
    for (size_t at = 0; at < path.size();) {
      const size_t slash = std::min(path.find('/', at), path.size());
      parts.push_back(std::string_view(path).substr(at, slash - at));
      at = slash + 1;
    }
    // "/Door" starts with an empty part and is refused just like an empty path; this also
    // guarantees that parts[0] has the first character read below.
    if (parts.empty() || parts[0].empty()) {
      why = "\"" + path + "\" is not an object path";
      return nullptr;
    }
    GameObject* cur = nullptr;
    if (parts[0][0] == '@') {
      const std::string name(parts[0].substr(1));
      auto it = def_.templates.find(name);
      if (it == def_.templates.end()) {
        why = "no template \"" + name + "\"";
        return nullptr;
      }
      cur = it->second.get();
    } else {
      // Roots are counted instead of stopping at the first match: addFile lets two roots share a
      // name, and only a path that starts with that name makes it an error.
      int n = 0;
      for (auto& r : def_.roots)
        if (r->name() == parts[0]) {
          cur = r.get();
          ++n;
        }
      if (n == 0) {
        why = "no object \"" + std::string(parts[0]) + "\" (of \"" + path + "\")";
        return nullptr;
      }
      if (n > 1) {
        why = "\"" + std::string(parts[0]) + "\" names more than one root object";
        return nullptr;
      }
    }
    for (size_t i = 1; i < parts.size(); ++i) {
      GameObject* next = cur->findChild(parts[i]);
      if (!next) {
        why = "no object \"" + std::string(parts[i]) + "\" under \"" + cur->path() + "\" (of \"" +
              path + "\")";
        return nullptr;
      }
      cur = next;
    }
    return cur;
  }

 private:
  SceneDef& def_;
  ContentIssues* issues_;
  const std::set<std::string>* pictures_;
  const std::set<std::string>* sounds_;
  std::vector<PendingRef> pending_;
  std::vector<GameObject*> attached_;
  std::vector<std::pair<PendingRef, size_t>> held_;  // waiting, and for which later file
  LaterOf laterOf_;
  std::vector<Built> components_;
  size_t owner_ = kNone;  // the component whose fields are being read
  size_t checkedUpTo_ = 0;
  std::vector<size_t> waiting_;    // components whose check waits for references
  // A deque, because adding at its end leaves the earlier strings where they are, and Wheres hold
  // references to them.
  std::deque<std::string> paths_;  // every object's path, for the Wheres that name it
};

}  // namespace

namespace {

void JsonSetter::bad(const std::string& name, const std::string& message) {
  b_.issues().add(true, where_.file, where_.object, field(name), message);
}

// null clears the name. Any other string is stored even when the picture list lacks it, with an
// issue beside it; when the builder has no list, names are not tested.
void JsonSetter::readPicture(const std::string& n, const JsonRef& x, Picture& v) {
  if (x.isNull()) {
    v.name.clear();
    return;
  }
  if (!x.isString()) {
    bad(n, "expected a picture name, got " + describe(x));
    return;
  }
  v.name.assign(x.str());
  if (!v.name.empty() && b_.pictures() && !b_.pictures()->count(v.name))
    bad(n, "no picture \"" + v.name + "\" in the picture list");
}

// Unlike a picture, a sound does not accept null; an empty string is what names no sound.
void JsonSetter::visit(const char* n, SoundClip& v) {
  const JsonRef x = get(n);
  if (!x) return;
  if (!x.isString()) {
    bad(n, "expected a sound name, got " + describe(x));
    return;
  }
  v.name.assign(x.str());
  if (!v.name.empty() && b_.sounds() && !b_.sounds()->count(v.name))
    bad(n, "no sound \"" + v.name + "\" in the sound list");
}

// null leaves the reference as it is. A path is queued with the address of v, because the object
// may not exist yet; settle writes the field later.
void JsonSetter::visit(const char* n, ObjRef& v) {
  const JsonRef x = get(n);
  if (!x || x.isNull()) return;
  if (!x.isString())
    bad(n, "expected an object path, got " + describe(x));
  else
    b_.refObj(where_, field(n), x.string(), &v);
}

void JsonSetter::visit(const char* n, CompRefBase& v) {
  const JsonRef x = get(n);
  if (!x || x.isNull()) return;
  if (!x.isString())
    bad(n, "expected the path of an object with a " + std::string(v.expected()));
  else
    b_.refComp(where_, field(n), x.string(), &v);
}

void JsonSetter::visit(const char* n, std::vector<ObjRef>& v) {
  const JsonRef x = array(n);
  if (!x) return;
  // Sized before any address is taken: &v[i] goes into the pending references, and a later resize
  // could move the elements away from it. A null element stays an empty reference in its place.
  v.assign(x.size(), ObjRef());
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i].isNull()) continue;
    if (!x[i].isString())
      bad(item(n, i), "expected an object path");
    else
      b_.refObj(where_, field(item(n, i)), x[i].string(), &v[i]);
  }
}

void JsonSetter::visit(const char* n, CompRefListBase& v) {
  const JsonRef x = array(n);
  if (!x) return;
  // Resized before the loop for the same reason: the addresses of the elements are queued.
  v.resize(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    if (x[i].isNull()) continue;
    if (!x[i].isString())
      bad(item(n, i), "expected an object path");
    else
      b_.refComp(where_, field(item(n, i)), x[i].string(), &v.at(i));
  }
}

void JsonSetter::visit(const char* n, std::vector<Binding>& v) {
  const JsonRef x = array(n);
  if (!x) return;
  v.assign(x.size(), Binding());
  for (size_t i = 0; i < x.size(); ++i) {
    const JsonRef b = x[i];
    std::string f = item(n, i);
    const JsonRef target = b.find("target"), method = b.find("method");
    // An entry without a string target and a string method is reported and stays an empty Binding
    // at its index, so the others keep their places.
    if (!b.isObject() || !target || !target.isString() || !method || !method.isString()) {
      bad(f, "expected {\"target\": PATH, \"method\": NAME, \"arg\": value}");
      continue;
    }
    for (size_t k = 0; k < b.size(); ++k) {
      const std::string_view key = b.key(k);
      if (key != "target" && key != "method" && key != "arg")
        bad(f, "unknown key \"" + std::string(key) + "\"");
    }
    v[i].method = method.string();
    // The order of the tests matters: a whole number is tried as an int and never as a float, so
    // -3000000000 falls through to the range error instead of being rounded. 2.5 becomes a float.
    // Without "arg" the binding keeps its default argument.
    if (const JsonRef a = b.find("arg")) {
      if (a.isBool())
        v[i].arg = MethodArg::ofBool(a.boolean());
      else if (int whole = 0; a.isInteger() && int32Of(a, whole))
        v[i].arg = MethodArg::ofInt(whole);
      else if (float number = 0; !a.isInteger() && finiteFloat(a, number))
        v[i].arg = MethodArg::ofFloat(number);
      else if (a.isNumber()) {
        bad(f, "the argument is out of range: " + describe(a));
        // Skips refBinding, so this entry has its method but never gets a target.
        continue;
      } else if (a.isString())
        v[i].arg = MethodArg::ofString(a.string());
      else
        bad(f, "an argument is a bool, number or string");
    }
    b_.refBinding(where_, field(f), target.string(), &v[i]);
  }
}

// Natural order: "2.json" before "10.json".
bool naturalLess(const std::string& a, const std::string& b) {
  // Both names are walked together, runs of digits as numbers and other characters one by one. For
  // "a2b" and "a10b" the first letters match, then the runs "2" and "10" decide, and "a2b" comes
  // first.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) &&
        std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t i2 = i, j2 = j;
      while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
      while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
      // Compared as text, so a number of any length works without overflow: once leading zeros are
      // gone, the longer run is the larger number, and runs of equal length order like text.
      std::string na = a.substr(i, i2 - i), nb = b.substr(j, j2 - j);
      // In a run of zeros alone find_first_not_of returns npos, and min makes that the run's
      // length: "000" becomes empty and sorts as the smallest number.
      na.erase(0, std::min(na.find_first_not_of('0'), na.size()));
      nb.erase(0, std::min(nb.find_first_not_of('0'), nb.size()));
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = i2;
      j = j2;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // At least one name has run out here, and the one with less left comes first: "a" before "ab".
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  return a < b;  // "01" and "1" compare equal above: keep a fixed order between them
}

}  // namespace

std::vector<std::string> ContentLoader::expand(const std::string& dir, const std::string& pattern) {
  namespace fs = std::filesystem;
  size_t star = pattern.find('*');
  // A name without a star is returned whether or not the file exists; the attempt to read it
  // reports a missing one.
  if (star == std::string::npos) return {pattern};
  fs::path p(pattern);
  std::string folder = p.parent_path().string();
  std::string name = p.filename().string();
  size_t s = name.find('*');
  std::string pre = name.substr(0, s), post = name.substr(s + 1);
  std::vector<std::string> out;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception, and beginScene reports the pattern as matching no file.
  std::error_code ec;
  for (auto& e : fs::directory_iterator(fs::path(dir) / folder, ec)) {
    std::string f = e.path().filename().string();
    // The length test keeps the two ends from sharing characters: "aba" begins with "ab" and ends
    // with "ba" but is too short for "ab*ba".
    if (f.size() >= pre.size() + post.size() && f.compare(0, pre.size(), pre) == 0 &&
        f.compare(f.size() - post.size(), post.size(), post) == 0)
      out.push_back(folder.empty() ? f : folder + "/" + f);
  }
  // A directory is listed in no particular order. Sorting fixes the order in which files are
  // built, which decides the order of roots and whether a "parent" exists in time.
  std::sort(out.begin(), out.end(), naturalLess);
  return out;
}

namespace {

// A file's text; a folder or a file that cannot be read is an issue.
bool readText(const std::string& path, std::string& text, ContentIssues& issues) {
  switch (readFile(path, text)) {
    case FileRead::Ok:
      return true;
    case FileRead::Folder:
      issues.add(true, path, "", "", "is a folder, not a file");
      return false;
    case FileRead::Failed:
      break;
  }
  issues.add(true, path, "", "", "cannot be read");
  return false;
}

bool parseText(const std::string& path, const std::string& text, json& out, ContentIssues& issues) {
  try {
    out = json::parse(text);
  } catch (const json::exception& e) {
    // A syntax error, or a number no double holds (1e999).
    issues.add(true, path, "", "", std::string("not valid JSON: ") + e.what());
    return false;
  }
  if (nestingDepth(out) > ContentLoader::kMaxNesting) {
    issues.add(true, path, "", "",
               "nested deeper than " + std::to_string(ContentLoader::kMaxNesting) +
                   " levels of lists and objects");
    // The document had already been stored in out, so it is emptied to keep a refused one from
    // being used.
    out = json();
    return false;
  }
  return true;
}

}  // namespace

bool ContentLoader::readJsonFile(const std::string& path, json& out, ContentIssues& issues) {
  std::string text;
  return readText(path, text, issues) && parseText(path, text, out, issues);
}

bool ContentLoader::readJsonDoc(const std::string& path, JsonDoc& out, ContentIssues& issues) {
  std::string text;
  if (!readText(path, text, issues)) return false;
  // False is not an error yet and nothing is reported for it; only if parseText refuses the text
  // as well does the read fail. Both readers get the same nesting limit.
  if (out.parse(text, kMaxNesting)) return true;
  // What the quick reader leaves (an error above all) nlohmann reads, with its own messages.
  json j;
  if (!parseText(path, text, j, issues)) return false;
  out = JsonDoc::fromJson(j);
  return true;
}

// Only the keys count, their values are ignored. The names are added to what out already holds, so
// several lists can be read into one set.
bool ContentLoader::readNames(const std::string& path, std::set<std::string>& out,
                              ContentIssues& issues) {
  JsonDoc doc;
  if (!readJsonDoc(path, doc, issues)) return false;
  const JsonRef j = doc.root();
  if (!j.isObject()) {
    issues.add(true, path, "", "", "expected an object whose keys are names");
    return false;
  }
  for (size_t k = 0; k < j.size(); ++k) out.emplace(j.key(k));
  return true;
}

namespace {
void collectClasses(const GameObject& o, std::set<std::string>& out) {
  for (const auto& c : o.components()) out.insert(c->typeName());
  for (const auto& child : o.children()) collectClasses(*child, out);
}
}  // namespace

// A class counts as used when a component of it sits anywhere in the roots or templates of def.
// While later files are still out, classes that appear only in them are listed as unused.
std::vector<std::string> ContentLoader::unusedClasses(const SceneDef& def) {
  std::set<std::string> used;
  for (const auto& root : def.roots) collectClasses(*root, used);
  for (const auto& entry : def.templates) collectClasses(*entry.second, used);
  std::vector<std::string> unused;
  for (std::string& name : ComponentRegistry::names())
    if (!used.count(name)) unused.push_back(std::move(name));
  return unused;
}

namespace {

// The text a pattern's star stands for in a name ("levels/*.json", "levels/12.json": "12"); false
// when the name does not match.
bool starMatch(const std::string& pattern, const std::string& name, std::string& star) {
  const size_t at = pattern.find('*');
  if (at == std::string::npos) return false;
  const std::string_view pre(pattern.data(), at), post(pattern.data() + at + 1);
  // The same length test as in expand. The star may stand for nothing, and since whole names are
  // compared it may also cover slashes.
  if (name.size() < pre.size() + post.size() || name.compare(0, pre.size(), pre) != 0 ||
      name.compare(name.size() - post.size(), post.size(), post) != 0)
    return false;
  star = name.substr(pre.size(), name.size() - pre.size() - post.size());
  return true;
}

}  // namespace

// What a SceneBuild keeps between calls. The builder refers to def, the name sets and the strings
// in names, and its laterOf function holds a raw pointer to this State, so a State must stay at
// one address while the builder is in use. beginScene puts it on the heap and moves only the
// unique_ptr.
struct SceneBuild::State {
  struct Later {
    std::string path;    // the file
    std::string object;  // the object it holds
    // Set when the file's build begins, even if reading then fails, so a file is tried only once.
    bool in = false;
  };
  std::shared_ptr<SceneDef> def = std::make_shared<SceneDef>();
  // Copies of the loader's sets, so that a build spread over time does not depend on the
  // ContentLoader.
  std::set<std::string> pictures, sounds;
  bool checkPictures = false, checkSounds = false;
  std::unique_ptr<Builder> builder;
  std::deque<std::string> names;  // every file built, for the issues that name it
  std::vector<Later> later;
  // left counts the later files not yet in. next is where buildNext resumes its search; it only
  // moves forward, because a file that is in stays in.
  size_t left = 0, next = 0;

  // The later file not yet in that holds the object at `path`; a template may be in any.
  size_t laterOf(const std::string& path) const {
    if (left == 0) return kNone;
    // The index names one object for each later file but not its templates, so a reference to a
    // template can only be given up once the last file is in.
    if (!path.empty() && path[0] == '@') return Builder::kAtEnd;
    for (size_t i = 0; i < later.size(); ++i) {
      const std::string& o = later[i].object;
      // The path must be the object or lie below it. For "Levels/1", the path "Levels/1/Door"
      // matches but "Levels/12" does not: the character after the prefix is '2', not '/'.
      if (!later[i].in && path.compare(0, o.size(), o) == 0 &&
          (path.size() == o.size() || path[o.size()] == '/'))
        return i;
    }
    return kNone;
  }
  // What the files built since the last call hung in, reported; their references and the checks
  // that can run now, settled.
  void settle(const std::function<void(GameObject&)>& added) {
    // The order matters: new references first, then, with no file left, those held for the end,
    // and only then the checks, which need the references in place. The new objects are announced
    // last, after all of that.
    builder->resolveAll();
    if (left == 0) builder->resolveHeld(Builder::kAtEnd);
    builder->runChecks();
    // Without a callback the list is still emptied; otherwise the objects built by beginScene
    // would be announced by the next call.
    if (added)
      for (GameObject* o : builder->takeAttached()) added(*o);
    else
      builder->takeAttached();
  }
};

SceneBuild::SceneBuild(std::unique_ptr<State> s) : s_(std::move(s)) {}
// Defined here, where State is a complete type, because the unique_ptr has to delete it.
SceneBuild::~SceneBuild() = default;

const std::shared_ptr<SceneDef>& SceneBuild::def() const {
  return s_->def;
}

size_t SceneBuild::left() const {
  return s_->left;
}

// Reads one later file, hangs its objects into the scene and settles what waited for it. The
// result is true when this added no errors; a file that is already in is a success without any
// work.
bool SceneBuild::build(size_t file, ContentIssues& issues) {
  State& s = *s_;
  State::Later& l = s.later[file];
  if (l.in) return true;
  // Marked and counted before the file is read, so laterOf no longer offers it. A reference that
  // its contents do not satisfy then becomes an error or waits for another file, not for this one
  // again.
  l.in = true;
  --s.left;
  const int errors = issues.errorCount();
  s.builder->setIssues(issues);
  JsonDoc doc;
  // Kept in names because the builder's Wheres refer to the string long after this call.
  const std::string& name = s.names.emplace_back(l.path);
  if (ContentLoader::readJsonDoc(name, doc, issues)) {
    {
      pool::InAddressOrder inOrder;
      s.builder->addFile(name, doc.root());
    }
    std::string why;
    if (!s.builder->resolve(l.object, why))
      issues.add(true, name, "", "",
                 "holds no \"" + l.object + "\" (the scene index says this file holds it)");
  }
  // Runs even when the file could not be read, so that references held for it do not stay
  // unsettled. It comes before settle, whose checks depend on them.
  s.builder->resolveHeld(file);
  s.settle(added);
  return issues.errorCount() == errors;
}

bool SceneBuild::bringIn(const std::string& path, ContentIssues& issues) {
  size_t first = s_->laterOf(path);
  // Either no file still out holds the path, which says nothing about whether the object exists,
  // or it names a template, whose file is unknown; nothing is loaded in both cases.
  if (first == kNone || first == Builder::kAtEnd) return true;
  bool ok = true;
  // The file, then the later files its references wait for (and theirs).
  std::vector<size_t> todo{first};
  while (!todo.empty()) {
    const size_t f = todo.back();
    todo.pop_back();
    // Files that refer to each other put one another on the list; this skip is what ends the loop.
    if (s_->later[f].in) continue;
    // build stands first so that it runs even after an earlier file has failed.
    ok = build(f, issues) && ok;
    std::set<size_t> needs;
    // names.back() is the file just built: build added it, and nothing has been added since.
    s_->builder->laterFilesOf(s_->names.back(), needs);
    // A template may be in any of the remaining files, so they all have to come in, and the rest
    // of the list is covered by that.
    if (needs.count(Builder::kAtEnd)) return finish(issues) && ok;
    todo.insert(todo.end(), needs.begin(), needs.end());
  }
  return ok;
}

// False means that no file was left or that this one added errors; left() tells whether there is
// more to build.
bool SceneBuild::buildNext(ContentIssues& issues) {
  while (s_->next < s_->later.size() && s_->later[s_->next].in) ++s_->next;
  if (s_->next == s_->later.size()) return false;
  return build(s_->next, issues);
}

bool SceneBuild::finish(ContentIssues& issues) {
  const int errors = issues.errorCount();
  {
    // One order for them all: the free lists are sorted once, not at every file.
    pool::InAddressOrder inOrder;
    while (s_->left > 0) buildNext(issues);
  }
  // Needed when the loop had nothing to build: the builder may still point at the issue list of an
  // earlier call.
  s_->builder->setIssues(issues);
  s_->settle(added);
  return issues.errorCount() == errors;
}

// Reads the index, builds the listed files that are not marked as later and only notes the others.
// Null is returned only when the index itself is unusable. Other problems, such as an unreadable
// file, go into issues while the build goes on, so callers must look there as well as at the
// pointer.
std::unique_ptr<SceneBuild> ContentLoader::beginScene(const std::string& indexPath,
                                                      ContentIssues& issues) {
  namespace fs = std::filesystem;
  json index;
  if (!readJsonFile(indexPath, index, issues)) return nullptr;
  std::string dir = fs::path(indexPath).parent_path().string();
  if (!index.is_object() || !index.contains("name") || !index["name"].is_string() ||
      !index.contains("files") || !index["files"].is_array()) {
    issues.add(true, indexPath, "", "", "expected {\"name\": NAME, \"files\": [FILE...]}");
    return nullptr;
  }
  // Later files: a pattern of "files" and the object each file holds, a star in both.
  std::vector<std::pair<std::string, std::string>> laterPatterns;
  if (index.contains("later")) {
    const json& later = index["later"];
    if (!later.is_object()) {
      issues.add(true, indexPath, "", "later", "expected {FILES: OBJECT, ...}");
    } else {
      for (auto& [files, object] : later.items()) {
        if (!object.is_string() || files.find('*') == std::string::npos ||
            object.get<std::string>().find('*') == std::string::npos)
          issues.add(true, indexPath, "", "later." + files,
                     "expected a file pattern and an object path, each with a \"*\"");
        else
          laterPatterns.emplace_back(files, object.get<std::string>());
      }
    }
  }
  std::vector<bool> laterUsed(laterPatterns.size(), false);
  auto state = std::make_unique<SceneBuild::State>();
  state->def->name = index["name"].get<std::string>();
  state->pictures = pictures_;
  state->sounds = sounds_;
  state->builder =
      std::make_unique<Builder>(*state->def, issues, checkPictures_ ? &state->pictures : nullptr,
                                checkSounds_ ? &state->sounds : nullptr);
  SceneBuild::State* s = state.get();
  state->builder->setLaterOf([s](const std::string& path) { return s->laterOf(path); });
  std::vector<std::pair<std::string, JsonDoc>> files;
  for (auto& f : index["files"]) {
    if (!f.is_string()) {
      issues.add(true, indexPath, "", "files", "file names are strings");
      continue;
    }
    auto names = expand(dir, f.get<std::string>());
    if (names.empty())
      issues.add(true, indexPath, "", "files", "\"" + f.get<std::string>() + "\" matches no file");
    for (auto& name : names) {
      std::string full = (fs::path(dir) / name).string(), star;
      bool later = false;
      // The first pattern that fits takes the file. A second one that would fit too is not tried,
      // and is reported below if it gets no other file.
      for (size_t p = 0; p < laterPatterns.size() && !later; ++p)
        if (starMatch(laterPatterns[p].first, name, star)) {
          laterUsed[p] = later = true;
          std::string object = laterPatterns[p].second;
          object.replace(object.find('*'), 1, star);
          state->later.push_back({std::move(full), std::move(object)});
        }
      if (later) continue;
      JsonDoc doc;
      // An unreadable file is reported and left out. The others are kept until all are read, so
      // the building below runs in one stretch.
      if (readJsonDoc(full, doc, issues)) files.emplace_back(std::move(full), std::move(doc));
    }
  }
  // A later pattern only sorts files that "files" already lists and adds none itself, so one that
  // matched nothing has no effect and is reported.
  for (size_t p = 0; p < laterPatterns.size(); ++p)
    if (!laterUsed[p])
      issues.add(true, indexPath, "", "later." + laterPatterns[p].first,
                 "matches none of the files");
  // Must be set before settle below: with left at 0, laterOf would let no reference wait, and
  // those into later files would be reported as errors.
  state->left = state->later.size();
  {
    // The definition's objects, components and lists in address order, the order a load
    // copies them in (see pool::InAddressOrder).
    pool::InAddressOrder inOrder;
    for (auto& [file, doc] : files)
      state->builder->addFile(state->names.emplace_back(file), doc.root());
  }
  state->settle(nullptr);
  return std::unique_ptr<SceneBuild>(new SceneBuild(std::move(state)));
}

// The definition is shared, so it outlives the SceneBuild that ends here. It is null only for an
// unusable index; with other errors it is returned as far as it could be built.
std::shared_ptr<SceneDef> ContentLoader::loadScene(const std::string& indexPath,
                                                   ContentIssues& issues) {
  std::unique_ptr<SceneBuild> build = beginScene(indexPath, issues);
  if (!build) return nullptr;
  build->finish(issues);
  return build->def();
}

// Converts the documents so that JSON already in memory takes the same way through Builder as
// files do.
std::shared_ptr<SceneDef> ContentLoader::buildScene(
    const std::string& name, const std::vector<std::pair<std::string, json>>& files,
    ContentIssues& issues) {
  std::vector<std::pair<std::string, JsonDoc>> docs;
  docs.reserve(files.size());
  for (auto& [file, j] : files) docs.emplace_back(file, JsonDoc::fromJson(j));
  return buildFromDocs(name, docs, issues);
}

std::shared_ptr<SceneDef> ContentLoader::buildFromDocs(
    const std::string& name, const std::vector<std::pair<std::string, JsonDoc>>& files,
    ContentIssues& issues) {
  auto def = std::make_shared<SceneDef>();
  def->name = name;
  // One batch with no later files: every reference is settled by resolveAll, so runChecks reaches
  // all components. The builder can be local because nothing is left waiting in it afterwards.
  Builder b(*def, issues, checkPictures_ ? &pictures_ : nullptr, checkSounds_ ? &sounds_ : nullptr);
  {
    // The definition's objects, components and lists in address order, the order a load
    // copies them in (see pool::InAddressOrder).
    pool::InAddressOrder inOrder;
    for (auto& [file, doc] : files) b.addFile(file, doc.root());
  }
  b.resolveAll();
  b.runChecks();
  return def;
}

}  // namespace vx
