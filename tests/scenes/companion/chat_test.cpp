/*
 * Plays the host's part in a two-person chat scene: it sets up a room and a pair of avatars, then
 * sends states, motions, sizes and taps, and checks the picture, the actions played and the
 * answers. The fixture keeps the open scene and finds the avatars by their left and right places.
 * Room and pair load independently, and the pair is answered once both are there. Held or failed
 * downloads stop a load at a chosen point, so that replacing, covering or closing the chat can be
 * tried there. Several tests wait on after an answer to catch a second one.
 */
#include "avatar/assets/config_manager.h"
#include "avatar/assets/room_utils.h"
#include "engine/assets/bundle_request.h"
#include "engine/assets/format/bundle_writer.h"
#include "engine/core/device.h"
#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "scenes/companion/chat/aio_scene.h"
#include "standin/servers/avatar_server.h"
#include "tests/scenes/companion/companion_test.h"

namespace Kivo {
namespace {

using Standin::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int THEME = 1001;
constexpr char PAIR[] = R"([{"uid":10001},{"uid":20002}])";
// A motion names an action for either sex and the avatar's own decides: the user, a man, plays
// 100046, and the friend in the next list, a woman, plays 100031.
constexpr char USER_MOTION[] = R"([{"uid":10001,"maleAnimationId":100046,"femaleAnimationId":100031,"actionType":1}])";
constexpr char FRIEND_MOTION[] =
    R"([{"uid":20002,"maleAnimationId":100046,"femaleAnimationId":100031,"actionType":1}])";
constexpr char POKES[] = "AIOAvatarBridge.avatarPoke";

// The actions of a woman on the left and a man on the right.
constexpr std::pair OFFLINE_AND_ONLINE{100174, 100169};
constexpr std::pair TYPING_AND_ONLINE{100170, 100169};
constexpr std::pair POKING{100162, 100165};

class Chat : public Standin::HostTest {
protected:
  void Open() {
    Start();
    OpenScene("AIOScene");
    scene = Scenes::FindComponent<AIOScene>();
  }

  // Returns when both avatars play their resting actions, so a test that follows can tell a new
  // action from the loading phase.
  void OpenWithPair() {
    Open();
    ASSERT_EQ(InitRoom(), "True");
    ASSERT_EQ(Await(AskAvatars()).text, "True");
    AwaitActions(OFFLINE_AND_ONLINE);
  }

  std::string InitRoom(int theme = THEME) { return Call("AIOLoader.InitRoomScene", {theme}); }
  int AskAvatars(const std::string& list = PAIR) { return Ask("AIOLoader.InitAvatars", {list}); }

  std::string Resize(int type, float panelHeight) {
    const std::string answer = Call("AIOLoader.ChangeAvatarSize", {type, panelHeight});
    // Gives the change of size time to finish, so positions read after this are the final ones.
    Wait(0.3f);
    return answer;
  }

  std::vector<std::string> AnswerTexts(int callback) {
    std::vector<std::string> texts;
    for (const Standin::Answer& answer : Answers(callback)) texts.push_back(answer.text);
    return texts;
  }

  // Looked up afresh on each call, because a replaced pair brings new roles into the same places.
  Ref<GRole> Left() const { return scene->LeftPos->FindComponent<GRole>(); }
  Ref<GRole> Right() const { return scene->RightPos->FindComponent<GRole>(); }

  void AwaitActions(std::pair<int, int> ids) {
    const auto plays = [](const Ref<GRole>& role, int id) {
      return role->animator->IsPlaying() && role->animator->CurrentAnimationId() == id;
    };
    // Both conditions must hold in the same frame; one avatar reaching its action early is not
    // enough.
    StepUntil([&] { return plays(Left(), ids.first) && plays(Right(), ids.second); }, Format("action {0}", ids.first));
    Step(2);
  }

  /// Where the host's user sees the avatar's hips.
  Point PointOn(const Ref<GRole>& role) const {
    const Vec3 hips = role->GetNode().FindComponent<CapsuleCollider>()->GetNode().Position();
    const Vec3 seen = Camera::Main()->WorldToViewportPoint(hips);
    // The viewport counts y from the bottom and the host from the top, so a y of 0.25 lies at 0.75
    // of the height.
    return {seen.x * static_cast<float>(options.width), (1 - seen.y) * static_cast<float>(options.height)};
  }

  void ProxyClick(Point point, bool isLong = false) {
    Invoke("AIOLoader.ProxyClick", {static_cast<int>(point.x), static_cast<int>(point.y), isLong});
  }

  Ref<AIOScene> scene;
};

TEST_F(Chat, ShowsNothingUntilRoomAndPairAreThere) {
  Open();
  EXPECT_EQ(InitRoom(), "True");
  // With the room there and the avatar data held back, the picture must stay empty and motions
  // must be refused.
  faults.Hold(GET_OTHER_AVATAR);
  const int avatars = AskAvatars();
  Wait(1);
  EXPECT_TRUE(Silhouette(Screenshot("waiting"), 1).IsEmpty());
  EXPECT_EQ(Call("AIOLoader.PlayAnimation", {USER_MOTION}), "False");
  EXPECT_EQ(Call("AIOLoader.StopAnimation", {USER_MOTION}), "False");

  faults.Restore();
  EXPECT_EQ(Await(avatars).text, "True");
  AwaitActions(OFFLINE_AND_ONLINE);
  EXPECT_TRUE(scene->FrontScene->FindComponent<ForegroundAnimator>());
  EXPECT_TRUE(scene->FrontScene->IsActive());
  EXPECT_LT(PointOn(Left()).x, PointOn(Right()).x);
  // The answer keeps the order of the question, and 7, which is not in the chat, reads as 3
  // without failing the whole list.
  EXPECT_EQ(Call("AIOLoader.GetAvatarGender", {"[20002,7,10001]"}), "[2,3,1]");
}

TEST_F(Chat, ASecondChatThatClosesKeepsTheRoomOfTheFirst) {
  OpenWithPair();
  const auto drawn = [this] {
    size_t vertices = 0;
    // Counts vertices and not nodes, since a room whose meshes were released with the second chat
    // would still have its nodes. Inactive parts count as well.
    for (const Ref<MeshRenderer>& part : scene->FrontScene->FindComponents<MeshRenderer>(Inactive::Include)) {
      if (part->GetMesh()) vertices += part->GetMesh()->Data().positions.size();
    }
    return vertices;
  };
  const size_t vertices = drawn();
  ASSERT_GT(vertices, 0u);
  OpenScene("AIOScene#2");
  CloseScene("AIOScene#2");
  EXPECT_EQ(drawn(), vertices);
}

TEST_F(Chat, ThePairWaitsForARoomAndAFailedRoomLeavesTheOldOne) {
  Open();
  const int avatars = AskAvatars();
  Tolerate();
  EXPECT_EQ(InitRoom(999), "False");
  Wait(15);
  // The failed room neither answers nor drops the waiting pair; the next room that loads completes
  // it.
  EXPECT_THAT(Answers(avatars), IsEmpty());
  EXPECT_EQ(InitRoom(), "True");
  EXPECT_EQ(Await(avatars).text, "True");

  const Ref<Node> room = scene->FrontScene->Child(0);
  EXPECT_EQ(InitRoom(THEME + 10000), "False") << "that bundle holds a scene, and no template";
  EXPECT_TRUE(room && room->IsActive());
  EXPECT_EQ(InitRoom(), "True");
  Step();
  // Loading the same theme again builds a new room, and the old node is gone after a frame.
  EXPECT_FALSE(room);
  EXPECT_TRUE(scene->FrontScene->Child(0)->IsActive());
}

TEST_F(Chat, ARoomThatComesLateDoesNotReplaceANewerOne) {
  // Holds back the room of theme 1001 alone, so the theme after it overtakes the earlier request.
  faults.Hold("*/roomscene31001");
  Open();
  const int earlier = Ask("AIOLoader.InitRoomScene", {THEME});
  EXPECT_EQ(InitRoom(THEME + 1), "True");
  const Ref<Node> room = scene->FrontScene->Child(0);
  faults.Restore();
  // The late room is refused, not shown, and the step that follows would reveal a removal of the
  // newer one.
  EXPECT_EQ(Await(earlier).text, "False");
  Step();
  EXPECT_TRUE(room);
}

TEST_F(Chat, AnythingButAPairLeavesNoAvatar) {
  OpenWithPair();
  for (const char* list : {R"([{"uid":1}])", R"([{"uid":1},{"uid":2},{"uid":3}])", "[]"}) {
    EXPECT_EQ(Await(AskAvatars(list)).text, "False");
    Step();
    // The pair from before is gone too: a refused list does not fall back to the avatars that were
    // there.
    EXPECT_THAT(Avatars(), IsEmpty());
  }
  EXPECT_EQ(Call("AIOLoader.PlayAnimation", {USER_MOTION}), "False");
}

TEST_F(Chat, InitAvatarsAnswersFalseOnceWhenItFailsOrIsReplacedOrClosed) {
  Open();
  InitRoom();
  faults.Fail(GET_OTHER_AVATAR, 2);
  const int failed = AskAvatars();
  Await(failed);

  const int replaced = AskAvatars();
  // Lets the request get under way, so that the next one replaces a running load.
  Step();
  EXPECT_EQ(Await(AskAvatars(R"([{"uid":3},{"uid":4}])")).text, "True");
  EXPECT_THAT(Avatars(), SizeIs(2));

  faults.Hold(GET_OTHER_AVATAR);
  const int closed = AskAvatars();
  CloseScene("AIOScene");
  faults.Restore();
  // Leaves time for answers that come late; a second one to any of the three callbacks would fail
  // the check below.
  Wait(4);
  for (const int callback : {failed, replaced, closed}) EXPECT_THAT(AnswerTexts(callback), ElementsAre("False"));
}

TEST_F(Chat, ChangeAvatarsDoesNotCostALoadingAvatarItsOutfit) {
  Open();
  InitRoom();
  faults.Hold("*/avatar9*");
  const int avatars = AskAvatars();
  Wait(1);
  // Arrives while the outfit's bundles are held, so the avatar is refreshed before its first
  // outfit is complete.
  Ask("AIOLoader.ChangeAvatars", {PAIR});
  faults.Restore();
  EXPECT_EQ(Await(avatars).text, "True");
  for (const auto& dress : servers.avatars->AvatarOf(FRIEND).dresses()) {
    EXPECT_THAT(Left()->GetAvatarIdList(), testing::Contains(dress.part_id()));
  }
}

TEST_F(Chat, ClosingTheSceneEndsItsRoomRequestAndDropsIt) {
  Open();
  faults.Hold("*/roomscene31001");
  const int room = Ask("AIOLoader.InitRoomScene", {THEME});
  CloseScene("AIOScene");
  // The answer comes although the download is still held, so closing does not wait for the
  // network.
  EXPECT_EQ(Await(room).text, "False");

  faults.Restore();
  OpenScene("AIOScene");
  // The reopened scene gets its room normally, undisturbed by the request that the closed one left
  // behind.
  EXPECT_EQ(InitRoom(), "True");
}

TEST_F(Chat, AvatarsWhoseActionsDoNotComeArePlacedAfterThreeSeconds) {
  faults.Hold("*/animation*");
  Open();
  InitRoom();
  Await(AskAvatars());
  Wait(2.5f);
  // The avatars have loaded but have no action to show, so they are still parked outside the
  // picture.
  EXPECT_TRUE(RoomSceneAnim::OnOutOfScreenPos(*Left()));
  Resize(2, 0);
  // 2.5 s, the 0.3 s inside Resize and these 0.4 s make 3.2 s, just past the three seconds after
  // which the avatars are placed anyway.
  Wait(0.4f);
  EXPECT_FLOAT_EQ(Left()->GetNode().Position().x, 0.44f);
  EXPECT_FLOAT_EQ(Right()->GetNode().Position().x, -0.44f);
}

TEST_F(Chat, AvatarsThatHaveBeenPlacedStayWhereTheyAre) {
  OpenWithPair();
  // Runs past the three-second limit, which must not move avatars that already have their actions:
  // x stays 0 and does not become 0.44.
  Wait(4);
  EXPECT_FLOAT_EQ(Left()->GetNode().Position().x, 0);
}

TEST_F(Chat, AMotionAnswersFalseOnceWhenItsPairIsReplacedOrClosed) {
  OpenWithPair();
  const auto askMotion = [this] { return Ask("AIOLoader.PlayAnimation", {USER_MOTION}); };
  const auto replacePair = [this] { ASSERT_EQ(Await(AskAvatars()).text, "True"); };

  // No frame passes before the pair is replaced, so this motion is caught before it has begun. The
  // next is caught while its animation loads, and the third while it plays.
  const int queued = askMotion();
  replacePair();

  faults.Hold("*/animation100046");
  const int loading = askMotion();
  Wait(1);
  replacePair();
  faults.Restore();

  const int playing = askMotion();
  AwaitActions({OFFLINE_AND_ONLINE.first, 100046});
  CloseScene("AIOScene");
  for (const int motion : {queued, loading, playing}) EXPECT_THAT(AnswerTexts(motion), ElementsAre("False"));

  OpenScene("AIOScene");
  InitRoom();
  replacePair();
  askMotion();
  Step(5);
  // A motion is still pending at this point, and shutting down must cope with that.
  EXPECT_NO_THROW(Stop());
}

// Behind another scene the chat's motions wait, the one under way and one whose animation is still on its way, and each
// answers once: as it would have, once the chat is back; false when the chat is closed behind the cover. A motion
// asked for behind it is refused, as the chat is out of the host's sight.
TEST_F(Chat, AMotionBehindAnotherSceneGoesOnWhenTheChatIsBackAndAnswersOnce) {
  OpenWithPair();
  const int playing = Ask("AIOLoader.PlayAnimation", {USER_MOTION});
  AwaitActions({OFFLINE_AND_ONLINE.first, 100046});
  faults.Hold("*/animation100031");
  const int loading = Ask("AIOLoader.PlayAnimation", {FRIEND_MOTION});
  Wait(0.5f);
  // The chat is hidden as soon as the load begins, while it is still the active scene.
  const int cover = Ask("SceneLoader.LoadScene", {"AvatarShotScene", ""});
  const int covered = Ask("AIOLoader.PlayAnimation", {USER_MOTION});
  EXPECT_EQ(Await(cover).text, "True");
  faults.Restore();
  Wait(10);
  for (const int motion : {playing, loading}) EXPECT_THAT(AnswerTexts(motion), IsEmpty());
  EXPECT_THAT(AnswerTexts(covered), ElementsAre("False"));
  // Ten seconds are longer than the motion needs, yet it is still the current one, so its time
  // stood still behind the cover.
  EXPECT_EQ(Right()->animator->CurrentAnimationId(), 100046);

  CloseScene("AvatarShotScene");
  StepUntil([&] { return Left()->animator->CurrentAnimationId() == 100031; }, "the friend's motion");
  StepUntil([&] { return !AnswerTexts(playing).empty() && !AnswerTexts(loading).empty(); }, "the answers");
  // Both answers are in by now; the wait is there to catch a second one.
  Wait(10);
  for (const int motion : {playing, loading}) EXPECT_THAT(AnswerTexts(motion), ElementsAre("True"));

  const int closed = Ask("AIOLoader.PlayAnimation", {USER_MOTION});
  AwaitActions({OFFLINE_AND_ONLINE.first, 100046});
  OpenScene("AvatarShotScene");
  CloseScene("AIOScene");
  EXPECT_THAT(AnswerTexts(closed), ElementsAre("False"));
  // The False was given when the chat closed, and the end of the motion must not add another
  // answer.
  Wait(10);
  EXPECT_THAT(AnswerTexts(closed), ElementsAre("False"));
}

// A motion that a cover cuts into goes on from where it stood once the chat is back: it neither starts over nor
// answers later than the rest of its play.
TEST_F(Chat, AMotionCoveredHalfwayGoesOnFromWhereItStood) {
  OpenWithPair();
  // Returns the seconds that the motion was in sight: the half second before the cover, plus the
  // time from its removal to the answer. The three covered seconds are left out.
  const auto play = [&](bool covered) {
    const int motion = Ask("AIOLoader.PlayAnimation", {USER_MOTION});
    AwaitActions({OFFLINE_AND_ONLINE.first, 100046});
    double played = 0.5;
    Wait(0.5f);
    if (covered) {
      OpenScene("AvatarShotScene");
      Wait(3);
      CloseScene("AvatarShotScene");
    }
    const double from = Time::Now();
    StepUntil([&] { return !AnswerTexts(motion).empty(); }, "the answer");
    played += Time::Now() - from;
    Wait(1);
    EXPECT_THAT(AnswerTexts(motion), ElementsAre("True"));
    return played;
  };
  const double whole = play(false);
  // A motion that started over would count its first half second twice and come to about whole +
  // 0.5, beyond the 0.2 allowed for frames.
  EXPECT_LT(play(true), whole + 0.2) << "it played " << whole << " s uncovered";
}

TEST_F(Chat, RefusesAThemeWhoseRoomsCannotBeNumbered) {
  Open();
  // A room's number is larger than its theme, as 1001 gives 31001, so the largest int has no room.
  // The call is refused at once, and the chat still takes a valid theme afterwards.
  EXPECT_FALSE(Invoke("AIOLoader.InitRoomScene", {INT32_MAX, NewCallback("AIOLoader.InitRoomScene")}));
  EXPECT_THAT(Logged("there is no room 2147483647"), SizeIs(1));
  EXPECT_EQ(InitRoom(), "True");
}

TEST_F(Chat, AFrontRoomThatCannotServeIsDroppedFromTheCache) {
  Open();
  Tolerate();
  const std::string url = GConfigManager::Instance().GetRoomUrl(RoomUtils::GetAioFrontRoomId(THEME));
  // A sound bundle, whose first asset is a text and no room.
  const BundleData noRoom{.assets = {{AssetKind::Text, 0}}, .texts = {{"Notes", "{}"}}};
  // The config gives a full address while the server publishes by path, so the server's own part
  // is cut off the front.
  servers.cdn.Publish(url.substr(servers.cdn.Url().size()), WriteBundle(noRoom));
  EXPECT_EQ(InitRoom(), "False");
  EXPECT_THAT(
      Logged(Format("front room {0} cannot serve, and is dropped from the cache: its first asset is no template",
                    RoomUtils::GetAioFrontRoomId(THEME))),
      SizeIs(1));
  // The download itself succeeded, so without this removal the unusable bundle would be read from
  // the cache again.
  EXPECT_FALSE(std::filesystem::exists(BundleRequest::CachePath(url)));
}

TEST_F(Chat, AFriendWithoutAGenderDoesNotHoldUpTheUser) {
  servers.avatars->AvatarOf(FRIEND).set_gender(static_cast<int>(Gender::NoGender));
  Open();
  InitRoom();
  ASSERT_EQ(Await(AskAvatars()).text, "True");
  // The motion is the user's own, and it plays to its end although the friend has no gender to
  // choose an action by.
  EXPECT_EQ(Call("AIOLoader.PlayAnimation", {USER_MOTION}), "True");
}

// What the host sends while another scene covers the chat is done once the chat is back, as if it had come then: the
// friend who came online and began to type sits typing, and a tap proxied meanwhile pokes her. A motion asked for
// meanwhile is answered false at once.
TEST_F(Chat, CallsBehindAnotherSceneAreDoneOnceTheChatIsBackButAMotionIsRefused) {
  OpenWithPair();
  // Taken before the cover opens, because PointOn projects through Camera::Main and needs the
  // chat's camera.
  const Point her = PointOn(Left());
  OpenScene("AvatarShotScene");
  const int motion = Ask("AIOLoader.PlayAnimation", {USER_MOTION});
  const int genders = Ask("AIOLoader.GetAvatarGender", {"[10001,20002,7]"});
  Invoke("AIOLoader.SetState", {FRIEND, 1});
  Invoke("AIOLoader.SetState", {FRIEND, 5});
  ProxyClick(her);
  Wait(2);
  EXPECT_THAT(AnswerTexts(motion), ElementsAre("False"));
  // A question about genders is put off, whereas the motion above has already been refused.
  EXPECT_THAT(AnswerTexts(genders), IsEmpty());
  EXPECT_THAT(Calls(POKES), IsEmpty());

  CloseScene("AvatarShotScene");
  EXPECT_THAT(AnswerTexts(genders), ElementsAre("[1,2,3]"));
  AwaitActions(POKING);
  EXPECT_THAT(ArgumentsOf(POKES), ElementsAre(R"(["20002"])"));
  // The poke plays first and then gives way to typing, the later of the two states that were sent.
  AwaitActions(TYPING_AND_ONLINE);
}

TEST_F(Chat, FillsTheBandThatItReportsAboveThePanel) {
  // Set before the chat opens, so that the scene starts with this screen size.
  options.width = 1080;
  options.height = 2400;
  OpenWithPair();
  struct Case {
    int type;
    int panel;
    int band;
  };
  // With a panel of 900 and a band of 487 the pair must stand between rows 1013 and 1500 and be
  // taller than 389.6 pixels. With 200 and 696 the rows are 1504 and 2200.
  for (const Case& size : {Case{2, 0, 487}, {2, 900, 487}, {1, 200, 696}}) {
    SCOPED_TRACE(size.panel);
    EXPECT_EQ(Resize(size.type, size.panel), "True");
    EXPECT_EQ(AwaitCall("AIOAvatarBridge.avatarSizeChange").arguments[0].AsInt64(), size.band);
    const Image screen = Screenshot(std::to_string(size.panel));
    const Silhouette shown(screen);
    EXPECT_TRUE(shown.IsWhollyIn(screen));
    EXPECT_LE(shown.bottom, options.height - size.panel);
    EXPECT_GE(shown.top, options.height - size.panel - size.band);
    EXPECT_GT(shown.Height(), size.band * 0.8);
  }

  // The panel is as high as the screen and leaves no band, so the camera stops at its limit. The
  // unknown type after it must leave the camera there.
  Resize(1, 2400);
  EXPECT_FLOAT_EQ(scene->MainCamera->Position().y, scene->CameraLimit.x);
  EXPECT_EQ(Resize(3, 0), "False");
  EXPECT_THAT(Logged("ChangeAvatarSize type error type = 3"), SizeIs(1));
  EXPECT_FLOAT_EQ(scene->MainCamera->Position().y, scene->CameraLimit.x);
}

TEST_F(Chat, PlaysStatesAndMotions) {
  OpenWithPair();
  Invoke("AIOLoader.SetState", {FRIEND, 5});
  AwaitActions(TYPING_AND_ONLINE);

  const int motion = Ask("AIOLoader.PlayAnimation", {USER_MOTION});
  AwaitActions({TYPING_AND_ONLINE.first, 100046});
  // The avatar's node stands aside while the motion plays and is back at 0 once the resting action
  // returns.
  EXPECT_FLOAT_EQ(Right()->GetNode().Position().x, -0.44f);
  // Neither this call nor the change of avatars gets an answer, even though both bring a callback;
  // the motion itself still answers True.
  const int stop = Ask("AIOLoader.StopAnimation", {USER_MOTION});
  const int change = Ask("AIOLoader.ChangeAvatars", {R"([{"uid":7},{"uid":10001}])"});
  EXPECT_EQ(Await(motion).text, "True");
  AwaitActions(TYPING_AND_ONLINE);
  EXPECT_FLOAT_EQ(Right()->GetNode().Position().x, 0);

  EXPECT_THAT(Answers(stop), IsEmpty());
  EXPECT_THAT(Answers(change), IsEmpty());
  EXPECT_THAT(Logged("ChangeAvatars fail. no current uin: 7"), SizeIs(1));
}

TEST_F(Chat, TellsTheHostOfAPokeOnlyWhenItsUserHasTapped) {
  OpenWithPair();
  // The poke as a state sent by the host plays the same actions as a tap, but telling the host of
  // it would echo its own message.
  Invoke("AIOLoader.SetState", {FRIEND, 11});
  AwaitActions(POKING);
  AwaitActions(OFFLINE_AND_ONLINE);
  EXPECT_THAT(Calls(POKES), IsEmpty());

  Tap(PointOn(Left()));
  AwaitActions(POKING);
  EXPECT_THAT(ArgumentsOf(POKES), ElementsAre(R"(["20002"])"));
}

TEST_F(Chat, ForwardedTapsFindTheAvatarsInAReducedPicture) {
  OpenWithPair();
  // The picture is drawn at half size while the points stay in the host's full-size pixels, so the
  // scene has to convert them.
  Screen::Current().SetResolution(options.width / 2, options.height / 2);
  Resize(2, 500);

  // A long click on the avatar does not poke: the list below begins with the user's 10001, from
  // the short click that comes after.
  ProxyClick(PointOn(Left()), true);
  ProxyClick({20, 20});
  EXPECT_THAT(Logged("ProxyClick, hit nothing"), SizeIs(1));
  ProxyClick(PointOn(Right()));
  ProxyClick(PointOn(Left()));
  EXPECT_THAT(ArgumentsOf(POKES), ElementsAre(R"(["10001"])", R"(["20002"])"));

  // The wall hangs from the camera, three units ahead, so the ray meets a collider that belongs to
  // no avatar.
  Node::Create("Wall", scene->MainCamera)->AddComponent<BoxCollider>()->center = AXIS_Z * 3.0f;
  ProxyClick({375, 667});
  EXPECT_THAT(Logged("ProxyClick, RaycastHit but not target"), SizeIs(1));
}

TEST_F(Chat, TheTapMarkerFollowsItsSwitch) {
  // No room or pair is loaded, so the marker is all there is to see and the silhouette's middle is
  // the marker's, within two pixels.
  Open();
  Invoke("AIOLoader.EnableDebugProxyClick", {true});
  ProxyClick({200, 300});
  const Silhouette marker(Screenshot("on"));
  EXPECT_NEAR((marker.left + marker.right) / 2.0, 200, 2);
  EXPECT_NEAR((marker.top + marker.bottom) / 2.0, 300, 2);

  Invoke("AIOLoader.EnableDebugProxyClick", {false});
  ProxyClick({200, 300});
  EXPECT_TRUE(Silhouette(Screenshot("off"), 1).IsEmpty());
}

}  // namespace
}  // namespace Kivo
