/*
 * Measures generated shapes by their signed volume, painted area and open borders, and compares
 * the results with sizes worked out by hand or with the shape before it was changed. The first
 * tests cover closed solids and their mirror images, then paint with edges finer than the mesh.
 * The third simplifies a painted and jointed tube and checks that all of this survives. The last
 * checks how offsets given to face bones turn out in the skeleton.
 */
#include <gtest/gtest.h>

#include "standin/art/figure/avatar_skeleton.h"
#include "standin/art/toolkit/primitives.h"
#include "standin/art/toolkit/simplify.h"

namespace Standin::Art {
namespace {

/// Of the triangles that are painted in one colour area.
float PaintedArea(const Shape& shape, int area) {
  float sum = 0;
  for (const auto& [a, b, c] : shape.triangles) {
    const Vec3 origin = shape.vertices[a].position;
    const Vec3 normal = glm::cross(shape.vertices[b].position - origin, shape.vertices[c].position - origin);
    // The first corner decides for the whole triangle, so this is exact only where the edges of
    // the mesh follow the edges of the paint. Half the length of the cross product is the
    // triangle's area.
    if (shape.vertices[a].paint.area == area) sum += glm::length(normal) / 2;
  }
  return sum;
}

/// Negative for a shape that is inside out.
float Volume(const Shape& shape) {
  float sum = 0;
  for (const auto& [a, b, c] : shape.triangles) {
    // Adds the signed volume of the tetrahedron between each triangle and the origin. For a closed
    // shape the parts outside it cancel out, wherever it stands. For an open one the sum would
    // depend on its position.
    sum += glm::dot(shape.vertices[a].position, glm::cross(shape.vertices[b].position, shape.vertices[c].position)) / 6;
  }
  return sum;
}

TEST(Toolkit, SolidsAreClosedAndFaceOutwardsAlsoInTheMirror) {
  // The solids stand near x = 1, so that they do not meet their mirror images.
  const Shape solids[] = {
      Ball({1, 0, 0}, {0.1f, 0.2f, 0.3f}, 0.5f),
      Loft({{0, 0}, {0.1f, 0.2f}, {0.2f, 0}}).Move(AXIS_X),
      Tube({{1, 0, 0}, {1, 0.2f, 0}, {1.2f, 0.3f, 0.1f}}, {0.05f, 0.03f, 0}),
      Piping({{1, 0, 0}, {1.2f, 0, 0}, {1.2f, 0.2f, 0}, {1, 0.2f, 0}}, 0.01f),
  };
  for (const Shape& solid : solids) {
    EXPECT_TRUE(solid.Borders().empty());
    EXPECT_GT(Volume(solid), 0);
    // Mirror keeps the shape and adds its reflection, hence twice the volume. If the reflected
    // triangles kept their winding, the two halves would cancel to 0.
    EXPECT_NEAR(Volume(Shape(solid).Mirror()), 2 * Volume(solid), 1e-5);
  }
}

TEST(Toolkit, PaintsCornersAndStripsThatAreFinerThanTheMesh) {
  const Shape square = Sheet(2, 2, [](float u, float v) { return Vec3(u, v, 0); });
  // The strip is 0.05 high and 1 wide, so its area is 0.05.
  EXPECT_NEAR(PaintedArea(Shape(square).Fill(Area(1), Above(0.2f) & Below(0.25f)), 1), 0.05f, 1e-3);

  // A right triangle with sides of 0.3 and 0.2 has an area of 0.03.
  const Shape painted = Shape(square).Fill(Area(1), Within({{0.1f, 0.1f}, {0.4f, 0.1f}, {0.1f, 0.3f}}));
  EXPECT_NEAR(PaintedArea(painted, 1), 0.03f, 1e-3);
  // The one border is the outline of the square itself.
  EXPECT_EQ(painted.Borders().size(), 1u) << "painting opened a crack";
}

TEST(Toolkit, SimplifyingKeepsFormPaintAndJoints) {
  const auto knee = [](Vec3 p) { return Weights::Of("calf").Towards("thigh", Ramp(0.17f, 0.23f, p.y)); };
  const Shape leg =
      Tube({Vec3(0), AXIS_Y * 0.4f}, {0.05f}, {.sides = 24, .rows = 60}).Fill(Area(1), Below(0.1f)).Bind(knee);
  const Shape coarse = Simplified(leg, 300);

  EXPECT_LE(coarse.triangles.size(), 300u);
  EXPECT_TRUE(coarse.Borders().empty());
  EXPECT_NEAR(Volume(coarse) / Volume(leg), 1, 0.1);
  EXPECT_NEAR(PaintedArea(coarse, 1) / PaintedArea(leg, 1), 1, 0.06);
  // The joint lies between 0.17 and 0.23, so these heights test below it, in its middle and above
  // it.
  for (float y : {0.15f, 0.2f, 0.25f}) {
    const Vertex surface = coarse.Hit({0, y, 1}, -AXIS_Z).value();
    EXPECT_NEAR(surface.weights.ShareOf("thigh"), knee(AXIS_Y * y).ShareOf("thigh"), 0.15) << y;
  }
}

TEST(AvatarSkeleton, FaceBonesAndTheirFollowersMoveTheSameWay) {
  // A follower is given a face bone's offset with y and z reversed.
  const Skeleton& skeleton = AvatarSkeleton();
  // Three different numbers, so that a swapped axis shows as well as a wrong sign.
  const Vec3 shift{0.01f, 0.02f, 0.03f};
  const auto offset = [&](const char* bone) {
    return skeleton.LocalPosition(bone, shift) - skeleton.LocalPosition(bone);
  };
  EXPECT_TRUE(NearlyEqual(offset("BN_facAdJ_buccinator_L"), Vec3(-0.02f, 0.03f, -0.01f)));
  EXPECT_TRUE(NearlyEqual(offset("Hair_Side_L_01"), Vec3(-0.02f, -0.03f, 0.01f)));
  EXPECT_EQ(skeleton.PathOf("hand_L"), "root/pelvis/spine/chest/clavicle_L/upperarm_L/lowerarm_L/hand_L");
}

}  // namespace
}  // namespace Standin::Art
