// What the page calls in the program: the tilt (and when to offer the on-screen arrows in its
// place), the hidden text input, and the read-only hooks
// the browser tests use (where an object is on the screen, what the store holds, frame times).
#include <emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/split.h"
#include "engine/physics/collider2d.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/tilt_pad.h"
#include "localization/LocalizationManager.h"
#include "platform/headless/scenario/scenario_target.h"
#include "platform/web/web_app.h"

namespace {

using vx::GameObject;
using vx::Vec2;
using vx::Vec3;
using vx::WebApp;

// A string handed to the page; valid until the next call that returns one.
const char* give(std::string s) {
  static std::string out;
  out = std::move(s);
  return out.c_str();
}

// "Levels/0/Same": a root object by name, then children by name.
GameObject* findByPath(vx::Engine& engine, const std::string& path) {
  GameObject* at = nullptr;
  for (std::string_view name : vx::splitParts(path, '/')) {
    if (!at) {
      for (auto& root : engine.roots())
        if (root->name() == name && !root->pendingRemoval()) {
          at = root.get();
          break;
        }
    } else {
      at = at->findChild(name);
    }
    if (!at) return nullptr;
  }
  return at;
}

// Where a tap acts on an object, in device pixels: the centre of its 2D collider, else of its
// interface rectangle, else its position, through the main camera.
bool screenPoint(vx::Engine& engine, GameObject& o, Vec2& out) {
  for (auto& c : o.components()) {
    if (auto* collider = dynamic_cast<vx::Collider2D*>(c.get())) {
      vx::Camera* cam = engine.mainCamera();
      if (!cam) return false;
      Vec2 p = o.worldMatrix().apply(collider->offset);
      out = cam->worldToScreen(Vec3{p.x, p.y, 0});
      return true;
    }
  }
  if (auto* rt = o.getComponent<vx::RectTransform>()) {
    out = rt->screenRect().center();
    return true;
  }
  vx::Camera* cam = engine.mainCamera();
  if (!cam) return false;
  out = cam->worldToScreen(o.position());
  return true;
}

nlohmann::json pointJson(WebApp& app, GameObject& o) {
  nlohmann::json j;
  Vec2 p;
  j["path"] = o.path();
  j["live"] = o.live();
  Vec3 w = o.position();
  j["world"] = {w.x, w.y};
  j["scale"] = {o.localScale().x, o.localScale().y};
  if (auto* field = o.getComponent<vx::InputField>())
    j["text"] = field->text;
  else if (auto* label = o.getComponent<vx::Text>())
    j["text"] = label->text;
  if (auto* rt = o.getComponent<vx::RectTransform>()) {
    vx::Rect r = rt->screenRect();
    const float k = app.pixelRatio();
    j["rect"] = {r.x / k, r.y / k, r.w / k, r.h / k};
  }
  if (screenPoint(app.host().engine(), o, p)) {
    j["x"] = p.x / app.pixelRatio();
    j["y"] = p.y / app.pixelRatio();
  }
  return j;
}

}  // namespace

extern "C" {

// Acceleration in units of gravity, already in the game's axes (pre.js maps the browser's).
EMSCRIPTEN_KEEPALIVE void vx_web_tilt(float x, float y, float z) {
  WebApp::instance().host().engine().input().setAcceleration({x, y, z});
}

// Whether the on-screen arrows are of use now (a level that reads the tilt, no panel over it) and
// their captions in the interface language: {"wanted", "toggle", "help", "up", "down", "left",
// "right"}.
EMSCRIPTEN_KEEPALIVE const char* vx_web_tilt_pad() {
  WebApp& app = WebApp::instance();
  const game::TiltPadTexts& t = game::tiltPadTexts(LocalizationManager::localization);
  nlohmann::json j{{"wanted", app.running() && game::tiltPadWanted(app.host().engine())},
                   {"toggle", t.toggle},
                   {"help", t.help},
                   {"up", t.up},
                   {"down", t.down},
                   {"left", t.left},
                   {"right", t.right}};
  return give(j.dump());
}

EMSCRIPTEN_KEEPALIVE void vx_web_typed(const char* value) {
  WebApp::instance().keyboard().typed(value ? value : "");
}

EMSCRIPTEN_KEEPALIVE void vx_web_enter() {
  WebApp::instance().keyboard().enter();
}

EMSCRIPTEN_KEEPALIVE int vx_web_field_focused() {
  return WebApp::instance().keyboard().fieldFocused() ? 1 : 0;
}

// An object by path: {"path", "live", "world", "scale", "x", "y" (CSS pixels of the page), "rect"
// ([x, y, w, h] in CSS pixels, for an interface element) and "text" for a text field or an
// interface text}, or {"error": ...}.
EMSCRIPTEN_KEEPALIVE const char* vx_web_point(const char* path) {
  WebApp& app = WebApp::instance();
  if (!app.running()) return give(R"({"error":"the game is not running"})");
  vx::Engine& engine = app.host().engine();
  GameObject* o = findByPath(engine, path ? path : "");
  if (!o)
    return give(nlohmann::json{{"error", std::string("no object ") + (path ? path : "")}}.dump());
  nlohmann::json j = pointJson(app, *o);
  if (!j.contains("x")) j["error"] = "no camera shows " + o->path();
  return give(j.dump());
}

// A scenario's target ("Levels/7/Apple", "GameManager._panelAfterLevel/#0",
// "@GameSceneTransitions.ActiveMenu()", "12.5,-3") read as the scenario runner reads it: {"x", "y"
// (CSS pixels of the page), "path" and "live" for an object, "button": "none" | "live" | "not live"
// | "not interactable", "field": whether it has a text field}, or {"error": ...}.
EMSCRIPTEN_KEEPALIVE const char* vx_web_target(const char* text) {
  WebApp& app = WebApp::instance();
  if (!app.running()) return give(R"({"error":"the game is not running"})");
  vx::TargetFinder finder(app.host().engine());
  vx::Target target;
  vx::Vec2 p;
  std::string error;
  if (!finder.find(text ? text : "", target, error) || !finder.screenPoint(target, p, error))
    return give(nlohmann::json{{"error", error}}.dump());
  nlohmann::json j{{"x", p.x / app.pixelRatio()}, {"y", p.y / app.pixelRatio()}};
  if (GameObject* o = target.object) {
    j["path"] = o->path();
    j["live"] = o->live();
    j["field"] = o->getComponent<vx::InputField>() != nullptr;
    const vx::Button* b = o->getComponent<vx::Button>();
    j["button"] = !b                         ? "none"
                  : !b->isActiveAndEnabled() ? "not live"
                  : !b->isInteractable()     ? "not interactable"
                                             : "live";
  }
  return give(j.dump());
}

// The live objects that carry a component of a class (its registered name), in scene order, each
// as vx_web_point gives it.
EMSCRIPTEN_KEEPALIVE const char* vx_web_with_component(const char* type) {
  WebApp& app = WebApp::instance();
  nlohmann::json list = nlohmann::json::array();
  if (!app.running() || !type) return give(list.dump());
  app.host().engine().forEachObject([&](GameObject& o) {
    if (!o.live()) return;
    for (auto& c : o.components())
      if (!c->removed() && std::string(c->typeName()) == type) {
        list.push_back(pointJson(app, o));
        return;
      }
  });
  return give(list.dump());
}

// This frame's touches as the scripts see them (CSS pixels), the accelerometer reading, and the
// game's clock ("time": unscaled seconds since the process started).
EMSCRIPTEN_KEEPALIVE const char* vx_web_input() {
  WebApp& app = WebApp::instance();
  if (!app.running()) return give("null");
  const vx::Input& in = app.host().engine().input();
  nlohmann::json touches = nlohmann::json::array();
  for (const vx::Touch& t : in.touches())
    touches.push_back({{"id", t.fingerId},
                       {"x", t.position.x / app.pixelRatio()},
                       {"y", t.position.y / app.pixelRatio()},
                       {"phase", static_cast<int>(t.phase)}});
  Vec3 a = in.accelerationUnread();
  nlohmann::json j{{"touches", touches},
                   {"acceleration", {a.x, a.y, a.z}},
                   {"pointerHeld", in.pointerHeld()},
                   {"time", app.host().engine().time().unscaledTime}};
  return give(j.dump());
}

// The store's value of a key as JSON: a number, a string, or null when it has none.
EMSCRIPTEN_KEEPALIVE const char* vx_web_pref(const char* key) {
  WebApp& app = WebApp::instance();
  if (!app.host().hasPrefs() || !key) return give("null");
  vx::Prefs& prefs = app.host().prefs();
  if (!prefs.hasKey(key)) return give("null");
  // A key holds one type; the other reads as the default.
  std::string s = prefs.getString(key, "\x01");
  nlohmann::json j = s == "\x01" ? nlohmann::json(prefs.getInt(key)) : nlohmann::json(s);
  return give(j.dump());
}

// The advert stand-ins: {"screen": "none" | "interstitial" | "video", "banner", "videoLeft",
// "closeIn" (seconds), "close": {"x", "y"} (the close button's centre, CSS pixels)}.
EMSCRIPTEN_KEEPALIVE const char* vx_web_ads() {
  WebApp& app = WebApp::instance();
  const vx::LocalAds& ads = app.localServices().network;
  const char* screens[] = {"none", "interstitial", "video"};
  Vec2 close = vx::LocalAds::closeRect(app.screenSize()).center();
  nlohmann::json j{
      {"screen", screens[static_cast<int>(ads.screen())]},
      {"banner", ads.bannerShown()},
      {"videoLeft", ads.videoLeft()},
      {"closeIn", ads.closeIn()},
      {"close", {{"x", close.x / app.pixelRatio()}, {"y", close.y / app.pixelRatio()}}}};
  return give(j.dump());
}

EMSCRIPTEN_KEEPALIVE const char* vx_web_frame_stats() {
  return give(WebApp::instance().stats().json());
}

// The page has written the later pictures into their folders (or they will not come).
EMSCRIPTEN_KEEPALIVE void vx_web_pictures_arrived() {
  WebApp::instance().picturesArrived();
}

// The page has written the sounds into their folder.
EMSCRIPTEN_KEEPALIVE void vx_web_sounds_arrived() {
  WebApp::instance().soundsArrived();
}

// {"loop": true while a looping clip such as the music plays on the opened sound output}.
EMSCRIPTEN_KEEPALIVE const char* vx_web_sound() {
  nlohmann::json j;
  j["loop"] = WebApp::instance().loopPlaying();
  return give(j.dump());
}

EMSCRIPTEN_KEEPALIVE void vx_web_reset_frame_stats() {
  WebApp::instance().stats().reset();
}

// How many level files are still to be built after the start (0 once all are in).
EMSCRIPTEN_KEEPALIVE int vx_web_content_left() {
  return static_cast<int>(WebApp::instance().host().contentLeft());
}

}  // extern "C"
