// The sound output that opens after the game has started: silence before, the music kept for it.
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/deferred_audio.h"
#include "platform/headless/headless_audio.h"

namespace vx {
namespace {

struct Attached {
  DeferredAudio audio;
  HeadlessAudio* out = nullptr;
  void attach() {
    auto headless = std::make_unique<HeadlessAudio>();
    headless->clipLength = [](const std::string&) { return 1.0f; };
    out = headless.get();
    audio.attach(std::move(headless));
  }
};

TEST(DeferredAudio, BeforeTheOutputSoundsAreSilentAndTheLoopsStartWhenItComes) {
  Attached a;
  a.audio.setGlobalVolume(0.5f);
  int tap = a.audio.play("tap", false, 1);
  int music = a.audio.play("music", true, 0.8f);
  int hum = a.audio.play("hum", true, 1);
  int stopped = a.audio.play("creak", true, 1);
  a.audio.stop(stopped);
  a.audio.setVolume(hum, 0.25f);
  // Every sound gets a voice (a 0 would read as an unknown clip), the one-shot has already ended.
  for (int id : {tap, music, hum, stopped}) EXPECT_GT(id, 0);
  EXPECT_FALSE(a.audio.playing(tap));
  EXPECT_TRUE(a.audio.playing(music));
  EXPECT_FALSE(a.audio.playing(stopped));
  EXPECT_FALSE(a.audio.loopPlaying());

  a.attach();
  // Only the loops still asked for start, at their latest volumes, under the global volume.
  EXPECT_EQ(a.out->started, (std::vector<std::string>{"music", "hum"}));
  EXPECT_FLOAT_EQ(a.out->globalVolume(), 0.5f);
  std::map<std::string, float> volumes;
  for (auto& [id, v] : a.out->voices()) volumes[v.clip] = v.volume;
  EXPECT_EQ(volumes, (std::map<std::string, float>{{"hum", 0.25f}, {"music", 0.8f}}));
  EXPECT_TRUE(a.audio.playing(music));
  EXPECT_TRUE(a.audio.loopPlaying());

  // The game's voice ids keep working on the output's voices.
  a.audio.stop(music);
  EXPECT_FALSE(a.audio.playing(music));
  EXPECT_EQ(a.out->voices().size(), 1u);
  a.audio.setVolume(hum, 0.75f);
  EXPECT_FLOAT_EQ(a.out->voices().begin()->second.volume, 0.75f);
}

TEST(DeferredAudio, AfterTheOutputEveryCallGoesThrough) {
  Attached a;
  a.attach();
  int tap = a.audio.play("tap", false, 1);
  int music = a.audio.play("music", true, 1);
  EXPECT_EQ(a.out->started, (std::vector<std::string>{"tap", "music"}));
  EXPECT_TRUE(a.audio.playing(tap));
  a.out->advance(1.5f);
  EXPECT_FALSE(a.audio.playing(tap));
  EXPECT_TRUE(a.audio.playing(music));
  // A later sound after an ended one still maps to its own voice.
  int drop = a.audio.play("drop", false, 1);
  EXPECT_NE(drop, tap);
  EXPECT_TRUE(a.audio.playing(drop));
  a.audio.setGlobalVolume(0.3f);
  EXPECT_FLOAT_EQ(a.out->globalVolume(), 0.3f);
  a.audio.stopAll();
  EXPECT_TRUE(a.out->voices().empty());
  EXPECT_FALSE(a.audio.playing(music));
  EXPECT_EQ(a.audio.play("", false, 1), 0);
}

TEST(DeferredAudio, StopAllBeforeTheOutputLeavesNothingToStart) {
  Attached a;
  a.audio.play("music", true, 1);
  a.audio.stopAll();
  a.attach();
  EXPECT_TRUE(a.out->started.empty());
}

}  // namespace
}  // namespace vx
