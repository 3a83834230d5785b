// The load queue and the characters' builds, where they can go wrong: a record without an avatar, one that comes
// during a build, a clear in the middle, a first visit whose first record is somebody else's, and a failed build
// whose character leaves the view.
#include "standin/servers/avatar_server.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using LoadQueue = PlazaTest;

/// A copy of a friend's record with the avatar of another user.
AvatarState Dressed(const BaseController& player, const naxel::kivo::useravatar::Avatar& avatar) {
  AvatarState record = *player.serverStateData;
  *record.mutable_avatar() = avatar;
  return record;
}

TEST_F(LoadQueue, ARecordWithoutAnAvatarEndsItsBuildAtOnce) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const Ref<BaseController> player = Player(20002);
  // The listener outlives the test, which the character's end calls too.
  const auto breaks = std::make_shared<int>(0);
  player->OnGRoleFinishBreak.Add([breaks](const AvatarState&) { ++*breaks; });
  AvatarState record = *player->serverStateData;
  record.clear_avatar();
  player->UpdateState(record, false, false);
  EXPECT_EQ(player->GetLoadType(), LoadType::None);
  EXPECT_EQ(*breaks, 1);
}

TEST_F(LoadQueue, AnOutfitThatComesDuringABuildIsDressedNext) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const Ref<BaseController> player = Player(20004);
  // A man's outfit, and then a woman's again: each a new avatar.
  const auto first = servers.avatars->AvatarOf(20003);
  const auto second = servers.avatars->AvatarOf(20010);
  player->UpdateState(Dressed(*player, first), false, false);
  ASSERT_EQ(player->GetLoadType(), LoadType::Loading);
  player->UpdateState(Dressed(*player, second), false, false);
  Step();
  UntilAllLoaded();
  EXPECT_EQ(player->serverStateData->avatar().SerializeAsString(), second.SerializeAsString());
  EXPECT_EQ(player->GetNode().GetComponent<RoleController>()->Role()->GetGender(), Gender::Female);
}

TEST_F(LoadQueue, AClearLeavesTheBuildsUnderWayCounted) {
  Start();
  OpenPlaza();
  StepUntil([] { return Plaza()->statePlazaLoad->LoadsInProgress() == 4; });
  Plaza()->statePlazaLoad->OnClear();
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), 4);
  StepUntil([] { return Plaza()->statePlazaLoad->LoadsInProgress() == 0; });
  for (int i = 0; i < 10; ++i) {
    Step();
    EXPECT_GE(Plaza()->statePlazaLoad->LoadsInProgress(), 0);
  }
}

TEST_F(LoadQueue, OnAFirstVisitOnlyTheOwnAvatarHoldsTheOthersBack) {
  Start();
  // The first page gives the friends' records before the user's own.
  OwnRecordLast();
  OpenScene(SCENE);
  StepUntil([] { return Plaza() && Plaza()->statePlazaLoad->LoadsStarted() > 0; }, "the first build");
  ASSERT_THAT(Player(20002), testing::NotNull());
  EXPECT_EQ(Player(20002)->GetLoadType(), LoadType::Loading);
  EXPECT_FALSE(Player(20002)->isMySelf);
  // Somebody else's first build holds nothing back: the others, the user's own among them, load beside it.
  StepUntil([] { return Plaza()->statePlazaLoad->LoadsFinished() >= 7; }, "the first page's avatars");
  EXPECT_TRUE(Plaza()->SelfRoleFinish());
}

TEST_F(LoadQueue, AFirstVisitWhoseOwnRecordHasNoAvatarLoadsTheOthers) {
  Start();
  servers.gateway.On<naxel::kivo::state::BatchGetFriendStateReq>(
      "Gateway.State_BatchGetFriendState", [this](const naxel::kivo::state::BatchGetFriendStateReq& request) {
        naxel::kivo::state::BatchGetFriendStateRsp reply;
        for (const std::string& text : request.uids()) {
          const uint64_t uid = std::stoull(text);
          if (uid == USER) {
            *reply.add_states() = servers.states->OwnRecordOf(USER);
            continue;
          }
          AvatarState& record = *reply.add_states() = *servers.states->FindFriend(uid);
          *record.mutable_avatar() = servers.avatars->AvatarOf(uid);
        }
        return reply;
      });
  OpenScene(SCENE);
  StepUntil([] { return Player(USER) && Player(USER)->serverStateData; }, "the user's own record");
  ASSERT_FALSE(Player(USER)->serverStateData->has_avatar());
  StepUntil([] { return Plaza()->statePlazaLoad->LoadsFinished() >= 7; }, "the first page's friends");
  EXPECT_FALSE(Plaza()->statePlazaLoad->IsHoldingForOwnAvatar());
  EXPECT_NE(Preferences::GetInt("FirstLoadAvatar"), 2) << "the first visit is not over: the own avatar has not loaded";
}

TEST_F(LoadQueue, RadarModeEndsTheFirstVisitsHoldForGood) {
  Start();
  OpenScene(SCENE);
  StepUntil([] { return Plaza() && Plaza()->statePlazaLoad->IsHoldingForOwnAvatar(); }, "the own avatar's build");
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.EnterRadar", {false}));
  StepUntil([this] { return !Calls("StatePost.plazaRadarLoadAnimOver").empty(); }, "the strangers");
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.ExitRadar"));
  // The friends come back, the user first, and nobody waits for the user's avatar.
  StepUntil([] { return Plaza()->SelfPlayer() && Plaza()->statePlazaLoad->LoadsStarted() > 0; }, "the friends");
  EXPECT_GT(Plaza()->statePlazaLoad->LoadsStarted(), 1);
  EXPECT_FALSE(Plaza()->SelfRoleFinish());
}

TEST_F(LoadQueue, AMotionThatWaitsForTheAvatarEndsWithTheCharacterOrItsAvatar) {
  Start();
  Preferences::SetInt("FirstLoadAvatar", 2);
  faults.Fail("*/avatar9*");
  Tolerate("*");
  OpenScene(SCENE);
  const auto failed = [] {
    return Player(20002) && Player(20002)->serverStateData && Player(20002)->GetLoadType() == LoadType::None;
  };
  StepUntil(failed, "the failure", 3600);
  const auto waitingMotion = [] {
    const Ref<RoleController> role = Player(20002)->GetNode().GetComponent<RoleController>();
    role->PlayAnimation(100046, false);
    return role->PlayRoutine();
  };
  // The retry a second later makes a new avatar: the motion no longer waits for the old one.
  const RoutineHandle replaced = waitingMotion();
  ASSERT_TRUE(replaced.IsRunning());
  Wait(1.5f);
  EXPECT_FALSE(replaced.IsRunning());

  StepUntil(failed, "the next failure", 3600);
  const RoutineHandle ended = waitingMotion();
  ASSERT_TRUE(ended.IsRunning());
  Plaza()->RemovePlayerImmediate(20002);
  Step(2);
  EXPECT_FALSE(ended.IsRunning());
  // Each ended by its own check, not by following a reference to an avatar that has gone.
  EXPECT_THAT(UntoleratedErrors(), testing::IsEmpty());
  EXPECT_THAT(Logged("NullReference"), testing::IsEmpty());
}

TEST_F(LoadQueue, TheServersRecordsOfTheCachedFriendsTakeNoPlacesOfTheirBuilds) {
  EarlierRun([this] {
    Start();
    OpenPlaza();
    UntilAllLoaded();
  });
  Start();
  OpenScene(SCENE);
  // The cached records, and then the first page's for the same friends, while their builds run.
  int mostBuilding = 0;
  bool reportedEarly = false;
  const auto loaded = [] {
    return std::ranges::count_if(Plaza()->PlayerDict(),
                                 [](const auto& entry) { return entry.second->GetLoadType() == LoadType::Loaded; });
  };
  StepUntil(
      [&] {
        if (!Plaza()) return false;
        const auto building = std::ranges::count_if(
            Plaza()->PlayerDict(), [](const auto& entry) { return entry.second->GetLoadType() == LoadType::Loading; });
        mostBuilding = std::max(mostBuilding, static_cast<int>(building));
        EXPECT_GE(Plaza()->statePlazaLoad->LoadsInProgress(), building);
        const bool all = Plaza()->PlayerDict().size() == 10 && loaded() == 10;
        if (!Calls("Report.reportEvent").empty() && !all) reportedEarly = true;
        return all && Plaza()->statePlazaLoad->LoadsInProgress() == 0;
      },
      "every avatar");
  EXPECT_EQ(mostBuilding, StatePlazaLoadPersp::UPDATE_LIMIT);
  EXPECT_FALSE(reportedEarly) << "the load times went before every avatar had loaded";
  Step(3);
  ASSERT_THAT(Calls("Report.reportEvent"), testing::SizeIs(1));
  EXPECT_EQ(Calls("Report.reportEvent")[0].arguments[0].AsString(), "ev_stateplaza");
}

// The host's post and the post page's deferred one are handed straight to the user's own character: the build under
// way takes each up, and its place stays taken until it ends.
TEST_F(LoadQueue, ARecordHandedStraightToARunningBuildKeepsItsPlace) {
  Start();
  Preferences::SetInt("FirstLoadAvatar", 2);
  faults.Hold("*/avatar9*");
  OpenScene(SCENE);
  const auto building = [] {
    return std::ranges::count_if(Plaza()->PlayerDict(),
                                 [](const auto& entry) { return entry.second->GetLoadType() == LoadType::Loading; });
  };
  StepUntil(
      [&] {
        return Plaza() && Player(USER) && Player(USER)->GetLoadType() == LoadType::Loading &&
               Plaza()->statePlazaLoad->LoadsInProgress() == StatePlazaLoadPersp::UPDATE_LIMIT;
      },
      "four builds, the user's own among them");
  const std::string post = R"({"stateText": "在路上", "motionId": "100046", "motionName": "欢呼"})";
  Invoke("StatePlazaNativeBridge.UpdateStateInfo", {post});
  Invoke("StatePlazaNativeBridge.UpdateStateInfoDeferred", {post});
  Step(5);
  EXPECT_EQ(building(), StatePlazaLoadPersp::UPDATE_LIMIT);
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), StatePlazaLoadPersp::UPDATE_LIMIT);
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsFinished(), 0) << "the own avatar counted before it loaded";
  faults.Restore("*/avatar9*");
  UntilAllLoaded();
  EXPECT_EQ(Player(USER)->serverStateData->state_info().content(), "在路上");
}

// A mascot (identity 1) or an AI character (2), whose model comes from a download of its own.
struct ModelCharacter {
  uint64_t uid;
  int identity, model;
  std::string download;
};

class ModelOnItsWay : public PlazaTest, public testing::WithParamInterface<ModelCharacter> {};

// The queue hands a record that comes for such a character while its model loads to that load, whose place stays taken
// until the model is there.
TEST_P(ModelOnItsWay, ASecondRecordKeepsItsLoadPlace) {
  const auto& [uid, identity, model, download] = GetParam();
  servers.states->Crowd(1);  // In the first view.
  servers.states->Change(
      uid, Velmor::Json(Velmor::Json::Object{{"nickname", "图维克"}, {"identity", identity}, {"model", model}}));
  faults.Hold(download);
  Start();
  OpenPlaza();
  StepUntil([&] { return Player(uid) && Player(uid)->GetLoadType() == LoadType::Loading; }, "the model's load");
  StepUntil([] { return Plaza()->statePlazaLoad->LoadsInProgress() == 1; }, "the others built");
  const int finished = Plaza()->statePlazaLoad->LoadsFinished();
  Invoke("StatePlazaNativeBridge.UpdatePlayerState", {static_cast<int64_t>(uid)});
  StepUntil([&] { return Logged("Add uid " + std::to_string(uid)).size() == 2; }, "the second record queued");
  Step(5);
  EXPECT_EQ(Plaza()->statePlazaLoad->QueueLength(), 0u);
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), 1) << "the model is still on its way";
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsFinished(), finished);
  faults.Restore(download);
  StepUntil([&] { return Player(uid)->GetLoadType() == LoadType::Loaded; }, "the model");
  StepUntil([] { return Plaza()->statePlazaLoad->LoadsInProgress() == 0; }, "its place free");
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsFinished(), finished + 1);
}

INSTANTIATE_TEST_SUITE_P(Characters, ModelOnItsWay,
                         testing::Values(ModelCharacter{30001, 1, 100003, "/ue-resource/Android/10100003/*"},
                                         ModelCharacter{30003, 2, 100002, "*/avatar100002"}),
                         [](const auto& info) { return info.param.identity == 1 ? "Mascot" : "AIRole"; });

class FailedBuild : public PlazaTest {
protected:
  /// A build of `uid`'s avatar fails once its parts have failed to download, again and again; the character leaves the
  /// view, which cancels its retry, and comes back once the parts can be had.
  void LeavesTheViewAndComesBack(uint64_t uid) {
    faults.Fail("*/avatar9*");
    Tolerate("*");
    OpenScene(SCENE);
    StepUntil(
        [uid] { return Player(uid) && Player(uid)->serverStateData && Player(uid)->GetLoadType() == LoadType::None; },
        "the failure", 3600);
    const Ref<BaseController> player = Player(uid);
    // The listener outlives the test, which the character's end calls too.
    const auto breaks = std::make_shared<int>(0);
    player->OnGRoleFinishBreak.Add([breaks](const AvatarState&) { ++*breaks; });
    const int loading = Plaza()->statePlazaLoad->LoadsInProgress();
    player->GetNode().SetActive(false);
    EXPECT_EQ(*breaks, 1);
    EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), loading - 1);
    faults.Restore("*/avatar9*");
    Wait(2);
    EXPECT_EQ(player->GetLoadType(), LoadType::None);
    player->GetNode().SetActive(true);
    StepUntil([&] { return player->GetLoadType() == LoadType::Loaded; }, "the build on its return");
  }
};

TEST_F(FailedBuild, AFriendsThatLeavesTheViewLetsTheQueueGoOnAndIsQueuedOnItsReturn) {
  Start();
  Preferences::SetInt("FirstLoadAvatar", 2);
  LeavesTheViewAndComesBack(20002);
}

TEST_F(FailedBuild, TheUsersOwnOnTheFirstVisitIsQueuedOnItsReturnAheadOfThoseItHoldsBack) {
  Start();
  LeavesTheViewAndComesBack(USER);
  // The first visit has held every friend back until now.
  for (const auto& [uid, player] : Plaza()->PlayerDict()) {
    if (uid != USER) EXPECT_NE(player->GetLoadType(), LoadType::Loaded) << uid;
  }
  EXPECT_TRUE(Plaza()->SelfRoleFinish());
  UntilAllLoaded();
  EXPECT_EQ(Preferences::GetInt("FirstLoadAvatar"), 2);
}

}  // namespace
}  // namespace Kivo
