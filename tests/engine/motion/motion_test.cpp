/*
 * Steps a test world and checks tweens, virtual cameras and cloth by the positions and values they
 * produce. The tween tests share one node and the fixture's journal, in which callbacks made with
 * Note leave their word, so both the motion and the callbacks that ran can be checked. A step
 * without a time is 0.1 seconds long, which the expected values rest on.
 */
#include "engine/motion/cloth.h"
#include "engine/motion/tween.h"
#include "engine/motion/virtual_camera.h"
#include "engine/render/camera.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class TweenTest : public WorldFixture {
protected:
  /// The node's x after each frame.
  std::vector<float> Track(int frames) {
    std::vector<float> track;
    for (int i = 0; i < frames; ++i) {
      Step();
      track.push_back(node->Position().x);
    }
    return track;
  }

  // Linear easing makes x a plain proportion of the time: Slide(2, 0.2f) from 0 gives 1 after one
  // frame and 2 after two.
  Tween Slide(float x, float seconds) { return Tween::Move(node, {x, 0, 0}, seconds).Eased(Ease::Linear); }

  Ref<Node> node = Node::Create("node");
};

TEST_F(TweenTest, WaitsLoopsAndCompletesOnce) {
  Slide(2, 0.2f).Delayed(0.2f).Looped(2, Tween::Loop::Reverse).OnComplete(Note("done"));
  // Two frames of delay, two up to 2, two back down, and one more to show that it has ended.
  EXPECT_THAT(Track(7), Pointwise(FloatNear(1e-4f), {0, 0, 1, 2, 1, 0, 0}));
  EXPECT_THAT(Noted(), ElementsAre("done"));
}

TEST_F(TweenTest, ASequencePlaysItsStepsFromWhereTheLastEnded) {
  const Tween sequence = Tween::Sequence(node).Then(Slide(2, 0.2f)).With(Tween::Scale(node, Vec3(3), 0.1f));
  // A round takes five frames: two to reach 2, one waiting there, two back to 0. The second round
  // repeats them.
  sequence.Call(Note("there")).Wait(0.1f).Then(Slide(0, 0.2f)).Looped(2);
  EXPECT_THAT(Track(10), Pointwise(FloatNear(1e-4f), {1, 2, 2, 1, 0, 1, 2, 2, 1, 0}));
  EXPECT_EQ(node->LocalScale(), Vec3(3));
  EXPECT_THAT(Noted(), ElementsAre("there", "there"));
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, OneThatIsKilledOrLosesItsTargetDoesNotComplete) {
  const Tween killed = Slide(4, 0.4f).OnComplete(Note("killed"));
  Step();
  killed.Kill();
  Slide(9, 0.2f).OnComplete(Note("killed by target"));
  Tween::KillAll(node);
  // The first tween got a quarter of its way, from 0 to 1, before it was killed; the second is
  // killed before its first frame.
  EXPECT_THAT(Track(5), testing::Each(FloatNear(1, 1e-4f)));

  // The target goes from within the update of the frame that would have completed the tween.
  Slide(9, 0.1f).OnUpdate([this] { node->DestroyNow(); }).OnComplete(Note("orphaned"));
  Step(2);
  EXPECT_TRUE(journal.empty() && logged.empty());
}

using VirtualCameraTest = WorldFixture;

TEST_F(VirtualCameraTest, CutsToTheFirstViewAndBlendsBackWhenInterrupted) {
  const auto eye = Node::Create("eye");
  const auto camera = eye->AddComponent<Camera>();
  camera->SetEnabled(false);
  eye->AddComponent<CameraDirector>()->blendEase = Ease::Linear;
  Node::Create("near")->AddComponent<VirtualCamera>(20.0f);
  Step();
  EXPECT_EQ(camera->fieldOfView, 20);

  const auto far = Node::Create("far");
  far->SetPosition({10, 0, 0});
  far->AddComponent<VirtualCamera>(60.0f);
  Step(5);
  // Halfway through a blend of ten steps: (20 + 60) / 2 = 40, with the eye at x = 5.
  EXPECT_NEAR(camera->fieldOfView, 40, 1e-3);
  far->SetActive(false);
  Step(5);
  // The blend back starts at x = 5, where the eye was, and not at 10, so half of it leaves 2.5.
  EXPECT_NEAR(eye->Position().x, 2.5, 1e-3);
  Step(5);
  EXPECT_EQ(eye->Position().x, 0);
}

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

using ClothTest = WorldFixture;

TEST_F(ClothTest, TrailsAndSettlesAlikeAtAnyScaleAndFrameTime) {
  for (const float seconds : {0.002f, 1.0f / 30, 5.0f}) {
    const Doll small(0.01f);
    const Doll giant(300);
    Step(1, seconds);
    small.head->SetPosition(AXIS_X * 0.001f);
    giant.head->SetPosition(AXIS_X * 30.0f);
    Step(1, seconds);
    EXPECT_LT(small.Tip().x, -0.01f) << seconds;
    EXPECT_NEAR(small.Tip().x, giant.Tip().x, 1e-3) << seconds;
    // Even at the shortest frame time this is 4 seconds for the tail to come to rest.
    Step(2000, seconds);
    EXPECT_LT(glm::distance(giant.Tip(), Vec3(0, -0.2f, 0)), 1e-3f) << seconds;
  }
}

TEST_F(ClothTest, StaysOutOfCollidersAndLetsGoOfReplacedBones) {
  const Doll doll(1);
  const auto shoulder = doll.head->AddComponent<ClothCollider>();
  shoulder->center = {0.03f, -0.2f, 0};
  doll.cloth->colliders = {shoulder};
  Step(30);
  EXPECT_GT(glm::distance(doll.Tip(), shoulder->center), 0.11f);

  const auto doomed = doll.head->AddChild("other tail");
  doll.cloth->rootBones = {doomed};
  Step();
  EXPECT_TRUE(NearlyEqual(doll.Tip(), Vec3(0, -0.2f, 0)));
  // The cloth still has this node as its root bone, and must step on without logging anything.
  doomed->DestroyNow();
  Step();
  EXPECT_TRUE(logged.empty());
}

}  // namespace
}  // namespace Velmor
