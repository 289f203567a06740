// The drawing, checked on the pixels a software renderer draws: sprite order, turns and mirrors,
// tints, the stand-in for missing pictures, nine-part pictures, masks, button looks, text, and
// screenshots written as PNG.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test_scene.h"
#include "platform/headless/scenario/screenshot.h"
#include "platform/render/picture_cache.h"
#include "platform/render/picture_catalog.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/screen_capture.h"
#include "platform/render/text_cache.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// A content folder of plain test pictures, and a Twemoji folder.
struct Art {
  fs::path dir;
  AssetPaths paths;
  // picturesLater: the paths say pictures may come later; lateFiles: those files are there now.
  explicit Art(bool picturesLater = false, bool lateFiles = false) {
    // Each its own folder: a test may hold two at once.
    static int made = 0;
    dir = fs::temp_directory_path() /
          ("vx-render-test-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    fs::remove_all(dir);
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)";
    writeFile(dir / "content/art/white.svg",
              std::string(svg) + R"(<rect width="100" height="100" fill="#ffffff"/></svg>)");
    writeFile(dir / "content/art/halves.svg",
              std::string(svg) + R"(<rect width="50" height="100" fill="#ff0000"/>)" +
                  R"(<rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
    writeFile(
        dir / "content/art/round.svg",
        std::string(svg) + R"(<rect width="100" height="100" rx="22" fill="#ffffff"/></svg>)");
    writeFile(dir / "twemoji/2764.svg",
              std::string(svg) + R"(<rect width="100" height="100" fill="#00ff00"/></svg>)");
    writeFile(dir / "twemoji/1f43b-200d-2744-fe0f.svg",
              std::string(svg) + R"(<rect width="100" height="100" fill="#ffffff"/></svg>)");
    writeFile(dir / "content/art/offset.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 0 100 100">)"
              R"(<rect x="10" width="100" height="100" rx="12" fill="#00ff00"/></svg>)");
    writeFile(dir / "content/pictures.json", R"({
      "offset": {"file": "art/offset.svg", "border": 0.2, "even": "xy"},
      "white": "art/white.svg", "halves": "art/halves.svg",
      "round": {"file": "art/round.svg", "border": 0.25}, "roundStretched": "art/round.svg",
      "pill": {"file": "art/round.svg", "border": 0.5},
      "heart": "2764-fe0f", "polar": "1f43b-200d-2744-fe0f", "ghost": "art/ghost.svg",
      "late": "art/late.svg", "lateEmoji": "1f34e"})");
    paths.content = (dir / "content").string();
    paths.twemoji = (dir / "twemoji").string();
    paths.fonts = findAssetPaths({}, nullptr).fonts;
    paths.picturesLater = picturesLater;
    // As in the browser build, whose pictures come later: files looked for in folder listings.
    paths.listFolders = picturesLater;
    if (lateFiles) addLateFiles();
  }
  // The files of "late" (halves) and "lateEmoji" (green), which come after the start.
  void addLateFiles() const {
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)";
    writeFile(dir / "content/art/late.svg",
              std::string(svg) + R"(<rect width="50" height="100" fill="#ff0000"/>)" +
                  R"(<rect x="50" width="50" height="100" fill="#0000ff"/></svg>)");
    writeFile(dir / "twemoji/1f34e.svg",
              std::string(svg) + R"(<rect width="100" height="100" fill="#00ff00"/></svg>)");
  }
  ~Art() { fs::remove_all(dir); }
};

// A 200 x 400 screen: the camera shows 80 world units up and down, 0.4 units a pixel, so the
// world origin is pixel (100, 200); the canvas is laid out in pixels.
struct Stage {
  static constexpr int W = 200, H = 400;
  Art art;
  uitest::ScreenDevice device;
  Engine e;
  Camera* camera = nullptr;
  GameObject* canvas = nullptr;
  OffscreenScreen screen{W, H, art.paths};
  SDL_Surface* shot = nullptr;

  explicit Stage(bool picturesLater = false, bool lateFiles = false)
      : art(picturesLater, lateFiles) {
    device.size = {W, H};
    e.setDevice(&device);
    GameObject* cam = e.createObject("Main Camera");
    cam->setPosition({0, 0, -10});
    camera = cam->addComponent<Camera>();
    camera->orthographicSize = 80;
    camera->minWidth = 74;
    camera->background = {0, 0, 0, 1};
    canvas = e.createObject("Canvas");
    canvas->addComponent<Canvas>()->referenceSize = {W, H};
    Log::clear();
  }
  ~Stage() {
    if (shot) SDL_FreeSurface(shot);
  }
  SpriteRenderer* sprite(const std::string& name, const std::string& picture, Vec2 size,
                         GameObject* parent = nullptr) {
    GameObject* o = e.createObject(name, parent);
    auto* s = o->addComponent<SpriteRenderer>();
    s->picture.name = picture;
    s->size = size;
    return s;
  }
  // An interface box with its top left at (x, y) in screen pixels.
  GameObject* box(const std::string& name, float x, float y, float w, float h,
                  GameObject* parent = nullptr) {
    GameObject* o = e.createObject(name, parent ? parent : canvas);
    auto* rt = o->addComponent<RectTransform>();
    Rect pr = parent ? parent->getComponent<RectTransform>()->screenRect() : Rect{0, 0, W, H};
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->anchoredPosition = {x - pr.x, -(y - pr.y)};
    rt->sizeDelta = {w, h};
    return o;
  }
  Image* image(GameObject* o, const std::string& picture, Color c = {1, 1, 1, 1}) {
    auto* img = o->addComponent<Image>();
    img->picture.name = picture;
    img->color = c;
    return img;
  }
  void draw() {
    e.frame(1 / 60.f);
    screen.scene().draw(e);
    std::string error;
    if (shot) SDL_FreeSurface(shot);
    shot = readScreen(screen.renderer(), error);
    ASSERT_NE(shot, nullptr) << error;
  }
  Rgb at(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 3;
    return {p[0], p[1], p[2]};
  }
};

::testing::AssertionResult near(Rgb got, Rgb want, int tol = 12) {
  if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
      std::abs(got.b - want.b) <= tol)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.r << "," << got.g << "," << got.b << "), want (" << want.r << ","
         << want.g << "," << want.b << ")";
}

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kMagenta{255, 0, 255};

int errorsContaining(const std::string& text) {
  int n = 0;
  for (const LogLine& l : Log::lines())
    if (l.level == LogLevel::Error && l.text.find(text) != std::string::npos) ++n;
  return n;
}

TEST(SceneDrawing, SpritesGoBySortingOrderThenSceneOrder) {
  Stage s;
  SpriteRenderer* a = s.sprite("A", "white", {20, 20});
  SpriteRenderer* b = s.sprite("B", "white", {20, 20});
  a->color = {1, 0, 0, 1};
  b->color = {0, 0, 1, 1};
  a->sortingOrder = 1;
  s.draw();
  EXPECT_TRUE(near(s.at(100, 200), kRed));
  a->sortingOrder = 0;
  s.draw();
  EXPECT_TRUE(near(s.at(100, 200), kBlue));  // same order: the later object is in front
  EXPECT_TRUE(near(s.at(5, 5), kBlack));     // the camera's background around them
}

TEST(SceneDrawing, TurnsAndMirrorsMoveThePictureTheWayTheWorldDoes) {
  // "halves" is red on its left half, blue on its right; where does the blue half end up?
  struct Case {
    const char* what;
    float rotation, scaleX;
    bool flipX;
    int bx, by;  // a pixel in the blue half (30 px from the centre)
  };
  const Case cases[] = {
      {"plain", 0, 1, false, 130, 200},
      {"turned a quarter anticlockwise", 90, 1, false, 100, 170},
      {"turned a quarter clockwise", -90, 1, false, 100, 230},
      {"mirrored by scale", 0, -1, false, 70, 200},
      {"mirrored by flipX", 0, 1, true, 70, 200},
      {"mirrored and turned", 90, -1, false, 100, 230},
      {"half a turn", 180, 1, false, 70, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage s;
    SpriteRenderer* sp = s.sprite("Sign", "halves", {32, 32});
    sp->flipX = c.flipX;
    sp->gameObject().setLocalRotation(c.rotation);
    sp->gameObject().setLocalScale({c.scaleX, 1, 1});
    s.draw();
    EXPECT_TRUE(near(s.at(c.bx, c.by), kBlue));
    int rx = 200 - c.bx, ry = 400 - c.by;  // the opposite point
    EXPECT_TRUE(near(s.at(rx, ry), kRed));
  }
}

TEST(SceneDrawing, TintAlphaAndSkewedSpritesBlendOverTheBackground) {
  Stage s;
  s.camera->background = {0, 0, 1, 1};
  SpriteRenderer* half = s.sprite("Half", "white", {20, 20});
  half->color = {1, 0, 0, 0.5f};
  half->gameObject().setPosition({-20, 0, 0});
  // A turned child of a stretched parent is a skewed shape: still drawn where it belongs.
  GameObject* parent = s.e.createObject("Stretched");
  parent->setLocalScale({2, 1, 1});
  parent->setPosition({20, 0, 0});
  SpriteRenderer* skew = s.sprite("Skewed", "white", {8, 8}, parent);
  skew->gameObject().setLocalRotation(45);
  skew->color = {0, 1, 0, 1};
  s.draw();
  EXPECT_TRUE(near(s.at(50, 200), {128, 0, 127}));
  // The diamond is 28 px wide and 14 px high each side of its centre.
  EXPECT_TRUE(near(s.at(150, 200), {0, 255, 0}));
  EXPECT_TRUE(near(s.at(150 + 24, 200), {0, 255, 0}));
  EXPECT_TRUE(near(s.at(150, 200 - 18), {0, 0, 255}));
}

TEST(SceneDrawing, AMissingPictureIsAMagentaBoxReportedOnceNamingTheObject) {
  Stage s;
  s.sprite("Unlisted", "nope", {20, 20})->gameObject().setPosition({-20, 40, 0});
  GameObject* box = s.box("NoFile", 120, 20, 60, 60);
  s.image(box, "ghost");
  GameObject* hidden = s.e.createObject("Hidden");
  s.sprite("Deep", "alsoNope", {5, 5}, hidden);
  hidden->setActive(false);
  s.draw();
  s.draw();
  EXPECT_TRUE(near(s.at(50, 100), kMagenta));
  EXPECT_TRUE(near(s.at(150, 50), kMagenta));
  EXPECT_EQ(errorsContaining("\"nope\""), 1);
  EXPECT_EQ(errorsContaining("Unlisted"), 1);
  EXPECT_EQ(errorsContaining("art/ghost.svg"), 1);
  EXPECT_EQ(errorsContaining("Canvas/NoFile"), 1);
  // Pictures of objects not on screen yet are reported when the scene is first drawn.
  EXPECT_EQ(errorsContaining("Hidden/Deep"), 1);
}

// A sprite whose picture was cleared (an emptied slot) draws nothing and is no missing picture.
TEST(SceneDrawing, ASpriteWithoutAPictureDrawsNothing) {
  Stage s;
  s.sprite("Emptied", "", {40, 40})->gameObject().setPosition({0, 0, 0});
  s.draw();
  EXPECT_TRUE(near(s.at(Stage::W / 2, Stage::H / 2), kBlack));
  EXPECT_EQ(errorsContaining("Emptied"), 0);
}

TEST(PictureNames, TwemojiFilesAreFoundWithAndWithoutTheVariationSelector) {
  Art art;
  struct Case {
    const char* code;
    const char* file;  // "" when none
  };
  const Case cases[] = {
      {"2764", "2764.svg"},
      {"2764-fe0f", "2764.svg"},                             // a single emoji's file drops FE0F
      {"1f43b-200d-2744-fe0f", "1f43b-200d-2744-fe0f.svg"},  // a sequence keeps it
      {"1F43B-200D-2744-FE0F", "1f43b-200d-2744-fe0f.svg"},
      {"1f34e", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::string got = PictureCatalog::twemojiFile(art.paths.twemoji, c.code);
    EXPECT_EQ(got.empty() ? "" : fs::path(got).filename().string(), c.file);
  }
  PictureCatalog catalog(art.paths);
  EXPECT_EQ(fs::path(catalog.find("heart").file).filename(), "2764.svg");
  EXPECT_FALSE(catalog.find("ghost").problem.empty());
  EXPECT_FALSE(catalog.find("notListed").problem.empty());
}

// Files are found in any folder under the content folder; a folder named like a picture is none.
TEST(PictureNames, APictureIsAFileWhereverItsEntrySaysAndNeverAFolder) {
  Art art;
  writeFile(art.dir / "content/art/sub/deep.svg", "<svg/>");
  writeFile(art.dir / "content/top.svg", "<svg/>");
  fs::create_directories(art.dir / "content/art/folder.svg");
  fs::create_directories(art.dir / "twemoji/1f4a1.svg");
  writeFile(art.dir / "content/pictures.json", R"({"deep": "art/sub/deep.svg", "top": "top.svg",
    "folder": "art/folder.svg", "gone": "art/sub/gone.svg", "bulb": "1f4a1", "heart": "2764",
    "white": "art/white.svg"})");
  struct Case {
    const char* name;
    const char* file;  // relative to the test's folder; "" when it cannot be found
  };
  const Case cases[] = {{"deep", "content/art/sub/deep.svg"},
                        {"top", "content/top.svg"},
                        {"folder", ""},
                        {"gone", ""},
                        {"bulb", ""},
                        {"heart", "twemoji/2764.svg"},
                        {"white", "content/art/white.svg"}};
  for (bool listed : {false, true}) {
    art.paths.listFolders = listed;
    PictureCatalog catalog(art.paths);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (listed ? ", folders listed" : ", files looked up"));
      const PictureEntry& e = catalog.find(c.name);
      if (*c.file) {
        EXPECT_EQ(fs::path(e.file), art.dir / c.file);
        EXPECT_TRUE(e.problem.empty());
      } else {
        EXPECT_TRUE(e.file.empty());
        EXPECT_FALSE(e.problem.empty());
      }
    }
  }
}

// The browser build's pictures come after the first frame. Until they are in, a picture whose
// file is not there yet draws nothing (not the magenta stand-in) and is not reported; then it is
// drawn as it would have been from the start, and one that never came is missing.
TEST(LatePictures, APictureStillToComeIsDrawnOnceItIsInAsIfItHadBeenThere) {
  auto setUp = [](Stage& s) {
    s.sprite("Sign", "late", {32, 32});
    s.image(s.box("Emoji", 120, 20, 60, 60), "lateEmoji");
    s.image(s.box("NoFile", 10, 20, 60, 60), "ghost");
  };
  Stage late(true);
  setUp(late);
  late.draw();
  for (auto [x, y] : {std::pair{90, 200}, {110, 200}, {150, 50}, {40, 50}})
    EXPECT_TRUE(near(late.at(x, y), kBlack)) << x << "," << y;
  EXPECT_EQ(errorsContaining("cannot be drawn"), 0);
  // The files are written; the pictures wait until the page says they are in.
  late.art.addLateFiles();
  late.draw();
  EXPECT_TRUE(near(late.at(110, 200), kBlack));
  late.screen.scene().picturesArrived();
  late.draw();
  EXPECT_EQ(errorsContaining("art/ghost.svg"), 1);
  EXPECT_EQ(errorsContaining("late.svg"), 0);

  Stage there(false, true);
  setUp(there);
  there.draw();
  for (auto [x, y] : {std::pair{90, 200}, {110, 200}, {150, 50}, {40, 50}, {5, 5}})
    EXPECT_TRUE(near(late.at(x, y), there.at(x, y), 0)) << x << "," << y;
  EXPECT_TRUE(near(late.at(90, 200), kRed));
  EXPECT_TRUE(near(late.at(150, 50), {0, 255, 0}));
  EXPECT_TRUE(near(late.at(40, 50), kMagenta));
}

// The fallback font may come after the start: a text with a letter only it has is drawn with the
// fonts that are there, and again once it is in, as it would have been from the start; texts the
// first font draws whole keep their textures.
TEST(LateFonts, ATextWithALetterOnlyTheLateFontHasIsDrawnAgainOnceItIsIn) {
  const std::vector<std::string> installed = findAssetPaths({}, nullptr).fonts;
  if (installed.size() < 2) GTEST_SKIP() << "needs Comfortaa and DejaVu Sans installed";
  const fs::path dir = fs::temp_directory_path() / ("vx-late-font-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string late = (dir / "fallback.ttf").string();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 300, 80, 32, SDL_PIXELFORMAT_RGBA8888);
  ASSERT_NE(target, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_NE(renderer, nullptr);
  // The size and a digest of the pixels of a text drawn alone on black.
  auto drawn = [&](TextCache& texts, const std::string& text) {
    TextTexture t = texts.get(text, 40, 0, -1);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at{0, 0, t.w, t.h};
    if (t.texture) SDL_RenderCopy(renderer, t.texture, nullptr, &at);
    const char* p = static_cast<const char*>(target->pixels);
    return std::to_string(t.w) + "x" + std::to_string(t.h) + " #" +
           std::to_string(std::hash<std::string>{}(std::string(p, p + target->pitch * target->h)));
  };
  const std::string rare = "\xC6\x91 ok";  // U+0191, a letter only the fallback has
  Log::clear();
  {
    TextCache there(renderer, {installed[0], installed[1]});
    TextCache waiting(renderer, {installed[0], late}, true);
    EXPECT_EQ(errorsContaining("font"), 0);
    const std::string want = drawn(there, rare);
    const std::string before = drawn(waiting, rare);
    EXPECT_NE(before, want);
    SDL_Texture* plain = waiting.get("ok", 40, 0, -1).texture;
    fs::copy_file(installed[1], late);
    EXPECT_EQ(drawn(waiting, rare), before) << "the file is there, but not yet said to be";
    waiting.fontsArrived();
    EXPECT_EQ(waiting.arrivals(), 1);
    EXPECT_EQ(drawn(waiting, rare), want);
    EXPECT_EQ(waiting.get("ok", 40, 0, -1).texture, plain);
    EXPECT_EQ(errorsContaining("font"), 0);
    // A font that never comes is reported once the others are in.
    TextCache never(renderer, {installed[0], (dir / "never.ttf").string()}, true);
    EXPECT_EQ(errorsContaining("never.ttf"), 0);
    never.fontsArrived();
    EXPECT_EQ(errorsContaining("never.ttf"), 1);
    EXPECT_EQ(drawn(never, rare), before);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  fs::remove_all(dir);
}

TEST(PictureNames, SizeStepsAreHalfOctavesAtLeastAsBigAsTheDraw) {
  struct Case {
    float pixels;
    int step;
  };
  const Case cases[] = {{0, 16},    {16, 16},   {17, 23},   {23, 23},     {24, 32},
                        {100, 128}, {129, 182}, {181, 182}, {1500, 2048}, {5000, 2048}};
  for (const Case& c : cases) EXPECT_EQ(PictureCache::sizeStep(c.pixels), c.step) << c.pixels;
}

TEST(InterfaceDrawing, NinePartPicturesKeepTheirCornersWhenStretched) {
  Stage s;
  s.image(s.box("Sliced", 10, 20, 180, 40), "round");
  s.image(s.box("Stretched", 10, 100, 180, 40), "roundStretched");
  s.draw();
  // 12 px in from the left along the top edge: past a corner of 0.22 x 40 px, inside one of
  // 0.22 x 180 px.
  EXPECT_TRUE(near(s.at(10 + 12, 20 + 1), {255, 255, 255}, 40));
  EXPECT_TRUE(near(s.at(10 + 12, 100 + 1), kBlack, 40));
  // Both are filled in the middle and empty at the very corner.
  EXPECT_TRUE(near(s.at(100, 40), {255, 255, 255}));
  EXPECT_TRUE(near(s.at(10, 20), kBlack, 40));
}

// An interface picture made up at its exact size is rasterised once, at the size it is drawn
// from: a stretched one at its larger side, a nine-part one at its smaller side (its corners).
TEST(InterfaceDrawing, AnInterfacePictureIsRasterisedOnceAtTheSizeItIsDrawnFrom) {
  struct Case {
    const char* picture;
    float drawnFrom;
  };
  for (const Case& c : {Case{"white", 180}, Case{"round", 40}}) {
    SCOPED_TRACE(c.picture);
    Stage s;
    s.image(s.box("Wide", 10, 20, 180, 40), c.picture);
    s.draw();
    PictureCache& cache = s.screen.scene().pictures();
    // The made-up texture and its one source.
    EXPECT_EQ(cache.size(), 2u);
    ASSERT_NE(cache.get(c.picture, c.drawnFrom, "Wide").texture, nullptr);
    EXPECT_EQ(cache.size(), 2u);
  }
}

// A graphics card draws interface pictures from their size step, scaled and tinted as they are
// copied; a software renderer makes them up at their exact size first. Both look the same.
TEST(InterfaceDrawing, PicturesLookTheSameDrawnDirectlyOrMadeUp) {
  auto drawn = [](bool madeUp, std::vector<Rgb>& pixels, size_t& textures) {
    Stage s;
    PictureCache& cache = s.screen.scene().pictures();
    EXPECT_TRUE(cache.makesUp());  // the offscreen screen's renderer is a software one
    cache.setMakesUp(madeUp);
    s.image(s.box("Stretched", 10, 20, 150, 37), "halves", {1, 0.5f, 1, 1});
    s.image(s.box("Sliced", 12, 80, 170, 45), "round", {0.2f, 1, 1, 0.7f});
    s.image(s.box("Pill", 5, 150, 190, 31), "pill");
    s.image(s.box("Square", 60, 200, 70, 70), "heart", {1, 1, 1, 0.5f});
    s.draw();
    textures = cache.size();
    for (int y = 0; y < Stage::H; ++y)
      for (int x = 0; x < Stage::W; ++x) pixels.push_back(s.at(x, y));
  };
  std::vector<Rgb> direct, madeUp;
  size_t directTextures = 0, madeUpTextures = 0;
  drawn(false, direct, directTextures);
  drawn(true, madeUp, madeUpTextures);
  // Drawn directly, each picture has its one texture; made up, one more each.
  EXPECT_EQ(directTextures, 4u);
  EXPECT_EQ(madeUpTextures, 8u);
  ASSERT_EQ(direct.size(), madeUp.size());
  // Within rounding: the made-up texture holds the scaled picture in 8 bits a channel.
  for (size_t i = 0; i < direct.size(); ++i) {
    const int d =
        std::max({std::abs(direct[i].r - madeUp[i].r), std::abs(direct[i].g - madeUp[i].g),
                  std::abs(direct[i].b - madeUp[i].b)});
    if (d > 3) {
      ADD_FAILURE() << "pixel (" << i % Stage::W << ", " << i / Stage::W << ") differs by " << d;
      break;
    }
  }
}

// A store of rasterised pixels as the browser keeps it between visits, in memory; with
// `textures`, it makes the textures of what it has itself (as the page does).
struct MemoryPixels : PixelStore {
  struct Entry {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba;
  };
  std::map<std::string, Entry> kept;
  int found = 0;
  bool textures = false;
  SDL_Texture* texture(SDL_Renderer* renderer, const std::string& key, int w, int h) override {
    if (!textures) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (t) SDL_UpdateTexture(t, nullptr, kept[key].rgba.data(), w * 4);
    ++found;
    return t;
  }
  bool find(const std::string& key, int& w, int& h) override {
    auto it = kept.find(key);
    if (it == kept.end()) return false;
    w = it->second.w, h = it->second.h;
    return true;
  }
  void copy(const std::string& key, unsigned char* rgba) override {
    ++found;
    std::copy(kept[key].rgba.begin(), kept[key].rgba.end(), rgba);
  }
  void keep(const std::string& key, SDL_Surface* s) override {
    const auto* rgba = static_cast<const unsigned char*>(s->pixels);
    kept[key] = {
        s->w, s->h, {rgba, rgba + static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h)}};
    SDL_FreeSurface(s);
  }
};

// The halves picture drawn over the screen's left half, with the store given (or none).
std::vector<Rgb> halvesDrawn(PixelStore* store) {
  Stage s;
  s.screen.scene().pictures().setPixelStore(store);
  s.image(s.box("Halves", 0, 0, 100, 100), "halves");
  s.draw();
  std::vector<Rgb> pixels;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) pixels.push_back(s.at(x, y));
  return pixels;
}

bool samePixels(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
  return true;
}

// A picture rasterised once is kept under its file's content and size step; the next start
// draws it from the store, exactly as rasterised, without rasterising it again: copied from the
// store, or from a texture the store made.
TEST(PixelStore, APictureKeptOnceIsDrawnFromTheStoreNextTime) {
  const std::vector<Rgb> plain = halvesDrawn(nullptr);
  for (bool textures : {false, true}) {
    SCOPED_TRACE(textures ? "texture made by the store" : "copied");
    MemoryPixels store;
    store.textures = textures;
    EXPECT_TRUE(samePixels(halvesDrawn(&store), plain));
    ASSERT_EQ(store.kept.size(), 1u);
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                            R"(<rect width="50" height="100" fill="#ff0000"/>)"
                            R"(<rect x="50" width="50" height="100" fill="#0000ff"/></svg>)";
    const std::string key = PictureCache::pixelKey(svg, PictureCache::sizeStep(100));
    ASSERT_EQ(store.kept.count(key), 1u);
    EXPECT_EQ(store.found, 0);

    EXPECT_TRUE(samePixels(halvesDrawn(&store), plain));
    EXPECT_EQ(store.found, 1);
    // Drawn from the store, not rasterised: kept pixels painted green show green.
    for (size_t i = 0; i < store.kept[key].rgba.size(); i += 4) {
      unsigned char* p = &store.kept[key].rgba[i];
      p[0] = 0, p[1] = 255, p[2] = 0, p[3] = 255;
    }
    const std::vector<Rgb> green = halvesDrawn(&store);
    EXPECT_TRUE(near(green[50 * 100 + 25], {0, 255, 0}, 0));
    EXPECT_TRUE(near(green[50 * 100 + 75], {0, 255, 0}, 0));
    // Another file's content or another size step is another key.
    EXPECT_NE(PictureCache::pixelKey(svg + " ", 128), PictureCache::pixelKey(svg, 128));
    EXPECT_NE(PictureCache::pixelKey(svg, 91), PictureCache::pixelKey(svg, 128));
  }
}

// An entry that cannot be what the rasteriser made of its key is rasterised again (and kept
// anew); the picture looks as if there had been no store.
TEST(PixelStore, AnEntryThatDoesNotFitItsKeyIsRasterisedAgain) {
  const std::vector<Rgb> plain = halvesDrawn(nullptr);
  const int step = PictureCache::sizeStep(100);
  const size_t full = static_cast<size_t>(step) * static_cast<size_t>(step) * 4;
  struct Case {
    const char* what;
    int w, h;
  };
  for (const Case& c : {Case{"no pixels", 0, 0}, Case{"smaller than the step", step / 2, step / 2},
                        Case{"larger than the step", step + 2, step},
                        Case{"longer than the step", step * 2, step / 2}}) {
    SCOPED_TRACE(c.what);
    MemoryPixels store;
    halvesDrawn(&store);
    ASSERT_EQ(store.kept.size(), 1u);
    MemoryPixels::Entry& e = store.kept.begin()->second;
    e.w = c.w, e.h = c.h;
    e.rgba.assign(static_cast<size_t>(c.w) * static_cast<size_t>(c.h) * 4, 200);
    EXPECT_TRUE(samePixels(halvesDrawn(&store), plain));
    EXPECT_EQ(store.found, 0);
    EXPECT_EQ(e.w, step);
    EXPECT_EQ(e.rgba.size(), full);
  }
}

// Nine-part pictures whose middle is even are rasterised without most of it. The pictures:
// shadows and inner shapes off centre (a part placed a pixel wrong shows), a middle that changes
// from top to bottom (even along x only), a wide one, a pill (no middle to cut), one whose
// root gives its own size and one whose view does not start at 0 (not cut: drawn whole).
struct NinePartArt {
  fs::path dir;
  AssetPaths paths;
  NinePartArt() {
    static int made = 0;
    dir = fs::temp_directory_path() /
          ("vx-nine-parts-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    fs::remove_all(dir);
    const std::string root = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)";
    writeFile(dir / "content/art/panel.svg",
              root + R"(<rect y="3" width="100" height="97" rx="12" fill="#203040"/>)" +
                  R"(<rect x="3" y="1" width="93" height="92" rx="9" fill="#f0e0c0"/></svg>)");
    writeFile(
        dir / "content/art/banded.svg",
        root + R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">)" +
            R"(<stop offset="0" stop-color="#ffffff"/><stop offset="1" stop-color="#2040a0"/>)" +
            R"svg(</linearGradient></defs><rect width="100" height="94" rx="20" fill="url(#g)"/>)svg" +
            R"(<rect x="8" y="5" width="84" height="9" rx="4" fill="#ff0000"/></svg>)");
    writeFile(dir / "content/art/wide.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)"
              R"(<rect width="200" height="100" rx="15" fill="#00a0ff"/>)"
              R"(<rect x="5" y="4" width="188" height="88" rx="8" fill="#ffffff"/></svg>)");
    writeFile(dir / "content/art/pill.svg",
              root + R"(<rect width="100" height="100" rx="50" fill="#ffcc00"/></svg>)");
    writeFile(dir / "content/art/sized.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" )"
              R"(viewBox="0 0 100 100"><rect width="100" height="100" rx="12" fill="#ff00ff"/>)"
              R"(</svg>)");
    writeFile(dir / "content/art/offset.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 0 100 100">)"
              R"(<rect x="10" width="100" height="100" rx="12" fill="#00ff00"/></svg>)");
    writeFile(dir / "content/pictures.json", R"({
      "offset": {"file": "art/offset.svg", "border": 0.2, "even": "xy"},
      "panel": {"file": "art/panel.svg", "border": 0.2, "even": "xy"},
      "banded": {"file": "art/banded.svg", "border": 0.3, "even": "x"},
      "wide": {"file": "art/wide.svg", "border": 0.2, "even": "xy"},
      "pill": {"file": "art/pill.svg", "border": 0.5, "even": "xy"},
      "sized": {"file": "art/sized.svg", "border": 0.2, "even": "xy"}})");
    paths.content = (dir / "content").string();
  }
  ~NinePartArt() { fs::remove_all(dir); }
};

// A software renderer drawing into an RGBA surface.
struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Target(int w, int h) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~Target() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Uint32 at(int x, int y) const {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            y * surface->pitch + x * 4);
  }
};

SDL_Surface* wholeRaster(const std::string& file, int step) {
  std::ifstream in(file, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, step, step) : nullptr;
  if (rw) SDL_RWclose(rw);
  return s;
}

// Where an entry says its middle is even, the whole raster's columns (rows) from the last of
// the first corners to the first of the last corners are alike: what a cut leaves out and what
// a graphics card's filtering reads beside the middle.
::testing::AssertionResult evenAtStep(const PictureEntry& e, int step) {
  SDL_Surface* s = wholeRaster(e.file, step);
  if (!s) return ::testing::AssertionFailure() << "not rasterised";
  auto px = [&](int x, int y) {
    return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch +
                                            x * 4);
  };
  const int bx = static_cast<int>(std::lround(e.border * static_cast<float>(s->w)));
  const int by = static_cast<int>(std::lround(e.border * static_cast<float>(s->h)));
  std::string bad;
  for (int y = 0; bad.empty() && e.evenX && y < s->h; ++y)
    for (int x = bx - 1; bad.empty() && x <= s->w - bx; ++x)
      if (px(x, y) != px(bx, y)) bad = "column " + std::to_string(x) + " row " + std::to_string(y);
  for (int x = 0; bad.empty() && e.evenY && x < s->w; ++x)
    for (int y = by - 1; bad.empty() && y <= s->h - by; ++y)
      if (px(x, y) != px(x, by)) bad = "row " + std::to_string(y) + " column " + std::to_string(x);
  SDL_FreeSurface(s);
  if (bad.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the middle changes at " << bad;
}

void checkEvenWhereCut(PictureCatalog& catalog, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const PictureEntry& e = catalog.find(name);
    ASSERT_FALSE(e.file.empty()) << name;
    // Every size step from the first that is cut to the largest.
    for (int step = PictureCache::kCutFrom;;
         step = PictureCache::sizeStep(static_cast<float>(step + 1))) {
      EXPECT_TRUE(evenAtStep(e, step)) << name << " at " << step;
      if (step == PictureCache::sizeStep(1e9f)) break;
    }
  }
}

// The game's own nine-part pictures said to be even are, at every step they are cut at.
TEST(NineParts, TheGamePicturesSaidToBeEvenAreAtEveryStepTheyAreCutAt) {
  const AssetPaths paths = findAssetPaths({}, nullptr);
  std::ifstream in(fs::path(paths.content) / "pictures.json");
  const auto list = nlohmann::json::parse(in, nullptr, false);
  ASSERT_TRUE(list.is_object());
  std::vector<std::string> even;
  for (auto& [name, value] : list.items())
    if (value.is_object() && value.contains("even")) even.push_back(name);
  ASSERT_FALSE(even.empty()) << "no picture says it is even: this test would check nothing";
  PictureCatalog catalog(paths);
  checkEvenWhereCut(catalog, even);
}

// A cut picture drawn in nine parts covers exactly what the whole one does: over a coloured
// background, at several sizes, from several size steps.
TEST(NineParts, ACutPictureDrawsAsTheWholeOne) {
  NinePartArt art;
  PictureCatalog catalog(art.paths);
  checkEvenWhereCut(catalog, {"panel", "banded", "wide"});
  struct Case {
    const char* picture;
    float pixels;  // the size its step is chosen for
    int w, h;      // drawn
    bool cutsW, cutsH;
  };
  const Case cases[] = {
      {"panel", 150, 600, 150, true, true},    // wide
      {"panel", 150, 150, 600, true, true},    // tall
      {"panel", 400, 400, 400, true, true},    // at its step's size, about
      {"panel", 400, 60, 40, true, true},      // smaller than its corners
      {"panel", 20, 20, 20, false, false},     // tiny: its step is below the cut
      {"banded", 200, 500, 200, true, false},  // the middle changes from top to bottom
      {"banded", 200, 200, 500, true, false},
      {"wide", 300, 640, 300, true, true},  // not square: cut by another amount each way
      {"wide", 300, 200, 550, true, true},
      {"pill", 300, 640, 300, false, false},   // a border of half: no middle
      {"sized", 300, 500, 300, false, false},  // its root says its size: whole
  };
  Target target(640, 640);
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                 " from " + std::to_string(c.pixels));
    PictureCache cache(target.renderer, catalog);
    PictureTexture cut = cache.getNineParts(c.picture, c.pixels, "Test");
    ASSERT_NE(cut.texture, nullptr);
    int tw = 0, th = 0;
    SDL_QueryTexture(cut.texture, nullptr, nullptr, &tw, &th);
    EXPECT_EQ(cut.cutW > 0, c.cutsW);
    EXPECT_EQ(cut.cutH > 0, c.cutsH);
    EXPECT_EQ(tw, cut.w - cut.cutW);
    EXPECT_EQ(th, cut.h - cut.cutH);
    // The same picture rasterised whole, outside the cache.
    const int step = PictureCache::sizeStep(c.pixels);
    SDL_Surface* whole = wholeRaster(catalog.find(c.picture).file, step);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(cut.w, whole->w);
    EXPECT_EQ(cut.h, whole->h);
    PictureTexture ref;
    ref.texture = SDL_CreateTextureFromSurface(target.renderer, whole);
    ref.w = whole->w, ref.h = whole->h, ref.border = cut.border;
    SDL_FreeSurface(whole);
    SDL_SetTextureBlendMode(ref.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(ref.texture, SDL_ScaleModeLinear);
    std::vector<Uint32> drawn[2];
    for (int i = 0; i < 2; ++i) {
      SDL_SetRenderDrawColor(target.renderer, 40, 90, 60, 255);
      SDL_RenderClear(target.renderer);
      drawNineParts(target.renderer, i ? ref : cut, 0, 0, static_cast<float>(c.w),
                    static_cast<float>(c.h));
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) drawn[i].push_back(target.at(x, y));
    }
    SDL_DestroyTexture(ref.texture);
    // The rasteriser's rounding in a part's own frame may move an edge pixel's coverage by a
    // level; nothing more.
    int worst = 0, over = 0;
    for (size_t i = 0; i < drawn[0].size(); ++i) {
      int d = 0;
      for (int k = 0; k < 32; k += 8)
        d = std::max(d, std::abs(static_cast<int>((drawn[0][i] >> k) & 255) -
                                 static_cast<int>((drawn[1][i] >> k) & 255)));
      worst = std::max(worst, d);
      over += d > 1;
    }
    EXPECT_EQ(over, 0) << "pixels differing by more than a level; the most: " << worst;
  }
}

// A cut picture is kept as it is cut, under a key that says so, and drawn from the store next
// time; kept pixels of the whole picture's size under that key are not taken for it.
TEST(PixelStore, ACutPictureIsKeptCutAndDrawnFromTheStore) {
  NinePartArt art;
  PictureCatalog catalog(art.paths);
  Target target(300, 120);
  ASSERT_NE(target.renderer, nullptr) << SDL_GetError();
  auto drawn = [&](MemoryPixels& store, PictureTexture& got) {
    PictureCache cache(target.renderer, catalog);
    cache.setPixelStore(&store);
    got = cache.getNineParts("panel", 200, "Test");
    std::vector<Uint32> pixels;
    if (!got.texture) return pixels;
    SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
    SDL_RenderClear(target.renderer);
    drawNineParts(target.renderer, got, 0, 0, 300, 120);
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 300; ++x) pixels.push_back(target.at(x, y));
    return pixels;
  };
  MemoryPixels store;
  PictureTexture first, again;
  const std::vector<Uint32> fresh = drawn(store, first);
  ASSERT_GT(first.cutW, 0);
  ASSERT_EQ(store.kept.size(), 1u);
  std::ifstream in(catalog.find("panel").file, std::ios::binary);
  const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const int step = PictureCache::sizeStep(200);
  const std::string key = PictureCache::pixelKey(svg, step, first.cutW, first.cutH);
  EXPECT_NE(key, PictureCache::pixelKey(svg, step));
  ASSERT_EQ(store.kept.count(key), 1u);
  EXPECT_EQ(store.kept[key].w, first.w - first.cutW);
  EXPECT_EQ(store.kept[key].h, first.h - first.cutH);

  EXPECT_EQ(drawn(store, again), fresh);
  EXPECT_EQ(store.found, 1);
  EXPECT_EQ(again.cutW, first.cutW);
  EXPECT_EQ(again.cutH, first.cutH);
  // The same from a texture the store makes of it.
  store.textures = true;
  EXPECT_EQ(drawn(store, again), fresh);
  EXPECT_EQ(store.found, 2);
  EXPECT_EQ(std::tuple(again.w, again.h, again.cutW, again.cutH),
            std::tuple(first.w, first.h, first.cutW, first.cutH));
  store.textures = false;

  // The whole picture's size under the cut key: rasterised (and kept) anew.
  MemoryPixels::Entry& e = store.kept[key];
  e.w = e.h = step;
  e.rgba.assign(static_cast<size_t>(step) * static_cast<size_t>(step) * 4, 200);
  store.found = 0;
  EXPECT_EQ(drawn(store, again), fresh);
  EXPECT_EQ(store.found, 0);
  EXPECT_EQ(store.kept[key].w, first.w - first.cutW);
}

// A border of half the picture leaves its corners no middle between them: the middle is filled
// all the same, from the picture's centre line.
TEST(InterfaceDrawing, APillIsFilledBetweenItsRoundEnds) {
  Stage s;
  s.image(s.box("Pill", 10, 20, 180, 40), "pill");
  s.draw();
  for (int x : {60, 100, 140}) EXPECT_TRUE(near(s.at(x, 40), {255, 255, 255})) << x;
  EXPECT_TRUE(near(s.at(10, 20), kBlack, 40));
}

TEST(InterfaceDrawing, AMaskClipsWhatLiesOutsideIt) {
  Stage s;
  GameObject* viewport = s.box("Viewport", 50, 50, 100, 100);
  viewport->addComponent<RectMask>();
  s.image(s.box("Item", 0, 0, 200, 120, viewport), "", {0, 1, 0, 1});
  s.draw();
  EXPECT_TRUE(near(s.at(100, 100), {0, 255, 0}));
  EXPECT_TRUE(near(s.at(20, 20), kBlack));  // inside the item, outside the viewport
  EXPECT_TRUE(near(s.at(100, 160), kBlack));
  viewport->getComponent<RectMask>()->setEnabled(false);
  s.draw();
  EXPECT_TRUE(near(s.at(20, 20), {0, 255, 0}));
}

TEST(InterfaceDrawing, ButtonsLookPressedAndNotInteractable) {
  Stage s;
  GameObject* o = s.box("Button", 50, 50, 100, 100);
  s.image(o, "white");
  auto* b = o->addComponent<Button>();
  GameObject* label = s.box("Label", 60, 60, 20, 20, o);
  s.image(label, "", {1, 0, 0, 1});
  s.draw();
  EXPECT_TRUE(near(s.at(120, 120), {255, 255, 255}));
  s.e.input().mouseDown({120, 120});
  s.draw();
  EXPECT_TRUE(near(s.at(120, 120), {199, 199, 199}));  // transitionTint
  s.e.input().mouseUp({120, 120});
  b->interactable = false;
  s.draw();
  // disabledTint: grey at half alpha, over black; the label inside fades with it (over the
  // faded button).
  EXPECT_TRUE(near(s.at(120, 120), {99, 99, 99}));
  EXPECT_TRUE(near(s.at(70, 70), {149, 49, 49}));
}

TEST(InterfaceDrawing, TextIsDrawnInItsRectangleInEitherAlphabet) {
  for (const char* words : {"Level", "Уровень"}) {
    SCOPED_TRACE(words);
    Stage s;
    GameObject* o = s.box("Title", 20, 100, 160, 60);
    auto* t = o->addComponent<Text>();
    t->text = words;
    t->fontSize = 30;
    t->color = {1, 1, 1, 1};
    t->alignment = "left";
    s.draw();
    int inside = 0, outside = 0;
    for (int y = 0; y < Stage::H; ++y)
      for (int x = 0; x < Stage::W; ++x) {
        bool lit = s.at(x, y).r > 128;
        bool in = x >= 20 && x < 180 && y >= 100 && y < 160;
        (in ? inside : outside) += lit;
      }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    // Left aligned: the ink starts near the left edge.
    int first = Stage::W;
    for (int x = 0; x < Stage::W && first == Stage::W; ++x)
      for (int y = 100; y < 160; ++y)
        if (s.at(x, y).r > 128) {
          first = x;
          break;
        }
    EXPECT_LT(first, 30);
    EXPECT_EQ(errorsContaining("font"), 0);
  }
}

// An idle screen is not drawn again; anything that shows differently is.
TEST(SceneDrawing, AFrameIsRedrawnOnlyWhenItWouldLookDifferent) {
  Stage s;
  SpriteRenderer* sp = s.sprite("Sprite", "white", {20, 20});
  GameObject* box = s.box("Label", 20, 20, 160, 60);
  auto* text = box->addComponent<Text>();
  text->text = "1";
  Image* img = s.image(s.box("Panel", 20, 300, 50, 50), "white");
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a sprite moves",
       [&] {
         sp->gameObject().setPosition({1, 0, 0});
       }},
      {"a sprite turns", [&] { sp->gameObject().setLocalRotation(10); }},
      {"a sprite's picture", [&] { sp->picture.name = "halves"; }},
      {"a text", [&] { text->text.assign(1, '2'); }},
      {"a text's colour",
       [&] {
         text->color = {1, 0, 0, 1};
       }},
      {"an image's tint",
       [&] {
         img->color = {0, 1, 0, 1};
       }},
      {"an object shown", [&] { box->setActive(false); }},
      {"the camera's colour",
       [&] {
         s.camera->background = {0.5f, 0, 0, 1};
       }},
      {"the screen's size",
       [&] {
         s.device.size = {180, 400};
       }},
      {"a shake",
       [&] {
         s.screen.scene().setShake({3, 0});
       }},
  };
  s.draw();
  EXPECT_FALSE(s.screen.scene().frameChanged(s.e));
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    s.e.frame(1 / 60.f);
    EXPECT_TRUE(s.screen.scene().frameChanged(s.e));
    s.screen.scene().draw(s.e);
    s.e.frame(1 / 60.f);
    EXPECT_FALSE(s.screen.scene().frameChanged(s.e));
  }
}

TEST(Screenshot, AHeadlessScreenshotIsAPngOfTheScreenAsDrawn) {
  Stage s;
  setAssetPaths(s.art.paths);
  s.sprite("Red", "white", {20, 20})->color = {1, 0, 0, 1};
  fs::path file = s.art.dir / "shots" / "a.png";
  for (Vec2 size : {Vec2{270, 585}, Vec2{300, 400}}) {
    s.device.size = size;
    s.e.frame(1 / 60.f);
    std::string error;
    ASSERT_TRUE(captureScreenshot(s.e, file.string(), error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB24, 0);
    EXPECT_EQ(rgb->w, size.x);
    EXPECT_EQ(rgb->h, size.y);
    auto px = [&](int x, int y) {
      const Uint8* p = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3;
      return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_TRUE(near(px(static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)), kRed));
    EXPECT_TRUE(near(px(2, 2), kBlack));
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
  }
  std::string error;
  EXPECT_FALSE(captureScreenshot(s.e, "/proc/no-such-folder/x.png", error));
  EXPECT_NE(error.find("x.png"), std::string::npos) << error;
  setAssetPaths(findAssetPaths({}, nullptr));
}

}  // namespace
}  // namespace vx
