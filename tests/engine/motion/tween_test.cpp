#include "engine/motion/tween.h"

#include <array>

#include "engine/core/scene.h"
#include "tests/engine/core/allocations.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

class Tweens : public WorldFixture {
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

  Tween Slide(float x, float seconds) { return Tween::Move(node, {x, 0, 0}, seconds).Eased(Ease::Linear); }

  Ref<Node> node = Node::Create("node");
};

TEST_F(Tweens, WaitsLoopsAndCompletesOnce) {
  Slide(2, 0.2f).Delayed(0.2f).Looped(2, Tween::Loop::Reverse).OnComplete(Note("done"));
  EXPECT_THAT(Track(7), Pointwise(FloatNear(1e-4f), {0, 0, 1, 2, 1, 0, 0}));
  EXPECT_THAT(Noted(), ElementsAre("done"));
}

TEST_F(Tweens, ASequencePlaysItsStepsFromWhereTheLastEnded) {
  const Tween sequence = Tween::Sequence(node).Then(Slide(2, 0.2f)).With(Tween::Scale(node, Vec3(3), 0.1f));
  sequence.Call(Note("there")).Wait(0.1f).Then(Slide(0, 0.2f)).Looped(2);
  EXPECT_THAT(Track(10), Pointwise(FloatNear(1e-4f), {1, 2, 2, 1, 0, 1, 2, 2, 1, 0}));
  EXPECT_EQ(node->LocalScale(), Vec3(3));
  EXPECT_THAT(Noted(), ElementsAre("there", "there"));
  EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(Tweens, APathGoesAtAnEvenSpeedAndAnnouncesEachPointOnce) {
  node->SetPosition({0, 0, 0});
  std::vector<std::pair<int, Vec3>> reached;
  Tween::Path(node, std::vector<Vec3>{{1, 0, 0}, {1, 0, 1}, {1, 0, 1.5f}}, 0.5f, [&](int index) {
    reached.emplace_back(index, node->Position());
  }).Eased(Ease::Linear);
  std::vector<Vec3> track;
  for (int i = 0; i < 5; ++i) {
    Step();
    track.push_back(node->Position());
  }
  const auto near = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < 1e-4f; };
  EXPECT_TRUE(std::ranges::equal(
      track, std::vector<Vec3>{{0.5f, 0, 0}, {1, 0, 0}, {1, 0, 0.5f}, {1, 0, 1}, {1, 0, 1.5f}}, near));
  ASSERT_EQ(reached.size(), 4u);
  EXPECT_EQ(reached[0].first, 0);
  EXPECT_TRUE(near(reached[0].second, {0.5f, 0, 0}));
  EXPECT_EQ(reached[1].first, 1);
  EXPECT_EQ(reached[3].first, 3);
  EXPECT_TRUE(near(reached[3].second, {1, 0, 1.5f}));

  // A frame that passes two points announces both.
  reached.clear();
  node->SetPosition({0, 0, 0});
  Tween::Path(node, std::vector<Vec3>{{0.1f, 0, 0}, {0.2f, 0, 0}, {1, 0, 0}}, 0.2f, [&](int index) {
    reached.emplace_back(index, node->Position());
  }).Eased(Ease::Linear);
  Step();
  EXPECT_EQ(reached.size(), 3u);
}

TEST_F(Tweens, ACurvedPathPassesThroughItsPointsSmoothlyAndAtAnEvenSpeed) {
  // From (-1, 0, 0) through (0, 0, 1) to (1, 0, 0): an arch that bulges past its middle point nowhere.
  node->SetPosition({-1, 0, 0});
  std::vector<int> reached;
  Tween::Path(
      node, std::vector<Vec3>{{0, 0, 1}, {1, 0, 0}}, 1, [&](int index) { reached.push_back(index); },
      Tween::PathShape::CatmullRom)
      .Eased(Ease::Linear);
  std::vector<Vec3> track{node->Position()};
  for (int i = 0; i < 100; ++i) {
    Step(1, 0.01f);
    track.push_back(node->Position());
  }
  EXPECT_THAT(reached, ElementsAre(0, 1, 2));
  EXPECT_LT(glm::distance(track[50], Vec3(0, 0, 1)), 1e-3f);
  EXPECT_TRUE(NearlyEqual(track[100], Vec3(1, 0, 0)));
  float shortest = 1e9f, longest = 0, highest = 0, turn = 0;
  for (size_t i = 1; i < track.size(); ++i) {
    const float step = glm::distance(track[i - 1], track[i]);
    shortest = std::min(shortest, step);
    longest = std::max(longest, step);
    highest = std::max(highest, track[i].z);
    if (i > 1)
      turn = std::max(turn, std::acos(std::min(1.0f, glm::dot(Normalized(track[i - 1] - track[i - 2]),
                                                              Normalized(track[i] - track[i - 1])))));
  }
  EXPECT_NEAR(shortest, longest, longest * 0.02f);
  EXPECT_LE(highest, 1 + 1e-4f);
  // Where straight lines would turn by 90 degrees at the top, ten pieces to a span turn by a quarter of that.
  EXPECT_LT(glm::degrees(turn), 26);
  // Not the straight path: a quarter of the way along it lies above the line from the start to the middle.
  EXPECT_GT(track[25].z, track[25].x + 1 + 0.01f);
}

TEST_F(Tweens, ARotationTurnsTheNodeInTheWorldTheShortWay) {
  const Ref<Node> parent = Node::Create("parent");
  parent->SetLocalEuler({0, 90, 0});
  node->SetParent(parent);
  Tween::Rotate(node, FromEuler(0, 180, 0), 0.2f).Eased(Ease::Linear);
  Step();
  EXPECT_NEAR(node->Euler().y, 135, 1e-3f);
  Step();
  EXPECT_NEAR(node->Euler().y, 180, 1e-3f);
  EXPECT_NEAR(node->LocalEuler().y, 90, 1e-3f);
}

TEST_F(Tweens, OneThatIsKilledOrLosesItsTargetDoesNotComplete) {
  const Tween killed = Slide(4, 0.4f).OnComplete(Note("killed"));
  Step();
  killed.Kill();
  Slide(9, 0.2f).OnComplete(Note("killed by target"));
  Tween::KillAll(node);
  EXPECT_THAT(Track(5), testing::Each(FloatNear(1, 1e-4f)));

  Slide(9, 0.1f).OnUpdate([this] { node->DestroyNow(); }).OnComplete(Note("orphaned"));
  Step(2);
  EXPECT_TRUE(journal.empty() && logged.empty());
}

// Those of a scene that another covers hold where they are, whether their target is a node or a component of one, and
// go on from there when it is shown again.
TEST_F(Tweens, HoldWhileTheirSceneIsCovered) {
  struct Dial : Component {
    float value = 0;
  };
  Scenes::Register("Plaza", [](Scene&) { Node::Create("far target")->AddComponent<Dial>(); });
  const auto load = Scenes::Load("Plaza");
  Step();
  const Ref<Scene> plaza = load->scene;
  const Ref<Node> target = plaza->Roots()[0];
  const Ref<Dial> dial = target->GetComponent<Dial>();
  Tween::Move(target, {2, 0, 0}, 0.4f).Eased(Ease::Linear).OnComplete(Note("moved"));
  Tween::Value(dial, 0.0f, 4.0f, 0.4f, [dial](float value) { dial->value = value; })
      .Eased(Ease::Linear)
      .OnComplete(Note("turned"));
  Step();
  plaza->SetCovered(true);
  Step(5);
  EXPECT_FLOAT_EQ(target->Position().x, 0.5f);
  EXPECT_FLOAT_EQ(dial->value, 1);
  EXPECT_THAT(Noted(), IsEmpty());

  plaza->SetCovered(false);
  Step(2);
  EXPECT_FLOAT_EQ(target->Position().x, 1.5f);
  Step();
  EXPECT_FLOAT_EQ(dial->value, 4);
  EXPECT_THAT(Noted(), ElementsAre("moved", "turned"));
}

// A sequence holds with its own target, its steps and calls with it; one killed behind the cover ends without a word.
TEST_F(Tweens, ASequenceHoldsWithItsCoveredTarget) {
  Scenes::Register("Plaza", [](Scene&) { Node::Create("glider"); });
  const auto load = Scenes::Load("Plaza");
  Step();
  const Ref<Scene> plaza = load->scene;
  const Ref<Node> glider = plaza->Roots()[0];
  Tween::Sequence(glider)
      .Then(Tween::Move(glider, {2, 0, 0}, 0.2f).Eased(Ease::Linear))
      .Call(Note("there"))
      .Then(Tween::Move(glider, {0, 0, 0}, 0.2f).Eased(Ease::Linear))
      .OnComplete(Note("back"));
  const Tween killed = Tween::Move(glider, {0, 5, 0}, 1).OnComplete(Note("killed"));
  Step();
  const float halfway = glider->Position().x;
  ASSERT_GT(halfway, 0);
  plaza->SetCovered(true);
  killed.Kill();
  Step(10);
  EXPECT_FLOAT_EQ(glider->Position().x, halfway);
  EXPECT_THAT(Noted(), IsEmpty());

  plaza->SetCovered(false);
  Step();
  EXPECT_THAT(Noted(), ElementsAre("there"));
  Step(2);
  EXPECT_FLOAT_EQ(glider->Position().x, 0);
  EXPECT_THAT(Noted(), ElementsAre("back"));
}

TEST_F(Tweens, AWalkMadeAgainAsksForNoMemoryAndTheEndedOnesHandleNamesNothing) {
  if (!Testing::COUNTS_ALLOCATIONS) GTEST_SKIP() << "operator new is the sanitizer's";
  // As a stroller walks: a curve through points it keeps, whose callbacks hold a Ref.
  const std::array<Vec3, 6> points{{{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {-1, 0, 1}, {-1, 0, 0}, {0, 0, 0}}};
  int waypoints = 0, updates = 0, completions = 0;
  const auto walk = [&] {
    return Tween::Path(node, points, 0.5f, Guarded(node, [&](int) { ++waypoints; }), Tween::PathShape::CatmullRom)
        .Eased(Ease::Linear)
        .OnUpdate([&] { ++updates; })
        .OnComplete(Guarded(node, [&] { ++completions; }));
  };
  const Tween first = walk();
  Step(6);
  ASSERT_EQ(completions, 1);

  const size_t before = Testing::Allocations();
  const Tween second = walk();
  Step(6);
  EXPECT_EQ(Testing::Allocations() - before, 0u);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(waypoints, 2 * 7);
  EXPECT_EQ(updates, 2 * 5);
  EXPECT_TRUE(NearlyEqual(node->Position(), Vec3(0)));

  // The third plays in the state of the two before it, which their handles no longer reach.
  const Tween third = walk();
  first.Kill();
  second.Kill();
  EXPECT_FALSE(first.IsPlaying() || second.IsPlaying());
  EXPECT_TRUE(third.IsPlaying());
  Step(6);
  EXPECT_EQ(completions, 3);
}

}  // namespace
}  // namespace Velmor
