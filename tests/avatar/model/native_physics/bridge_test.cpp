// The bridge, switched on by hand, against the stand-in's native library.
#include "avatar/assets/res_manager.h"
#include "avatar/model/drivers/avatar_height_scale.h"
#include "avatar/model/physics/kawaii_asset.h"
#include "avatar/model/physics/kawaii_gizmos_helper.h"
#include "avatar/model/physics/kawaii_system_cpp.h"
#include "standin/plugins/bone_physics.h"
#include "tests/avatar/model/avatar_test.h"

namespace Kivo {
namespace {

using Standin::BonePhysics::GetJournal;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using VelmorAvatar::KawaiiGizmosHelper;
using VelmorAvatar::KawaiiSystemCpp;

constexpr int TEE = 9014;
constexpr int BAG = 9042;
constexpr char PIN_BAG[] = "skinDrivenBone Bag_SkinDriven 6 0 0 -1 0.05 0.2";

std::shared_ptr<TextAsset> Text(std::string name, std::string text) {
  const auto asset = std::make_shared<TextAsset>();
  asset->name = std::move(name);
  asset->text = std::move(text);
  return asset;
}

/// A bridge on a bare tree: root, with a below it and b below that.
class Bridge : public AvatarTest {
protected:
  void SetUp() override {
    Start();
    root = Node::Create("Body")->AddChild("root");
    a = root->AddChild("a");
    b = a->AddChild("b");
  }

  // Each call adds another bridge to the same node, and its settings are always named Tail. The
  // tests about shared texts depend on that one name.
  Ref<KawaiiSystemCpp> Connect(const std::string& settings) {
    const auto bridge = root->Parent()->AddComponent<KawaiiSystemCpp>();
    bridge->settingsPaths = {Text("Tail", settings)};
    bridge->ResetSkeleton(root);
    return bridge;
  }

  Ref<Node> root;
  Ref<Node> a;
  Ref<Node> b;
};

TEST_F(Bridge, AppliesEveryBoneOnceAndThenOnlyThoseThatChanged) {
  // This bone gets the same spin line as b but must keep its rotation, as the last check on it
  // shows.
  const Ref<Node> belt = root->AddChild("x_Bone001_R_kudai");
  const auto bridge = Connect("settle 6\nspin b 30\nspin x_Bone001_R_kudai 30");
  a->SetLocalPosition({0, 1, 0});
  // Records a's present place, y = 1, as its rest. The move to 2 that follows is not recorded, so
  // the two can be told apart later.
  bridge->SetBoneMatrix(*a);
  a->SetLocalPosition({0, 2, 0});

  Step(3);
  // An entry holds the bone's name, the index of its parent in this list and its scale. The root
  // has no parent, hence -1, and b points to entry 1, which is a.
  EXPECT_THAT(GetJournal().bones, ElementsAre("root -1 1", "a 0 1", "b 1 1", "x_Bone001_R_kudai 0 1"));
  // Three steps are fewer than the six the library is told to settle for, so nothing is written to
  // the bones yet and a stays at 2.
  EXPECT_FALSE(bridge->Applied());
  EXPECT_EQ(a->LocalPosition().y, 2);

  StepUntil([&] { return bridge->Applied(); });
  EXPECT_EQ(a->LocalPosition().y, 1) << "the library was given its rest, and that came back";

  // The library does not move a any more, so the bridge must leave this new place alone. Only b,
  // which keeps spinning, is written again.
  a->SetLocalPosition({0, 3, 0});
  const float before = b->LocalEuler().y;
  Wait(1);
  EXPECT_EQ(a->LocalPosition().y, 3);
  EXPECT_NEAR(b->LocalEuler().y - before, 30, 1.5f);
  EXPECT_EQ(belt->LocalRotation(), Quat());

  b->DestroyNow();
  Step(3);  // A bone that has gone is no error.
}

TEST_F(Bridge, SharesOneBootAndOneCopyOfEachTextAndStartsAfreshAfterAReset) {
  const auto first = Connect("spin a 10");
  Step(2);
  // The address is kept, not just the text. It must be the same after a second bridge and a reset,
  // which shows that the stored copy was neither replaced nor moved.
  const char* stored = Standin::BonePhysics::ReadText("Tail");
  // A text is known by its name, so this one is ignored in favour of the copy already stored under
  // Tail.
  Connect("this text is never read");
  Step(2);
  // The reset disposes of system 0 and creates a new one, which gets the next id, 2, because the
  // second bridge holds 1.
  first->ResetSkeleton(root);
  Step(2);

  EXPECT_THAT(GetJournal().calls, ElementsAre("Boot", "CreatePhysics 0  Tail", "CreatePhysics 1  Tail",
                                              "DisposePhysics 0", "CreatePhysics 2  Tail"));
  EXPECT_EQ(Standin::BonePhysics::ReadText("Tail"), stored);
  EXPECT_STREQ(stored, "spin a 10");
  EXPECT_STREQ(Standin::BonePhysics::ReadText("Unknown"), "");
}

TEST_F(Bridge, TriesARefusedCreationAgainAtEveryStep) {
  // The settings name a bone c that the tree does not have yet, so the library refuses with -1.
  // The bridge asks again at every step, and adding the bone is enough to succeed, without a
  // reset.
  const auto bridge = Connect("spin c 10");
  Step(3);
  EXPECT_GE(std::ranges::count(GetJournal().calls, "CreatePhysics -1  Tail"), 3);
  EXPECT_FALSE(bridge->Applied());

  b->AddChild("c");
  StepUntil([&] { return bridge->Applied(); });
}

TEST_F(Bridge, RefusesSkeletonsThatCannotBeHandedOver) {
  Tolerate("*Bone physics cannot take*");
  // Two bones with the same name cannot be told apart by the library, so the bridge gives up and
  // empties its settings.
  const Ref<Node> twin = b->AddChild("a");
  const auto bridge = Connect("spin a 10");
  Step(3);
  EXPECT_THAT(bridge->settingsPaths, IsEmpty());

  twin->SetName("c");
  // Root, a, b and c make four, and the loop adds 1021 more: 1025 bones, one over what is
  // accepted. Without the twin there are exactly 1024, which must work.
  for (int i = 4; i <= 1024; ++i) root->AddChild(std::to_string(i));
  bridge->settingsPaths = {Text("Tail", "spin a 10")};
  Step(3);
  EXPECT_THAT(GetJournal().calls, ElementsAre("Boot"));

  twin->DestroyNow();
  // A refusal has emptied the settings, so they have to be given again before the next try.
  bridge->settingsPaths = {Text("Tail", "spin a 10")};
  StepUntil([&] { return bridge->Applied(); });
  EXPECT_EQ(GetJournal().bones.size(), 1024);
}

/// The bridge of an avatar in a tee and a bag.
class BridgedAvatar : public AvatarTest {
protected:
  void SetUp() override {
    StartOnStage();
    role = Dressed(Model(Gender::Male, {TEE, BAG}));
    bridge = role->GetNode().GetComponent<KawaiiSystemCpp>();
  }

  /// Puts the part on again, as if its bundle carried these settings.
  Ref<KawaiiAsset> Equip(AvatarPartType type, std::shared_ptr<TextAsset> settings) {
    const auto recipe = ResManager::Instance().LoadAvatarAsync(role->GetPart(type)->avatarid)->asset();
    const Ref<Node> offStage = Node::Create("OffStage");
    // The part is built under an inactive node so that its KawaiiAsset has its settings before it
    // becomes active.
    offStage->SetActive(false);
    const Ref<Node> node = recipe->Instantiate(offStage);
    const auto asset = node->AddComponent<KawaiiAsset>();
    asset->kawaiiSettings = std::move(settings);
    offStage->SetActive(true);
    role->m_avatar->setAvatarPartByType(*node->GetComponent<RoleAvatarPartComponet>(), type, {});
    return asset;
  }

  void OfferSurface() {
    // The top is put on again without settings of its own, so it brings a surface to the
    // simulation but nothing to simulate. The mesh is taken from the new part, after it has been
    // put on.
    const auto asset = Equip(AvatarPartType::Top, nullptr);
    asset->meshObj = role->GetPart(AvatarPartType::Top)->GetMainRenders().front()->GetMesh();
  }

  void Simulate() {
    // The bridge is off until someone enables it, and the reset then makes it start from the parts
    // worn now. Four steps are enough for a system with a short settling time to be applied.
    bridge->SetEnabled(true);
    role->OnResetPhysics();
    Step(4);
  }

  Ref<Node> Bone(const std::string& name) { return role->m_avatar->BoneRoot->FindInSubtree(name); }

  Ref<GRole> role;
  Ref<KawaiiSystemCpp> bridge;
};

TEST_F(BridgedAvatar, StaysOffAndADressingSwitchesItOffAgain) {
  Equip(AvatarPartType::Bag, Text("Bag", "settle 30"));
  role->SetClothEnabled(true);
  role->changeAvatar({9002}, false);
  AwaitDressed(role);
  // While the bridge is off, physics counts as ready and the library is not even booted, although
  // the bag has settings.
  EXPECT_TRUE(role->isPhysicsReady());
  EXPECT_THAT(GetJournal().calls, IsEmpty());

  Simulate();
  // The bag settles for 30 steps and only four have passed.
  EXPECT_FALSE(role->isPhysicsReady());
  StepUntil([&] { return role->isPhysicsReady(); });

  role->changeAvatar({TEE}, false);
  AwaitDressed(role);
  EXPECT_FALSE(bridge->IsEnabled());
  EXPECT_THAT(GetJournal().calls, ElementsAre("Boot", "CreatePhysics 0 BodyLimit Bag", "DisposePhysics 0"));
}

TEST_F(BridgedAvatar, HandsOverScalesWithoutTheHeightScale) {
  Equip(AvatarPartType::Hair, Text("Hair", "settle 0"));
  Simulate();
  EXPECT_THAT(GetJournal().bones, Contains("pelvis 0 1"));

  role->m_heightScaleCom = Node::Assemble("Height", nullptr, [&](Node& node) {
                             const auto height = node.AddComponent<AvatarHeightScale>();
                             height->bones = {Bone("pelvis")};
                             height->scales = {Vec3(2)};
                             // The component is disabled so that it cannot scale the pelvis
                             // itself. The bone's own scale stays 1, and the bridge divides it by
                             // the listed 2, which gives the 0.5 expected below.
                             height->SetEnabled(false);
                           })->GetComponent<AvatarHeightScale>();
  Simulate();
  EXPECT_THAT(GetJournal().bones, Contains("pelvis 0 0.5"));
}

TEST_F(BridgedAvatar, PinsABoneToTheTopOnlyWhenThatOffersASurface) {
  Equip(AvatarPartType::Bag, Text("Bag", std::string(PIN_BAG) + "\nskinDrivenBone head 4 0 0 -1 0.05 0.2"));
  Simulate();
  // Both pins need a surface, and the top has none yet, so no system is created.
  EXPECT_THAT(GetJournal().calls, ElementsAre("Boot"));

  OfferSurface();
  // Noted before the simulation runs, as the place from which the pinned bone's shift is measured.
  const Vec3 chestToBag = Bone("Bag_SkinDriven")->LocalPosition();
  // The role is moved and turned so that a mix-up of world and local space would show. The shift
  // must still lie along the bone's local z alone.
  role->GetNode().SetPosition({3, 1, -2});
  role->GetNode().SetEuler({0, 70, 0});
  Simulate();
  EXPECT_THAT(GetJournal().calls, ElementsAre("Boot", "CreatePhysics 0 BodyLimit Bag", "TraceTriangle 1",
                                              "TraceTriangle 0"));  // Only the top's slot is served.

  // The library has skinned the point by itself, from the record alone: it lies just ahead of the bone, on the back.
  const Vec3 moved = Bone("Bag_SkinDriven")->LocalPosition() - chestToBag;
  EXPECT_NEAR(moved.x, 0, 0.004f);
  EXPECT_NEAR(moved.y, 0, 0.004f);
  EXPECT_THAT(moved.z, testing::AllOf(testing::Gt(0.003f), testing::Lt(0.04f)));
}

TEST_F(BridgedAvatar, AnswersTracesOnlyForItsLiveSystemAndItsOwnBones) {
  using Standin::BonePhysics::TracesTop;
  constexpr int PELVIS = 1;
  Equip(AvatarPartType::Bag, Text("Bag", "settle 0"));
  Simulate();
  EXPECT_FALSE(TracesTop(0, PELVIS)) << "the top offers no surface";

  OfferSurface();
  // The system is the same as before the top was changed, so the surface is looked up when a trace
  // asks for it, not when the system is created.
  EXPECT_TRUE(TracesTop(0, PELVIS));
  EXPECT_FALSE(TracesTop(0, -1));
  EXPECT_FALSE(TracesTop(0, 1000));

  // The reset replaces system 0 with system 1, and from then on only the new id is answered.
  Simulate();
  EXPECT_FALSE(TracesTop(0, PELVIS)) << "a reset forgets the old id";
  EXPECT_TRUE(TracesTop(1, PELVIS));
  role->Destroy();
  Step();
  EXPECT_FALSE(TracesTop(1, PELVIS));
}

TEST_F(BridgedAvatar, LearnsTheRestPoseFromPartsPutOnOrFromFreshCopies) {
  // Records a false rest of 5, lets the caller teach a new one, moves the bone to 7 and simulates
  // without settling. The result is the rest the library was given: 5 means that nothing was
  // learned.
  const auto restAfter = [&](const std::function<void()>& learn) {
    Bone("Bag_SkinDriven")->SetLocalPosition({5, 5, 5});
    bridge->SetBoneMatrix(*Bone("Bag_SkinDriven"));
    learn();
    Bone("Bag_SkinDriven")->SetLocalPosition({7, 7, 7});
    Simulate();
    return Bone("Bag_SkinDriven")->LocalPosition();
  };
  const auto putOn = [&] { Equip(AvatarPartType::Bag, Text("Bag", "settle 0")); };

  // The order of these runs matters. The first finds the bridge disabled and learns nothing, but
  // its Simulate enables the bridge, so the same call learns the true rest the second time.
  EXPECT_EQ(restAfter(putOn), Vec3(5)) << "the bridge was disabled";
  const Vec3 rest = restAfter(putOn);
  EXPECT_LT(glm::length(rest), 0.2f);
  EXPECT_EQ(restAfter([&] { role->m_avatar->refreshPhysicsBone(TEE); }), rest);
}

TEST_F(BridgedAvatar, CollectsAndDrawsDebugShapesOnRequest) {
  const auto gizmos = role->GetNode().AddComponent<KawaiiGizmosHelper>();
  OfferSurface();
  Equip(AvatarPartType::Bag, Text("Bag", PIN_BAG));
  role->GetNode().SetEuler({0, 60, 0});
  Simulate();
  EXPECT_THAT(gizmos->capsules, IsEmpty());

  KawaiiSystemCpp::DrawCppDebug = true;
  // One step after the switch is enough to collect the shapes; no reset is needed.
  Step();
  ASSERT_FALSE(gizmos->capsules.empty() || gizmos->spheres.empty() || gizmos->lines.empty());
  // The role is turned by 60 degrees, so this holds only if the capsule's centre is given in world
  // space.
  EXPECT_LT(glm::distance(gizmos->capsules[0].center, Bone("head")->ToWorld({0, 0.165f, 0})), 0.01f);
  EXPECT_FLOAT_EQ(gizmos->capsules[0].height, 0.38f);
  EXPECT_EQ(gizmos->lines[0].to, gizmos->spheres[0].center);

  const auto greenPixels = [&](const std::string& label) {
    const Image picture = Screenshot(label);
    int count = 0;
    // A pixel takes four bytes. Only nearly pure green counts, so that the role and the stage do
    // not.
    for (size_t at = 0; at < picture.pixels.size(); at += 4) {
      count += picture.pixels[at] < 10 && picture.pixels[at + 1] > 245 && picture.pixels[at + 2] < 10;
    }
    return count;
  };
  EXPECT_GT(greenPixels("shapes"), 500);
  gizmos->ClearGizmos();
  EXPECT_EQ(greenPixels("cleared"), 0);
}

}  // namespace
}  // namespace Kivo
