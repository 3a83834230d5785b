#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/core/world.h"
#include "engine/render/skinned_renderer.h"
#include "tests/engine/core/allocations.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float CLOSE = 1e-3f;

/// Moves a node along x.
std::shared_ptr<AnimationClip> Slide(std::string path, float from, float to, float seconds = 1) {
  const Track track{.path = std::move(path), .times = {0, seconds}, .values = {from, 0, 0, to, 0, 0}};
  return std::make_shared<AnimationClip>("slide", std::vector{track});
}

std::shared_ptr<AnimationController> MakeController() {
  const Transition toIdle{.to = "Idle", .trigger = "Idle", .duration = 0.4f};
  const AnimationLayer body{
      .states = {{.name = "Idle", .slot = "idle", .loop = true},
                 {.name = "Once", .slot = "action", .transitions = {{.to = "Idle"}}},
                 {.name = "Hold", .slot = "action"},
                 {.name = "Loop", .slot = "action", .loop = true},
                 {.name = "Paced", .slot = "action", .speedParameter = "Pace"},
                 {.name = "Move", .loop = true, .blendParameter = "Speed", .blend = {{"walk", 1}, {"run", 2}}}},
      .transitions = {toIdle}};
  const AnimationLayer face{.states = {{.name = "Idle"}, {.name = "Emote", .slot = "emote"}}, .transitions = {toIdle}};
  return std::make_shared<AnimationController>("controller", std::vector{body, face},
                                               AnimationController::Clips{{"idle", Slide("hip", -1, -1)},
                                                                          {"action", Slide("hip", 0, 20, 2)},
                                                                          {"walk", Slide("hip", 0, 10, 3)},
                                                                          {"run", Slide("hip", 0, 30, 1)}});
}

struct Listener : Component, AnimationEventReceiver {
  void OnAnimationEvent(const AnimationEvent& event) override {
    heard.push_back(event.function);
    if (react) react(event);
  }

  std::vector<std::string> heard;
  std::function<void(const AnimationEvent&)> react;
};

class Animators : public testing::Test {
protected:
  Animators() { animator->SetController(MakeController()); }

  void Run(float seconds) {
    for (long frame = 0; frame < std::lround(seconds * 10); ++frame) world.Frame(0.1f);
  }

  void PlayWithEvents(std::string_view state, float start = 0) {
    animator->ClearEvents();
    animator->AddEvent("action", {1.9f, "end"});
    animator->AddEvent("action", {0, "start"});
    animator->Play(state, start);
  }

  std::vector<std::string> Heard() { return std::exchange(listener->heard, {}); }
  float HipX() const { return hip->LocalPosition().x; }

  World world;
  Ref<Node> root = Node::Create("avatar");
  Ref<Node> hip = root->AddChild("hip");
  Ref<Node> knee = hip->AddChild("knee");
  Ref<Animator> animator = root->AddComponent<Animator>();
  Ref<Listener> listener = root->AddComponent<Listener>();
};

TEST_F(Animators, PlaysFromANormalizedTimeAtItsSpeed) {
  EXPECT_FALSE(animator->Play("Missing"));
  ASSERT_TRUE(animator->Play("Hold", 0.25f));
  animator->Advance(0);
  EXPECT_NEAR(HipX(), 5, CLOSE);

  animator->speed = 2;
  Run(0.2f);
  EXPECT_NEAR(HipX(), 9, CLOSE);

  animator->speed = 0;
  animator->Play("Hold", 0.75f);
  Run(1);
  EXPECT_NEAR(HipX(), 15, CLOSE);
}

TEST_F(Animators, AStateHoldsLoopsOrLeavesAtItsEnd) {
  for (const auto& [state, x, current] : {std::tuple{"Hold", 20, "Hold"}, {"Loop", 5, "Loop"}, {"Once", -1, "Idle"}}) {
    animator->Play(state);
    Run(2.5f);
    EXPECT_NEAR(HipX(), x, CLOSE) << state;
    EXPECT_EQ(animator->CurrentState(), current);
  }
}

TEST_F(Animators, OneTriggerCrossFadesEveryLayerAndIsSpent) {
  knee->SetLocalPosition({2, 0, 0});
  animator->SetClip("emote", Slide("hip/knee", 10, 10));
  animator->Play("Hold", 1);
  animator->Play("Emote");
  Run(0.1f);

  animator->SetTrigger("Idle");
  Run(0.1f);
  EXPECT_NEAR(HipX(), 0.75f * 20 - 0.25f, CLOSE);
  EXPECT_NEAR(knee->LocalPosition().x, 0.75f * 10 + 0.25f * 2, CLOSE) << "fades to what it had before the clip";
  Run(0.4f);
  EXPECT_NEAR(HipX(), -1, CLOSE);
  EXPECT_NEAR(knee->LocalPosition().x, 2, CLOSE);

  animator->Play("Hold");
  Run(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Hold");
}

// A clip's constant is written when it starts to count, and then only after something else has written a bone.
TEST_F(Animators, AConstantStandsUntilAnotherValueOrItsClipLetsGo) {
  knee->SetLocalPosition({2, 0, 0});
  animator->SetClip("action", Slide("hip/knee", 4, 4));
  animator->SetClip("emote", Slide("hip/knee", 10, 10));
  animator->Play("Once");
  Run(0.2f);
  EXPECT_EQ(knee->LocalPosition().x, 4);
  knee->SetLocalPosition({9, 0, 0});
  Run(0.1f);
  EXPECT_EQ(knee->LocalPosition().x, 4) << "a script's write lasts until the next pose, as with any driven value";

  animator->Play("Emote");
  Run(0.1f);
  EXPECT_EQ(knee->LocalPosition().x, 10) << "the later layer wins";
  animator->SetClip("emote", Slide("hip", 5, 5));
  Run(0.1f);
  EXPECT_EQ(knee->LocalPosition().x, 4) << "written again once nothing else writes it";
  EXPECT_EQ(HipX(), 5);

  Run(1);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(knee->LocalPosition().x, 2) << "given back when its clip stops";

  animator->Play("Once");
  Run(0.1f);
  EXPECT_EQ(knee->LocalPosition().x, 4);
  animator->SetController(MakeController());
  EXPECT_EQ(knee->LocalPosition().x, 2) << "given back when the animator starts over";
}

TEST_F(Animators, ATriggerWaitsForItsTransitionUnlessReset) {
  const AnimationLayer layer{.states = {{.name = "A"}, {.name = "B", .transitions = {{.to = "A", .trigger = "Back"}}}}};
  animator->SetController(std::make_shared<AnimationController>("latch", std::vector{layer}));
  for (const bool reset : {false, true}) {
    animator->SetTrigger("Back");
    Run(1);
    if (reset) animator->ResetTrigger("Back");
    animator->Play("B");
    Run(0.1f);
    EXPECT_EQ(animator->CurrentState(), reset ? "B" : "A");
  }
}

TEST_F(Animators, FloatsBlendSlotsInStepAndPaceStates) {
  // Half way between the clips, a cycle takes two seconds.
  for (const auto& [speed, x] : {std::pair{0.0f, 10 * 0.6f / 3}, {1.5f, 20 * 0.3f}, {5.0f, 30 * 0.6f}}) {
    animator->SetFloat("Speed", speed);
    animator->Play("Move");
    Run(0.6f);
    EXPECT_NEAR(HipX(), x, CLOSE) << speed;
  }

  animator->SetFloat("Pace", 0.5f);
  animator->Play("Paced");
  Run(1);
  EXPECT_NEAR(HipX(), 5, CLOSE);

  // Floats outlast a controller and count in the next one, as does one that no state named before.
  animator->SetController(std::make_shared<AnimationController>("bare", std::vector<AnimationLayer>{{}}));
  animator->SetFloat("Speed", 1.5f);
  animator->SetController(MakeController());
  EXPECT_EQ(animator->GetFloat("Pace"), 0.5f);
  animator->Play("Move");
  Run(0.6f);
  EXPECT_NEAR(HipX(), 20 * 0.3f, CLOSE);
}

TEST_F(Animators, TheLaterLayerWinsAndUndrivenValuesStay) {
  animator->SetClip("emote", Slide("hip", 7, 7));
  animator->Play("Emote");
  Run(0.1f);
  knee->SetLocalPosition({3, 0, 0});
  hip->SetLocalScale(Vec3(2));
  Run(0.1f);
  animator->Rebind();
  EXPECT_EQ(animator->CurrentState(1), "Idle");
  EXPECT_EQ(HipX(), -1);

  animator->Play("Emote");
  Run(0.1f);
  EXPECT_EQ(HipX(), 7);
  EXPECT_EQ(knee->LocalPosition().x, 3);
  EXPECT_EQ(hip->LocalScale().x, 2);
}

// A character stops its motion before each walk, which starts its animator over.
TEST_F(Animators, RebindingToTheSameClipsAllocatesNothingAndFindsTheBonesAnew) {
  if (!Testing::COUNTS_ALLOCATIONS) GTEST_SKIP() << "operator new is the sanitizer's";
  animator->SetClip("emote", Slide("hip/knee", 10, 10));
  const auto playAndRebind = [&] {
    animator->Play("Hold", 0.5f);
    animator->Play("Emote");
    Run(0.2f);
    const size_t before = Testing::Allocations();
    animator->Rebind();
    return Testing::Allocations() - before;
  };
  playAndRebind();
  EXPECT_EQ(playAndRebind(), 0u);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(HipX(), -1);

  // A bone that came after the binding is found, and one that only a clip no longer bound drove is left to scripts.
  const Ref<Node> tail = hip->AddChild("tail");
  animator->SetClip("emote", Slide("hip/tail", 4, 4));
  animator->Rebind();
  knee->SetLocalPosition({3, 0, 0});
  animator->Play("Emote");
  Run(0.2f);
  EXPECT_EQ(tail->LocalPosition().x, 4);
  EXPECT_EQ(knee->LocalPosition().x, 3);
}

// In the plaza a stroller's walk first plays alone long after it was dressed: that frame must not allocate either.
TEST_F(Animators, AClipThatPlaysAloneForTheFirstTimeAllocatesNothing) {
  if (!Testing::COUNTS_ALLOCATIONS) GTEST_SKIP() << "operator new is the sanitizer's";
  animator->Play("Loop");
  Run(1);
  animator->SetFloat("Speed", 2);
  animator->Play("Move");
  Run(1);
  // Now the walk alone, which has never played alone before.
  animator->SetFloat("Speed", 1);
  const size_t before = Testing::Allocations();
  Run(1);
  EXPECT_EQ(Testing::Allocations() - before, 0u);
  EXPECT_NEAR(HipX(), 10 / 3.0f, CLOSE);
}

bool Near(const Vec3& a, const Vec3& b) { return glm::distance(a, b) < CLOSE; }

/// The bones that an animator moves keep their placements together, but each still answers as a node: to what hangs
/// from it, to a script that moves it, to a new parent, and once the animator is gone.
TEST_F(Animators, ItsBonesAnswerAsNodes) {
  const Ref<Node> prop = knee->AddChild("prop");
  prop->SetLocalPosition({0, 0, 1});
  animator->Play("Hold");
  Run(1);
  root->SetLocalPosition({0, 5, 0});
  EXPECT_TRUE(Near(prop->Position(), {10, 5, 1}));

  knee->SetLocalPosition({0, 1, 0});
  hip->SetLocalEuler({0, 90, 0});
  EXPECT_TRUE(Near(prop->Position(), {11, 6, 0}));
  Run(0.5f);
  EXPECT_TRUE(Near(prop->Position(), {16, 6, 0}));
  EXPECT_TRUE(Near(knee->Position(), {15, 6, 0}));

  // Moved away, the hip is still driven, below its new parent.
  const Ref<Node> elsewhere = Node::Create("elsewhere");
  elsewhere->SetLocalPosition({0, 0, 3});
  hip->SetParent(elsewhere);
  Run(0.5f);
  EXPECT_TRUE(Near(hip->Position(), {20, 0, 3}));
  EXPECT_TRUE(Near(prop->Position(), {21, 1, 3}));
  hip->SetParent(root);
  knee->SetLocalPosition({0, 2, 0});
  Run(0.5f);
  EXPECT_TRUE(Near(prop->Position(), {21, 7, 0}));

  // Without the animator, the last pose stays, and the bones move as any node does.
  animator->DestroyNow();
  world.Frame(0.1f);
  EXPECT_NEAR(HipX(), 20, CLOSE);
  root->SetLocalPosition({0, 0, 0});
  knee->SetLocalPosition({0, 1, 0});
  EXPECT_TRUE(Near(prop->Position(), {21, 1, 0}));
}

/// Frame after frame like the one before, a pose is written into the bones straight from its clips, each part of each
/// bone in its place; and a frame that differs from the one before, in any layer, still gives every bone what its
/// clips give it, or back what it had.
TEST_F(Animators, APoseLikeTheOneBeforeGivesEachBoneWhatItsClipsGive) {
  const Quat level = FromEuler(0, 0, 0);
  const Quat tipped = FromEuler(90, 0, 0);
  const std::vector<Track> swing{
      {.path = "hip", .times = {0, 2}, .values = {0, 0, 0, 20, 0, 0}},
      {.path = "hip/knee",
       .property = TrackProperty::Rotation,
       .times = {0, 2},
       .values = {level.x, level.y, level.z, level.w, tipped.x, tipped.y, tipped.z, tipped.w}},
      {.path = "hip/knee", .property = TrackProperty::Scale, .times = {0, 2}, .values = {1, 1, 1, 3, 3, 3}}};
  animator->SetClip("action", std::make_shared<AnimationClip>("swing", swing));
  hip->SetLocalEuler({30, 0, 0});
  knee->SetLocalPosition({0, 1, 0});
  animator->Play("Loop");
  const auto expectSwing = [&](float seconds) {
    EXPECT_NEAR(HipX(), 10 * seconds, CLOSE) << seconds;
    EXPECT_NEAR(hip->LocalEuler().x, 30, 0.01f) << "the hip's own rotation stays beside its position";
    EXPECT_NEAR(knee->LocalEuler().x, 45 * seconds, 0.01f) << seconds;
    EXPECT_NEAR(knee->LocalScale().y, 1 + seconds, CLOSE) << seconds;
  };
  for (int frame = 1; frame <= 4; ++frame) {
    world.Frame(0.1f);
    expectSwing(0.1f * static_cast<float>(frame));
  }

  // The face's layer starts to drive the knee, and then stops: the hip's clip goes on as it did.
  animator->SetClip("emote", Slide("hip/knee", 4, 8));
  animator->Play("Emote");
  for (int frame = 5; frame <= 7; ++frame) {
    world.Frame(0.1f);
    expectSwing(0.1f * static_cast<float>(frame));
    EXPECT_NEAR(knee->LocalPosition().x, 4 + 0.4f * static_cast<float>(frame - 4), CLOSE);
  }
  animator->Play("Idle", 0, 1);
  for (int frame = 8; frame <= 9; ++frame) {
    world.Frame(0.1f);
    expectSwing(0.1f * static_cast<float>(frame));
    EXPECT_EQ(knee->LocalPosition(), Vec3(0, 1, 0)) << "given back once nothing drives it";
  }
}

/// As an avatar plays: a body clip and a face layer of blend shapes, frame after frame like the one before, and then a
/// face layer that starts and stops while the body's clip, which drives a shape too, goes on. Every weight and bone
/// follows its clip in every frame, and a shape has back what it had once nothing drives it.
TEST_F(Animators, BlendShapesFollowTheirClipsInAPoseLikeTheOneBefore) {
  MeshData data{.blendShapes = {{"smile"}, {"blink"}}};
  const Ref<SkinnedRenderer> face = root->AddChild("Face")->AddComponent<SkinnedRenderer>();
  face->SetMesh(std::make_shared<Mesh>(data));
  face->SetBlendShapeWeight(1, 5);
  const auto shape = [](std::string name, float from, float to) {
    return Track{"Face", TrackProperty::Shape, std::move(name), Interpolation::Linear, {0, 2}, {from, to}};
  };
  const std::vector<Track> body{{.path = "hip", .times = {0, 2}, .values = {0, 0, 0, 20, 0, 0}},
                                shape("smile", 0, 100)};
  animator->SetClip("action", std::make_shared<AnimationClip>("body", body));
  animator->SetClip("emote", std::make_shared<AnimationClip>("blink", std::vector{shape("blink", 10, 50)}));
  animator->Play("Loop");
  animator->Play("Emote");
  const auto expectBody = [&](int frame) {
    const float seconds = 0.1f * static_cast<float>(frame);
    EXPECT_NEAR(HipX(), 10 * seconds, CLOSE) << frame;
    EXPECT_NEAR(face->GetBlendShapeWeight(0), 50 * seconds, CLOSE) << frame;
  };
  for (int frame = 1; frame <= 4; ++frame) {
    world.Frame(0.1f);
    expectBody(frame);
    EXPECT_NEAR(face->GetBlendShapeWeight(1), 10 + 2 * static_cast<float>(frame), CLOSE) << frame;
  }
  // The face's layer stops, so that the frame differs after the body's clip has been written as before.
  animator->Play("Idle", 0, 1);
  for (int frame = 5; frame <= 9; ++frame) {
    world.Frame(0.1f);
    expectBody(frame);
  }
  EXPECT_EQ(face->GetBlendShapeWeight(1), 5) << "given back once nothing drives it";
  for (int frame = 10; frame <= 12; ++frame) {
    world.Frame(0.1f);
    expectBody(frame);
  }
}

/// An expression at rest holds some of its shapes at one value, in one key or in keys that are all alike. Such a face
/// plays frame after frame as plainly as one whose shapes all move, walking as much memory, and its shapes keep their
/// values, and have back what they had once nothing drives them.
TEST_F(Animators, AShapeHeldAtOneValuePlaysAsPlainlyAsOneThatMoves) {
  MeshData data{.blendShapes = {{"smile"}, {"blink"}}};
  const Ref<SkinnedRenderer> face = root->AddChild("Face")->AddComponent<SkinnedRenderer>();
  face->SetMesh(std::make_shared<Mesh>(data));
  face->SetBlendShapeWeight(1, 5);
  const auto shape = [](std::string name, std::vector<float> times, std::vector<float> values) {
    return Track{"Face",           TrackProperty::Shape, std::move(name), Interpolation::Linear,
                 std::move(times), std::move(values)};
  };
  const std::vector<Track> body{{.path = "hip", .times = {0, 2}, .values = {0, 0, 0, 20, 0, 0}}};
  animator->SetClip("action", std::make_shared<AnimationClip>("body", body));
  animator->Play("Loop");
  const auto walked = [&](const Track& blink) {
    animator->SetClip("emote",
                      std::make_shared<AnimationClip>("face", std::vector{shape("smile", {0, 2}, {0, 100}), blink}));
    animator->Play("Emote", 0, 1);
    for (int frame = 1; frame <= 4; ++frame) {
      world.Frame(0.1f);
      EXPECT_NEAR(face->GetBlendShapeWeight(0), 5 * static_cast<float>(frame), CLOSE) << blink.times.size();
    }
    return animator->FrameBytes();
  };
  const size_t moving = walked(shape("blink", {0, 2}, {40, 80}));
  for (const Track& held : {shape("blink", {0}, {40}), shape("blink", {0, 1, 2}, {40, 40, 40})}) {
    EXPECT_EQ(walked(held), moving) << held.times.size() << " keys";
    EXPECT_EQ(face->GetBlendShapeWeight(1), 40) << held.times.size() << " keys";
  }
  animator->Play("Idle", 0, 1);
  world.Frame(0.1f);
  EXPECT_EQ(face->GetBlendShapeWeight(1), 5) << "given back once nothing drives it";
}

/// A face's weights played frame after frame like the one before, while its renderer is swapped, its mesh changed,
/// or it is destroyed and comes back: each frame the renderer that is there has what the clip gives.
TEST_F(Animators, BlendShapesInAPoseLikeTheOneBeforeFollowTheRendererThatIsThere) {
  const Track blink{"Face", TrackProperty::Shape, "blink", Interpolation::Linear, {0, 2}, {0, 100}};
  animator->SetClip("emote", std::make_shared<AnimationClip>("blink", std::vector{blink}));
  const auto mesh = [](std::vector<std::string> names) {
    MeshData data;
    for (std::string& name : names) data.blendShapes.push_back({std::move(name)});
    return std::make_shared<Mesh>(std::move(data));
  };
  const Ref<Node> face = root->AddChild("Face");
  int frames = 0;
  const auto frame = [&] {
    world.Frame(0.1f);
    ++frames;
  };
  const auto dressed = [&] {
    const Ref<SkinnedRenderer> renderer = face->AddComponent<SkinnedRenderer>();
    renderer->SetMesh(mesh({"smile", "blink"}));
    return renderer;
  };
  const std::vector<std::pair<const char*, std::function<Ref<SkinnedRenderer>(Ref<SkinnedRenderer>)>>> changes{
      {"its mesh changed, the shape elsewhere",
       [&](Ref<SkinnedRenderer> renderer) {
         renderer->SetMesh(mesh({"blink", "smile"}));
         return renderer;
       }},
      {"swapped for another",
       [&](Ref<SkinnedRenderer> renderer) {
         renderer->DestroyNow();
         return dressed();
       }},
      {"destroyed, and another a frame later", [&](Ref<SkinnedRenderer> renderer) {
         renderer->DestroyNow();
         frame();
         return dressed();
       }}};
  for (const auto& [change, make] : changes) {
    Ref<SkinnedRenderer> renderer = dressed();
    animator->Play("Emote", 0, 1);
    frames = 0;
    while (frames < 12) {
      if (frames == 4) renderer = make(renderer);
      frame();
      const int shape = renderer->GetMesh()->FindBlendShape("blink");
      EXPECT_NEAR(renderer->GetBlendShapeWeight(shape), 5 * static_cast<float>(frames), CLOSE)
          << change << ", frame " << frames;
      EXPECT_EQ(renderer->GetBlendShapeWeight(1 - shape), 0) << change << ", frame " << frames;
    }
    renderer->DestroyNow();
  }
}

/// A clip of which one target is missing drives the rest frame after frame like the one before, and the missing one
/// once it comes.
TEST_F(Animators, AClipWithAMissingTargetDrivesTheRestAndThatTargetOnceItComes) {
  const std::vector<Track> tracks{{.path = "hip", .times = {0, 2}, .values = {0, 0, 0, 20, 0, 0}},
                                  {.path = "hip/tail", .times = {0, 2}, .values = {0, 0, 0, 0, 4, 0}}};
  animator->SetClip("action", std::make_shared<AnimationClip>("wag", tracks));
  animator->Play("Loop");
  for (int frame = 1; frame <= 4; ++frame) {
    world.Frame(0.1f);
    EXPECT_NEAR(HipX(), static_cast<float>(frame), CLOSE) << frame;
  }
  const Ref<Node> tail = hip->AddChild("tail");
  for (int frame = 5; frame <= 7; ++frame) {
    world.Frame(0.1f);
    EXPECT_NEAR(HipX(), static_cast<float>(frame), CLOSE) << frame;
    EXPECT_NEAR(tail->LocalPosition().y, 0.2f * static_cast<float>(frame), CLOSE) << frame;
  }
}

/// A clip that drives nothing here, playing alone on a node without bones: its frames write nothing, and neither
/// does one of a clip whose target is missing.
TEST_F(Animators, AClipWithoutBonesToMoveWritesNothing) {
  const Ref<Node> lone = Node::Create("lone");
  lone->SetLocalPosition({1, 2, 3});
  const Ref<Animator> player = lone->AddComponent<Animator>();
  player->SetController(MakeController());
  for (const std::vector<Track>& tracks :
       {std::vector<Track>{}, {{.path = "missing", .times = {0}, .values = {4, 5, 6}}}}) {
    player->SetClip("action", std::make_shared<AnimationClip>("still", tracks));
    player->Play("Loop");
    Run(0.5f);
    EXPECT_EQ(lone->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(lone->LocalRotation(), Quat(1, 0, 0, 0));
  }
}

/// A bone's rotation is written straight into its skeleton: it still mixes with what lies below, and once no track
/// drives it, it has back what it had, whoever gave it that.
TEST_F(Animators, RotationsMixAndGiveBackWhatTheBoneHad) {
  const Quat turned = FromEuler(0, 90, 0);
  const Track turn{.path = "hip/knee",
                   .property = TrackProperty::Rotation,
                   .times = {0},
                   .values = {turned.x, turned.y, turned.z, turned.w}};
  animator->SetClip("emote", std::make_shared<AnimationClip>("turn", std::vector{turn}));
  for (const float scripted : {30.0f, 45.0f}) {
    knee->SetLocalEuler({0, scripted, 0});
    animator->Play("Emote");
    Run(0.1f);
    EXPECT_NEAR(knee->LocalEuler().y, 90, 0.01f);
    EXPECT_TRUE(Near(knee->Forward(), AXIS_X));

    animator->SetTrigger("Idle");
    Run(0.2f);  // Halfway through the fade.
    EXPECT_NEAR(knee->LocalEuler().y, (90 + scripted) / 2, 0.01f);
    Run(0.3f);
    EXPECT_NEAR(knee->LocalEuler().y, scripted, 0.01f);
    EXPECT_TRUE(Near(knee->Forward(), FromEuler(0, scripted, 0) * AXIS_Z));
  }
}

/// An animator above another, whose clip moves the other's node and a bone that the other holds already.
TEST_F(Animators, AnimatorsMayNestAndShareBones) {
  const Ref<Node> outer = Node::Create("outer");
  root->SetParent(outer);
  const Ref<Animator> other = outer->AddComponent<Animator>();
  const AnimationLayer layer{.states = {{.name = "Spin", .slot = "spin", .loop = true}}};
  const Track carry{.path = "avatar", .times = {0, 2}, .values = {0, 0, 0, 0, 0, 4}};
  const Track spin{.path = "avatar/hip/knee",
                   .property = TrackProperty::Rotation,
                   .times = {0, 2},
                   .values = {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f}};
  other->SetController(std::make_shared<AnimationController>(
      "other", std::vector{layer},
      AnimationController::Clips{{"spin", std::make_shared<AnimationClip>("spin", std::vector{carry, spin})}}));
  const Ref<Node> prop = knee->AddChild("prop");
  prop->SetLocalPosition({0, 0, 1});
  animator->Play("Hold");
  Run(1);

  // Halfway through the spin, the knee has turned by 45 degrees about y.
  EXPECT_TRUE(Near(hip->Position(), {10, 0, 2}));
  EXPECT_TRUE(Near(prop->Position(), Vec3(10, 0, 2) + Vec3(0.7071068f, 0, 0.7071068f)));
}

TEST_F(Animators, KeepsPoseAndStateWhileDisabled) {
  PlayWithEvents("Hold");
  root->SetActive(false);
  animator->Advance(0.5f);
  Run(1);
  EXPECT_NEAR(HipX(), 5, CLOSE);
  EXPECT_THAT(Heard(), IsEmpty());

  root->SetActive(true);
  Run(0.1f);
  EXPECT_NEAR(HipX(), 6, CLOSE);
  EXPECT_THAT(Heard(), ElementsAre("start"));
}

TEST_F(Animators, FindsShapesByNameOnMeshesThatComeAndGo) {
  const Track smile{"Face", TrackProperty::Shape, "smile", Interpolation::Linear, {0}, {80}};
  animator->SetClip("emote", std::make_shared<AnimationClip>("smile", std::vector{smile}));
  animator->Play("Emote");
  Run(0.1f);

  for (const int index : {0, 1}) {
    MeshData data{.blendShapes = {{"frown"}, {"frown"}}};
    data.blendShapes[index].name = "smile";
    const Ref<SkinnedRenderer> face = root->AddChild("Face")->AddComponent<SkinnedRenderer>();
    face->SetMesh(std::make_shared<Mesh>(data));
    Run(0.1f);
    EXPECT_EQ(face->GetBlendShapeWeight(index), 80);
    EXPECT_EQ(face->GetBlendShapeWeight(1 - index), 0);
    face->GetNode().DestroyNow();
    Run(0.1f);
  }
}

// A renderer may come first and its mesh frames later, as when a download brings it: nothing else changes shape then.
TEST_F(Animators, FindsAShapeOnAMeshThatArrivesAfterItsRenderer) {
  const Track smile{"Face", TrackProperty::Shape, "smile", Interpolation::Linear, {0}, {80}};
  animator->SetClip("emote", std::make_shared<AnimationClip>("smile", std::vector{smile}));
  animator->Play("Emote");
  const Ref<SkinnedRenderer> face = root->AddChild("Face")->AddComponent<SkinnedRenderer>();
  Run(0.1f);
  face->SetMesh(std::make_shared<Mesh>(MeshData{.blendShapes = {{"smile"}}}));
  Run(0.1f);
  EXPECT_EQ(face->GetBlendShapeWeight(0), 80);
}

// Tracks are bound by path, so a node that takes a track's name is driven from then on.
TEST_F(Animators, DrivesANodeThatIsRenamedToItsTrack) {
  animator->SetClip("action", Slide("arm", 0, 20, 2));
  animator->Play("Hold");
  const Ref<Node> limb = root->AddChild("limb");
  Run(0.1f);
  limb->SetName("arm");
  Run(0.1f);
  EXPECT_GT(limb->LocalPosition().x, 0);
}

// A mesh may be swapped on its renderer; the shape is found by its name again.
TEST_F(Animators, FindsAShapeAgainOnAMeshSwappedUnderIt) {
  const Track smile{"Face", TrackProperty::Shape, "smile", Interpolation::Linear, {0}, {80}};
  animator->SetClip("emote", std::make_shared<AnimationClip>("smile", std::vector{smile}));
  animator->Play("Emote");
  const Ref<SkinnedRenderer> face = root->AddChild("Face")->AddComponent<SkinnedRenderer>();
  face->SetMesh(std::make_shared<Mesh>(MeshData{.blendShapes = {{"smile"}, {"frown"}}}));
  Run(0.1f);
  face->SetMesh(std::make_shared<Mesh>(MeshData{.blendShapes = {{"frown"}, {"smile"}}}));
  Run(0.1f);
  EXPECT_EQ(face->GetBlendShapeWeight(1), 80);
  EXPECT_EQ(face->GetBlendShapeWeight(0), 0);
}

TEST_F(Animators, EventsComeOnceALoopInOrderAndNeverFromBeforeTheStart) {
  PlayWithEvents("Loop");
  Run(1.8f);
  EXPECT_THAT(Heard(), ElementsAre("start"));
  Run(0.1f);
  EXPECT_THAT(Heard(), ElementsAre("end"));
  world.Frame(2.2f);
  EXPECT_THAT(Heard(), ElementsAre("start", "end", "start"));

  PlayWithEvents("Hold", 0.9f);
  Run(5);
  EXPECT_THAT(Heard(), ElementsAre("end"));

  PlayWithEvents("Once");
  world.Frame(10);
  EXPECT_THAT(Heard(), ElementsAre("start", "end"));
}

TEST_F(Animators, AReceiverSeesThePoseAndMayFreezeReplayOrDestroy) {
  float seen = 0;
  listener->react = [&](const AnimationEvent& event) {
    seen = HipX();
    if (event.function == "end") animator->speed = 0;
  };
  PlayWithEvents("Hold");
  Run(3);
  EXPECT_NEAR(seen, 19, CLOSE);
  EXPECT_NEAR(HipX(), 19, CLOSE);
  Heard();

  listener->react = [&](const AnimationEvent&) {
    animator->Play("Hold", 0.5f);
    animator->Advance(0);
  };
  animator->speed = 1;
  PlayWithEvents("Hold");
  world.Frame(2);
  EXPECT_THAT(Heard(), ElementsAre("start")) << "the end of the run that was replaced must not follow";
  EXPECT_NEAR(HipX(), 10, CLOSE);

  int calls = 0;
  listener->react = [&](const AnimationEvent&) {
    ++calls;
    root->DestroyNow();
  };
  PlayWithEvents("Hold");
  world.Frame(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(Animators, ACopySharesClipsButNotBonesEventsOrLooping) {
  PlayWithEvents("Hold");
  animator->Advance(0);
  const Ref<Node> twin = root->Instantiate();
  twin->GetComponent<Animator>()->ClearEvents("action");
  twin->GetComponent<Animator>()->SetLooping("action", true);
  Run(2.5f);

  EXPECT_NEAR(HipX(), 20, CLOSE);
  EXPECT_NEAR(twin->Find("hip")->LocalPosition().x, 5, CLOSE);
  EXPECT_THAT(Heard(), ElementsAre("start", "end"));
  EXPECT_THAT(twin->GetComponent<Listener>()->heard, ElementsAre("start"));
}

TEST_F(Animators, AnUnloadedClipLetsGoButStillEnds) {
  PlayWithEvents("Hold");
  Run(1);
  animator->Clip("action")->Unload();
  Run(1);
  EXPECT_EQ(HipX(), 0);
  EXPECT_THAT(Heard(), ElementsAre("start", "end"));
}

}  // namespace
}  // namespace Velmor
