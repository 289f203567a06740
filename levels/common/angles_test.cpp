/*
 * Table-driven tests of the three angle helpers. Each helper has a parameter struct, a fixture and
 * one test body, and the instantiated tables supply the cases. The stream operators let a failing
 * case print its inputs instead of raw bytes.
 */
#include "levels/common/angles.h"

#include <gtest/gtest.h>

#include <ostream>

namespace levels {
namespace {

struct Snap {
  float before, after;
};
std::ostream& operator<<(std::ostream& os, const Snap& c) {
  return os << c.before;
}

class SharedSnapTable : public ::testing::TestWithParam<Snap> {};

// Up to the end of the quarter the turn lies in; the ends themselves stay.
TEST_P(SharedSnapTable, SnapsUpToTheEndOfItsQuarter) {
  // Exact comparison works because the function returns one of four whole constants, with no
  // arithmetic on the input.
  EXPECT_EQ(snapQuarterUp(GetParam().before), GetParam().after);
}

// The values just past an end, -89.9, 0.01 and 90.5, show that each upper bound belongs to its own
// quarter.
INSTANTIATE_TEST_SUITE_P(Shared, SharedSnapTable,
                         ::testing::Values(Snap{-180, -90}, Snap{-170, -90}, Snap{-135, -90},
                                           Snap{-90, -90}, Snap{-89.9f, 0}, Snap{-45, 0},
                                           Snap{0, 0}, Snap{0.01f, 90}, Snap{10, 90}, Snap{45, 90},
                                           Snap{90, 90}, Snap{90.5f, 180}, Snap{135, 180},
                                           Snap{180, 180}));

struct Toward {
  vx::Vec3 to;
  float degrees;
};
std::ostream& operator<<(std::ostream& os, const Toward& c) {
  return os << "to " << c.to.x << "," << c.to.y;
}

class SharedAngleToward : public ::testing::TestWithParam<Toward> {};

TEST_P(SharedAngleToward, IsAtan2InDegrees) {
  // The start is off the origin and has depth 2, so a result that used the target alone, or its
  // depth, would fail.
  EXPECT_NEAR(angleToward({5, -5, 2}, GetParam().to), GetParam().degrees, 1e-3);
}

// Targets are absolute: (5, 5) lies (0, 10) from the start, hence 90. The last one differs in
// depth only, so atan2(0, 0) gives 0.
INSTANTIATE_TEST_SUITE_P(Shared, SharedAngleToward,
                         ::testing::Values(Toward{{15, -5}, 0}, Toward{{5, 5}, 90},
                                           Toward{{-5, -5}, 180}, Toward{{5, -15}, -90},
                                           Toward{{10, 0}, 45}, Toward{{0, -10}, -135},
                                           Toward{{5, -5, 9}, 0}));

struct Ease {
  float from, to, factor, after;
};
std::ostream& operator<<(std::ostream& os, const Ease& c) {
  return os << c.from << " toward " << c.to << " by " << c.factor;
}

class SharedEaseTurn : public ::testing::TestWithParam<Ease> {};

// The short way round, by the factor of the remaining turn, the factor held within 0..1.
TEST_P(SharedEaseTurn, MovesThatShareOfTheShortWayRound) {
  const Ease& c = GetParam();
  EXPECT_NEAR(easeTurnToward(c.from, c.to, c.factor), c.after, 1e-3);
}

// Results are unwrapped: 350 toward 10 is a turn of 20, so half of it ends at 360, and 170 toward
// -170 ends at 180. Factors 3 and -1 act as 1 and 0.
INSTANTIATE_TEST_SUITE_P(Shared, SharedEaseTurn,
                         ::testing::Values(Ease{0, 90, 0.5f, 45}, Ease{0, 90, 0, 0},
                                           Ease{0, 90, 1, 90}, Ease{0, 90, 3, 90},
                                           Ease{0, 90, -1, 0}, Ease{350, 10, 0.5f, 360},
                                           Ease{10, 350, 0.5f, 0}, Ease{0, 180, 0.25f, 45},
                                           Ease{-90, 90, 0.5f, 0}, Ease{170, -170, 0.5f, 180}));

}  // namespace
}  // namespace levels
