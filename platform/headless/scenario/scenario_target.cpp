/*
 * Turns the text of a scenario target into a game object or a world point, and either of these
 * into a screen position. find() chooses by the shape of the text: a world point, an element
 * target that starts with '@', or a base name, and the last two may be followed by steps to
 * children. The lookups behind it return false or null with a message in error, and leave in miss_
 * whether nothing matched, several did or the target cannot be used. find() clears miss_ first, so
 * read it before the next lookup. A Target it filled is then ready for screenPoint().
 */
#include "platform/headless/scenario/scenario_target.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/bindings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "platform/headless/scenario/field_reader.h"
#include "platform/headless/scenario/scenario_words.h"

namespace vx {

namespace {

// The casts matter: isalpha and isalnum are undefined for a negative char, which a byte of
// non-ASCII text can be.
bool isIdentifier(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

std::string quoted(const std::string& s) {
  return "\"" + s + "\"";
}

// "a, b and 2 more": the places of several matches, for an error message.
std::string listPaths(const std::vector<GameObject*>& objects) {
  std::string s;
  // At most four paths are written out and the rest are counted, so six objects end in " and 2
  // more".
  size_t shown = std::min<size_t>(objects.size(), 4);
  for (size_t i = 0; i < shown; ++i) {
    if (i) s += ", ";
    s += objects[i]->path();
  }
  if (objects.size() > shown) s += " and " + std::to_string(objects.size() - shown) + " more";
  return s;
}

// Class.field or Class.field[3].
bool splitFieldForm(const std::string& base, std::string& cls, std::string& field, int& index) {
  // "Shop.items[3]" gives cls "Shop", field "items" and index 3; without brackets index is -1. The
  // outputs may be partly written when this returns false, so use them only on true.
  size_t dot = base.find('.');
  if (dot == std::string::npos) return false;
  cls = base.substr(0, dot);
  std::string rest = base.substr(dot + 1);
  index = -1;
  if (size_t open = rest.find('['); open != std::string::npos) {
    if (rest.back() != ']') return false;
    // The last character is known to be ']' and comes after the '[', so the size is at least open
    // + 2 and this subtraction cannot wrap below zero.
    std::string digits = rest.substr(open + 1, rest.size() - open - 2);
    long long n;
    // Asking for a digit first refuses signs such as "[-1]" and "[+1]", and the upper limit keeps
    // the cast to int in range.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !parseInt(digits, n) || n > 1000000)
      return false;
    index = static_cast<int>(n);
    rest = rest.substr(0, open);
  }
  field = rest;
  // Also refuses a second dot: "A.b.c" would leave the field "b.c", which is not an identifier.
  return isIdentifier(cls) && isIdentifier(field);
}

// The argument written in an element target: nothing, true/false, a number or a "string".
bool parseArg(const std::string& text, MethodArg& out, std::string& error) {
  // The order of the tests decides the kind. Whole numbers are tried before general ones, so 5
  // becomes an int, while one beyond 32 bits, such as 3000000000, fails the range test and goes on
  // to parseNumber to become a float.
  long long i;
  double d;
  if (text.empty()) {
    out = MethodArg::none();
  } else if (text == "true" || text == "false") {
    out = MethodArg::ofBool(text == "true");
  } else if (text.front() == '"') {
    std::vector<Word> words;
    if (!splitWords(text, words, error)) return false;
    // The splitter may return several words, as for "a" "b", so the argument must come back as
    // exactly one quoted word.
    if (words.size() != 1 || !words[0].quoted) {
      error = "the argument " + text + " is not one string";
      return false;
    }
    out = MethodArg::ofString(words[0].text);
  } else if (parseInt(text, i) && i >= INT32_MIN && i <= INT32_MAX) {
    out = MethodArg::ofInt(static_cast<int>(i));
  } else if (parseNumber(text, d)) {
    out = MethodArg::ofFloat(static_cast<float>(d));
  } else {
    error = "the argument " + text + " is not true, false, a number or a quoted string";
    return false;
  }
  return true;
}

// The centre of the object's 2D collider, in world units (the point its presses are tested in).
// A switched-off collider takes no presses, so it does not count.
bool colliderCentre(const GameObject& o, Vec3& out) {
  // The first usable 2D collider in component order decides the point; later ones are not looked
  // at.
  for (auto& c : o.components()) {
    auto* collider = dynamic_cast<const Collider2D*>(c.get());
    if (!collider || c->removed() || !c->enabled()) continue;
    Vec2 local = collider->offset;
    if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(collider)) {
      // points is a flat list of x, y pairs. The centre is the offset plus the mean of the
      // corners: (0,0), (2,0), (2,2), (0,2) with offset (1,0) give (2,1) before the world matrix
      // is applied. With no corners the offset alone is used, which avoids a division by zero.
      size_t corners = polygon->points.size() / 2;
      Vec2 sum{};
      for (size_t i = 0; i < corners; ++i)
        sum += Vec2{polygon->points[2 * i], polygon->points[2 * i + 1]};
      if (corners) local += sum * (1.0f / static_cast<float>(corners));
    }
    Vec2 w = o.worldMatrix().apply(local);
    out = {w.x, w.y, o.worldZ()};
    return true;
  }
  return false;
}

}  // namespace

std::vector<Component*> TargetFinder::instancesOf(const std::string& className,
                                                  bool liveOnly) const {
  // Type names are compared whole, so a class is found only under the name its own typeName()
  // gives. Removed components are skipped in either mode.
  std::vector<Component*> out;
  engine_.forEachObject([&](GameObject& o) {
    if (liveOnly && !o.live()) return;
    for (auto& c : o.components())
      if (!c->removed() && className == c->typeName()) out.push_back(c.get());
  });
  return out;
}

bool TargetFinder::missed(TargetMiss why, std::string& error, std::string message) const {
  // The result is always false, so a caller can record the kind of miss, set the message and
  // return in one statement.
  miss_ = why;
  error = std::move(message);
  return false;
}

Component* TargetFinder::oneInstance(const std::string& className, std::string& error) const {
  auto all = instancesOf(className, false);
  // A single instance is accepted even when it is not live; live() only serves to choose between
  // several. Of three instances with one live, that one is returned, but two hidden ones are a
  // failure.
  if (all.size() == 1) return all[0];
  if (all.empty()) {
    missed(TargetMiss::Nothing, error, "the scene has no " + className);
    return nullptr;
  }
  // Copies of a level's object (or a panel built twice) leave one that plays.
  std::vector<Component*> live;
  for (Component* c : all)
    if (c->object()->live()) live.push_back(c);
  if (live.size() == 1) return live[0];
  std::vector<GameObject*> where;
  // The message lists the live instances that compete, or all of them when none is live.
  for (Component* c : live.empty() ? all : live) where.push_back(c->object());
  missed(TargetMiss::Unusable, error,
         "the scene has " + std::to_string(all.size()) + " " + className + " components and " +
             (live.empty() ? std::string("none") : std::to_string(live.size())) + " live (on " +
             listPaths(where) + "), not one");
  return nullptr;
}

// Accepts the same texts as find() but refuses a world point. out is written only on success.
bool TargetFinder::findObject(const std::string& text, GameObject*& out, std::string& error) const {
  Target t;
  if (!find(text, t, error)) return false;
  if (!t.object)
    return missed(TargetMiss::Unusable, error, quoted(text) + " is a world point, not an object");
  out = t.object;
  return true;
}

bool TargetFinder::find(const std::string& text, Target& out, std::string& error) const {
  // Clears what an earlier lookup left. On failure out may still hold the last object reached, so
  // callers must go by the return value.
  out = Target{};
  miss_ = TargetMiss::None;
  if (text.empty()) return missed(TargetMiss::Unusable, error, "an empty target");
  size_t comma = text.find(',');
  // A comma means a world point only without a leading '@' or any '/', because arguments and path
  // names may contain commas. "3.5,-2" becomes (3.5, -2, 0).
  if (text[0] != '@' && comma != std::string::npos && text.find('/') == std::string::npos) {
    double x, y;
    if (!parseNumber(text.substr(0, comma), x) || !parseNumber(text.substr(comma + 1), y))
      return missed(TargetMiss::Unusable, error,
                    quoted(text) + " is not a world point (write it as X,Y with no spaces)");
    out.isPoint = true;
    out.world = {static_cast<float>(x), static_cast<float>(y), 0};
    return true;
  }

  // pos is the end of the part already resolved: either the '/' before the next step or the end of
  // the text. The loop below relies on this.
  size_t pos = 0;
  bool found;
  if (text[0] == '@') {
    found = findElement(text, pos, out, error);
  } else {
    // Without a slash, min turns npos into the text's length, so the whole text is the base and
    // counts as bare.
    pos = std::min(text.find('/'), text.size());
    found = findBase(text.substr(0, pos), pos >= text.size(), out, error);
  }
  if (!found) {
    // Several objects under the first part: which one the steps start from is not known.
    if (miss_ == TargetMiss::Several && pos < text.size()) miss_ = TargetMiss::Unusable;
    return false;
  }

  // Steps to children: "/name" or "/#N".
  while (pos < text.size()) {
    // In "Levels/7/#0" pos starts at 6, the first step is "7" and the next is "#0". A trailing
    // slash gives an empty step, which is refused.
    size_t next = std::min(text.find('/', pos + 1), text.size());
    std::string step = text.substr(pos + 1, next - pos - 1);
    GameObject* cur = out.object;
    GameObject* child = nullptr;
    if (step.empty())
      return missed(TargetMiss::Unusable, error, "an empty step in " + quoted(text));
    // A step that starts with '#' is read only as a number, so a child whose name starts that way
    // must be reached by its index.
    if (step[0] == '#') {
      long long n;
      if (!parseInt(step.substr(1), n) || n < 0)
        return missed(
            TargetMiss::Unusable, error,
            "\"" + step + "\" in " + quoted(text) + " is not a child number (#0, #1, ...)");
      child = cur->child(static_cast<size_t>(n));
      if (!child)
        return missed(TargetMiss::Nothing, error,
                      quoted(cur->path()) + " has no child #" + std::to_string(n) + " (it has " +
                          std::to_string(cur->children().size()) + ")");
    } else {
      child = cur->findChild(step);
      if (!child)
        return missed(TargetMiss::Nothing, error,
                      "no object " + quoted(step) + " under " + quoted(cur->path()) + " (of " +
                          quoted(text) + ")");
    }
    out.object = child;
    pos = next;
  }
  return true;
}

bool TargetFinder::findBase(const std::string& base, bool bare, Target& out,
                            std::string& error) const {
  std::string cls, field;
  int index;
  // A field form of a registered class is settled here, even when it fails. If the class is not
  // registered, the text goes on as a possible object name, dot included.
  if (splitFieldForm(base, cls, field, index) && ComponentRegistry::has(cls))
    return findField(cls, field, index, out.object, error);

  std::string classError;
  TargetMiss classMiss = TargetMiss::None;
  if (isIdentifier(base) && ComponentRegistry::has(base)) {
    auto live = instancesOf(base, true);
    if (live.size() == 1) {
      out.object = live[0]->object();
      return true;
    }
    // Neither outcome ends the search: an object with this name can still be found by path. The
    // class's message is kept for the case where that fails too.
    if (live.empty()) {
      classError = "no live " + base;
    } else {
      classMiss = TargetMiss::Several;
      std::vector<GameObject*> where;
      for (Component* c : live) where.push_back(c->object());
      classError = std::to_string(live.size()) + " live " + base + " components (on " +
                   listPaths(where) + ")";
    }
  }
  if (findByPath(base, bare, out.object, error)) return true;
  // Both reasons are reported, as in: no live Apple, and no object named "Apple". Several live
  // components take precedence over the kind of miss the path search recorded.
  if (!classError.empty()) error = classError + ", and " + error;
  if (classMiss == TargetMiss::Several) miss_ = classMiss;
  return false;
}

bool TargetFinder::findByPath(const std::string& first, bool bare, GameObject*& out,
                              std::string& error) const {
  std::vector<GameObject*> named;
  // live() is not asked here, so a name can also find an object that is not live.
  engine_.forEachObject([&](GameObject& o) {
    if (o.name() == first) named.push_back(&o);
  });
  // A path starts at a root of that name ("Levels/7/Apple"); a bare name is one object anywhere.
  std::vector<GameObject*> roots;
  for (GameObject* o : named)
    if (!o->parent()) roots.push_back(o);
  // With steps to follow, the only root of that name wins over objects of the same name deeper
  // down. A bare name gets no such preference and fails when two objects share it.
  if (!bare && roots.size() == 1) {
    out = roots[0];
    return true;
  }
  if (named.size() == 1) {
    out = named[0];
    return true;
  }
  if (named.empty()) return missed(TargetMiss::Nothing, error, "no object named " + quoted(first));
  return missed(TargetMiss::Several, error,
                quoted(first) + " names " + std::to_string(named.size()) + " objects (" +
                    listPaths(named) + "); give a path from a root");
}

bool TargetFinder::findField(const std::string& cls, const std::string& field, int index,
                             GameObject*& out, std::string& error) const {
  Component* c = oneInstance(cls, error);
  if (!c) return false;
  std::string name = cls + "." + field;
  FieldValue v;
  if (!readField(*c, field, v))
    return missed(TargetMiss::Unusable, error, cls + " has no field " + quoted(field));
  // index is -1 when the target had no brackets, and then the field's own value must be the
  // reference.
  if (index >= 0) {
    if (!v.isList())
      return missed(TargetMiss::Unusable, error,
                    name + " is " + FieldValue::aKind(v.kind) + ", not a list");
    FieldValue item;
    if (!v.element(static_cast<size_t>(index), item))
      return missed(TargetMiss::Unusable, error,
                    name + " has " + std::to_string(v.size()) + " elements, so no [" +
                        std::to_string(index) + "]");
    // The index joins the name only after the element was read, so the messages above speak of the
    // list and those below of the element.
    name += "[" + std::to_string(index) + "]";
    v = item;
  }
  if (v.kind != FieldValue::Kind::Object && v.kind != FieldValue::Kind::Component)
    return missed(TargetMiss::Unusable, error,
                  name + " is " + FieldValue::aKind(v.kind) + ", not a reference to an object");
  out = v.referencedObject();
  if (!out)
    return missed(TargetMiss::Nothing, error,
                  name + " refers to nothing (empty, or its object was removed)");
  return true;
}

bool TargetFinder::findElement(const std::string& text, size_t& consumed, Target& out,
                               std::string& error) const {
  // @Class.Method(arg)
  size_t dot = text.find('.');
  size_t open = text.find('(');
  // The dot must come before the parenthesis, otherwise the one in "@Foo(1.5)" would be taken as
  // the separator between class and method.
  if (dot == std::string::npos || open == std::string::npos || dot > open)
    return missed(TargetMiss::Unusable, error,
                  quoted(text) + " is not an element target (@Class.Method(argument))");
  std::string cls = text.substr(1, dot - 1);
  std::string method = text.substr(dot + 1, open - dot - 1);
  size_t close = std::string::npos;
  bool inString = false;
  // Looks for the closing parenthesis outside quotes, so @Shop.Buy("a)b") ends at the last one. A
  // backslash skips the next character, which keeps an escaped quote from ending the string.
  for (size_t i = open + 1; i < text.size(); ++i) {
    if (inString) {
      if (text[i] == '\\')
        ++i;
      else if (text[i] == '"')
        inString = false;
    } else if (text[i] == '"') {
      inString = true;
    } else if (text[i] == ')') {
      close = i;
      break;
    }
  }
  if (close == std::string::npos || !isIdentifier(cls) || !isIdentifier(method) ||
      (close + 1 < text.size() && text[close + 1] != '/'))
    return missed(TargetMiss::Unusable, error,
                  quoted(text) + " is not an element target (@Class.Method(argument))");
  // This is the '/' of the first child step or the end of the text, as find() expects for its
  // loop.
  consumed = close + 1;
  MethodArg want;
  // parseArg has already written its message to error. Passing error on as the message works
  // because missed() takes it by value, as a copy made before the assignment.
  if (!parseArg(text.substr(open + 1, close - open - 1), want, error))
    return missed(TargetMiss::Unusable, error, error);
  std::string wired = cls + "." + method + "(" + want.show() + ")";

  std::vector<GameObject*> all = elementsBoundTo(engine_, cls, method, want);
  // A whole number in the target may stand for a number argument: (5) finds SetSpeed(5.0).
  if (all.empty() && want.kind == MethodArg::Kind::Int)
    all = elementsBoundTo(engine_, cls, method, MethodArg::ofFloat(static_cast<float>(want.i)));
  std::vector<GameObject*> live;
  for (GameObject* o : all)
    if (o->live()) live.push_back(o);
  // The live element; when none is live but exactly one exists, that one (a click on it then
  // says it is not live, as a player's press on a hidden button takes nothing).
  const std::vector<GameObject*>& pick = live.empty() ? all : live;
  if (pick.size() == 1) {
    out.object = pick[0];
    return true;
  }
  // This test must come before the next one, since live is empty here as well and the miss would
  // be reported as several hidden elements.
  if (all.empty())
    return missed(TargetMiss::Nothing, error, "no interface element is wired to " + wired);
  if (live.empty())
    return missed(TargetMiss::Several, error,
                  "no live interface element is wired to " + wired + " (" +
                      std::to_string(all.size()) + " hidden ones: " + listPaths(all) + ")");
  return missed(TargetMiss::Several, error,
                std::to_string(live.size()) + " live interface elements are wired to " + wired +
                    " (" + listPaths(live) + ")");
}

bool TargetFinder::worldToScreen(Vec3 world, Vec2& out, std::string& error) const {
  // Without a main camera only error is set; miss_ stays as the lookup left it.
  Camera* cam = engine_.mainCamera();
  if (!cam) {
    error = "the scene has no live camera to map world points to the screen";
    return false;
  }
  out = cam->worldToScreen(world);
  return true;
}

bool TargetFinder::objectPoint(GameObject& o, Vec2& out, std::string& error) const {
  // An interface object: the centre of its rectangle (a 2D collider on it lies over it).
  UiPlacement place;
  // Without a canvas there is no mapping from its rectangle to the screen, so the object is then
  // handled as a world object: by its collider's centre, or by its position when it has no usable
  // collider.
  if (placeUi(o, place) && place.canvas) {
    out = place.canvas->canvasToScreen(place.rect).center();
    return true;
  }
  Vec3 centre;
  if (colliderCentre(o, centre)) return worldToScreen(centre, out, error);
  return worldToScreen(o.position(), out, error);
}

bool TargetFinder::screenPoint(const Target& t, Vec2& out, std::string& error) const {
  if (t.isPoint) return worldToScreen(t.world, out, error);
  // A Target that was never filled is neither a point nor an object, and is refused here before
  // the dereference below.
  if (!t.object) {
    error = "the target names nothing";
    return false;
  }
  return objectPoint(*t.object, out, error);
}

}  // namespace vx
