/*
 * Feeds reports to the gyroscope between frames and checks when they become readable, and which
 * update intervals it accepts.
 */
#include "engine/input/gyroscope.h"

#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using Gyroscopes = WorldFixture;

TEST_F(Gyroscopes, AReadingCountsFromTheNextFrameAndHoldsUntilTheNext) {
  Gyroscope::Report({0, 1, 0});
  Step();
  EXPECT_EQ(Gyroscope::RotationRateUnbiased(), Vec3(0)) << "off, it takes no reports";

  Gyroscope::SetEnabled(true);
  Gyroscope::Report({0, 1, 0});
  EXPECT_EQ(Gyroscope::RotationRateUnbiased(), Vec3(0));
  Step();
  EXPECT_EQ(Gyroscope::RotationRateUnbiased(), Vec3(0, 1, 0));
  // Of several reports before a frame the last usable one counts. The NaN is ignored, and the
  // second frame, which has no report of its own, keeps the value.
  Gyroscope::Report({0.5f, 0, 0});
  Gyroscope::Report({0, -2, 0});
  Gyroscope::Report({0, std::nanf(""), 0});
  Step(2);
  EXPECT_EQ(Gyroscope::RotationRateUnbiased(), Vec3(0, -2, 0));

  // This report is still pending when the sensor goes off, so it must not surface after the
  // restart.
  Gyroscope::Report({0, 3, 0});
  Gyroscope::SetEnabled(false);
  Gyroscope::SetEnabled(true);
  Step();
  EXPECT_EQ(Gyroscope::RotationRateUnbiased(), Vec3(0)) << "switching off forgets the readings";
}

TEST_F(Gyroscopes, TheIntervalStaysWithinWhatASensorCanDo) {
  Gyroscope::SetUpdateInterval(1.0f / 30);
  EXPECT_FLOAT_EQ(Gyroscope::UpdateInterval(), 1.0f / 30);
  Gyroscope::SetUpdateInterval(0);
  // Intervals are held between 1/200 s and 1 s. A NaN, which fails every ordered comparison,
  // leaves a valid interval too.
  EXPECT_FLOAT_EQ(Gyroscope::UpdateInterval(), 1.0f / 200);
  Gyroscope::SetUpdateInterval(5);
  EXPECT_FLOAT_EQ(Gyroscope::UpdateInterval(), 1);
  Gyroscope::SetUpdateInterval(std::nanf(""));
  EXPECT_FLOAT_EQ(Gyroscope::UpdateInterval(), 1);
}

}  // namespace
}  // namespace Velmor
