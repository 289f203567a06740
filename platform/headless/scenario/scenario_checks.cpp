// Checks: what a player, the store or the phone would see now. A check that does not hold
// prints "FILE:LINE: expected ..., got ..." and the scenario goes on.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/headless/scenario/field_reader.h"
#include "platform/headless/scenario/scenario_session.h"
#include "platform/headless/scenario/screenshot.h"

namespace vx {

namespace {

// Six significant digits at most, so two numbers that differ further down look alike in a failure
// message.
std::string show(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// The limit itself still counts as near. NaN on either side is never near, so a check against it
// fails.
bool near(double a, double b, double tolerance) {
  return std::fabs(a - b) <= tolerance;
}

// Numbers compare as numbers ("0.5" is "0.50"), everything else as text.
bool sameValue(const std::string& want, const std::string& got) {
  // The tolerance grows with the larger value but never drops below 1e-6: for 500 it is 0.0005,
  // for 0.01 it stays 0.000001. If just one side reads as a number, the two are compared as text.
  double a, b;
  if (parseNumber(want, a) && parseNumber(got, b))
    return near(a, b, 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)}));
  return want == got;
}

// A Text's words as shown: the Text on the object, else an input field's text, else the first
// Text below it (a button's label).
const Text* textOf(const GameObject& o) {
  if (auto* t = o.getComponent<Text>()) return t;
  // Reached when the object has no Text of its own; expectText looks for an input field before it
  // comes here.
  return o.getComponentInChildren<Text>();
}

// The component's field `field`, or its element `index` (from 0; -1 for the whole field), as
// `name` (Class.field[N]) reads; false with the reason when there is no such field or element.
bool fieldValue(Component& c, const std::string& field, long long index, const std::string& name,
                FieldValue& out, std::string& error) {
  if (!readField(c, field, out)) {
    error = std::string(c.typeName()) + " has no field \"" + field + "\"";
    return false;
  }
  // The whole field is already in `out`, so there is nothing more to pick.
  if (index < 0) return true;
  // The element goes into a separate value because element() clears its target before reading the
  // list, and here the list is in `out`.
  FieldValue item;
  if (!out.element(static_cast<size_t>(index), item)) {
    error = name + ": " + c.typeName() + "." + field + " is not a list with an element " +
            std::to_string(index);
    return false;
  }
  out = item;
  return true;
}

}  // namespace

// Picks the check by the second word. Most checks test their own word count and report their own
// failures, so nothing is returned; a new check needs a branch here.
void ScenarioSession::cmdExpect(const Words& w) {
  if (w.size() < 2) {
    fail("usage: expect WHAT ...");
    return;
  }
  const std::string& what = w[1].text;
  if (what == "pref")
    expectPref(w);
  else if (what == "static")
    expectStatic(w);
  else if (what == "live")
    expectLive(w, false);
  else if (what == "active")
    expectLive(w, true);
  else if (what == "text")
    expectText(w, false);
  else if (what == "fontsize")
    expectText(w, true);
  else if (what == "sprite")
    expectSprite(w);
  else if (what == "markers")
    expectMarkers(w);
  else if (what == "loads") {
    // The process is tested before the call, because the arguments read the engine and are
    // evaluated before expectCount could test anything.
    if (needProcess("expect loads"))
      expectCount(w, 2, "loads", host_.engine().sceneLoads(), mark_.loads);
  } else if (what == "vibrations") {
    // The count is kept on the device, not in the engine, so this works without a running process
    // too.
    expectCount(w, 2, "vibrations", device_.vibrations, mark_.vibrations);
  } else if (what == "exists")
    expectExists(w);
  else if (what == "count")
    expectNamed(w);
  else if (what == "message")
    expectMessage(w);
  else if (what == "field")
    expectField(w);
  else if (what == "enabled")
    expectEnabled(w);
  else if (what == "timescale") {
    // As with the loads, the engine may be read only once needProcess has agreed.
    if (needProcess("expect timescale"))
      expectNumber(w, "timescale", host_.engine().time().timeScale);
  } else if (what == "volume") {
    if (needProcess("expect volume"))
      expectNumber(w, "volume", host_.engine().audio().globalVolume());
  } else if (what == "url")
    expectUrl(w);
  else if (what == "log")
    expectLog(w, true);
  else if (what == "no-log")
    expectLog(w, false);
  else if (what == "position" || what == "rotation" || what == "scale")
    expectTransform(w);
  else if (what == "file")
    expectFile(w);
  else if (what == "sound" || what == "playing")
    expectSound(w);
  else if (what == "ads")
    expectAds(w);
  else if (what == "consent")
    expectConsent(w);
  else if (what == "share")
    expectShare(w);
  else if (what == "shares")
    expectShares(w);
  else if (what == "png")
    expectPng(w);
  else if (what == "iap")
    expectIap(w);
  else
    fail("unknown check \"expect " + what + "\"");
}

// Compares type and value together by turning both sides into text: a whole number stays bare, a
// string is quoted, and a missing key is the bare word absent. So a stored text "5" does not pass
// for the number 5.
void ScenarioSession::expectPref(const Words& w) {
  if (!usage(w, 4, 4, "expect pref KEY 5 | expect pref KEY \"text\" | expect pref KEY absent"))
    return;
  const std::string& key = w[2].text;
  const Word& want = w[3];
  long long n = 0;
  // Quotes decide the meaning: "absent" in quotes is a string to look for, while the bare word
  // asks that there be no such key.
  if (!want.quoted && want.text != "absent" && !parseInt(want.text, n)) {
    fail("expect pref takes a whole number, a quoted string or absent, not " + want.text);
    return;
  }
  // As the game sees it: the running process's store, else what it would read from the file.
  std::string got;
  if (host_.running()) {
    const Prefs& p = host_.prefs();
    // The store is asked for the number twice with different defaults. Equal answers mean that a
    // number is really stored; if each call gives back its own default, 0 and 1, the value is a
    // string.
    if (!p.hasKey(key))
      got = "absent";
    else if (p.getInt(key, 0) == p.getInt(key, 1))
      got = std::to_string(p.getInt(key));
    else
      got = quote(p.getString(key));
  } else {
    // Without a process the file is read afresh, so edits made by earlier lines are seen. A file
    // that is no valid store gives no keys, and every key is then absent.
    auto values = prefsFile_.read();
    auto it = values.find(key);
    if (it == values.end())
      got = "absent";
    else if (auto* i = std::get_if<int32_t>(&it->second))
      got = std::to_string(*i);
    else
      got = quote(std::get<std::string>(it->second));
  }
  // The number is printed back from n, so both sides have the same form when they are compared.
  std::string wanted = want.quoted             ? quote(want.text)
                       : want.text == "absent" ? "absent"
                                               : std::to_string(n);
  if (got != wanted) expectFailed("pref " + key, wanted, got);
}

void ScenarioSession::expectStatic(const Words& w) {
  if (!usage(w, 4, 4, "expect static Class.name VALUE") || !needProcess("expect static")) return;
  std::string got;
  if (!StaticRegistry::show(w[2].text, got)) {
    fail("no process static named \"" + w[2].text + "\"");
    return;
  }
  // Quotes matter only to the message here: a quoted "5" still equals 5.0, because sameValue looks
  // at the text alone.
  if (!sameValue(w[3].text, got))
    expectFailed("static " + w[2].text, w[3].quoted ? quote(w[3].text) : w[3].text, got);
}

// One check for two questions: with `own` it reads the object's own switch, otherwise whether the
// object is live. The two can differ, as an object that is switched on may sit under a parent that
// is not.
void ScenarioSession::expectLive(const Words& w, bool own) {
  const char* form = own ? "expect active T yes|no" : "expect live T yes|no";
  GameObject* o;
  if (!usage(w, 4, 4, form) || !needProcess(form)) return;
  // The answer word is tested before the target is looked up, so a misspelt "yes" is reported as a
  // usage error and not as a mismatch.
  if (w[3].text != "yes" && w[3].text != "no") {
    fail(std::string("usage: ") + form);
    return;
  }
  if (!objectOf(w[2], o)) return;
  bool is = own ? o->activeSelf() : o->live();
  if (is != (w[3].text == "yes"))
    expectFailed(std::string(own ? "active " : "live ") + w[2].text, w[3].text, is ? "yes" : "no");
}

void ScenarioSession::expectText(const Words& w, bool fontSize) {
  const char* form = fontSize ? "expect fontsize T N" : "expect text T \"text\"";
  GameObject* o;
  if (!usage(w, 4, 4, form) || !needProcess(form) || !objectOf(w[2], o)) return;
  const Text* text = o->getComponent<Text>();
  // The order decides what is read: a Text on the object wins, then an InputField on it, and only
  // when both are missing a Text further down. Without the field's turn in between, an input field
  // would be judged by some Text among its children.
  const InputField* field = text ? nullptr : o->getComponent<InputField>();
  if (!text && !field) text = textOf(*o);
  if (fontSize) {
    // An input field's size is that of the text that shows it.
    if (field) text = field->textComponent.get();
    double want;
    if (!number(w[3], want)) return;
    // Also reached when an input field has no text component set, since its pointer then replaced
    // `text`.
    if (!text) {
      fail("expect fontsize: " + o->path() + " has no Text");
      return;
    }
    if (!near(text->fontSize, want, 1e-6))
      expectFailed("fontsize " + w[2].text, w[3].text, show(text->fontSize));
    return;
  }
  if (!text && !field) {
    fail("expect text: " + o->path() + " has no Text or InputField");
    return;
  }
  // At least one of the two is set by now. `field` is set only when the object has no Text of its
  // own, so testing it first is enough.
  const std::string& got = field ? field->text : text->text;
  // Words are compared exactly, never as numbers: "5" and "5.0" differ here.
  if (got != w[3].text) expectFailed("text " + w[2].text, quote(w[3].text), quote(got));
}

void ScenarioSession::expectSprite(const Words& w) {
  GameObject* o;
  if (!usage(w, 4, 4, "expect sprite T NAME") || !needProcess("expect sprite") ||
      !objectOf(w[2], o))
    return;
  std::string got;
  // If an object has both components, the SpriteRenderer is the one that counts.
  if (auto* s = o->getComponent<SpriteRenderer>())
    got = s->picture.name;
  else if (auto* i = o->getComponent<Image>())
    got = i->picture.name;
  else {
    fail("expect sprite: " + o->path() + " has no SpriteRenderer or Image");
    return;
  }
  // NAME is a picture's name, none, or Class.field / Class.field[i]: the picture a field holds.
  std::string want = w[3].text;
  std::string cls, field;
  size_t dot = want.find('.');
  // A dot alone does not make it a field: the part before it must be a registered component class.
  // So apple.png stays a picture's name unless a class is called apple, and quotes force a name in
  // any case.
  if (!w[3].quoted && dot != std::string::npos && ComponentRegistry::has(want.substr(0, dot))) {
    cls = want.substr(0, dot);
    field = want.substr(dot + 1);
    int index = -1;
    // Cuts the number out between the brackets. In KvadratLVL[5] the bracket is at 10 and the size
    // is 13, so 13 - 10 - 2 = 1 character is taken, the 5.
    if (size_t open = field.find('['); open != std::string::npos && field.back() == ']') {
      long long n;
      if (!parseInt(field.substr(open + 1, field.size() - open - 2), n) || n < 0) {
        fail("\"" + want + "\" is not Class.field[N]");
        return;
      }
      index = static_cast<int>(n);
      field = field.substr(0, open);
    }
    std::string error;
    Component* c = targets_.oneInstance(cls, error);  // the live one of several
    if (!c) {
      fail(error);
      return;
    }
    FieldValue v;
    if (!fieldValue(*c, field, index, want, v, error)) {
      fail(error);
      return;
    }
    // A picture list named without an index ends here too, as "a list of pictures, not a picture".
    if (v.kind != FieldValue::Kind::Picture) {
      fail(want + " is " + FieldValue::aKind(v.kind) + ", not a picture");
      return;
    }
    // From here on the field's picture is the wanted name. An empty field gives an empty name,
    // which matches an object that shows no picture.
    want = v.s;
  } else if (want == "none") {
    // No picture is an empty name inside the components, so the word is turned into that form
    // before comparing.
    want.clear();
  }
  // When the wanted name came from a field, the message adds that field in brackets, since the
  // picture's name alone would not tell where it was taken from.
  if (got != want)
    expectFailed("sprite " + w[2].text,
                 (want.empty() ? "none" : want) + (cls.empty() ? "" : " (" + w[3].text + ")"),
                 got.empty() ? "none" : got);
}

void ScenarioSession::expectMarkers(const Words& w) {
  // The word is read with a bound because the number of words is checked only later, in
  // expectCount.
  const std::string kind = w.size() > 2 ? w[2].text : "";
  if (kind != "success" && kind != "failure") {
    fail("usage: expect markers success|failure [since-mark] N");
    return;
  }
  const bool success = kind == "success";
  expectCount(w, 3, "markers " + kind, success ? successMarkers_ : failureMarkers_,
              success ? mark_.success : mark_.failure);
}

// Shared by the counting checks. `at` is the index where the count, or since-mark before it, must
// stand. In "expect markers success since-mark 2" it is 3, and the 5 words equal at + 2. Callers
// pass the running total and the total at the mark: 7 and 5 give 2 since the mark.
void ScenarioSession::expectCount(const Words& w, size_t at, const std::string& what,
                                  long long sinceStart, long long atMark) {
  const bool sinceMark = w.size() == at + 2 && w[at].text == "since-mark" && !w[at].quoted;
  if (w.size() != at + 1 && !sinceMark) {
    std::string form = "expect";
    // Rebuilds the start of the command from its own words; the second bound keeps a line that is
    // too short from being read past its end.
    for (size_t i = 1; i < at && i < w.size(); ++i) form += " " + w[i].text;
    fail("usage: " + form + " [since-mark] N");
    return;
  }
  long long n;
  if (!integer(w.back(), n)) return;
  // Without a mark the difference would have no starting point, so this is an error and not a
  // count from zero.
  if (sinceMark && !mark_.set) {
    fail("expect " + what + " since-mark: no mark since start (write mark first)");
    return;
  }
  long long got = sinceMark ? sinceStart - atMark : sinceStart;
  if (n != got)
    expectFailed(what + (sinceMark ? " since the mark" : ""), std::to_string(n),
                 std::to_string(got));
}

void ScenarioSession::expectExists(const Words& w) {
  const char* form = "expect exists T yes|no";
  if (!usage(w, 4, 4, form) || !needProcess(form)) return;
  if (w[3].text != "yes" && w[3].text != "no") {
    fail(std::string("usage: ") + form);
    return;
  }
  // Nothing by that target (never there, or every one removed) is a plain "no"; a target that
  // cannot be read stays an error, so a typo does not pass as "no".
  Target t;
  std::string error;
  // A target can fail in several ways and only some mean "no", so the kind of miss is looked at
  // next. A target that resolves to a world point has no object to exist and is an error.
  bool is = targets_.find(w[2].text, t, error);
  if (is && !t.object) error = "\"" + w[2].text + "\" is a world point, not an object";
  if (is ? !t.object : targets_.lastMiss() == TargetMiss::Unusable) {
    fail("expect exists: " + error);
    return;
  }
  // Several matches are a miss for commands that need one object, but here they show that
  // something by that name exists, so the answer is yes.
  if (!is) is = targets_.lastMiss() == TargetMiss::Several;
  // For an unexpected "no" the message carries the reason from the search, which helps to tell a
  // removed object from a wrong path.
  if (is != (w[3].text == "yes"))
    expectFailed("exists " + w[2].text, w[3].text, is ? "yes" : "no (" + error + ")");
}

void ScenarioSession::expectNamed(const Words& w) {
  if (!usage(w, 4, 4, "expect count NAME N") || !needProcess("expect count")) return;
  long long n;
  if (!integer(w[3], n)) return;
  long long got = 0;
  host_.engine().forEachObject([&](GameObject& o) {
    // Only live objects count, and w[2] is compared with the plain name, not read as a path. A
    // count of 0 is a valid way to ask that none be live.
    if (o.live() && o.name() == w[2].text) ++got;
  });
  if (got != n) expectFailed("count " + w[2].text, std::to_string(n), std::to_string(got));
}

void ScenarioSession::expectMessage(const Words& w) {
  GameObject* o;
  if (w.size() < 5) {
    fail("usage: expect message T \"Name\" [since-mark] N");
    return;
  }
  if (!needProcess("expect message") || !objectOf(w[2], o)) return;
  // Counts the recorded messages from an index on that have this name and went to this very
  // object. The receiver is held weakly: once the object is gone it locks to null, so a new object
  // at the same address does not inherit its messages.
  auto count = [&](size_t from) {
    long long n = 0;
    for (size_t i = from; i < messages_.size(); ++i)
      if (messages_[i].method == w[3].text && messages_[i].receiver.lock().get() == o) ++n;
    return n;
  };
  // expectCount wants the total at the mark, while the mark holds an index into the record. With 5
  // matches in all and 2 after the mark, 5 - 2 = 3 is passed and 5 - 3 = 2 comes out as the count
  // since the mark.
  expectCount(w, 4, "message " + w[3].text + " to " + w[2].text, count(0),
              count(0) - count(mark_.messages));
}

// Finds the single component of a class on the target and reports the failure itself, so callers
// just return. `out` is written only on success.
bool ScenarioSession::componentOf(const Word& target, const std::string& cls, const char* form,
                                  Component*& out) {
  GameObject* o;
  if (!objectOf(target, o)) return false;
  std::vector<Component*> found;
  // Components already removed but still in the list are passed over, so a replaced component does
  // not make two. The class name has to match exactly.
  for (auto& c : o->components())
    if (!c->removed() && cls == c->typeName()) found.push_back(c.get());
  // Two of a class are refused rather than the first being taken, as the check could then read the
  // wrong one and still pass.
  if (found.size() == 1) {
    out = found[0];
    return true;
  }
  fail(std::string(form) + ": " + o->path() + " has " +
       (found.empty() ? "no" : std::to_string(found.size())) + " " + cls + " components" +
       (found.empty() ? "" : ", not one"));
  return false;
}

void ScenarioSession::expectField(const Words& w) {
  const char* form = "expect field T Class.field VALUE";
  if (!usage(w, 5, 5, form) || !needProcess(form)) return;
  // Class.field, or Class.field[N] for an element of a list.
  const std::string& name = w[3].text;
  size_t dot = name.find('.');
  std::string cls = dot == std::string::npos ? "" : name.substr(0, dot);
  std::string field = dot == std::string::npos ? "" : name.substr(dot + 1);
  long long index = -1;
  // Any bracket commits the name to the indexed form, so it must end in "]" with a number from 0
  // up between. Without a bracket, index stays -1, which means the whole field.
  if (size_t open = field.find('['); open != std::string::npos) {
    if (field.back() != ']' || !parseInt(field.substr(open + 1, field.size() - open - 2), index) ||
        index < 0) {
      fail("\"" + name + "\" is not Class.field or Class.field[N]");
      return;
    }
    field = field.substr(0, open);
  }
  // Catches a name without a dot, where both parts stayed empty, and names with one part missing,
  // such as "Board.[3]", whose field is empty once the index is cut off.
  if (cls.empty() || field.empty()) {
    fail("\"" + name + "\" is not Class.field or Class.field[N]");
    return;
  }
  Component* c;
  if (!componentOf(w[2], cls, "expect field", c)) return;
  FieldValue v;
  std::string error;
  if (!fieldValue(*c, field, index, name, v, error)) {
    fail(error);
    return;
  }
  const Word& want = w[4];
  bool same;
  std::string got = v.show();
  switch (v.kind) {
    case FieldValue::Kind::Bool:
      // Only the bare words are taken, so 1, yes or a quoted "true" is reported as a wrong check
      // instead of a failed one.
      if (want.quoted || (want.text != "true" && want.text != "false")) {
        fail(name + " is a bool: expect true or false, not " + want.text);
        return;
      }
      same = (want.text == "true") == v.b;
      break;
    case FieldValue::Kind::Int:
    case FieldValue::Kind::Float: {
      double n;
      if (!number(want, n)) return;
      double is = v.kind == FieldValue::Kind::Int ? static_cast<double>(v.i) : v.f;
      // Float fields need the slack: 0.1 kept as a float is about 0.1000000015 as a double, so an
      // exact comparison with 0.1 would fail.
      same = near(n, is, 1e-6 * std::max({1.0, std::fabs(n), std::fabs(is)}));
      break;
    }
    case FieldValue::Kind::String:
      // Text must match exactly, and quotes around the wanted value make no difference to the
      // comparison.
      same = want.text == v.s;
      break;
    default:
      // Vectors, colours, references and lists have no comparison here, so they fail with the name
      // of their kind; a picture can be checked through "expect sprite".
      fail(name + " is " + FieldValue::aKind(v.kind) +
           "; expect field reads bool, number and text fields");
      return;
  }
  if (!same)
    expectFailed("field " + w[2].text + " " + name, want.quoted ? quote(want.text) : want.text,
                 got);
}

void ScenarioSession::expectEnabled(const Words& w) {
  const char* form = "expect enabled T Class yes|no";
  Component* c;
  if (!usage(w, 5, 5, form) || !needProcess(form)) return;
  if (w[4].text != "yes" && w[4].text != "no") {
    fail(std::string("usage: ") + form);
    return;
  }
  // Refuses an object with none or several of the class, so `c` is set whenever the next step is
  // reached.
  if (!componentOf(w[2], w[3].text, "expect enabled", c)) return;
  // The component's own switch, whatever its object's state.
  bool on = c->enabled();
  if (on != (w[4].text == "yes"))
    expectFailed("enabled " + w[2].text + " " + w[3].text, w[4].text, on ? "yes" : "no");
}

// Callers have already made sure that a process runs. The tolerance is a fixed 0.0001, whatever
// the size of the value, so 0.50005 still passes for 0.5.
void ScenarioSession::expectNumber(const Words& w, const char* what, double actual) {
  double want;
  if (!usage(w, 3, 3, "expect timescale VALUE | expect volume VALUE") || !number(w[2], want))
    return;
  if (!near(actual, want, 1e-4)) expectFailed(what, w[2].text, show(actual));
}

// Serves both the wanted and the unwanted line. It asks for no running process, so the log can be
// checked after the game has ended.
void ScenarioSession::expectLog(const Words& w, bool present) {
  const char* form = present ? "expect log LEVEL \"text\"" : "expect no-log LEVEL \"text\"";
  LogLevel level;
  if (!usage(w, 4, 4, form)) return;
  if (!Log::parseLevel(w[2].text, level)) {
    fail("a log level is info, warning or error, not " + w[2].text);
    return;
  }
  // One comparison covers both forms: found and wanted, or not found and not wanted, means that
  // the check holds.
  if (Log::contains(level, w[3].text) == present) return;
  if (present) {
    expectFailed("a " + w[2].text + " line containing", quote(w[3].text), "none");
  } else {
    std::string line;
    // Goes through all lines without stopping, so the message quotes the latest match.
    for (const LogLine& l : Log::lines())
      if (l.level == level && l.text.find(w[3].text) != std::string::npos) line = l.text;
    expectFailed("no " + w[2].text + " line containing", quote(w[3].text), quote(line));
  }
}

void ScenarioSession::expectTransform(const Words& w) {
  const std::string& what = w[1].text;
  const bool turn = what == "rotation";
  // The number of values sets the word count: position and scale take 5 words, or 6 with a
  // tolerance; rotation takes 4, or 5.
  const size_t values = turn ? 1 : 2;
  const char* form = what == "position" ? "expect position T X Y [TOL]"
                     : turn             ? "expect rotation T DEG [TOL]"
                                        : "expect scale T SX SY [TOL]";
  GameObject* o;
  if (!usage(w, 3 + values, 4 + values, form) || !needProcess(form)) return;
  double want[2] = {0, 0}, tolerance = 0.01;
  for (size_t i = 0; i < values; ++i)
    if (!number(w[3 + i], want[i])) return;
  // The optional tolerance follows the last value; without it 0.01 applies to each axis, or to the
  // angle in degrees.
  if (w.size() == 4 + values && !number(w[3 + values], tolerance)) return;
  if (!objectOf(w[2], o)) return;
  if (turn) {
    double got = o->rotation();
    // Turns compare round the circle: 370 is 10, -90 is 270.
    double diff = std::remainder(got - want[0], 360.0);
    // The remainder lies between -180 and 180: 359 against 1 gives 358, which becomes -2. The sign
    // shows only the direction, so the size is what is compared.
    if (std::fabs(diff) > tolerance) expectFailed("rotation " + w[2].text, w[3].text, show(got));
    return;
  }
  // The scale is the object's own, without its parents'. Only x and y are compared below; z is
  // left out.
  Vec3 got = what == "position" ? o->position() : o->localScale();
  if (!near(got.x, want[0], tolerance) || !near(got.y, want[1], tolerance))
    expectFailed(what + " " + w[2].text, w[3].text + " " + w[4].text,
                 show(got.x) + " " + show(got.y));
}

void ScenarioSession::expectFile(const Words& w) {
  if (!usage(w, 3, 3, "expect file PATH")) return;
  std::filesystem::path p(w[2].text);
  // A relative path starts at the device's cache folder, not at the folder the runner was started
  // in.
  if (p.is_relative()) p = std::filesystem::path(device_.cacheDir()) / p;
  std::error_code ec;
  // The error code keeps exists() from throwing; a path that cannot be examined then counts as no
  // such file.
  if (!std::filesystem::exists(p, ec)) expectFailed("file", p.string(), "no such file");
}

void ScenarioSession::expectPng(const Words& w) {
  if (!usage(w, 5, 5, "expect png PATH W H")) return;
  std::filesystem::path p(w[2].text);
  if (p.is_relative()) p = std::filesystem::path(device_.cacheDir()) / p;
  long long width, height;
  if (!integer(w[3], width) || !integer(w[4], height)) return;
  std::string want = w[3].text + " x " + w[4].text + " RGB";
  PngInfo info;
  std::string error;
  // A file that is missing or cannot be read as PNG is a failed check, with the reader's reason in
  // place of the size found.
  if (!readPngInfo(p.string(), info, error)) {
    expectFailed("png " + p.string(), want, error);
    return;
  }
  std::string got = std::to_string(info.width) + " x " + std::to_string(info.height) +
                    (info.rgb ? " RGB" : " not 24-bit RGB");
  // The pixel format is always part of the check, although the command names only the size: an
  // image of the right size that is not 24-bit RGB fails.
  if (info.width != width || info.height != height || !info.rgb)
    expectFailed("png " + p.string(), want, got);
}

void ScenarioSession::expectSound(const Words& w) {
  // "expect sound CLIP N": the clip was started N times since start; "expect playing CLIP
  // yes|no": a voice of the clip plays now (music through a reload, a stopped track).
  const bool count = w[1].text == "sound";
  const char* form = count ? "expect sound CLIP [since-mark] N" : "expect playing CLIP yes|no";
  if (!usage(w, 4, 5, form)) return;
  const std::string& clip = w[2].text;
  if (count) {
    auto started = [&](size_t from) {
      return static_cast<long long>(std::count(
          audio_.started.begin() + static_cast<std::ptrdiff_t>(from), audio_.started.end(), clip));
    };
    // The mark is an index into the list of started clips. It is capped at the list's size, so a
    // list shorter than at the mark gives no starts after it instead of a range beyond the end.
    expectCount(w, 3, "sound " + clip + " started", started(0),
                started(0) - started(std::min(mark_.sounds, audio_.started.size())));
    return;
  }
  // The first test let 5 words through for since-mark, which "playing" does not have, so the count
  // is narrowed to 4 here.
  if (!usage(w, 4, 4, form)) return;
  if (w[3].text != "yes" && w[3].text != "no") {
    fail(std::string("usage: ") + form);
    return;
  }
  bool playing = false;
  // One playing voice is enough, however many the clip has. A voice still listed but no longer
  // playing does not count.
  for (auto& [id, voice] : audio_.voices())
    if (voice.clip == clip && voice.playing) playing = true;
  if (playing != (w[3].text == "yes"))
    expectFailed("playing " + clip, w[3].text, playing ? "yes" : "no");
}

}  // namespace vx
