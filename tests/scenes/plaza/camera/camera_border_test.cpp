#include "scenes/plaza/camera/camera_border.h"

#include <gmock/gmock.h>

namespace Kivo {
namespace {

/// From (-4, -6) to (4, 6), at height 1.
class Border : public testing::Test {
protected:
  Border() { border.SetBorder({-4, 1, -6}, {4, 1, 6}); }

  CameraBorder border;
};

TEST_F(Border, TellsOnFromBeyondAnEdge) {
  EXPECT_FALSE(border.IsArrivedBorder({0, 50, 0}));  // Height plays no part.
  EXPECT_TRUE(border.IsArrivedBorder({4, 0, 0}));
  EXPECT_FALSE(border.IsOutOfBorder({4, 0, 0}));
  EXPECT_TRUE(border.IsOutOfBorder({4.01f, 0, 0}));
  EXPECT_TRUE(border.IsOutOfBorder({0, 0, -6.01f}));
  EXPECT_EQ(border.topLeftCorner, Vec3(-4, 1, 6));
  EXPECT_EQ(border.bottomRightCorner, Vec3(4, 1, -6));

  // Before any border every position is on it.
  EXPECT_TRUE(CameraBorder().IsArrivedBorder({3, 0, -2}));
  EXPECT_FALSE(CameraBorder().IsOutOfBorder({0, 7, 0}));
}

TEST_F(Border, AGlideThatCrossesAnEdgeIsMirroredBackAsFarAsItsSpeedCarries) {
  const Vec3 crossing(4.02f, 1, 0);
  const Vec3 rebound = border.GetReboundPosition(crossing, crossing - Vec3(0.05f, 0, 0.02f));
  const Vec3 away = rebound - crossing;
  EXPECT_NEAR(glm::length(away), std::hypot(0.05f, 0.02f) * 20, 1e-4);
  EXPECT_NEAR(away.x / glm::length(away), -0.928f, 1e-3);
  EXPECT_NEAR(away.z / glm::length(away), 0.371f, 1e-3);

  // A fast crossing of the top edge heads back down, never more than 2 units.
  const Vec3 top(1, 1, 6.5f);
  const Vec3 fast = border.GetReboundPosition(top, top - Vec3(1, 0, 3));
  EXPECT_NEAR(glm::distance(fast, top), 2, 1e-4);
  EXPECT_LT(fast.z, top.z);
  EXPECT_GT(fast.x, top.x);

  // A standing position has nowhere to go.
  EXPECT_EQ(border.GetReboundPosition(top, top), top);
}

TEST_F(Border, TheClosestPointOfTheOutlineTakesTheEarlierEdgeOnATie) {
  struct Case {
    Vec3 point;
    Vec3 closest;
  };
  const Case cases[] = {
      {{9, 0, 9}, {4, 1, 6}},      // Beyond a corner: the corner.
      {{7, 1, 2}, {4, 1, 2}},      // Beyond the right edge.
      {{0, 1, -8}, {0, 1, -6}},    // Below the bottom one.
      {{-2, 1, -4}, {-4, 1, -4}},  // Inside, as near the left edge as the bottom one: the left.
      {{2, 1, 4}, {4, 1, 4}},      // As near the right edge as the top one: the right.
      {{1, 30, 5.5f}, {1, 1, 6}},  // The outline's height, not the point's.
  };
  for (const Case& c : cases) {
    const Vec3 closest = border.GetClosestPointOnQuadrilateral(c.point);
    EXPECT_NEAR(glm::distance(closest, c.closest), 0, 1e-5) << c.point.x << "," << c.point.z;
  }

  CameraBorder point;
  point.SetBorder({2, 0, 3}, {2, 0, 3});
  EXPECT_EQ(point.GetClosestPointOnQuadrilateral({-5, 0, 8}), Vec3(2, 0, 3));
}

}  // namespace
}  // namespace Kivo
