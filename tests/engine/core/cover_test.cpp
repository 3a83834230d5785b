// A scene behind another: what comes to it while it is covered is kept, and goes on when it is shown again.
#include <array>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Worker : Component {
  std::function<void()> onEnable;
  bool created = false;
  void OnCreate() override { created = true; }
  void OnEnable() override { CallIfSet(onEnable); }
};

class Covers : public WorldFixture {
protected:
  Covers() {
    Scenes::Register("Mall", [this](Scene&) { worker = Node::Create("counter")->AddComponent<Worker>(); });
    Scenes::Register("Shot", [](Scene&) { Node::Create("camera"); });
    Scenes::Register("Room", [](Scene&) { Node::Create("lamp"); });
    const auto loads = std::array{Scenes::Load("Mall"), Scenes::Load("Shot")};
    Step();
    mall = loads[0]->scene;
    shot = loads[1]->scene;
    shot->SetCovered(true);
    Scenes::SetActive(*mall);
  }

  /// Shows "Shot" over the mall, as the host's scene stack does.
  void Cover() {
    shot->SetCovered(false);
    mall->SetCovered(true);
    Scenes::SetActive(*shot);
  }

  void Uncover() {
    Scenes::SetActive(*mall);
    mall->SetCovered(false);
  }

  Ref<Scene> mall;
  Ref<Scene> shot;
  Ref<Worker> worker;
};

TEST_F(Covers, RoutinesAreHeldWhereTheyWaitAndThoseStartedMeanwhileBeforeTheirFirstStep) {
  const RoutineHandle waiting = worker->StartRoutine(NoteAfter(Seconds{0.3f}, "waited"));
  worker->StartRoutine(NoteAfter(NextFrame{}, "next"));
  Cover();
  EXPECT_FALSE(worker->GetNode().IsActive());
  EXPECT_TRUE(worker->GetNode().IsCovered() && worker->GetNode().IsSwitchedOn());
  const RoutineHandle late = worker->StartRoutine(NoteAfter(NextFrame{}, "late"));
  worker->CallAfter(0.2f, Note("timed call"));
  Step(5);
  EXPECT_THAT(Noted(), ElementsAre("timed call"));
  EXPECT_TRUE(waiting.IsRunning() && late.IsRunning());
  EXPECT_THAT(logged, IsEmpty());

  const int64_t shown = Time::FrameCount();
  Uncover();
  Step(2);
  EXPECT_THAT(Noted(), ElementsAre("waited in " + std::to_string(shown + 1), "next in " + std::to_string(shown + 1),
                                   "late in " + std::to_string(shown + 2)));
  EXPECT_THAT(logged, IsEmpty());
}

TEST_F(Covers, ANodeSwitchedOffOrDestroyedBehindTheCoverEndsItsRoutines) {
  const auto second = mall->Roots()[0]->AddChild("shelf")->AddComponent<Worker>();
  worker->StartRoutine(Holding());
  second->StartRoutine(Holding());
  Cover();
  const RoutineHandle unstarted = second->StartRoutine(Holding());
  worker->GetNode().SetActive(false);
  EXPECT_THAT(Noted(), ElementsAre("released", "released"));
  EXPECT_FALSE(unstarted.IsRunning());

  Uncover();
  Step();
  EXPECT_FALSE(worker->GetNode().IsActive());
  EXPECT_FALSE(worker->StartRoutine(Holding()).IsRunning());  // Inactive for a reason of its own: refused.
  EXPECT_THAT(logged, ElementsAre(testing::HasSubstr("cannot start a routine")));
}

TEST_F(Covers, OwnSwitchesOutlastTheCoverAndHooksRunWithTheSceneInFront) {
  const auto off = Node::Create("off");
  mall->Adopt(*off);
  off->SetActive(false);
  Journal enabledIn;
  worker->onEnable = [&] { enabledIn.push_back(Scenes::Active()->Name()); };
  Cover();
  Uncover();
  EXPECT_FALSE(off->IsActive());
  EXPECT_TRUE(worker->GetNode().IsActive());
  EXPECT_THAT(enabledIn, ElementsAre("Mall"));
}

TEST_F(Covers, ANodeMadeForACoveredSceneLandsInThatScene) {
  Cover();
  Ref<Node> byCall, byRoutine, byCallback, byHook;
  worker->CallAfter(0, [&] { byCall = Node::Create("from a timed call"); });
  worker->StartRoutine([](Ref<Node>* made) -> Routine {
    *made = Node::Create("from a routine");
    co_return;
  }(&byRoutine));
  const auto reply = Guarded(worker, [&] { byCallback = Node::Create("from a reply"); });
  worker->onEnable = [&] { byHook = Node::Create("from a hook"); };
  Step(2);
  reply();
  EXPECT_EQ(byCall->GetScene(), mall);
  const Ref<Worker> made = byCall->AddComponent<Worker>();
  EXPECT_TRUE(made->created && !made->IsLive()) << "set up at once, and enabled with its scene";
  EXPECT_EQ(byCallback->GetScene(), mall);
  EXPECT_EQ(Node::Create("from the host")->GetScene(), shot);

  // The scene underneath is shown while the one in front is still the active scene, as when that one closes.
  mall->SetCovered(false);
  Step();
  EXPECT_EQ(byHook->GetScene(), mall);
  EXPECT_EQ(byRoutine->GetScene(), mall);
}

// A scene that the code of a scene opens, such as its room, goes behind a cover and comes back with it: the cover has
// one owner. The one that was active is active again.
TEST_F(Covers, ASceneOpenedForAnotherIsCoveredAndShownWithIt) {
  std::shared_ptr<const SceneRequest> room;
  worker->CallAfter(0, [&] { room = Scenes::Load("Room"); });
  Step(2);
  const Ref<Scene> shown = room->scene;
  EXPECT_FALSE(shown->IsCovered()) << "one opened while its scene was shown opens shown";
  Scenes::SetActive(*shown);
  worker->CallAfter(0, [&] { room = Scenes::Load("Room"); });
  Step();
  Cover();  // After the request, before the scene opens.
  Step();
  ASSERT_TRUE(room->scene);
  EXPECT_TRUE(room->scene->IsCovered());
  EXPECT_FALSE(room->scene->Roots()[0]->IsActive());
  EXPECT_TRUE(shown->IsCovered());
  EXPECT_FALSE(shown->Roots()[0]->IsActive());

  Uncover();
  EXPECT_FALSE(shown->IsCovered() || room->scene->IsCovered());
  EXPECT_TRUE(shown->Roots()[0]->IsActive());
  EXPECT_EQ(Scenes::Active(), shown);
}

// Work kept for a covered scene runs once it is shown, in order and after its OnEnable hooks; work kept for a scene
// that closes runs as the next frame begins.
TEST_F(Covers, WorkKeptForACoveredSceneRunsWhenItIsShownOrAfterItCloses) {
  std::vector<std::string> done;
  mall->WhenShown([&] { done.push_back("at once"); });
  EXPECT_THAT(done, ElementsAre("at once"));
  Cover();
  worker->onEnable = [&] { done.push_back("enabled"); };
  mall->WhenShown([&] { done.push_back("first"); });
  mall->WhenShown([&] {
    done.push_back("second");
    mall->SetCovered(true);
  });
  mall->WhenShown([&] { done.push_back("third"); });
  Step(2);
  EXPECT_THAT(done, ElementsAre("at once"));
  Uncover();
  EXPECT_THAT(done, ElementsAre("at once", "enabled", "first", "second")) << "the third waits for the next cover";

  const auto closing = Scenes::Unload(mall);
  Step();
  EXPECT_THAT(done, ElementsAre("at once", "enabled", "first", "second"));
  Step();
  EXPECT_THAT(done, ElementsAre("at once", "enabled", "first", "second", "third"));
  EXPECT_THAT(logged, IsEmpty());
}

}  // namespace
}  // namespace Velmor
