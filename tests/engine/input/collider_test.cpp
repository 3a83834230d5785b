/*
 * Places box and capsule colliders on moved, turned and scaled nodes and asks the world about them
 * with rays, spheres and bounds. Expected numbers follow from the collider's own size, multiplied
 * by the node's scale, then turned and moved. The fixture supplies the world and one empty node,
 * to which the tests add what they need. Later cases derive colliders from meshes and compare the
 * two.
 */
#include "engine/input/collider.h"

#include <gmock/gmock.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/primitives.h"
#include "engine/render/renderer.h"

namespace Velmor {
namespace {

// Negative, so it cannot be mistaken for the distance of a hit.
constexpr float MISS = -1;

class Colliders : public testing::Test {
protected:
  static float Distance(const Vec3& origin, const Vec3& direction) {
    const std::optional<RayHit> hit = CastRay({origin, direction});
    return hit ? hit->distance : MISS;
  }

  World world;
  // Declared after the world, so that the world exists when the node is made and outlives this
  // reference.
  Ref<Node> node = Node::Create("Thing");
};

TEST_F(Colliders, ABoxFollowsItsNode) {
  const auto box = node->AddComponent<BoxCollider>();
  box->center = {1, 0, 0};
  box->size = {2, 1, 1};
  node->SetLocalScale({2, 1, 1});
  // The local x range of 0 to 2 is doubled to 4 by the scale, and the turn about z lays it along
  // y.
  node->SetEuler({0, 0, 90});  // It now reaches from y = 0 to y = 4.
  // The direction has length 3, yet the distance is in world units: from z = -5 to the face at
  // -0.5 is 4.5.
  EXPECT_NEAR(Distance({0, 3.9f, -5}, AXIS_Z * 3.0f), 4.5, 1e-4);
  EXPECT_NEAR(Distance({0, 10, 0}, -AXIS_Y), 6, 1e-4);
  EXPECT_EQ(Distance({0, 4.1f, -5}, AXIS_Z), MISS);
  EXPECT_EQ(Distance({0.6f, 2, -5}, AXIS_Z), MISS);
  EXPECT_EQ(Distance({0, 2, -5}, -AXIS_Z), MISS) << "behind";
  EXPECT_EQ(Distance({0, 2, 0}, AXIS_Z), MISS) << "inside";
  // A zero direction cannot be normalised and has to count as a miss.
  EXPECT_EQ(Distance({0, 2, 0}, Vec3(0)), MISS);
}

TEST_F(Colliders, ACapsuleHasAWallAndTwoRoundEnds) {
  const auto capsule = node->AddComponent<CapsuleCollider>();
  capsule->axis = CapsuleCollider::Axis::X;
  capsule->height = 3;
  // The radius of 0.5 grows by the larger of the two scales across the axis, here 2 for z rather
  // than 1 for y.
  node->SetLocalScale({2, 1, 2});  // Radius 1, and tips at x = -3 and 3.
  EXPECT_NEAR(Distance({1.5f, 0, -5}, AXIS_Z), 4, 1e-4);
  // The round end is centred on x = -2. At 0.6 beyond that its surface is at sqrt(1 - 0.36) = 0.8,
  // and 5 - 0.8 = 4.2.
  EXPECT_NEAR(Distance({-2.6f, 5, 0}, -AXIS_Y), 4.2, 1e-4);
  EXPECT_NEAR(Distance({10, 0, 0}, -AXIS_X), 7, 1e-4);
  // The point is 0.9 off the end's centre in both x and y, about 1.27 away and so outside the
  // radius of 1.
  EXPECT_EQ(Distance({2.9f, 0.9f, -5}, AXIS_Z), MISS) << "the corner of its box";
  EXPECT_EQ(Distance({0, 0, 0}, AXIS_X), MISS) << "inside";
  EXPECT_EQ(Distance({0, 0, 0}, AXIS_Y), MISS) << "inside";
}

TEST_F(Colliders, ARayFindsTheNearestThatCounts) {
  node->SetPosition({0, 0, 10});
  const Ref<Collider> far = node->AddComponent<BoxCollider>();
  const Ref<Collider> near = Node::Create("Near")->AddComponent<CapsuleCollider>();
  near->GetNode().SetLayer(3);
  const Ray ray{{0, 0, -5}, AXIS_Z};
  EXPECT_EQ(CastRay(ray).value().collider, near);
  // With layer 3 masked out the ray passes through the capsule and meets the box, half a unit
  // before its centre at z = 10.
  EXPECT_EQ(CastRay(ray, ANY_DISTANCE, ~Layers::Mask(3)).value().point, Vec3(0, 0, 9.5f));
  // The capsule's front is 4.5 away, just beyond this limit.
  EXPECT_FALSE(CastRay(ray, 4));
  near->GetNode().SetActive(false);
  EXPECT_EQ(CastRay(ray).value().collider, far);
  far->DestroyNow();
  EXPECT_FALSE(CastRay(ray));
}

TEST_F(Colliders, ASphereFindsWhatReachesIntoItOnItsLayers) {
  const auto box = node->AddComponent<BoxCollider>();
  box->size = {2, 1, 1};
  node->SetLocalScale({2, 1, 1});
  node->SetEuler({0, 90, 0});  // It now reaches from z = -2 to z = 2, and from x = -0.5 to x = 0.5.
  const Ref<Node> other = Node::Create("Other");
  other->SetPosition({10, 0, 0});
  const auto capsule = other->AddComponent<CapsuleCollider>();  // From y = -1 to y = 1, 0.5 round.
  const auto found = [](const Vec3& center, float radius, uint32_t mask = ~0u) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : OverlapSphere(center, radius, mask))
      names.push_back(collider->GetNode().Name());
    return names;
  };
  using testing::ElementsAre;
  using testing::IsEmpty;

  // The gap to the end at z = 2 is 0.9, less than the radius.
  EXPECT_THAT(found({0, 0, 2.9f}, 1), ElementsAre("Thing")) << "beyond the turned box's end";
  // The gap to x = 0.5 is 1.1. A box left unturned would reach to x = 2 and be found.
  EXPECT_THAT(found({1.6f, 0, 0}, 1), IsEmpty()) << "beside its narrow side";
  EXPECT_THAT(found({0, 0, 0}, 0.1f), ElementsAre("Thing")) << "inside";
  EXPECT_THAT(found({10, 1.9f, 0}, 1), ElementsAre("Other")) << "above the capsule's round end";
  EXPECT_THAT(found({10, 2.1f, 0}, 1), IsEmpty());
  // The wall is at x = 10.5, which leaves a gap of 0.9.
  EXPECT_THAT(found({11.4f, 0.4f, 0}, 1), ElementsAre("Other")) << "beside its wall";
  EXPECT_THAT(found({5, 0, 0}, 10), ElementsAre("Thing", "Other"));

  other->SetLayer(9);
  EXPECT_THAT(found({5, 0, 0}, 10, Layers::Mask(9)), ElementsAre("Other"));
  capsule->SetEnabled(false);
  EXPECT_THAT(found({5, 0, 0}, 10, Layers::Mask(9)), IsEmpty());
  node->SetActive(false);
  EXPECT_THAT(found({5, 0, 0}, 10), IsEmpty());
}

// Bounds are axis-aligned in world space, so after the turn the box's length of 4 shows in y and
// its width in x.
TEST_F(Colliders, BoundsInTheWorldFollowTheNode) {
  const auto box = node->AddComponent<BoxCollider>();
  box->center = {1, 0, 0};
  box->size = {2, 1, 1};
  node->SetLocalScale({2, 1, 1});
  node->SetEuler({0, 0, 90});
  const Bounds boxBounds = box->WorldBounds();
  EXPECT_NEAR(boxBounds.min.y, 0, 1e-5);
  EXPECT_NEAR(boxBounds.max.y, 4, 1e-5);
  EXPECT_NEAR(boxBounds.max.x, 0.5f, 1e-5);

  const auto capsule = Node::Create("Capsule")->AddComponent<CapsuleCollider>();
  capsule->center = {0, 1, 0};
  capsule->radius = 0.25f;
  capsule->GetNode().SetPosition({3, 0, 0});
  const Bounds capsuleBounds = capsule->WorldBounds();
  EXPECT_NEAR(capsuleBounds.Center().y, 1, 1e-5);
  EXPECT_NEAR(capsuleBounds.max.y, 2, 1e-5);
  EXPECT_NEAR(capsuleBounds.Size().x, 0.5f, 1e-5);
  EXPECT_NEAR(capsuleBounds.Center().x, 3, 1e-5);
}

TEST_F(Colliders, AFittedBoxEnclosesTheRenderersBelowItsNode) {
  node->SetPosition({5, 0, 0});
  node->SetLocalScale(Vec3(2));
  const Ref<Node> part = node->AddChild("Part");
  part->SetLocalPosition({0, 1, 0});
  part->AddComponent<MeshRenderer>()->SetMesh(Mesh::Cube());
  node->AddComponent<MeshRenderer>()->SetMesh(Mesh::Quad());
  const auto box = BoxCollider::AddFitted(*node);
  // The box is in the node's own space, so the node's scale of 2 does not enter. The quad spans y
  // from -0.5 to 0.5 and the cube from 0.5 to 1.5, together 2 high around 0.5. Depth comes from
  // the cube, as the quad is flat.
  EXPECT_EQ(box->center, Vec3(0, 0.5f, 0));
  EXPECT_EQ(box->size, Vec3(1, 2, 1));
  EXPECT_NEAR(Distance({5, 2.9f, -5}, AXIS_Z), 4, 1e-4);

  // With no renderer to enclose, a unit box at the node's origin remains.
  const auto empty = BoxCollider::AddFitted(*Node::Create("Empty"));
  EXPECT_EQ(empty->center, Vec3(0));
  EXPECT_EQ(empty->size, Vec3(1));
}

TEST_F(Colliders, PrimitivesComeWithAColliderOfTheirShape) {
  const Ref<Node> cube = CreatePrimitive(PrimitiveType::Cube, "Cube");
  const Ref<Node> capsule = CreatePrimitive(PrimitiveType::Capsule, "Capsule", cube.Get());
  const Ref<Node> quad = CreatePrimitive(PrimitiveType::Quad, "Quad");
  EXPECT_EQ(capsule->Parent(), cube);
  for (const Ref<Node>& each : {cube, capsule, quad}) {
    const Ref<Collider> collider = each->GetComponent<Collider>();
    ASSERT_TRUE(collider) << each->Name();
    const Bounds drawn = each->GetComponent<Renderer>()->GetMesh()->GetBounds();
    // World bounds can be compared with those of the mesh because the nodes are still unmoved and
    // unscaled.
    EXPECT_NEAR(glm::distance(collider->WorldBounds().min, drawn.min), 0, 1e-4) << each->Name();
    EXPECT_NEAR(glm::distance(collider->WorldBounds().max, drawn.max), 0, 1e-4) << each->Name();
  }
  EXPECT_TRUE(capsule->GetComponent<CapsuleCollider>());
  quad->SetPosition({0, 0, 3});
  // This switches off the capsule too, as it is the cube's child, and leaves the quad at z = 3 for
  // the ray.
  cube->SetActive(false);
  EXPECT_NEAR(Distance({0.4f, 0.4f, -5}, AXIS_Z), 8, 1e-4);
}

}  // namespace
}  // namespace Velmor
