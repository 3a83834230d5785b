// The plaza as the host opens it: who comes when, what the servers are asked, what the cache brings back, and how
// the friend list changes.
#include <set>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/json_value.h"
#include "engine/text/text_layout.h"
#include "kivo/msg_proto/s2c_msg.pb.h"
#include "runtime/bridge/account.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/net/state_plaza_native_bridge.h"
#include "standin/servers/avatar_server.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using naxel::kivo::state::AvatarState;
using naxel::kivo::state::BatchGetFriendStateReq;
using naxel::kivo::state::BatchGetFriendStateRsp;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsNull;
using testing::Not;
using testing::NotNull;
using testing::SizeIs;
using Velmor::Json;

using StatePlaza = PlazaTest;

// The condition given to StepUntil runs at each step, so it doubles as a sampler of the loads: the
// peak has to be 1 while the user's own avatar is awaited and 4 once the friends follow.
TEST_F(StatePlaza, TheOwnAvatarComesFirstAndAloneThenFourAtATime) {
  Start();
  OpenScene(SCENE);
  EXPECT_TRUE(Plaza()->IsLoadingActive());
  int mostAtOnce = 0;
  StepUntil([&] {
    if (Plaza()->SelfRoleFinish()) return true;
    mostAtOnce = std::max(mostAtOnce, Plaza()->statePlazaLoad->LoadsInProgress());
    // Counts loads begun, not just those running, so a friend's load that had come and gone
    // between two steps would show too.
    EXPECT_LE(Plaza()->statePlazaLoad->LoadsStarted(), 1);
    return false;
  });
  EXPECT_EQ(mostAtOnce, 1);
  EXPECT_FALSE(Plaza()->IsLoadingActive());
  EXPECT_EQ(Preferences::GetInt("FirstLoadAvatar"), 2);

  StepUntil([&] {
    mostAtOnce = std::max(mostAtOnce, Plaza()->statePlazaLoad->LoadsInProgress());
    return Plaza()->statePlazaLoad->LoadsFinished() >= 10;
  });
  EXPECT_EQ(mostAtOnce, 4);
  EXPECT_THAT(Plaza()->PlayerDict(), SizeIs(10));
  EXPECT_THAT(Plaza()->SelfPlayer(), NotNull());
  for (const auto& [uid, player] : Plaza()->PlayerDict()) EXPECT_EQ(player->GetNode().Tag(), "Player") << uid;
  // The user and nine friends make ten ids, asked for as a first page of 7 and a second of 3.
  EXPECT_THAT(PagesAsked(), ElementsAre(SizeIs(7), SizeIs(3)));

  // The unread posts, newest first, once every page has come; the user's own and read ones are not among them.
  EXPECT_THAT(ArgumentsOf("Contacts.setUnreadUids"), ElementsAre(R"(["[20002,20003,20007,20008]"])"));
  EXPECT_THAT(ArgumentsOf("StatePost.selfRoleFinish"), SizeIs(1));
  // The stored list, with the user's own id first, is what a later start reads to tell whether the
  // cached records belong to the account.
  EXPECT_EQ(Preferences::GetString("player_uid"), "[10001,20002,20003,20004,20005,20006,20007,20008,20009,20010]");
}

// With 120 friends there are 121 ids: a first page of 7, then one of 100 and one of 14. The failed
// first page is sent again before the others, and the friend asked for by the host comes last, on
// a page of its own.
TEST_F(StatePlaza, AFailedPageGoesAgainFirstAndAnEmptyOneCountsAsAnswered) {
  Start();
  servers.states->Crowd(120);
  faults.Fail("Gateway.State_BatchGetFriendState", 1);
  OpenScene(SCENE);
  Wait(1);
  // The first page failed: nothing more is asked until the next request for states.
  ASSERT_THAT(PagesAsked(), SizeIs(1));

  // Pages that the server answers with no records count as answered.
  servers.gateway.On<BatchGetFriendStateReq>("Gateway.State_BatchGetFriendState",
                                             [](const BatchGetFriendStateReq&) { return BatchGetFriendStateRsp(); });
  Invoke("StatePlazaNativeBridge.UpdatePlayerState", {int64_t{40001}});
  Wait(1);
  const auto pages = PagesAsked();
  ASSERT_THAT(pages, SizeIs(5));
  EXPECT_EQ(pages[1], pages[0]);
  EXPECT_THAT(pages[2], SizeIs(100));
  EXPECT_THAT(pages[3], SizeIs(14));
  EXPECT_THAT(pages[4], ElementsAre("40001"));
  EXPECT_THAT(ArgumentsOf("Contacts.setUnreadUids"), SizeIs(1));
}

// The expected order is the first page twice, the remaining 3 of the 10 ids, and then 20002 alone.
// The host's request comes while the page is pending and must not be lost when it fails: it is
// what sends the page again without another call.
TEST_F(StatePlaza, ARequestThatCameWhileAFailedPageWasOnItsWaySendsItAgain) {
  constexpr char PAGES[] = "Gateway.State_BatchGetFriendState";
  Start();
  faults.Hold(PAGES);
  OpenScene(SCENE);
  StepUntil([this] { return PagesAsked().size() == 1; }, "the first page");
  // The host asks for a friend's state while the first page is on its way, and then that page fails.
  Invoke("StatePlazaNativeBridge.UpdatePlayerState", {int64_t{20002}});
  faults.Fail(PAGES, 1);
  Step(3);
  ASSERT_THAT(PagesAsked(), SizeIs(2));
  EXPECT_EQ(PagesAsked()[1], PagesAsked()[0]);

  faults.Restore(PAGES);
  Wait(1);
  const auto pages = PagesAsked();
  ASSERT_THAT(pages, SizeIs(4));
  EXPECT_THAT(pages[2], SizeIs(3));
  EXPECT_THAT(pages[3], ElementsAre("20002"));
  EXPECT_THAT(ArgumentsOf("Contacts.setUnreadUids"), SizeIs(1));
}

// An answer has to be matched to the request that is current. Here the held answer for 20002
// arrives after the radar has made the friends' pages start over; taken for the new first page, it
// would move on to the second too early.
TEST_F(StatePlaza, AnAnswerToAPageFromBeforeTheRadarIsNotTakenForALaterPages) {
  constexpr char PAGES[] = "Gateway.State_BatchGetFriendState";
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const size_t told = ArgumentsOf("Contacts.setUnreadUids").size();
  faults.Hold(PAGES);
  Invoke("StatePlazaNativeBridge.UpdatePlayerState", {int64_t{20002}});
  Step(2);
  // In and out of the radar while that page is on its way: the friends' pages are asked for anew.
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.EnterRadar", {false}));
  Step(2);
  ASSERT_TRUE(Invoke("StatePlazaNativeBridge.ExitRadar"));
  const size_t asked = PagesAsked().size();
  StepUntil([&] { return PagesAsked().size() > asked; }, "the friends' first page");
  faults.Restore(PAGES);
  UntilAllLoaded();
  Wait(1);
  // One page at a time, each taken once, and the host hears the unread friends once, when the last has come.
  EXPECT_THAT(PagesAsked(), SizeIs(asked + 2));
  EXPECT_THAT(ArgumentsOf("Contacts.setUnreadUids"), SizeIs(told + 1));
  EXPECT_THAT(Logged("BatchGetFriendStateRsp of a page given up"), SizeIs(1));
}

// The first visit sets the static ids that the second one has to keep. An empty reply taken at its
// word would wipe the list and the user's own id with it, so it is logged as an error and no page
// is asked for.
TEST_F(StatePlaza, AnEmptySortedListCountsAsAFailureAndKeepsTheUsersId) {
  Start();
  OpenPlaza();
  CloseScene(SCENE);
  servers.gateway.On<naxel::kivo::state::QuerySortedAllFriendsReq>(
      "Gateway.State_QuerySortedAllFriends", [](const naxel::kivo::state::QuerySortedAllFriendsReq&) {
        return naxel::kivo::state::QuerySortedAllFriendsRsp();
      });
  const size_t pages = PagesAsked().size();
  OpenScene(SCENE);
  Wait(1);
  EXPECT_EQ(StatePlazaPersp::SelfPlayerID, USER);
  EXPECT_EQ(PlayerModel::UidList.front(), USER);
  EXPECT_THAT(PagesAsked(), SizeIs(pages));
  EXPECT_THAT(Logged("QuerySortedAllFriendsRsp error"), SizeIs(1));
}

// EarlierRun plays an earlier start of the app, whose files and preferences this one finds. Seven
// characters are expected, not ten, because the cache holds the first page.
TEST_F(StatePlaza, TheCacheOfTheSameAccountShowsTheLastVisitBeforeTheServersAnswer) {
  EarlierRun([this] {
    Start();
    OpenPlaza();
    UntilAllLoaded();
  });
  faults.Hold("Gateway.State_*");
  Start();
  OpenPlaza();
  EXPECT_THAT(Plaza()->PlayerDict(), SizeIs(7));
  EXPECT_EQ(Player(USER)->GetUserName(), "我");
  EXPECT_EQ(Player(20002)->GetUserName(), "林小满");
  // Before any server has said who the user is, the cached own character knows itself by its kind.
  EXPECT_TRUE(Player(USER)->isMySelf);
  EXPECT_EQ(Plaza()->SelfPlayer(), Player(USER));
}

// With the states' servers silent SelfPlayerID stays 0, so code that compared ids with it would
// take the user for a friend. The user, who has no post, could then be sent on a stroll, and
// PositionMySelf would not find its target.
TEST_F(StatePlaza, OfflineOnACachedStartTheUsersOwnCharacterStaysOnItsSlotAndTheCameraFindsIt) {
  EarlierRun([this] {
    Start();
    OpenPlaza();
    UntilAllLoaded();
  });
  faults.Hold("Gateway.State_*");
  Start();
  OpenPlaza();
  UntilAllLoaded();
  ASSERT_EQ(StatePlazaPersp::SelfPlayerID, 0u);
  // The user has never posted, as two of the cached friends have not: of the three, only the friends stroll.
  ASSERT_TRUE(Player(USER)->isFirstState);
  // Repeated, since a single choice of two among three could leave the user out by luck.
  for (int round = 0; round < 10; ++round) {
    Plaza()->RefreshPlayer();
    EXPECT_EQ(Plaza()->WalkerCount(), 2u);
    EXPECT_FALSE(Plaza()->IsWalking(USER)) << round;
  }
  Drag(Standin::Point{375, 900}, Standin::Point{100, 300});
  Wait(2);
  const auto target = [] { return Plaza()->gestureRecognizerPersp->CameraManager->FarTargetTransform->Position(); };
  ASSERT_GT(glm::length(target()), 1.0f);
  Invoke("StatePlazaNativeBridge.PositionMySelf");
  Wait(1.5f);
  EXPECT_LT(glm::length(target()), 0.01f);
}

// The cache file and the stored list are written at different moments. The second run stops
// between the two, with this user's list beside the other account's records, and the third has to
// notice that they do not match.
TEST_F(StatePlaza, AnotherAccountsCacheIsNotShownUnderThisAccountsList) {
  // Account 20002 leaves its first page in the file.
  EarlierRun([this] {
    servers.loggedInUser = 20002;
    Start();
    OpenPlaza();
    UntilAllLoaded();
  });
  // This user's list is stored, and the first page fails: the file is still the other account's.
  EarlierRun([this] {
    faults.Fail("Gateway.State_BatchGetFriendState");
    Start();
    OpenScene(SCENE);
    StepUntil([] { return Preferences::GetString("player_uid").starts_with("[10001,"); }, "this user's list");
    Step(3);
  });
  const std::optional<std::string> theirs = ReadFile(dataFolder.Path() / "state");
  ASSERT_TRUE(theirs);
  faults.Hold("Gateway.State_*");
  Start();
  OpenScene(SCENE);
  Step(3);
  EXPECT_THAT(Plaza()->PlayerDict(), IsEmpty());
  EXPECT_EQ(ReadFile(StatePlazaNetPersp::CachePath()), theirs);
}

TEST_F(StatePlaza, ACorruptCacheIsDeletedAndAnotherAccountsIsLeftAlone) {
  BatchGetFriendStateRsp cache;
  AvatarState& own = *cache.add_states();
  own.set_uid(30001);
  own.mutable_profile()->set_uid(30001);
  Seed("state", cache.SerializeAsString());
  Start();
  // The stored list fits the cached record, so the file is refused on account of the logged-in
  // user and not for a mismatch between the two.
  Preferences::SetString("player_uid", "[30001,30002]");
  faults.Hold("Gateway.State_*");
  OpenScene(SCENE);
  Step(3);
  // Not this user's: nobody is shown, and the file stays for that account's next visit.
  EXPECT_THAT(Plaza()->PlayerDict(), IsEmpty());
  EXPECT_TRUE(std::filesystem::exists(StatePlazaNetPersp::CachePath()));
  CloseScene(SCENE);

  // Bytes that do not parse, and a stored list without even the user's own id, are failed loads.
  for (const char* stored : {"[10001]", "[]"}) {
    WriteFile(StatePlazaNetPersp::CachePath(),
              stored == std::string("[]") ? cache.SerializeAsString() : "\x0a\xff\xff");
    Preferences::SetString("player_uid", stored);
    OpenScene(SCENE);
    Step(3);
    EXPECT_THAT(Plaza()->PlayerDict(), IsEmpty()) << stored;
    EXPECT_FALSE(std::filesystem::exists(StatePlazaNetPersp::CachePath())) << stored;
    CloseScene(SCENE);
  }
}

// The post has to find the user's character by the kind of the cached one, as no server has given
// the user's id yet.
TEST_F(StatePlaza, APostFromTheHostReachesTheCachedOwnCharacterBeforeTheServersAnswer) {
  EarlierRun([this] {
    Start();
    OpenPlaza();
    UntilAllLoaded();
  });
  faults.Hold("Gateway.State_*");
  Start();
  OpenPlaza();
  ASSERT_EQ(StatePlazaPersp::SelfPlayerID, 0u);
  Invoke("StatePlazaNativeBridge.UpdateStateInfo",
         {std::string(R"({"stateText": "在路上", "motionId": "100046", "motionName": "欢呼"})")});
  Step(3);
  EXPECT_EQ(Player(USER)->serverStateData->state_info().content(), "在路上");
}

TEST_F(StatePlaza, APostThatComesBeforeTheOwnRecordIsBuiltIsWhatTheBuildShows) {
  Start();
  // The first load of the user's own avatar leaves a 2 behind. Stored in advance, it keeps that
  // avatar from being loaded alone and first, so its record can end up waiting behind the
  // friends'.
  Preferences::SetInt("FirstLoadAvatar", 2);
  // The friends' records come first and take the four places: the user's own waits in the queue.
  OwnRecordLast();
  OpenScene(SCENE);
  StepUntil([] { return Player(USER) != nullptr; }, "the user's own character");
  // The character exists but its record has not been handed over, which is the gap under test; any
  // later, and the post would simply change a record that is already in use.
  ASSERT_FALSE(Player(USER)->serverStateData) << "the queue has handed the record over already";
  Invoke("StatePlazaNativeBridge.UpdateStateInfo",
         {std::string(R"({"stateText": "在路上", "motionId": "100046", "motionName": "欢呼"})")});
  UntilAllLoaded();
  // The queued record is older than the post, and handing it over must not bring the old state
  // back: text, motion, bubble and hint are all checked.
  const Ref<BaseController> own = Player(USER);
  EXPECT_EQ(own->serverStateData->state_info().content(), "在路上");
  EXPECT_EQ(own->serverStateData->state_info().state_motion_id(), 100046u);
  EXPECT_EQ(own->Bubble().textState->Text(), "在路上");
  EXPECT_FALSE(Plaza()->SelfPlayer()->IsHintShown());
}

// Motion 0 gives nothing to load, so a flag raised for a load and lowered at its end would stay
// raised, and SelfRoleIsLoadFinishedAnim would go on telling the host to wait.
TEST_F(StatePlaza, MotionZeroForTheUserLeavesNoSignalThatTheMotionIsLoading) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  Wait(1);
  ASSERT_EQ(Call("StatePlazaNativeBridge.SelfRoleIsLoadFinishedAnim"), "True");
  Invoke("StatePlazaNativeBridge.UpdateStateInfo",
         {std::string(R"({"stateText": "发呆", "motionId": "0", "motionName": ""})")});
  UntilAllLoaded();
  Wait(1);
  EXPECT_EQ(Call("StatePlazaNativeBridge.SelfRoleIsLoadFinishedAnim"), "True");
  // Nor does the spinner come over the user's own close-up.
  Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{USER}});
  Step(2);
  EXPECT_FALSE(Plaza()->IsLoadingActive());
}

// The first friend's record loses its profile but keeps a uid on the record itself. Its name then
// falls back to test, and it must not be taken for the user's, or there would be two own
// characters.
TEST_F(StatePlaza, ARecordIsTheUsersOwnOnlyByItsProfile) {
  Start();
  Friends()[0].clear_profile();
  Friends()[0].set_uid(20002);
  OpenPlaza();
  UntilAllLoaded();
  EXPECT_THAT(Player(20002)->GetNode().GetComponent<MyPlayerController>(), IsNull());
  EXPECT_EQ(Player(20002)->GetUserName(), "test");
  EXPECT_EQ(Plaza()->SelfPlayer(), Player(USER));
  EXPECT_TRUE(Player(USER)->isMySelf);
}

// An index of -1 marks a uid that is not in the list; its record is kept all the same. Once
// listed, the newcomer follows the user at 0 and the nine friends at 1 to 9, and so gets slot 10.
TEST_F(StatePlaza, AUserWithoutASlotKeepsARecordAndGetsNoCharacter) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  // A friend that the sorted list does not name yet.
  servers.states->Change(20011, Json::Parse(R"({"nickname": "阿远"})"));
  Invoke("StatePlazaNativeBridge.UpdatePlayerState", {int64_t{20011}});
  Wait(0.5f);
  ASSERT_THAT(PlayerModel::Find(20011), NotNull());
  EXPECT_EQ(PlayerModel::Find(20011)->posIndex, -1);
  EXPECT_THAT(Player(20011), IsNull());

  // Once listed, the next refresh of the list places it.
  Invoke("StatePlazaNativeBridge.AddFriend", {int64_t{20011}});
  Wait(0.5f);
  UntilAllLoaded();
  ASSERT_THAT(Player(20011), NotNull());
  EXPECT_EQ(Player(20011)->positionIndex, 10);
  EXPECT_EQ(Player(20011)->originalPosition, Plaza()->PlayerPositionList()[10]);
}

// The user is at index 0 and the 260 friends at 1 to 260, while the slots run from 0 to 255. The
// third friend's move to 260 leaves it without a slot, and 40004 goes up from 4 to 3.
TEST_F(StatePlaza, AFriendMovedPastTheLastSlotLosesItsCharacterAndKeepsItsRecord) {
  Start();
  servers.states->Crowd(260);
  OpenPlaza();
  Wait(2);
  ASSERT_THAT(Player(40003), NotNull());
  ASSERT_EQ(Plaza()->PlayerPositionList().size(), 256u);
  // The third friend goes to the end of the list, past the last slot; the others move up one.
  std::rotate(Friends().begin() + 2, Friends().begin() + 3, Friends().end());
  Invoke("StatePlazaNativeBridge.RefreshPlayerPosition");
  Wait(0.5f);
  EXPECT_THAT(Player(40003), IsNull());
  ASSERT_THAT(PlayerModel::Find(40003), NotNull());
  EXPECT_EQ(PlayerModel::Find(40003)->posIndex, 260);
  EXPECT_EQ(Player(40004)->originalPosition, Plaza()->PlayerPositionList()[3]);
}

// The two calls differ in timing: after DeleteFriend the character is merely marked and goes when
// a refreshed list lacks it, while BlockFriend removes it at once, with no step between the call
// and the check.
TEST_F(StatePlaza, ARemovedFriendStaysUntilTheListDropsItAndABlockedOneGoesAtOnce) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const Ref<BaseController> removed = Player(20006);
  Invoke("StatePlazaNativeBridge.DeleteFriend", {int64_t{20006}});
  Step();
  EXPECT_TRUE(removed->isDeferredRemove);
  servers.states->Change(20006, Json::Parse(R"({"remove": true})"));
  Invoke("StatePlazaNativeBridge.RefreshPlayerPosition");
  Wait(0.5f);
  EXPECT_FALSE(removed);
  EXPECT_THAT(PlayerModel::Find(20006), IsNull());

  // A stroller that is blocked leaves the walkers too, and the next ones keep their places.
  Wait(5);
  ASSERT_GT(Plaza()->WalkerCount(), 0u);
  // Picks one that is strolling; 20009 is taken without a look, so the next assertion is what
  // confirms it.
  const uint64_t walker = Plaza()->IsWalking(20004) ? 20004 : Plaza()->IsWalking(20005) ? 20005 : 20009;
  ASSERT_TRUE(Plaza()->IsWalking(walker));
  servers.states->Change(walker, Json::Parse(R"({"remove": true})"));
  const size_t pressedBack = Calls("StatePost.pressBack").size();
  Invoke("StatePlazaNativeBridge.BlockFriend", {static_cast<int64_t>(walker)});
  EXPECT_THAT(Player(walker), IsNull());
  EXPECT_FALSE(Plaza()->IsWalking(walker));
  EXPECT_THAT(Calls("StatePost.pressBack"), SizeIs(pressedBack + 1));
  Wait(0.5f);
  for (const auto& [uid, player] : Plaza()->PlayerDict()) {
    const int index = PlayerModel::IndexOf(uid);
    EXPECT_EQ(player->positionIndex, index) << uid;
  }
}

// Entries 0 and 8 of the friends are indices 1 and 9 in the list that starts with the user. The
// old slot is copied first, since the refresh overwrites originalPosition.
TEST_F(StatePlaza, ANewOrderOfTheListMovesTheCharactersWhoseSlotChanged) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  std::swap(Friends()[0], Friends()[8]);
  const Vec3 formerSlot = Player(20002)->originalPosition;
  Invoke("StatePlazaNativeBridge.RefreshPlayerPosition");
  Wait(0.5f);
  EXPECT_EQ(Player(20002)->positionIndex, 9);
  EXPECT_EQ(Player(20002)->originalPosition, Plaza()->PlayerPositionList()[9]);
  EXPECT_EQ(Player(20010)->originalPosition, formerSlot);
  EXPECT_EQ(PlayerModel::Find(20002)->posIndex, 9);
}

// The two with equal times are expected in list order, the greater uid first, which tells a stable
// order from one that falls back on the uid. The user's own post is there to show that even a
// fresh one gets no mark.
TEST_F(StatePlaza, OnlyFriendsBubblesCarryTheUnreadMarkAndEqualTimesKeepTheirOrder) {
  Start();
  // Two unread posts of the same moment, the friend with the greater uid listed first.
  Friends()[6].mutable_state_info()->set_published_at(Friends()[5].state_info().published_at());
  std::swap(Friends()[5], Friends()[6]);
  OpenPlaza();
  Invoke("StatePlazaNativeBridge.UpdateStateInfo",
         {std::string(R"({"stateText": "早安", "motionId": "100046", "motionName": "欢呼"})")});
  UntilAllLoaded();
  EXPECT_THAT(ArgumentsOf("Contacts.setUnreadUids").back(), HasSubstr("20008,20007"));
  const UserState& own = Player(USER)->Bubble();
  EXPECT_FALSE(own.goUnreadSmall->IsSwitchedOn());
  EXPECT_FALSE(own.rtUnreadBig->GetNode().IsSwitchedOn());
  EXPECT_TRUE(Player(20002)->Bubble().goUnreadSmall->IsSwitchedOn());
  // The friends' style: a white bubble with black text, and none of the mascot's marks.
  for (const uint64_t uid : {USER, uint64_t{20002}}) {
    const UserState& bubble = Player(uid)->Bubble();
    EXPECT_EQ(bubble.imgBubble->GetColor(), Color::White()) << uid;
    EXPECT_EQ(bubble.textState->GetColor(), Color::Black()) << uid;
    EXPECT_EQ(bubble.textStateSmall->GetColor(), Color::Black()) << uid;
    EXPECT_TRUE(bubble.rtBubbleSmall->GetNode().IsSwitchedOn()) << uid;
    EXPECT_FALSE(bubble.rtSighSmall->GetNode().IsSwitchedOn()) << uid;
  }
}

TEST_F(StatePlaza, PushedPostsNamesAndOutfitsReachTheirFriend) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  // Change alters the server's record and returns the bodies of the pushes that announce it; sent
  // on here, they reach the client as a friend's change would.
  const auto push = [this](uint64_t uid, const char* change) {
    for (std::string& body : servers.states->Change(uid, Json::Parse(change))) Push(3842, 4, std::move(body));
  };

  // A post with pictures from a friend whose last one was read: first in the unread list now.
  push(20006, R"({"text": "山顶的风景", "pictures": ["hills", "flowers"]})");
  UntilAllLoaded();
  Wait(0.5f);
  EXPECT_THAT(ArgumentsOf("Contacts.setUnreadUids").back(), HasSubstr("[20006,"));
  const UserState& bubble = Player(20006)->Bubble();
  EXPECT_EQ(bubble.GetStateType(), UserState::StateType::Image);
  EXPECT_THAT(bubble.imgState->GetImagePath(), ElementsAre(EndsWith("hills.png"), EndsWith("flowers.png")));

  // A newer post that comes with a refresh, not a push, is decoded anew.
  servers.states->Change(20006, Json::Parse(R"({"pictures": ["cake"]})"));
  Invoke("StatePlazaNativeBridge.UpdatePlayerState", {int64_t{20006}});
  UntilAllLoaded();
  Wait(0.5f);
  EXPECT_THAT(bubble.imgState->GetImagePath(), ElementsAre(EndsWith("cake.png")));

  push(20002, R"({"note": "小满"})");
  UntilAllLoaded();
  EXPECT_EQ(Player(20002)->GetUserName(), "小满");
  EXPECT_EQ(Player(20002)->Label().textName->Text(), "小满");

  const std::vector<int> before = Player(20004)->GetNode().GetComponent<RoleController>()->Role()->GetAvatarIdList();
  push(20004, R"({"outfitOf": 20003})");
  UntilAllLoaded();
  const std::vector<int> after = Player(20004)->GetNode().GetComponent<RoleController>()->Role()->GetAvatarIdList();
  EXPECT_NE(after, before);
  // A new gender asks for the friend's record anew.
  EXPECT_THAT(PagesAsked().back(), ElementsAre("20004"));
}

// Radar mode is set directly on the model's static fields, so the close is tested without a
// reveal. The fields, the bridge's Instance and the plaza itself have to be cleared, or the next
// visit would begin with this one's state.
TEST_F(StatePlaza, ClosingEndsRadarModeAndTheHostModule) {
  Start();
  OpenPlaza();
  PlayerModel::IsRadar = true;
  PlayerModel::TypeList = {naxel::kivo::recommend::RadarUser::RADAR};
  CloseScene(SCENE);
  EXPECT_FALSE(PlayerModel::IsRadar);
  EXPECT_THAT(PlayerModel::TypeList, IsEmpty());
  EXPECT_FALSE(StatePlazaNativeBridge::Instance);
  EXPECT_FALSE(Plaza());
  EXPECT_FALSE(Invoke("StatePlazaNativeBridge.UpdateStateInfoDeferred", {std::string("{}")}));

  // The next visit asks for the friends again.
  const size_t asked = Commands("Gateway.State_QuerySortedAllFriends").size();
  OpenPlaza();
  EXPECT_THAT(Commands("Gateway.State_QuerySortedAllFriends"), SizeIs(asked + 1));
}

// Plaza() answers with the newer of two open plazas. Closing that one has to put the first back in
// its place and not just clear it, so both a host call and a push are tried afterwards.
TEST_F(StatePlaza, ASecondPlazaThatClosesLeavesTheFirstAnsweringTheHostAndTakingItsFriends) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const Ref<StatePlazaPersp> first = Plaza();
  OpenScene("StatePlaza#2");
  StepUntil([first] { return Plaza() && Plaza() != first && Plaza()->SelfRoleFinish(); }, "the second plaza");
  CloseScene("StatePlaza#2");
  Wait(1);

  EXPECT_EQ(Plaza(), first);
  EXPECT_EQ(Call("StatePlazaNativeBridge.SelfRoleIsLoadFinishedAnim"), "True");
  for (std::string& body : servers.states->Change(20002, Json::Parse(R"({"note": "小满"})"))) {
    Push(3842, 4, std::move(body));
  }
  UntilAllLoaded();
  ASSERT_TRUE(Player(20002));
  EXPECT_EQ(Player(20002)->GetUserName(), "小满");
  EXPECT_THAT(UntoleratedErrors(), IsEmpty());
}

TEST_F(StatePlaza, TheUsersNewStateReachesEveryCopyOfTheRecord) {
  Start();
  // Comes before the plaza is open and with an id that is no number. Its result is not checked;
  // the steps that follow have to work as if it had not been made.
  Invoke("StatePlazaNativeBridge.SetMotionId", {std::string("x"), std::string("")});
  OpenPlaza();
  UntilAllLoaded();
  // The user has never posted: the record has no state to write into, and gets one.
  ASSERT_TRUE(Plaza()->SelfPlayer()->IsHintShown());
  const std::string update = R"({"stateText": "第一条状态", "motionId": "100046", "motionName": "欢呼"})";
  EXPECT_TRUE(Invoke("StatePlazaNativeBridge.UpdateStateInfo", {update}));
  Invoke("StatePlazaNativeBridge.UpdateStateId", {std::string("s-own")});
  UntilAllLoaded();
  const Ref<BaseController> own = Player(USER);
  // The same record is held in three places, the character's two and the model's, and an update
  // that missed one would let the old state return at a later rebuild.
  for (const AvatarState* record :
       {own->stateData.get(), own->serverStateData.get(), PlayerModel::Find(USER)->playerState.get()}) {
    EXPECT_EQ(record->state_info().content(), "第一条状态");
    EXPECT_EQ(record->state_info().state_id(), "s-own");
  }
  EXPECT_FALSE(Plaza()->SelfPlayer()->IsHintShown());
  EXPECT_EQ(own->Bubble().textState->Text(), "第一条状态");

  // A motion id that is no number changes nothing.
  EXPECT_TRUE(
      Invoke("StatePlazaNativeBridge.UpdateStateInfo", {std::string(R"({"stateText": "x", "motionId": "-1"})")}));
  // The text of such an update is dropped along with its motion: x was sent, and the earlier
  // content stays.
  EXPECT_EQ(own->serverStateData->state_info().content(), "第一条状态");
}

// The first character takes three bytes in UTF-8, hence 1000003 bytes in the log. The limit counts
// characters and not bytes: the bubble shows that one and 199 of the x, which is 202 bytes.
TEST_F(StatePlaza, AHugeStateTextIsCutToWhatItsBubbleShowsAndTheRecordKeepsItWhole) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const std::string text = "早" + std::string(1'000'000, 'x');
  Invoke("StatePlazaNativeBridge.UpdateStateInfo", {R"({"stateText": ")" + text + R"(", "motionId": "100046"})"});
  UntilAllLoaded();
  const UserState& bubble = Player(USER)->Bubble();
  EXPECT_EQ(bubble.textState->Text(), "早" + std::string(UserState::MAX_SHOWN_CHARACTERS - 1, 'x'));
  EXPECT_EQ(bubble.textStateSmall->Text(), bubble.textState->Text());
  EXPECT_EQ(Player(USER)->serverStateData->state_info().content(), text);
  EXPECT_THAT(Logged("A state's text of 1000003 bytes is cut to its first 200 characters"), Not(IsEmpty()));
}

TEST_F(StatePlaza, TheUsersOwnPostWithPicturesShowsThemThroughLaterRebuilds) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const UserState& bubble = Player(USER)->Bubble();
  Invoke("StatePlazaNativeBridge.UpdateStateInfo",
         {std::string(R"({"stateText": "早安", "motionId": "100046", "motionName": "欢呼"})")});
  UntilAllLoaded();
  ASSERT_EQ(bubble.GetStateType(), UserState::StateType::Text);

  // The text post has its id; the next post, with a picture, comes before its own.
  Invoke("StatePlazaNativeBridge.UpdateStateId", {std::string("s-own-1")});
  const std::string sea = servers.cdn.Url("/plaza/thumbs/sea.png");
  const std::string post = R"({"stateText": "有图", "motionId": "100046", "imageUrls": [")" + sea +
                           R"("], "imageThumbUrls": [")" + sea + R"("]})";
  // The host has given no id for this post yet, so the last one known is s-own-1. A bubble that
  // took an unchanged id for an unchanged post would go on showing the text.
  Invoke("StatePlazaNativeBridge.UpdateStateInfo", {post});
  UntilAllLoaded();
  Wait(0.5f);
  EXPECT_EQ(bubble.GetStateType(), UserState::StateType::Image);
  EXPECT_THAT(bubble.imgState->GetImagePath(), ElementsAre(EndsWith("sea.png")));
  EXPECT_THAT(Downloads("/plaza/thumbs/sea.png"), Not(IsEmpty()));

  // Its id, and a new motion that rebuilds the character, keep the picture.
  Invoke("StatePlazaNativeBridge.UpdateStateId", {std::string("s-own-2")});
  Invoke("StatePlazaNativeBridge.SetMotionId", {std::string("100040"), std::string("")});
  UntilAllLoaded();
  Wait(0.5f);
  EXPECT_EQ(bubble.GetStateType(), UserState::StateType::Image);
}

// SetMotionId reaches an avatar that already stands, and the change has to be written to the
// records too: what is rebuilt later is built from them and would go back to 100046.
TEST_F(StatePlaza, TheUsersMotionAfterTheAvatarStandsReachesEveryCopyAndOutlastsAPush) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  Invoke("StatePlazaNativeBridge.UpdateStateInfo",
         {std::string(R"({"stateText": "早安", "motionId": "100046", "motionName": "欢呼"})")});
  UntilAllLoaded();
  Invoke("StatePlazaNativeBridge.SetMotionId", {std::string("100040"), std::string("好")});
  UntilAllLoaded();
  const Ref<BaseController> own = Player(USER);
  for (const AvatarState* record :
       {own->stateData.get(), own->serverStateData.get(), PlayerModel::Find(USER)->playerState.get()}) {
    EXPECT_EQ(record->state_info().state_motion_id(), 100040u);
    EXPECT_EQ(record->state_info().single_character().text(), "好");
  }

  // A push for the user re-queues the model's record, which still plays the new motion.
  Plaza()->UpdateSelf();
  UntilAllLoaded();
  Step(3);
  EXPECT_EQ(own->serverStateData->state_info().state_motion_id(), 100040u);
  EXPECT_EQ(Plaza()->SelfPlayer()->Role()->animator->CurrentAnimationId(), 100040);
}

// The motion is set right after OpenScene, before any step, when there is no avatar to play it; it
// has to be remembered and used once one stands.
TEST_F(StatePlaza, AMotionChosenBeforeTheUsersAvatarIsPlayedOnceItStandsAndTheQualityIsThePlazas) {
  Start();
  OpenScene(SCENE);
  // The module exists once the scene does, before the user's own character.
  EXPECT_TRUE(Invoke("StatePlazaNativeBridge.SetMotionId", {std::string("100046"), std::string("")}));
  StepUntil([] { return Plaza()->SelfRoleFinish(); }, "the user's own avatar");
  Step(3);
  const auto& animator = *Plaza()->SelfPlayer()->Role()->animator;
  EXPECT_EQ(animator.CurrentAnimationId(), 100046);
  EXPECT_EQ(Quality::Current().streamingBudgetMb, 1);
  EXPECT_EQ(Quality::Current().maximumShaderDetail, 100);
}

TEST_F(StatePlaza, TheStatesAreAskedForEvery300SecondsAndTimeAwayCounts) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  // The first enable, with nothing focused, sends the host back.
  EXPECT_THAT(Calls("StatePost.pressBack"), SizeIs(1));
  const size_t pages = PagesAsked().size();
  // The first refresh comes 300 s after the app started.
  Wait(285);
  EXPECT_THAT(PagesAsked(), SizeIs(pages));
  Wait(20);
  ASSERT_THAT(PagesAsked(), SizeIs(pages + 2));
  EXPECT_EQ(PagesAsked()[pages].front(), std::to_string(USER));

  // Away for 120 s after a refresh: the next one comes 180 s after the return.
  Wait(5);
  Pause(true);
  Wait(120);
  Pause(false);
  // 300 less the 120 away leaves 180; the checks at 170 and 185 seconds bracket it.
  Wait(170);
  EXPECT_THAT(PagesAsked(), SizeIs(pages + 2));
  Wait(15);
  EXPECT_THAT(PagesAsked(), SizeIs(pages + 4));
}

TEST_F(StatePlaza, MotionSizesTakeTheFirstEntryOfAnIdAndOutlastAFailedDownload) {
  constexpr char CONFIG[] = "/config/kivo_animation_size.json";
  struct Case {
    int id;
    // The fields follow the table's order of y, x, z, so 1.5, 0.6, 0.7 means y 1.5, x 0.6 and z
    // 0.7.
    float y, x, z;
  };
  const Case cases[] = {
      {100046, 1.5f, 0.6f, 0.7f},  // the first of two entries
      {100040, 1.1f, 0.5f, 0.4f},
      {999, 1.26f, 0.55f, 0.95f},  // none: the default
  };
  const auto check = [&](const char* when) {
    for (const Case& c : cases) {
      const PlayerAnimationSize size = PlayerModel::GetAnimationSize(c.id);
      EXPECT_FLOAT_EQ(size.y, c.y) << c.id << " " << when;
      EXPECT_FLOAT_EQ(size.x, c.x) << c.id << " " << when;
      EXPECT_FLOAT_EQ(size.z, c.z) << c.id << " " << when;
    }
  };
  Start();
  servers.cdn.Publish(CONFIG, R"([{"animid": 100046, "y": 1.5, "x": 0.6, "z": 0.7},
                                  {"animid": 100046, "y": 9, "x": 9, "z": 9},
                                  {"animid": 100040, "y": 1.1, "x": 0.5, "z": 0.4}])");
  OpenPlaza();
  check("downloaded");
  CloseScene(SCENE);

  // A new table whose download fails leaves the old one.
  servers.cdn.Publish(CONFIG, R"([{"animid": 100046, "y": 2, "x": 2, "z": 2}])");
  faults.Fail(CONFIG);
  OpenPlaza();
  Wait(1);
  check("after a failed download");
}

TEST_F(StatePlaza, AFriendOfADayOrLessWearsTheNewFriendBadge) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const Ref<BaseController> player = Player(20002);
  const int64_t friendsSince = player->serverStateData->create_friend_at();
  // Ages in seconds at the edge of the badge: 86400, exactly a day, still has it, and one second
  // more does not. The clock is set in milliseconds, hence the factor of 1000 below.
  const std::pair<int64_t, FriendType> cases[] = {
      {86400, FriendType::NewFriend},
      {86401, FriendType::None},
      {0, FriendType::NewFriend},
  };
  for (const auto& [age, badge] : cases) {
    // A rename rebuilds the label well within the second.
    WallClock::Set((friendsSince + age) * 1000);
    for (std::string& body : servers.states->Change(20002, Json::Parse(R"({"note": "小满"})"))) {
      Push(3842, 4, std::move(body));
    }
    UntilAllLoaded();
    EXPECT_EQ(player->friendType, badge) << age;
  }
}

TEST_F(StatePlaza, AMotionOfTheIdleBandPlaysAnIdleOfTheAvatarsGender) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  // 20003 is a man.
  const auto animator = [] { return Player(20003)->GetNode().GetComponent<RoleController>()->Role()->animator; };
  ASSERT_EQ(Player(20003)->GetNode().GetComponent<RoleController>()->Role()->GetGender(), Gender::Male);
  // Each motion with the animations accepted for it. For the first two any one of the three idles
  // will do; 100040 lies outside the band and must play as itself.
  const std::pair<int, std::vector<int>> cases[] = {
      {10001, {100001, 100005, 100006}},
      {99999, {100001, 100005, 100006}},
      {100040, {100040}},
  };
  for (const auto& [motion, played] : cases) {
    const std::string change = R"({"text": "动一动", "motion": )" + std::to_string(motion) + "}";
    for (std::string& body : servers.states->Change(20003, Json::Parse(change))) Push(3842, 4, std::move(body));
    UntilAllLoaded();
    Wait(1);
    EXPECT_THAT(played, testing::Contains(animator()->CurrentAnimationId())) << motion;
  }
}

TEST_F(StatePlaza, NamesAreCutAt138AndBubblesSizeWithTheCameraHeight) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const UserName& label = Player(20002)->Label();
  // The flag says whether the name is wider than 138; the assertion on the preferred width checks
  // that the sample is what it claims before the label is judged by it.
  const std::pair<const char*, bool> names[] = {{"Leo", false}, {"一个名字非常非常非常非常长的朋友", true}};
  for (const auto& [name, cut] : names) {
    for (std::string& body : servers.states->Change(20002, Json::Parse(Format(R"({{"note": "{0}"}})", name)))) {
      Push(3842, 4, std::move(body));
    }
    UntilAllLoaded();
    const float preferred = label.textName->PreferredWidth();
    ASSERT_EQ(preferred > 138, cut) << name;
    EXPECT_EQ(label.textName->GetElement().Width(), cut ? 138 : preferred) << name;
    EXPECT_EQ(label.textName->Style().ellipsis, cut) << name;
    // What shows fits the box, and the pill fits what shows, with its padding on either side.
    const TextLayout shown = LayOutText(name, label.textName->Style(), label.textName->GetElement().Size());
    EXPECT_LE(shown.size.x, 138.5f) << name;
    EXPECT_FLOAT_EQ(label.background->GetElement().Width(), label.textName->GetElement().Width() + 36) << name;
  }

  // 20003 shows pictures, 20002 a text.
  UserState& pictures = Player(20003)->Bubble();
  ASSERT_EQ(pictures.GetStateType(), UserState::StateType::Image);
  // Camera heights and picture sizes: 148 up to 7.2 and 88 from 9.2, with 8.2, halfway between,
  // giving 118, the mean of the two. The bubble is 78 wider than the picture, so 148 gives 226.
  const std::pair<float, float> sizes[] = {{6, 148}, {7.2f, 148}, {8.2f, 118}, {9.2f, 88}, {12, 88}};
  for (const auto& [height, size] : sizes) {
    pictures.SwitchBubble(height);
    EXPECT_FLOAT_EQ(pictures.rtBubble->Size().x, size + 78) << height;
  }
  UserState& text = Player(20002)->Bubble();
  ASSERT_EQ(text.GetStateType(), UserState::StateType::Text);
  const std::pair<float, UserState::BubbleType> forms[] = {
      {8.4f, UserState::BubbleType::Big}, {8.5f, UserState::BubbleType::Small}, {7, UserState::BubbleType::Big}};
  // The form changes between 8.4 and 8.5, and the last entry goes back down to 7, so the return to
  // the big form is covered too.
  for (const auto& [height, form] : forms) {
    text.SwitchBubble(height);
    EXPECT_EQ(text.GetBubbleType(), form) << height;
  }
}

TEST_F(StatePlaza, TwoFriendsWithoutAPostStrollAndNobodyElse) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  Wait(5);
  // The count has to be checked as well: the loop skips whoever is not walking and would pass with
  // nobody on the move.
  EXPECT_EQ(Plaza()->WalkerCount(), 2u);
  for (const auto& [uid, player] : Plaza()->PlayerDict()) {
    if (!Plaza()->IsWalking(uid)) continue;
    EXPECT_NE(uid, USER);
    EXPECT_TRUE(player->isFirstState) << uid << " has a post";
    EXPECT_TRUE(player->isInView) << uid;
  }
}

TEST_F(StatePlaza, TheViewReachesPastThePicturesSidesAndBottomAndStopsShortOfItsTop) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  // Points of the picture, from its bottom left corner, and whether a character there is in view while nothing is
  // focused: within the view's rectangle, or the focus's.
  const std::pair<Vec2, bool> cases[] = {
      {{-0.05f, -0.05f}, true}, {{1.09f, 0.85f}, true},  {{1.11f, 0.85f}, false},
      {{0.5f, 0.89f}, true},    {{0.5f, 0.91f}, false},  {{1.15f, 0.5f}, true},
      {{1.15f, 0.76f}, false},  {{-0.21f, 0.5f}, false}, {{0.5f, -0.11f}, false},
  };
  const Camera& camera = *Plaza()->GetCamera();
  std::vector<Ref<BaseController>> friends;
  for (const auto& [uid, player] : Plaza()->PlayerDict()) {
    if (uid != USER) friends.push_back(player);
  }
  ASSERT_GE(friends.size(), std::size(cases));
  // The points bracket the edges: halfway across, 0.89 up is in and 0.91 out; at 0.85 up, 1.09
  // across is in and 1.11 out. At 0.5 up even 1.15 is in, since the focus's wider band counts
  // there, but no longer at 0.76. UpdateViewPlayers is called with no step between, so nobody
  // moves off its point.
  for (size_t i = 0; i < std::size(cases); ++i) {
    friends[i]->GetNode().SetPosition(camera.ViewportToWorldPoint({cases[i].first, 9}));
  }
  Plaza()->UpdateViewPlayers();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& [point, inView] = cases[i];
    const BaseController& player = *friends[i];
    EXPECT_EQ(player.isInView, inView) << point.x << ", " << point.y;
    EXPECT_EQ(player.GetNode().IsActive(), inView) << point.x << ", " << point.y;
    EXPECT_EQ(player.canvasGroup->GetNode().IsSwitchedOn(), inView) << point.x << ", " << point.y;
    // Out of view an avatar keeps its model, and costs nothing while its node is off.
    const Ref<RoleController> role = player.GetNode().GetComponent<RoleController>();
    EXPECT_TRUE(role->Role() && role->Role()->isReady()) << point.x << ", " << point.y;
  }

  // During a close-up only the focus's band counts.
  ASSERT_THAT(Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{USER}}), HasSubstr("10001"));
  const std::pair<Vec2, bool> focused[] = {
      {{1.15f, 0.5f}, true},  {{-0.15f, 0.5f}, true}, {{0.5f, 0.11f}, true},  {{-0.05f, -0.05f}, false},
      {{0.5f, 0.09f}, false}, {{0.5f, 0.8f}, false},  {{1.21f, 0.5f}, false},
  };
  // The first seven friends are placed again. The corner at (-0.05, -0.05) was in view before and
  // is out now, as the view's own rectangle no longer counts; 0.11 in against 0.09 out marks the
  // band's lower edge.
  for (size_t i = 0; i < std::size(focused); ++i) {
    friends[i]->GetNode().SetPosition(camera.ViewportToWorldPoint({focused[i].first, 9}));
  }
  Plaza()->UpdateViewPlayers();
  for (size_t i = 0; i < std::size(focused); ++i) {
    EXPECT_EQ(friends[i]->isInView, focused[i].second) << focused[i].first.x << ", " << focused[i].first.y;
  }
}

TEST_F(StatePlaza, AListThatChangesDuringAFocusMovesEveryoneWhoseSlotChangedOnceItEnds) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  ASSERT_THAT(Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{20005}}), HasSubstr("20005"));
  // 20002 and 20010 trade places; the refresh of the slots waits for the focus to end.
  std::swap(Friends()[0], Friends()[8]);
  Invoke("StatePlazaNativeBridge.RefreshPlayerPosition");
  Wait(0.5f);
  const Vec3 first = Plaza()->PlayerPositionList()[1];
  EXPECT_EQ(Player(20002)->originalPosition, first);
  // Their records come meanwhile, and are stored at their new places in the list.
  Invoke("StatePlazaNativeBridge.UpdatePlayerState", {int64_t{20002}});
  Invoke("StatePlazaNativeBridge.UpdatePlayerState", {int64_t{20010}});
  Wait(0.5f);
  UntilAllLoaded();
  // The record already has the new index 9 while the character still stands on slot 1. Comparing
  // the record's index with the list at the end of the focus would thus find no change, so the
  // character's own place has to decide.
  ASSERT_EQ(PlayerModel::Find(20002)->posIndex, 9);

  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Wait(1.5f);
  ASSERT_FALSE(Plaza()->IsFocusing());
  EXPECT_EQ(Player(20002)->originalPosition, Plaza()->PlayerPositionList()[9]);
  EXPECT_EQ(Player(20010)->originalPosition, first);
  // The call to emplace reports false for a pair already in the set, so two characters on one spot
  // fail here.
  std::set<std::pair<float, float>> places;
  for (const auto& [uid, player] : Plaza()->PlayerDict()) {
    EXPECT_TRUE(places.emplace(player->originalPosition.x, player->originalPosition.z).second) << uid << " shares";
  }
}

TEST_F(StatePlaza, TheNewcomersHintFadesWithTheNamesInACloseUpAndComesBackAfterIt) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const Ref<MyPlayerController> own = Plaza()->SelfPlayer();
  ASSERT_TRUE(own->IsHintShown());
  const auto alpha = [&] { return own->newbieGuide->GetNode().GetComponent<CanvasGroup>()->alpha; };
  EXPECT_EQ(alpha(), 1);
  Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{20002}});
  Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  Wait(2);
  EXPECT_EQ(alpha(), 0);
  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Wait(2);
  EXPECT_EQ(alpha(), 1);
}

TEST_F(StatePlaza, StrollersKeepClearOfTheOthersSlotsAndOfWhatStandsInThePark) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  const std::vector<PlazaObstacle> park = PlazaBlockObstacles();
  int inThePark = 0;
  // Long enough for several walks each, with the pauses between them.
  float closest = std::numeric_limits<float>::max();
  int walking = 0;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    Step();
    for (const auto& [uid, walker] : Plaza()->PlayerDict()) {
      if (!Plaza()->IsWalking(uid)) continue;
      ++walking;
      const Vec3 at = walker->GetNode().Position();
      // Counts the frames that break the rule instead of failing in each one; the 0.01 forgives
      // rounding at the edge.
      inThePark += IsClearOfObstacles({at.x, at.z}, park, StatePlazaPersp::PARK_CLEARANCE - 0.01f) ? 0 : 1;
      for (const auto& [other, player] : Plaza()->PlayerDict()) {
        if (other == uid) continue;
        // Measured to the other's slot, not to where it is now, so a fellow stroller counts by the
        // place it came from, and height is left out.
        closest = std::min(
            closest, glm::distance(Vec2(at.x, at.z), Vec2(player->originalPosition.x, player->originalPosition.z)));
      }
    }
  }
  // One is added per stroller and frame, so two strollers could reach 3600 in the 1800 frames.
  // More than half of that is required, as with nobody walking the two checks below would pass
  // untested.
  ASSERT_GT(walking, 30 * 60) << "two strollers, for most of the time";
  EXPECT_GE(closest, StatePlazaPersp::STROLL_CLEARANCE - 0.01f);
  EXPECT_EQ(inThePark, 0) << "frames in which a stroller stood in a tree, a lamp, a bench or a bush";

  // One whose place is beside a bench walks round it.
  const auto bench = std::ranges::find(park, 0.7f, &PlazaObstacle::radius);
  ASSERT_NE(bench, park.end());
  const uint64_t walker = Plaza()->IsWalking(20004) ? 20004 : Plaza()->IsWalking(20005) ? 20005 : 20009;
  const Ref<RoleController> role = Player(walker)->GetNode().GetComponent<RoleController>();
  // A place just clear of the bench, and of everything and everybody else.
  std::optional<Vec3> beside;
  for (int degrees = 0; degrees < 360 && !beside; degrees += 10) {
    // Turns an arm of 1.35 about the vertical in steps of 10 degrees, giving up to 36 candidates
    // around the bench. With a radius of 0.7 that leaves 0.65 beyond it, more than the 0.5 asked
    // for.
    const Vec3 point = bench->foot + AngleAxis(static_cast<float>(degrees), AXIS_Y) * Vec3(0, 0, 1.35f);
    const bool apart = std::ranges::all_of(Plaza()->PlayerDict(), [&](const auto& entry) {
      return entry.first == walker || glm::distance(entry.second->originalPosition, point) > 1.0f;
    });
    if (apart && IsClearOfObstacles({point.x, point.z}, park, 0.5f)) beside = point;
  }
  ASSERT_TRUE(beside);
  // Stopped before it is moved and started after, so that the new stroll begins at the place
  // beside the bench and does not go on from the old one.
  role->StopMove();
  role->SetPosition(*beside);
  role->StartMove();
  inThePark = 0;
  float farthest = 0;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    Step();
    const Vec3 at = role->GetNode().Position();
    inThePark += IsClearOfObstacles({at.x, at.z}, park, StatePlazaPersp::PARK_CLEARANCE - 0.01f) ? 0 : 1;
    farthest = std::max(farthest, glm::distance(at, *beside));
  }
  // Without this a stroller that stayed put would count as clear of the bench.
  EXPECT_GT(farthest, 0.8f) << "it strolled";
  EXPECT_EQ(inThePark, 0) << "frames in which the stroller beside the bench stood in it";
}

// The same glide as in the offline test, here with the user's id known from the servers. The drag
// must first take the target more than 1 away from the origin, the user's place, or its return to
// within 0.01 would prove nothing.
TEST_F(StatePlaza, PositionMySelfGlidesTheCameraBackToTheUser) {
  Start();
  OpenPlaza();
  UntilAllLoaded();
  Drag(Standin::Point{375, 900}, Standin::Point{100, 300});
  Wait(2);
  const auto target = [] { return Plaza()->gestureRecognizerPersp->CameraManager->FarTargetTransform->Position(); };
  ASSERT_GT(glm::length(target()), 1.0f);
  Invoke("StatePlazaNativeBridge.PositionMySelf");
  Wait(1.5f);
  EXPECT_LT(glm::length(target()), 0.01f);
}

}  // namespace
}  // namespace Kivo
