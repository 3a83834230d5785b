/*
 * Dresses avatars through the whole path from a description or model, over configuration and
 * downloads, to renderers on the stage. A test starts the stage, may alter what the servers hold
 * or how downloads behave, creates an avatar and steps until it is dressed. Changes are
 * asynchronous: a request is gathered completely, then put on, and shown a frame later. The tests
 * look at what is worn, at the counts of success and failure callbacks, and at how many holders a
 * part's loader still has, which shows whether a request has let go.
 */
#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/model/grole_info.h"
#include "engine/assets/bundle_request.h"
#include "engine/assets/format/bundle_writer.h"
#include "engine/input/pointer.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "standin/servers/avatar_server.h"
#include "tests/avatar/model/avatar_test.h"

namespace Kivo {
namespace {

using enum AvatarPartType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

constexpr Color RED = Color::Hex(0xff0000);
constexpr uint64_t FRIEND = 20002;
// No test asks for MOP_UNDER_CAP by itself: it is the form that MOP takes while a cap is worn.
constexpr int MOP = 9001, MOP_UNDER_CAP = 90041, CAP = 9038, HOODIE = 9002, SUNDRESS = 9019, TWIN_TAILS = 9043;

class Dressing : public AvatarTest {
protected:
  static GRoleManager& Manager() { return GRoleManager::Instance(); }
  // Asking for the loader adds no holder, so 0 means that no avatar and no request keeps the part.
  static int Holders(int partId) { return ResManager::Instance().LoadAvatarAsync(partId)->retainCount(); }

  static size_t CountRenderers(const Ref<GRole>& role, bool enabled) {
    return std::ranges::count_if(role->GetNode().FindComponents<Renderer>(),
                                 [enabled](const auto& renderer) { return renderer->IsEnabled() == enabled; });
  }

  /// Has the CDN serve a part as this bundle's first node.
  void Replace(int partId, BundleData bundle) {
    // Whatever assets the caller listed are replaced, so the part's node must be the first one
    // added.
    bundle.assets = {{AssetKind::Template, 0}};
    // The CDN files bundles by path, so its own address is cut off the front of the part's URL.
    const std::string url = GConfigManager::Instance().GetAvatarUrl(partId);
    servers.cdn.Publish(url.substr(servers.cdn.Url().size()), WriteBundle(bundle));
  }

  void Change(const Ref<GRole>& role, std::vector<int> ids) {
    role->changeAvatar(std::move(ids), false);
    // Waits for the face as well as the body, so a change that fails ends here as a step limit
    // reached and not as a result. Tests of failures call changeAvatar themselves.
    AwaitDressed(role);
  }

  void Remove(const Ref<GRole>& role, AvatarPartType type) {
    role->DelAvatarPartByType(type);
    AwaitDressed(role);
  }
};

TEST_F(Dressing, AFriendIsReadyAndColouredAFrameBeforeBeingShown) {
  StartOnStage();
  // The server's own record is altered, which must happen before the avatar is created and fetches
  // it.
  auto& described = servers.avatars->AvatarOf(FRIEND);
  auto& area = *described.mutable_dresses(0)->mutable_customized()->add_color_areas();
  area.set_area(1);
  area.set_rgb("#ff0000");
  const auto slot = GConfigManager::Instance().GetAvatarConfig(described.dresses(0).part_id(), true)->type;

  const auto role = Watched(Manager().CreateGRoleByUin(FRIEND));
  // Stops in the very frame in which the avatar becomes ready. Colours can be read by then, but
  // every renderer is still off and the success callback has not run.
  StepUntil([&] { return role->isReady(); });
  EXPECT_EQ(role->GetColor(slot, 1), RED);
  EXPECT_EQ(CountRenderers(role, true), 0u);
  EXPECT_EQ(successes, 0);

  Step();
  EXPECT_EQ(CountRenderers(role, false), 0u);
  EXPECT_EQ(successes, 1);
  for (const auto& skin : role->GetNode().FindComponents<SkinnedRenderer>()) {
    // Each part's skin must end up on bones of the avatar's one skeleton, or the part would not
    // move with the body.
    for (const Ref<Node>& bone : skin->bones) EXPECT_TRUE(bone && bone->IsInside(*role->m_avatar->BoneRoot));
  }
  // The parts share a single group, so that the whole avatar changes its level of detail together.
  EXPECT_THAT(role->GetNode().FindComponents<LodGroup>(), SizeIs(1));
  Screenshot();
}

TEST_F(Dressing, TheOwnAvatarIsKeptUntilTheAccountChanges) {
  StartOnStage();
  AwaitDressed(Manager().CreateGRoleSelf(false, GRole::RoleType::Source));
  const size_t requests = Commands("*_GetAvatar").size();
  AwaitDressed(Manager().CreateGRoleSelf(false, GRole::RoleType::Source));
  // The second avatar is made from the kept description, without another request. The change of
  // account below makes it stale, which costs exactly one more.
  EXPECT_THAT(Commands("*_GetAvatar"), SizeIs(requests));

  ASSERT_TRUE(Invoke("Account.OnChanged", {"20002"}));
  AwaitDressed(Manager().CreateGRoleSelf(false, GRole::RoleType::Source));
  EXPECT_THAT(Commands("*_GetAvatar"), SizeIs(requests + 1));

  const auto newcomer = Manager().CreateGRoleSelfByGender(Gender::Female, GRole::RoleType::Dov1);
  AwaitDressed(newcomer);
  EXPECT_EQ(newcomer->GetGender(), Gender::Female);
}

TEST_F(Dressing, ARefreshOfTheOwnAvatarIsAnnouncedOnlyWhenAskedFor) {
  StartOnStage();
  std::vector<int64_t> announced;
  Manager().GetEventCaller().AddEvent(GRoleEvent::AVATAR_SELF_CHANGE, [&](const std::any&) {
    announced.push_back(Manager().GetSelfCache()->avatar().version());
  });
  // Lets the start settle. Had anything been announced by then, it would stand before 77 in the
  // list.
  Step(5);
  servers.avatars->AvatarOf(servers.loggedInUser).set_version(77);
  Manager().refeshSelfCache(true);
  Step(5);
  EXPECT_THAT(announced, ElementsAre(77));
}

TEST_F(Dressing, ALateReplyDoesNotUndoALaterFetch) {
  StartOnStage();
  faults.Hold("*_GetOtherAvatar");
  const auto role = Watched(Manager().CreateGRoleByUin(FRIEND));
  // The avatar turns to the own description while the friend's is still on its way. The friend is
  // a woman and the own avatar a man, so a late reply that took effect would show in the gender.
  role->initWithSelf(true);
  AwaitDressed(role);
  faults.Restore();
  Step(10);
  EXPECT_EQ(role->GetGender(), Gender::Male);
  EXPECT_EQ(successes, 1);
}

TEST_F(Dressing, AnUnknownPartGivesTheFallbackOutfitAndOffersAnUpdateOnce) {
  StartOnStage();
  auto& own = servers.avatars->AvatarOf(servers.loggedInUser);
  own.set_version(5);
  // An id that the catalogue does not have, so the own description cannot be worn as it is.
  own.add_dresses()->set_part_id(777777);
  const auto role = Manager().CreateGRoleSelf(true, GRole::RoleType::Source);
  AwaitDressed(role);
  EXPECT_THAT(role->GetAvatarIdList(), IsSupersetOf({9022, 9023, 9024, 9025, 9026}));
  role->SetSkinColor(RED);
  // The fallback outfit does not take a skin colour. Once a real change has been made, the same
  // call reaches the hands.
  EXPECT_NE(role->GetSkinColor(), RED);
  EXPECT_THAT(Calls("CommonUI.needPopUpdateDialog"), SizeIs(1));

  Change(role, {HOODIE});
  role->SetSkinColor(RED);
  EXPECT_EQ(role->GetPart(Hand)->GetSkinMatList().at(0)->GetColor("_BaseColor"), RED);
}

TEST_F(Dressing, HairFollowsTheCapAndKeepsItsColour) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Male));
  // A model without any parts is given the default outfit of its gender.
  EXPECT_THAT(role->GetAvatarIdList(), ElementsAre(9013, 9014, 9015, 208, 9016, 209));
  role->SetColor(Hair, 1, RED);
  Change(role, {MOP});
  // Another hairstyle does not inherit the colour of the one before. The form under a cap counts
  // as the same hair, so there the colour is kept both ways.
  EXPECT_NE(role->GetColor(Hair, 1), RED);

  role->SetColor(Hair, 1, RED);
  Change(role, {CAP});
  EXPECT_EQ(role->GetPart(Hair)->avatarid, MOP_UNDER_CAP);
  Screenshot("cap");
  Remove(role, Cap);
  EXPECT_EQ(role->GetPart(Hair)->avatarid, MOP);
  EXPECT_EQ(role->GetColor(Hair, 1), RED);
  // The cap and the hair that went with it are both released, although neither was removed by its
  // own id.
  EXPECT_EQ(Holders(CAP) + Holders(MOP_UNDER_CAP), 0);
}

TEST_F(Dressing, LegsAndShoesFollowTheirNeighbours) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Female, {9015}));
  const auto legSections = [&] { return role->GetPart(Foot)->GetMainRenders().front()->SharedMaterials().size(); };
  // The legs have nine sections, and a bottom takes away as many as its footReduce says. The dress
  // below replaces the bottom, so all nine return.
  EXPECT_EQ(legSections(), 9u - role->GetPart(Bottom)->footReduce);
  // The view is raised by the shoes' offset, so that the soles and not the feet meet the ground.
  EXPECT_EQ(role->m_avatar->ViewRoot->LocalPosition().y, role->GetPart(Shoes)->shoesOffsetY);

  Change(role, {SUNDRESS});
  EXPECT_FALSE(role->GetPart(Bottom));
  EXPECT_EQ(legSections(), 9u);
  Screenshot("dress");

  // The dress sits in the top's slot. Taking it off leaves both top and bottom empty, and default
  // parts fill them.
  Remove(role, Top);
  EXPECT_THAT(role->GetAvatarIdList(), IsSupersetOf({9009, 9010}));
  // These socks take the place of the legs, which must come back when the socks go.
  Change(role, {9047});
  EXPECT_FALSE(role->GetPart(Foot));
  Remove(role, Sock);
  EXPECT_TRUE(role->GetPart(Foot));
}

TEST_F(Dressing, LeggingsComeWithTheirBundle) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Female, {9090}));
  // The legs wear the material named for the leggings, with its own tint, in place of plain skin.
  const auto legs = role->GetPart(Foot)->GetMainRenders().front()->SharedMaterial();
  EXPECT_EQ(legs->name, "M_Leggings_Skin");
  EXPECT_EQ(legs->GetColor("_Tint_Color_01"), Color::Hex(0x41507f));
}

TEST_F(Dressing, ABottomLendsTheLegsItsSkinAndSocksTheirLook) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Female, {9015}));
  const auto foot = role->GetPart(Foot);
  const auto sections = [&] { return foot->GetMainRenders().front()->SharedMaterials(); };
  const MaterialList bare = sections();
  for (const char* name : {"Hers_Skin", "His_Skin"}) {
    // Adds a skin for each gender to the bottom's extra assets. The empty change below dresses the
    // avatar again, which makes the legs take the woman's.
    role->GetPart(Bottom)->extendsAssets.emplace_back(std::make_shared<Material>(*bare.front()))->name = name;
  }
  Change(role, {});
  EXPECT_THAT(sections(), SizeIs(bare.size()));
  EXPECT_EQ(sections().back()->name, "Hers_Skin");

  Change(role, {SUNDRESS});
  role->SetSkinColor(RED);
  // With the bottom gone its skin must go too, or the legs would keep a material that no longer
  // belongs to anything worn.
  EXPECT_EQ(sections().back()->name, bare.front()->name);
  EXPECT_EQ(sections().back()->GetColor("_BaseColor"), RED);

  Material sock = *bare.front();
  sock.SetColor("_BaseColor", Color::Black());
  // Set twice on purpose: the second call must not take the sock's look for the skin to go back
  // to.
  for (int time = 0; time < 2; ++time) foot->SetSockMat(sock);
  role->SetSkinColor(Color::White());
  for (const auto& skin : foot->GetSkinMatList()) EXPECT_EQ(skin->GetColor("_BaseColor"), Color::Black());
  foot->RevertSockMatToSkin();
  // The legs return to the red they had before the socks. The white set meanwhile neither shows
  // through the socks nor replaces it.
  EXPECT_EQ(sections().back()->GetColor("_BaseColor"), RED);
}

TEST_F(Dressing, TheOutlineAndTheLevelOfDetailReachPartsThatComeLater) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Male));
  const auto group = role->m_avatar->ViewRoot->GetComponent<LodGroup>();
  role->SetOutlinEnabled(false);
  role->ForceLod(1);
  // The default outfit stays at level 0 although 1 was asked for. The wish is remembered, and
  // takes effect once the hoodie brings a renderer for level 1.
  EXPECT_EQ(group->forcedLevel, 0);

  // Both a face part and a body part arrive after the outline was switched off, so their new
  // materials must be given the setting too.
  role->face->ChangeFace({10005}, false);
  Change(role, {HOODIE});
  EXPECT_EQ(group->forcedLevel, 1);
  EXPECT_THAT(group->levels[1].renderers, Contains(Ref<Renderer>(role->GetPart(Top)->GetLodRenders().at(0))));
  for (const LodLevel& level : group->levels) EXPECT_THAT(level.renderers, Not(Contains(nullptr)));
  for (const auto& renderer : role->GetNode().FindComponents<Renderer>()) {
    for (const auto& material : renderer->SharedMaterials()) {
      if (!material->ShaderName().ends_with("Outline")) continue;
      EXPECT_FALSE(material->IsPassEnabled("SRPDefaultUnlit")) << material->name;
    }
  }
}

TEST_F(Dressing, ABoneIsNotGraftedOntoASceneNodeThatIsCalledLikeABone) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Male));
  // The scene node now above the avatar has the name of the skeleton's root. The cap's one bone
  // matches nothing in the skeleton, so a search by name up its parents could end at this node,
  // outside the avatar.
  role->GetNode().SetParent(Node::Create("root"));
  BundleData cap;
  // Doubled braces come out of Format as single ones, so the component reads {"avatarid":9038}.
  cap.AddNode({.name = "Cap", .components = {{"RoleAvatarPartComponet", Format(R"({{"avatarid":{0}}})", CAP)}}});
  cap.AddNode({.name = "Mesh", .mesh = 0, .skin = 0}, 0);
  cap.skins = {{.bones = {cap.AddNode({.name = "Stray"}, 0)}, .bindPoses = {Mat4(1)}}};
  // A single triangle, each corner hanging wholly on the one bone: the least that makes a skinned
  // mesh.
  cap.meshes = {{.positions = {AXIS_X, AXIS_Y, AXIS_Z},
                 .joints = {{}, {}, {}},
                 .weights = std::vector(3, Vec4(1, 0, 0, 0)),
                 .subMeshes = {{.indices = {0, 1, 2}}}}};
  Replace(CAP, cap);
  Change(role, {CAP});
  EXPECT_THAT(role->GetAvatarIdList(), Contains(CAP));
}

TEST_F(Dressing, PonyTailsAreGraftedSwingAndLeaveWithTheirHair) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Female));
  // Counted with the default hair, to show at the end that the tails' bones have left the
  // skeleton's table as well as the scene.
  const size_t plainBones = role->m_avatar->GetRootNameDic().size();
  Change(role, {TWIN_TAILS});
  const Ref<Node> tail = role->GetNode().FindComponent<Cloth>()->rootBones.front();
  EXPECT_TRUE(tail->IsInside(*role->m_avatar->BoneRoot));

  // Lets the tails come to rest, so that the turn measured below is caused by the move alone.
  Wait(1);
  const Quat hanging = tail->LocalRotation();
  role->GetNode().SetPosition({0.2f, 0, 0});
  Step();
  // Two unit rotations that agree have a product of 1, or of -1 for the same rotation with
  // opposite signs, hence the absolute value. Below 0.999 means a turn of more than about 5
  // degrees.
  EXPECT_LT(std::abs(glm::dot(tail->LocalRotation(), hanging)), 0.999f);

  Change(role, {9008});
  // The node was destroyed with its hair, so the reference reads as empty even though the test
  // still holds it.
  EXPECT_FALSE(tail);
  EXPECT_EQ(role->m_avatar->GetRootNameDic().size(), plainBones);
}

TEST_F(Dressing, TheNewestRequestWinsAndTheOlderLetsGo) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Male));
  faults.Hold(PartUrl(HOODIE));
  role->changeAvatar({HOODIE, CAP}, false);
  Step(10);
  // The cap's download is free, but nothing of a request is worn until all of it has come.
  EXPECT_FALSE(role->isReady() || role->GetPart(Cap));

  Change(role, {9023});
  // Being overtaken releases the cap that was ready and also the hoodie that is still loading.
  EXPECT_EQ(Holders(HOODIE) + Holders(CAP), 0);
  faults.Restore();
  Step(10);
  EXPECT_EQ(role->GetPart(Top)->avatarid, 9023);
  // One success for the first outfit and one for part 9023. The overtaken request reports none,
  // even when its hoodie arrives.
  EXPECT_EQ(successes, 2);
}

TEST_F(Dressing, DeselectingACapThatIsStillLoadingLeavesTheAvatarReady) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Male));
  role->changeAvatar({CAP}, false);
  role->face->ChangeFace({10041}, false);
  role->DelAvatarPartByType(Cap);
  role->face->DelFacePartByType(FacePartType::FaceStickers);
  // Checked without a step in between: with nothing left to wait for, the avatar is ready at once.
  // The steps below give a cancelled part the chance to turn up after all.
  EXPECT_TRUE(role->isReady() && role->face->IsReady());
  Step(10);
  EXPECT_FALSE(role->GetPart(Cap) || role->GetFacePart(FacePartType::FaceStickers));
}

TEST_F(Dressing, TakingSocksOffTwiceStillBringsTheLegsBack) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Female, {9047}));
  // The second removal follows before a frame has passed, while the legs asked for by the first
  // may still be on their way.
  role->DelAvatarPartByType(Sock);
  Remove(role, Sock);
  EXPECT_TRUE(role->GetPart(Foot));
}

TEST_F(Dressing, AChangeBeforeTheFirstShowingLeavesNothingHidden) {
  StartOnStage();
  const auto role = Manager().CreateGRoleByModel(Model(Gender::Male));
  // Stops between ready and shown, when the renderers are still off. The change made here must not
  // leave any of them that way.
  StepUntil([&] { return role->isReady(); });
  role->face->ChangeFace({10041}, false);
  Change(role, {HOODIE});
  EXPECT_EQ(CountRenderers(role, false), 0u);
}

TEST_F(Dressing, AFailedPartChangesNothing) {
  StartOnStage();
  Tolerate();
  const auto role = Dressed(Model(Gender::Male));
  faults.Fail(PartUrl(CAP));
  role->changeAvatar({HOODIE, CAP}, false);
  StepUntil([&] { return failures > 0; });
  // The hoodie loads well, but a request is put on whole or not at all, so the failing cap keeps
  // it off too.
  EXPECT_THAT(role->GetAvatarIdList(), Not(Contains(HOODIE)));
  // After a failure the avatar keeps its old outfit but does not call itself ready.
  EXPECT_FALSE(role->isReady());
  EXPECT_EQ(Holders(HOODIE), 0);
  EXPECT_THAT(Logged("load failed errorCode:"), SizeIs(1));
}

TEST_F(Dressing, AFailureThatIsKnownAtOnceReachesACallbackThatIsSetAfterwardsAndTriesAgain) {
  StartOnStage();
  Tolerate();
  const auto first = Dressed(Model(Gender::Male));
  // The bundle downloads and opens, but its node lacks the component that makes it a part. Once
  // the first avatar has met this, the failure is known without any waiting.
  Replace(CAP, {.nodes = {{.name = "NoPart"}}});
  first->changeAvatar({CAP}, false);
  StepUntil([&] { return failures > 0; });

  int attempts = 0;
  const auto second = Manager().CreateGRoleByModel(Model(Gender::Male, {CAP}));
  // Asks again from inside the callback. Each failure is reported in a later step, so five steps
  // give five attempts. The limit of 100 ends the loop should a report ever come from inside the
  // call.
  second->SetErrorCallback([&] {
    if (++attempts < 100) second->changeAvatar({CAP}, false);
  });
  Step(5);
  EXPECT_EQ(attempts, 5);

  first->changeAvatar({CAP}, false);
  EXPECT_EQ(failures, 1) << "nor is a dressed avatar's reported from inside the call";
  Step();
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(Holders(CAP), 0);
}

TEST_F(Dressing, APartThatCannotServeIsDroppedFromTheCacheAndComesAfreshLater) {
  const auto wearCap = [this] {
    const auto role = Dressed(Model(Gender::Male));
    role->changeAvatar({CAP}, false);
    // Either outcome ends the wait, so the same steps serve the run that fails and the one that
    // succeeds.
    StepUntil([&] { return failures > 0 || role->GetPart(Cap); }, "the cap");
    return role;
  };
  EarlierRun([&] {
    StartOnStage();
    Tolerate();
    Replace(CAP, {.nodes = {{.name = "NoPart"}}});
    wearCap();
    ASSERT_EQ(failures, 1);
    EXPECT_THAT(Logged("part 9038 cannot serve, and is dropped from the cache: its template has no "
                       "Kivo::RoleAvatarPartComponet"),
                SizeIs(1));
    // The file must leave the disk as well, or the next run would read the bad bundle again and
    // never ask the CDN.
    EXPECT_FALSE(std::filesystem::exists(BundleRequest::CachePath(GConfigManager::Instance().GetAvatarUrl(CAP))));
  });
  // A later run, whose CDN serves the part as it should be.
  StartOnStage();
  EXPECT_TRUE(wearCap()->GetPart(Cap));
  EXPECT_EQ(failures, 0);
}

TEST_F(Dressing, APartThatCannotServeIsNamedByTheBundleThatWasFetched) {
  StartOnStage();
  Tolerate();
  const auto role = Dressed(Model(Gender::Male));
  Change(role, {CAP});
  Replace(MOP_UNDER_CAP, {.nodes = {{.name = "NoPart"}}});
  // A cap is worn, so asking for 9001 fetches 90041 instead. The log must name the latter, as that
  // is the bundle to be mended.
  role->changeAvatar({MOP}, false);
  StepUntil([&] { return failures > 0; });
  EXPECT_THAT(Logged(Format("part {0} cannot serve", MOP_UNDER_CAP)), SizeIs(1));
  EXPECT_THAT(Logged(Format("part {0} cannot serve", MOP)), SizeIs(0));
}

TEST_F(Dressing, APartThatCannotServeIsFetchedAfreshAfterTheNextSweep) {
  StartOnStage();
  Tolerate();
  const auto role = Dressed(Model(Gender::Male));
  const std::string path = GConfigManager::Instance().GetAvatarUrl(CAP).substr(servers.cdn.Url().size());
  // Keeps the good bundle, to put it back after the bad one has been served.
  const std::string sound = servers.cdn.Find(path).value();
  Replace(CAP, {.nodes = {{.name = "NoPart"}}});
  role->changeAvatar({CAP}, false);
  StepUntil([&] { return failures > 0; });

  servers.cdn.Publish(path, sound);
  // Time for the sweep to throw out the bad bundle, all within one run. The two downloads counted
  // below are the bad one and the good one.
  Wait(10);
  Change(role, {CAP});
  EXPECT_TRUE(role->GetPart(Cap));
  EXPECT_THAT(Downloads(PartUrl(CAP)), SizeIs(2));
}

class FirstDressingFailure : public Dressing, public testing::WithParamInterface<std::string> {};

TEST_P(FirstDressingFailure, CallsTheErrorCallbackOnce) {
  StartOnStage();
  Tolerate();
  faults.Fail(GetParam());
  Watched(Manager().CreateGRoleByUin(FRIEND));
  StepUntil([&] { return failures > 0; });
  // Other downloads of the same dressing go on after the first failure, and must not report it a
  // second time.
  Wait(5);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
}

// Each pattern breaks another piece of the first dressing, from the description to the shared
// files. The prefix is left empty, so the cases are told apart by their number, 0 to 3.
INSTANTIATE_TEST_SUITE_P(, FirstDressingFailure,
                         testing::Values("*_GetOtherAvatar", "*/face12408", "*/face121000?", "*/avatarcommon"));

TEST_F(Dressing, AReplyWithoutAnAvatarIsAFailure) {
  StartOnStage();
  // The request itself succeeds and only its content is empty, so no network error can stand in
  // for the failure.
  servers.gateway.On<useravatar::GetOtherAvatarReq>("Gateway.AvatarSvc_GetOtherAvatar",
                                                    [](const auto&) { return useravatar::GetOtherAvatarRsp(); });
  Watched(Manager().CreateGRoleByUin(FRIEND));
  Step(10);
  EXPECT_EQ(failures, 1);
}

TEST_F(Dressing, PartsThatThePendingUpdateBringsAreNotMistakenForUnknown) {
  StartOnStage();
  GRoleConfig older{servers.catalogue->mall};
  // Stores a configuration from before the hoodie existed, while the raised sequence numbers
  // announce a newer one.
  std::erase_if(older.mall.parts, [](const auto& part) { return part.part_id == HOODIE; });
  Preferences::SetString(GConfigManager::Table_Local, ToJson(older));
  auto& resources = servers.catalogue->resources;
  resources.set_resource_upadte_seq(resources.resource_upadte_seq() + 1);
  resources.set_avatar_conf_url_seq(resources.avatar_conf_url_seq() + 1);
  // Makes sure of the premise: were the hoodie known already, the test would pass without any
  // update.
  ASSERT_FALSE(GConfigManager::Instance().GetAvatarConfig(HOODIE, false));

  EXPECT_THAT(Dressed(Model(Gender::Male, {HOODIE}))->GetAvatarIdList(), Contains(HOODIE));
}

TEST_F(Dressing, AModelOfALiveAvatarDressesASecondAlike) {
  StartOnStage();
  const auto first = Dressed(Model(Gender::Female, {TWIN_TAILS, 9044, 9045, 9047, 9058}));
  first->face->ChangeFace({10005, 10011, 10031, 10051}, false);
  AwaitDressed(first);
  first->SetColor(Top, 1, Color::Hex(0xf9b7c4));
  first->SetSkinColor(Color::Hex(0xc68a5f));
  first->face->SetColor(FacePartType::Pupil, 1, Color::Hex(0x40c080));
  // Taken from the live avatar after all changes, so it must hold the parts, their colours and the
  // face's parameters as they are now.
  const GRoleAvatarModel model = first->GetAvatarModel();
  Screenshot();

  const auto second = Dressed(model);
  const GRoleAvatarModel copy = second->GetAvatarModel();
  EXPECT_THAT(second->GetAvatarIdList(), testing::UnorderedElementsAreArray(first->GetAvatarIdList()));
  EXPECT_THAT(second->GetFaceIdList(), testing::UnorderedElementsAreArray(first->GetFaceIdList()));
  EXPECT_EQ(copy.faceList.front().faceParams, model.faceList.front().faceParams);
  EXPECT_EQ(second->GetColor(Top, 1), Color::Hex(0xf9b7c4));
  EXPECT_EQ(second->face->GetSkinColor(), Color::Hex(0xc68a5f));
  // The colour was set on the pupil and is read through the eye shape, so the two must share it in
  // the copy as well.
  EXPECT_EQ(second->face->GetColor(FacePartType::EyeShape, 1), Color::Hex(0x40c080));
}

TEST_F(Dressing, ADescriptionOfRubbishStillDresses) {
  StartOnStage();
  auto& described = servers.avatars->AvatarOf(FRIEND);
  *described.add_dresses() = described.dresses(0);
  described.mutable_skin_color()->set_argb("pink");
  // The area is larger than a signed 32-bit number can hold, whose limit is 2147483647.
  described.mutable_dresses(0)->mutable_customized()->add_color_areas()->set_area(4000000000);
  // One face has JSON that breaks off, the next has an absurd width for a real bone and an entry
  // for one that does not exist.
  described.add_faces()->set_params("{\"bone\":[");
  described.add_faces()->set_params(R"({"bone":{"Shape_脸型_脸宽":{"data":1e30},"nonsense":{"data":1}}})");
  const auto role = Manager().CreateGRoleByUin(FRIEND);
  AwaitDressed(role);
  // No bone may be 2 or more from the origin, which a width of 1e30 taken as it stands would not
  // allow.
  for (const auto& [name, bone] : role->m_avatar->GetRootNameDic()) EXPECT_LT(glm::length(bone->Position()), 2) << name;

  // A model's unknown part has colours, which have nowhere to go.
  GRoleAvatarModel model = Model(Gender::Female);
  model.dressList.push_back({777777, {{{1, RED}}}});
  role->ChangeAvatarByAvatarModel(model);
  AwaitDressed(role);
  EXPECT_THAT(role->GetAvatarIdList(), Contains(SUNDRESS));
}

TEST_F(Dressing, ADescriptionInJsonColoursWhatIsWorn) {
  StartOnStage();
  const auto role = Dressed(Model(Gender::Male));
  // The 7 among the dresses is not an object and is passed over, while the entries after it still
  // count.
  role->UpdateWithRoleInfo(GRoleInfo(Json::Parse(R"({"skin_color":{"argb":"#ff0000"},"dresses":[7,{"part_id":9038},
      {"part_id":9014,"customized":{"color_areas":[{"area":0,"rgb":"#00ff00"},{"area":2,"rgb":"#ff0000"}]}}]})")));
  AwaitDressed(role);
  EXPECT_TRUE(role->GetPart(Cap));
  EXPECT_EQ(role->GetColor(Top, 2), RED);
  EXPECT_EQ(role->GetSkinColor(), RED);
  // In JSON an unknown part makes the constructor throw, where a described avatar would get a
  // fallback outfit.
  EXPECT_ANY_THROW(GRoleInfo(Json::Parse(R"({"dresses":[{"part_id":777777}]})")));
}

TEST_F(Dressing, TapsReachEveryListenerOnceThereIsABody) {
  StartOnStage();
  const auto role = Manager().CreateGRoleByModel(Model(Gender::Male));
  int taps = 0;
  // Both listeners are added before there is a body to tap, so they have to be kept until it
  // comes.
  for (int listener = 0; listener < 2; ++listener) role->addClickEvent([&](const PointerEvent&) { ++taps; });
  AwaitDressed(role);
  Tap(Standin::Point{375, 700});
  // This tap lands beside the avatar. The two counted are the one hit above, heard by both
  // listeners.
  Tap(Standin::Point{30, 700});
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace Kivo
