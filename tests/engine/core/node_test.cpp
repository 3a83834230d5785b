/*
 * Drives nodes, components, scenes, skeletons and a few small helpers through a world that moves
 * only when a test calls Step(). Hooks and callbacks write lines into the fixture's journal, and
 * Noted() hands these over and empties it, so each expectation covers what came since the last
 * one. Errors that the engine catches while it steps are looked for in `logged`. Tests of lifetime
 * compare the count of live objects before and after, and tests of memory compare the count of
 * allocations, which means nothing where a sanitizer owns operator new.
 */
#include <csignal>

#include <array>
#include <memory>
#include <optional>
#include <random>

#include "engine/core/error.h"
#include "engine/core/in_place_function.h"
#include "engine/core/newest.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/skeleton.h"
#include "tests/engine/core/allocations.h"
#include "tests/engine/core/world_fixture.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes "<node> <hook>" into a journal for each hook that runs, such as "a enable", so that a
// test can compare the order across nodes.
class Recorder : public Component {
public:
  explicit Recorder(Journal& journal) : m_journal(journal) {}

  // Called with the hook's bare name, such as "frame". It may throw, or destroy the very node that
  // it runs on.
  std::function<void(const std::string&)> onHook;

private:
  // The line is written before the callback runs, so a hook that throws or destroys its node still
  // shows. Nothing of the component is touched after the callback, which may have ended it.
  void Record(const std::string& hook) {
    m_journal.push_back(GetNode().Name() + " " + hook);
    CallIfSet(onHook, hook);
  }

  void OnCreate() override { Record("create"); }
  void OnEnable() override { Record("enable"); }
  void OnStart() override { Record("start"); }
  void OnFrame() override { Record("frame"); }
  void OnLateFrame() override { Record("late"); }
  void OnDisable() override { Record("disable"); }
  void OnDestroy() override { Record("destroy"); }

  // Held by reference: the journal must outlive the component, whose last hooks still write to it.
  Journal& m_journal;
};

// Points at other nodes and components, to show which references a copy turns to its own parts.
// Elsewhere it serves as a component without behaviour.
struct Pointing : Component {
  std::vector<Ref<Node>> nodes;
  Ref<Pointing> partner;
  // Left empty in a copy, whatever the original holds.
  NotCopied<std::vector<int>> cache;
};

// Its unique_ptr takes the copy constructor away, so a node that holds one cannot be instantiated.
struct Uncopyable : Component {
  std::unique_ptr<int> held;
};

class Nodes : public WorldFixture {
protected:
  Ref<Recorder> Recorded(const std::string& name, const Ref<Node>& parent = nullptr) {
    return Node::Create(name, parent)->AddComponent<Recorder>(journal);
  }
};

TEST_F(Nodes, HooksRunInTheirOrder) {
  const auto parent = Node::Assemble("a", nullptr, [this](Node& root) {
    // b gets its recorder before a does, and yet a's hooks run first: the order is that of the
    // tree, not that of adding. No hook runs until this function has returned.
    Recorded("b", root);
    root.AddComponent<Recorder>(journal);
    EXPECT_TRUE(journal.empty());
  });
  EXPECT_THAT(Noted(), ElementsAre("a create", "a enable", "b create", "b enable"));
  Step();
  EXPECT_THAT(Noted(), ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late"));

  // Switching off takes effect at once, while Destroy waits for the end of the step: a still has
  // its frame and late frame, and b, already disabled, is destroyed without a second "disable".
  parent->Find("b")->SetActive(false);
  parent->Destroy();
  Step();
  EXPECT_THAT(Noted(), ElementsAre("b disable", "a frame", "a late", "a disable", "a destroy", "b destroy"));
  EXPECT_THROW(parent->Name(), NullReference);
}

TEST_F(Nodes, AHookMayThrowOrDestroyWhatIsRunning) {
  // Taken before the root is made, so the count must come back to it once the whole tree is gone.
  const size_t objectsBefore = ObjectTable::LiveCount();
  const auto root = Node::Create("root");
  const auto thrower = Recorded("thrower", root);
  const auto wrecker = Recorded("wrecker", root);
  Recorded("victim", root);
  Step();
  Noted();

  thrower->onHook = [](const std::string& hook) {
    if (hook == "frame") throw Error("bad day");
  };
  // The wrecker destroys its own node in the middle of the frame, and its destroy hook then
  // destroys the root, while the root's children are still being visited. The victim, next in
  // line, must get no frame, and all that is left is disabled before any of it is destroyed.
  wrecker->onHook = [&, node = &wrecker->GetNode()](const std::string& hook) {
    if (hook == "frame") node->DestroyNow();
    if (hook == "destroy") root->DestroyNow();
  };
  Step();
  EXPECT_THAT(Noted(), ElementsAre("thrower frame", "wrecker frame", "wrecker disable", "wrecker destroy",
                                   "thrower disable", "victim disable", "thrower destroy", "victim destroy"));
  // The exception ended only the thrower's own hook: it was logged, and the wrecker's frame
  // followed.
  EXPECT_THAT(logged, ElementsAre("ErrorException: bad day"));
  EXPECT_EQ(ObjectTable::LiveCount(), objectsBefore);
}

TEST_F(Nodes, DestroyingNoMoreThanAnEarlierFrameAsksForNoMemory) {
  if (!Testing::COUNTS_ALLOCATIONS) GTEST_SKIP() << "operator new is the sanitizer's";
  // As a stroller puts its prop away: a node with a child, and components on both.
  const auto prop = [] {
    const auto root = Node::Create("prop");
    root->AddComponent<Pointing>();
    Node::Create("part", root)->AddComponent<Pointing>();
    return root;
  };
  // The first prop lets the lists used in destroying grow to the size that they need. The second
  // is as large, so it must do with what they hold by then.
  prop()->Destroy();
  Step();
  const Ref<Node> second = prop();
  Step();

  // Counted only after a step, so that making the second prop and its first frame are left out.
  const size_t before = Testing::Allocations();
  second->Destroy();
  Step();
  EXPECT_EQ(Testing::Allocations() - before, 0u);
  EXPECT_FALSE(second);
}

// Nodes leave the list by being destroyed, without a call of Remove; only the fourth is taken out
// by hand.
TEST_F(Nodes, TheNewestLivingOneOfAKindComesBackToTheOneBeforeWhenItGoes) {
  Newest<Node> newest;
  EXPECT_FALSE(newest);
  EXPECT_THROW(newest->Name(), NullReference);
  const Ref<Node> first = Node::Create("first");
  const Ref<Node> second = Node::Create("second");
  const Ref<Node> third = Node::Create("third");
  for (const Ref<Node>& node : {first, second, third}) newest.Add(node.Get());
  EXPECT_EQ(newest->Name(), "third");

  // With first, second and third added, the newest goes back to second. Destroying first then
  // leaves it at second.
  third->DestroyNow();
  EXPECT_EQ(newest, second);
  first->DestroyNow();
  EXPECT_EQ(newest->Name(), "second") << "an older one that goes changes nothing";
  const Ref<Node> fourth = Node::Create("fourth");
  newest.Add(fourth.Get());
  newest.Remove(fourth.Get());
  EXPECT_EQ(newest->Name(), "second") << "one taken away before it goes";
  // The fourth still lives but was removed, and the others are destroyed, so nothing is left to
  // point at.
  second->DestroyNow();
  EXPECT_FALSE(newest);
  EXPECT_EQ(newest.Get(), nullptr);
}

TEST(InPlaceFunctions, KeepASmallTargetInPlaceALargeOneOnTheHeapAndNothingForAnEmptyOne) {
  if (!Testing::COUNTS_ALLOCATIONS) GTEST_SKIP() << "operator new is the sanitizer's";
  // Made before counting starts, as it allocates. Its use count shows at the end whether each
  // target that captured it was destroyed.
  const auto held = std::make_shared<int>(0);
  const size_t before = Testing::Allocations();
  InPlaceFunction<int(int)> small = [held](int n) { return *held += n; };
  EXPECT_EQ(Testing::Allocations() - before, 0u);
  InPlaceFunction<int(int)> moved = std::move(small);
  EXPECT_FALSE(small);  // NOLINT(bugprone-use-after-move): what a function is moved from is empty.
  EXPECT_EQ(moved(2), 2);

  // 32 ints take 128 bytes, too many to be kept in place beside the pointer.
  std::array<int, 32> table{};
  table[5] = 7;
  InPlaceFunction<int(int)> large = [held, table](int n) { return *held += table[n]; };
  // One in all since the start: neither making the small one nor moving it took memory.
  EXPECT_EQ(Testing::Allocations() - before, 1u);
  moved = std::move(large);
  // The small target left 2 in `held`, and table[5] adds 7. Assigning over `moved` also destroyed
  // the small target.
  EXPECT_EQ(moved(5), 9);
  moved = nullptr;
  EXPECT_EQ(held.use_count(), 1);

  // An empty std::function or a null function pointer makes an empty function, not one that seems
  // set and fails when called.
  EXPECT_FALSE(InPlaceFunction<void()>(std::function<void()>()));
  EXPECT_FALSE(InPlaceFunction<void()>(static_cast<void (*)()>(nullptr)));
}

TEST(CallIfSet, ACallbackThatIsNotCopiedIsCalledAndMayClearItself) {
  NotCopied<std::function<void(int)>> callback;
  std::vector<int> calls;
  // The callback clears itself first and then still reads its capture of `calls`, so its target
  // has to stay alive until the call returns. The second call finds nothing set and does nothing.
  callback = [&](int value) {
    callback = nullptr;
    calls.push_back(value);
  };
  CallIfSet(callback, 1);
  CallIfSet(callback, 2);
  EXPECT_THAT(calls, ElementsAre(1));
}

TEST_F(Nodes, ARefDoesNotComeBackWhenItsSlotIsReused) {
  const auto first = Node::Create("first");
  first->DestroyNow();
  const auto second = Node::Create("second");
  // Without the same slot the test would prove nothing: only then must the old reference be told
  // from the new node by more than its slot.
  ASSERT_EQ(first.GetHandle().slot, second.GetHandle().slot);
  EXPECT_FALSE(first);
  // A reference to a destroyed node is not taken for a null one, which would make the node a root.
  EXPECT_THROW(Node::Create("orphan", first), NullReference);
  EXPECT_THROW(second->SetParent(first), NullReference);

  // The guarded callback of a destroyed node is dropped without a word; that of the living one
  // runs.
  Guarded(first, Note("first"))();
  Guarded(second, Note("second"))();
  EXPECT_THAT(Noted(), ElementsAre("second"));
}

TEST_F(Nodes, ACopyPointsAtItsOwnPartsAndAtTheSameStrangers) {
  const auto stranger = Node::Create("stranger");
  const auto original = Node::Create("original");
  const auto limb = original->AddChild("limb");
  const auto pointing = original->AddComponent<Pointing>();
  pointing->nodes = {limb, stranger};
  pointing->partner = limb->AddComponent<Pointing>();
  pointing->cache = {1, 2};

  // The copy goes below a part of the original itself. It must hold the limb as it was before,
  // without a copy of the copy inside, hence the child count of 0 below.
  const auto copy = original->Instantiate(limb);
  const auto copied = copy->GetComponent<Pointing>();
  // The limb lies inside what was copied, so the reference moves to the copy's limb; the stranger
  // lies outside and stays the same.
  EXPECT_THAT(copied->nodes, ElementsAre(copy->Find("limb"), stranger));
  EXPECT_EQ(copied->partner, copy->Find("limb")->GetComponent<Pointing>());
  EXPECT_TRUE(copied->cache.empty());
  EXPECT_EQ(copy->Find("limb")->ChildCount(), 0);
  EXPECT_EQ(pointing->nodes[0], limb);
}

TEST_F(Nodes, ATagIsTheNodesOwnAndCopiesKeepIt) {
  const auto original = Node::Create("original");
  const auto limb = original->AddChild("limb");
  EXPECT_EQ(limb->Tag(), "");
  original->SetTag("Player");
  limb->SetTag("Hand");
  // A child does not take its parent's tag, as it takes its layer.
  EXPECT_EQ(original->AddChild("bare")->Tag(), "");

  const auto copy = original->Instantiate();
  EXPECT_TRUE(copy->CompareTag("Player"));
  EXPECT_FALSE(copy->CompareTag("Hand"));
  EXPECT_EQ(copy->Find("limb")->Tag(), "Hand");
  EXPECT_EQ(copy->Find("bare")->Tag(), "");
}

TEST_F(Nodes, AFailedCopyLeavesNothingBehind) {
  const auto original = Node::Create("original");
  original->AddComponent<Uncopyable>();
  original->AddComponent<Pointing>();
  // Counted with the original complete, so a node or component left over from the half-made copy
  // would show as a difference.
  const size_t objectsBefore = ObjectTable::LiveCount();
  EXPECT_THROW(original->Instantiate(), Error);
  EXPECT_EQ(ObjectTable::LiveCount(), objectsBefore);
}

TEST_F(Nodes, PlacementFollowsTheParentAndSurvivesReparenting) {
  const auto parent = Node::Create("parent");
  const auto child = parent->AddChild("between")->AddChild("child");
  child->SetLocalPosition({0, 0, 1});
  EXPECT_EQ(child->Position(), Vec3(0, 0, 1));

  // A quarter turn about Y takes Z to X, and the scale doubles the distance: (0, 0, 1) becomes (2,
  // 0, 0).
  parent->SetLocalEuler({0, 90, 0});
  parent->SetLocalScale(Vec3(2));
  EXPECT_TRUE(NearlyEqual(child->Position(), Vec3(2, 0, 0)));

  const auto other = Node::Create("other");
  other->SetLocalEuler({30, 0, 45});
  other->SetLocalScale(Vec3(4));
  // Keeping the world placement means that the local one is worked out anew: a world scale of 2
  // under a parent of 4 leaves 0.5.
  child->SetParent(other, Keep::World);
  EXPECT_TRUE(NearlyEqual(child->Position(), Vec3(2, 0, 0)));
  EXPECT_TRUE(NearlyEqual(child->Forward(), AXIS_X));
  EXPECT_TRUE(NearlyEqual(child->LocalScale(), Vec3(0.5f)));
  // The child now lies below `other`, so this would close a loop.
  EXPECT_THROW(other->SetParent(child), Error);
}

TEST_F(Nodes, TurningAboutAPointMovesAndTurnsTheNodeTogether) {
  // A camera 10 units behind the origin, looking at it from below a turned parent, turns about the vertical axis
  // through the origin: it stays 10 units away and still looks at the origin.
  const auto parent = Node::Create("parent");
  parent->SetLocalEuler({0, 45, 0});
  const auto camera = parent->AddChild("camera");
  camera->SetPosition({0, 2, -10});
  camera->LookAt({0, 2, 0});
  // Turning by 90 degrees takes -Z to -X, so (0, 2, -10) goes to (-10, 2, 0); the height along the
  // axis is kept.
  camera->TurnAbout({0, 0, 0}, AXIS_Y, 90);
  EXPECT_TRUE(NearlyEqual(camera->Position(), Vec3(-10, 2, 0)));
  EXPECT_TRUE(NearlyEqual(camera->Forward(), AXIS_X));
  camera->TurnAbout({0, 0, 0}, AXIS_Y, -90);
  EXPECT_TRUE(NearlyEqual(camera->Position(), Vec3(0, 2, -10)));
  EXPECT_TRUE(NearlyEqual(camera->Forward(), AXIS_Z));

  // About a point of its own it only turns.
  camera->TurnAbout(camera->Position(), AXIS_X, 30);
  EXPECT_TRUE(NearlyEqual(camera->Position(), Vec3(0, 2, -10)));
}

/// Moves, re-parenting and questions in any order, against the product of the local matrices up the chain, while
/// skeletons are built over some of the nodes, written into, broken up by re-parenting and destroyed.
TEST_F(Nodes, AWorldMatrixIsAlwaysThatOfItsChain) {
  constexpr int NODES = 12;
  std::vector<Ref<Node>> nodes{Node::Create("0")};
  // A binary tree to begin with: node 7 lies under 3, 3 under 1, and 1 under 0.
  for (int i = 1; i < NODES; ++i) nodes.push_back(nodes[(i - 1) / 2]->AddChild(std::to_string(i)));
  // The answer to compare with, multiplied afresh from the local matrices each time, without
  // asking the node for its world matrix.
  const auto chainMatrix = [](const Node& node) {
    Mat4 matrix = node.LocalMatrix();
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) matrix = above->LocalMatrix() * matrix;
    return matrix;
  };
  // What the last check of a node found: its matrix, and the version it had then.
  struct Seen {
    Mat4 matrix;
    uint32_t version;
  };
  std::vector<Seen> seen(NODES);
  for (int i = 0; i < NODES; ++i) seen[i] = {chainMatrix(*nodes[i]), nodes[i]->WorldVersion()};

  // A fixed seed makes each run take the same steps, so a failure at a given step can be repeated.
  std::minstd_rand chance(7);
  const auto pick = [&](int count) { return static_cast<int>(chance() % count); };
  std::optional<Skeleton> skeleton;
  std::vector<int32_t> joints;
  int builds = 0;
  int32_t heldAtOnce = 0;  // The most bones in one skeleton.
  for (int step = 0; step < 6000; ++step) {
    Node& node = *nodes[pick(NODES)];
    // From -1 to 0.98 in steps of 0.02. The scale below thus stays between 0.5 and 1.49 in Y and
    // never reaches zero.
    const float amount = static_cast<float>(pick(100)) / 50 - 1;
    // Cases 0 to 5 come up once in nine each; the other three numbers go to the check, about a
    // third of the steps.
    switch (pick(9)) {
      case 0: node.SetLocalPosition({amount, 1, -amount}); break;
      case 1: node.SetLocalEuler({amount * 90, 30, amount * 45}); break;
      case 2: node.SetLocalScale({1, 1 + amount / 2, 1.5f}); break;
      case 3: {
        const Ref<Node> parent = nodes[pick(NODES)];
        // A parent inside the node would close a loop, which SetParent refuses with an error. One
        // move in four makes the node a root.
        if (!parent->IsInside(node)) node.SetParent(pick(4) == 0 ? nullptr : parent);
        break;
      }
      case 4: {
        if (pick(4) == 0) {
          skeleton.reset();
          break;
        }
        // Picked with repeats and from anywhere, so a bone may come twice or lie in another tree
        // than the root's.
        std::vector<Node*> bones(1 + pick(NODES));
        for (Node*& bone : bones) bone = nodes[pick(NODES)].Get();
        joints.resize(bones.size());
        if (!skeleton) skeleton.emplace();
        Ref<Node> root = node;  // The top of its tree, which holds the most bones.
        while (root->Parent()) root = root->Parent();
        skeleton->Build(*root, bones, joints);
        ++builds;
        // Joints count from 0, so the highest plus one is the number of bones held; a highest of
        // -1 gives 0.
        heldAtOnce = std::max(heldAtOnce, 1 + std::ranges::max(joints));
        break;
      }
      case 5: {
        // Re-parenting may have broken the skeleton up since it was built; its joints are written
        // only while it needs no new build.
        if (!skeleton || skeleton->NeedsBuild() || joints.empty()) break;
        const int32_t joint = joints[pick(static_cast<int>(joints.size()))];
        if (joint < 0) break;
        (*skeleton)[joint].rotation = FromEuler(amount * 60, 10, 0);
        (*skeleton)[joint].position.y = amount;
        // Comes after the writes, to tell the skeleton that its joints were placed; later checks
        // expect the nodes to follow.
        skeleton->Placed();
        break;
      }
      default: {
        const int index = pick(NODES);
        const Mat4 expected = chainMatrix(*nodes[index]);
        const Vec3 point = MultiplyPoint(expected, Vec3(1, 2, 3));
        // The tolerance grows with the distance: scales reach 1.5 a level, about 130 times over a
        // chain of all twelve nodes, and rounding errors grow with them.
        ASSERT_LT(glm::distance(nodes[index]->ToWorld(Vec3(1, 2, 3)), point), 1e-4f * (1 + glm::length(point)))
            << "node " << index << " at step " << step;
        const uint32_t version = nodes[index]->WorldVersion();
        // Asked one way only: a changed matrix must have a new version, but a new version may come
        // with the same matrix.
        if (expected != seen[index].matrix) ASSERT_NE(version, seen[index].version) << "at step " << step;
        seen[index] = {expected, version};
      }
    }
  }
  // Guards the test itself: 6000 steps, one in nine of them case 4 and three in four of those a
  // build, make about 500.
  EXPECT_GT(builds, 400);
  EXPECT_GE(heldAtOnce, 8);
}

TEST_F(Nodes, SearchesArePreOrderAndCanSkipWhatIsOff) {
  const auto root = Node::Create("root");
  const auto deep = root->AddChild("a")->AddChild("x")->AddComponent<Pointing>();
  const auto shallow = root->AddChild("x")->AddComponent<Pointing>();
  // The deeper x under "a" is found before the root's own child x, as "a" and all below it come
  // first.
  EXPECT_EQ(root->FindInSubtree("x"), root->Find("a/x"));
  root->Find("a")->SetActive(false);
  EXPECT_THAT(root->FindComponents<Pointing>(), ElementsAre(shallow));
  EXPECT_THAT(root->FindComponents<Pointing>(Inactive::Include), ElementsAre(deep, shallow));
  EXPECT_FALSE(Scenes::FindNode("a/x"));
}

TEST_F(Nodes, AStructureVersionChangesWithItsSubtreeAlone) {
  const auto root = Node::Create("root");
  const auto limb = root->AddChild("limb");
  const auto hand = limb->AddChild("hand");
  const auto finger = hand->AddChild("finger");
  const auto other = root->AddChild("other");
  const auto stranger = Node::Create("stranger");
  // The order matters, as later changes use what earlier ones left: the thumb of the first is
  // reordered and then moved away, and the component added is the one removed.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a child is added", [&] { hand->AddChild("thumb"); }},
      {"a component is added", [&] { finger->AddComponent<Pointing>(); }},
      {"a component is removed", [&] { finger->GetComponent<Pointing>()->DestroyNow(); }},
      {"a node is switched off", [&] { finger->SetActive(false); }},
      {"a node is switched on", [&] { finger->SetActive(true); }},
      {"children are reordered", [&] { hand->Find("thumb")->SetSiblingIndex(0); }},
      {"a node is renamed", [&] { finger->SetName("digit"); }},
      {"a child leaves", [&] { hand->Find("thumb")->SetParent(other); }},
      {"a child is destroyed", [&] { finger->AddChild("nail")->DestroyNow(); }},
      {"a stranger moves in", [&] { stranger->SetParent(hand); }},
  };
  for (const auto& [change, make] : changes) {
    const std::array before{root->StructureVersion(), limb->StructureVersion(), hand->StructureVersion()};
    const uint64_t elsewhere = other->StructureVersion();
    make();
    EXPECT_NE(root->StructureVersion(), before[0]) << change;
    EXPECT_NE(limb->StructureVersion(), before[1]) << change;
    EXPECT_NE(hand->StructureVersion(), before[2]) << change;
    // The thumb moves to `other`, the one change here that touches that branch.
    if (change != "a child leaves") EXPECT_EQ(other->StructureVersion(), elsewhere) << change;
  }
  // A change under a sibling branch reaches the root that both share, but not the hand.
  const uint64_t handVersion = hand->StructureVersion();
  other->AddChild("far away");
  EXPECT_EQ(hand->StructureVersion(), handVersion);
  limb->SetActive(false);  // Switching off an ancestor changes what is active below it.
  EXPECT_NE(hand->StructureVersion(), handVersion);
}

TEST_F(Nodes, ASceneStartsAfterItsLoadersRoutineHasResumed) {
  Scenes::Register("Room", [this](Scene&) { Recorded("lamp"); });
  // The journal is a parameter, which the coroutine's frame keeps for itself; a capture would be
  // read from the lambda object at each resumption.
  const auto load = [](Journal* journal) -> Routine {
    const auto request = Scenes::Load("Room");
    co_await request;
    journal->push_back("loaded " + request->scene->Roots()[0]->Name());
  };
  Node::Create("loader")->AddComponent<Pointing>()->StartRoutine(load(&journal));
  Step();
  // The routine resumes between the lamp's enabling and its start, so a loader can still set a
  // scene up before anything in it starts.
  EXPECT_THAT(Noted(),
              ElementsAre("lamp create", "lamp enable", "loaded lamp", "lamp start", "lamp frame", "lamp late"));
}

TEST_F(Nodes, UnloadingSparesTwinsAndWhatIsKeptAlive) {
  Resources::RegisterTemplate("Props/Lamp", [](Node& root) { root.AddChild("bulb"); });
  Scenes::Register("Room", [](Scene&) { Resources::Instantiate("Props/Lamp"); });
  // Two scenes with the same name and like contents: unloading has to go by the scene given, not
  // by its name.
  const auto first = Scenes::Load("Room");
  const auto second = Scenes::Load("Room");
  const auto missing = Scenes::Load("Cellar");
  Step();
  EXPECT_TRUE(missing->IsDone() && !missing->scene);
  EXPECT_THAT(logged, ElementsAre(HasSubstr("Cellar")));

  // New nodes go to the active scene, so "mortal" belongs to the first room and ends with it.
  Scenes::SetActive(*first->scene);
  const auto mortal = Node::Create("mortal");
  const auto kept = first->scene->Roots()[0]->Find("bulb");
  // Takes the bulb out of its lamp and its scene, so it outlives both and belongs to no scene
  // afterwards.
  kept->KeepAlive();
  Scenes::Unload(first->scene);
  Step();
  EXPECT_FALSE(mortal);
  EXPECT_TRUE(kept->IsActive() && !kept->GetScene());
  // The active scene was the one unloaded, so the other room takes its place.
  EXPECT_EQ(Scenes::Active(), second->scene);
  EXPECT_EQ(Scenes::FindNode("Lamp/bulb")->GetScene(), second->scene);
}

TEST_F(Nodes, ALoadAloneClosesEveryOtherSceneOnceItIsBuilt) {
  Scenes::Register("Room", [](Scene&) { Node::Create("lamp"); });
  Scenes::Register("Hall", [](Scene&) { Node::Create("bench"); });
  Scenes::Register("Broken", [](Scene&) { throw Error("no floor"); });
  Scenes::Load("Room");
  const auto kept = Node::Create("kept");
  kept->KeepAlive();
  Step();

  // Its builder throws, so nothing may be closed for it: the room and the scene that was there
  // before it both stay.
  const auto broken = Scenes::LoadAlone("Broken");
  Step();
  EXPECT_TRUE(broken->IsDone() && !broken->scene);
  EXPECT_EQ(Scenes::All().size(), 2u);

  const auto hall = Scenes::LoadAlone("Hall");
  Step();
  ASSERT_TRUE(hall->scene);
  EXPECT_THAT(Scenes::All(), ElementsAre(hall->scene));
  EXPECT_EQ(Scenes::Active(), hall->scene);
  EXPECT_FALSE(Scenes::FindNode("lamp"));
  EXPECT_TRUE(kept);
  EXPECT_EQ(Node::Create("chair")->GetScene(), hall->scene);
}

TEST(ForcedCrash, EndsTheProcessAsItsKindWould) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  // A sanitizer takes the signal as a crash reporter would: it tells of it and ends the process itself.
  EXPECT_DEATH(ForceCrash(CrashKind::AccessViolation), "SEGV");
#else
  // The call runs in a child process, so the crash does not end the test program.
  EXPECT_EXIT(ForceCrash(CrashKind::AccessViolation), testing::KilledBySignal(SIGSEGV), "");
#endif
  // Outside the condition above, since an abort must end the process by its own signal under a
  // sanitizer too.
  EXPECT_EXIT(ForceCrash(CrashKind::Abort), testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
}  // namespace Velmor
