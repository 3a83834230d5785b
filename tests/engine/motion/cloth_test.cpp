/*
 * Runs cloth on a small two-bone tail and checks where the tail's tip goes after a number of world
 * steps. Tip positions are read in the head's own space, so dolls of any scale compare directly,
 * and the rest pose is the same for each: 0.2 below the head.
 */
#include "engine/motion/cloth.h"

#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

/// A head with a tail of two bones that hangs down from it.
struct Doll {
  explicit Doll(float scale) {
    head->SetLocalScale(Vec3(scale));
    tip->SetLocalPosition({0, -0.2f, 0});
    cloth->rootBones = {tail};
  }

  Vec3 Tip() const { return head->ToLocal(tip->Position()); }

  Ref<Node> head = Node::Create("head");
  Ref<Node> tail = head->AddChild("tail");
  Ref<Node> tip = tail->AddChild("tip");
  Ref<Cloth> cloth = head->AddComponent<Cloth>();
};

using Cloths = WorldFixture;

TEST_F(Cloths, TrailsAndSettlesAlikeAtAnyScaleAndFrameTime) {
  for (const float seconds : {0.002f, 1.0f / 30, 5.0f}) {
    const Doll small(0.01f);
    const Doll giant(300);
    Step(1, seconds);
    // Each head moves by a tenth of its own scale, 0.001 / 0.01 and 30 / 300, so both tips should
    // trail alike.
    small.head->SetPosition(AXIS_X * 0.001f);
    giant.head->SetPosition(AXIS_X * 30.0f);
    Step(1, seconds);
    EXPECT_LT(small.Tip().x, -0.01f) << seconds;
    EXPECT_NEAR(small.Tip().x, giant.Tip().x, 1e-3) << seconds;
    Step(2000, seconds);
    EXPECT_LT(glm::distance(giant.Tip(), Vec3(0, -0.2f, 0)), 1e-3f) << seconds;
  }
}

TEST_F(Cloths, StaysOutOfCollidersAndLetsGoOfReplacedBones) {
  const Doll doll(1);
  const auto shoulder = doll.head->AddComponent<ClothCollider>();
  shoulder->center = {0.03f, -0.2f, 0};
  doll.cloth->colliders = {shoulder};
  Step(30);
  // At rest the tip would be 0.03 from the collider's centre, so this distance shows that it was
  // pushed out.
  EXPECT_GT(glm::distance(doll.Tip(), shoulder->center), 0.11f);

  const auto doomed = doll.head->AddChild("other tail");
  doll.cloth->rootBones = {doomed};
  Step();
  EXPECT_TRUE(NearlyEqual(doll.Tip(), Vec3(0, -0.2f, 0)));
  doomed->DestroyNow();
  Step();
  EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace Velmor
