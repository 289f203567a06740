// The stored forms of the claim time and of the offer's time left: written and read back, with
// the texts that must not be read as a time.
#include "rewards/clock_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ClockText, AnInstantIsWrittenWithItsOffsetAndReadBackToTheSameMoment) {
  // The last field is the UTC offset in minutes, so 180 is written as +03:00.
  vx::LocalDateTime moscow{2026, 12, 25, 15, 30, 5, 180};
  EXPECT_EQ(rewards::formatInstant(moscow), "2026-12-25T15:30:05+03:00");
  // A negative offset with a half hour shows that the sign reaches the minutes as well as the
  // hours.
  vx::LocalDateTime caracas{2026, 3, 1, 0, 0, 0, -270};
  EXPECT_EQ(rewards::formatInstant(caracas), "2026-03-01T00:00:00-04:30");
  for (const auto& t : {moscow, caracas}) {
    // The local offset passed is 0, so the moments agree only if the offset in the text is the one
    // used.
    const auto back = rewards::parseInstant(rewards::formatInstant(t), 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, rewards::epochSeconds(t));
  }
  // The same moment seen from two zones.
  EXPECT_EQ(rewards::epochSeconds({2026, 12, 25, 12, 30, 5, 0}), rewards::epochSeconds(moscow));
  EXPECT_EQ(rewards::epochSeconds({1970, 1, 1, 0, 0, 0, 0}), 0);
}

TEST(ClockText, AnInstantWithoutAnOffsetIsLocalTime) {
  const auto local = rewards::parseInstant("2026-12-25T15:30:05", 180);
  const auto spaced = rewards::parseInstant("2026-12-25 15:30:05", 180);
  ASSERT_TRUE(local && spaced);
  EXPECT_EQ(*local, rewards::epochSeconds({2026, 12, 25, 15, 30, 5, 180}));
  EXPECT_EQ(*spaced, *local);
  // 12:30:05 UTC is 15:30:05 at +180 minutes; the Z must win over the local offset passed with it.
  EXPECT_EQ(*rewards::parseInstant("2026-12-25T12:30:05Z", 180), *local);
}

TEST(ClockText, TextsThatAreNoInstantAreRefused) {
  // Among these, 2026 is no leap year and April has 30 days, so well-formed digits are not enough;
  // trailing characters and a one-digit offset are refused too.
  for (const char* bad :
       {"", "abc", "12/25/2026 3:30:05 PM", "2026-12-25", "2026-13-01T00:00:00",
        "2026-02-29T00:00:00", "2026-04-31T00:00:00", "2026-12-25T24:00:00", "2026-12-25T15:60:00",
        "2026-12-25T15:30:05+3", "2026-12-25T15:30:05+03:00x", "2026-12-25T15:30:05 ",
        "-026-12-25T15:30:05"})
    EXPECT_FALSE(rewards::parseInstant(bad, 0)) << bad;
  EXPECT_TRUE(rewards::parseInstant("2024-02-29T00:00:00", 0));  // a leap day
}

TEST(ClockText, ASpanIsHoursMinutesAndSecondsTwoDigitsEach) {
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {{3599, "00:59:59"},
               {725, "00:12:05"},
               {0, "00:00:00"},
               {-1, "-00:00:01"},
               {86400 + 7200, "1.02:00:00"}};
  // Each pair is checked in both directions, so the written form and the reader cannot drift
  // apart.
  for (const Case& c : cases) {
    EXPECT_EQ(rewards::formatSpan(c.seconds), c.text);
    const auto back = rewards::parseSpan(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(*back, c.seconds);
  }
  // Half a second is dropped, leaving 2537 seconds.
  EXPECT_EQ(*rewards::parseSpan("00:42:17.5000000"), 42 * 60 + 17);
  // "24:00:00" is refused because a full day belongs in the day part, as "1.00:00:00".
  for (const char* bad : {"", "abc", "42:17", "00:60:00", "00:00:60", "24:00:00", "0:42:17",
                          "00:42:17.", "00:42:17x", "1..00:00:00", " 00:42:17"})
    EXPECT_FALSE(rewards::parseSpan(bad)) << bad;
}

}  // namespace
