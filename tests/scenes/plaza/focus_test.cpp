// The plaza's close-up as the host sees it: a tap or the host focuses a friend, the host places it, and a tap or the
// host goes back; the post page's focus of the user's own character; the picture of the focused avatar.
#include <cmath>

#include "engine/core/device.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/io/json_value.h"
#include "engine/motion/virtual_camera.h"
#include "engine/render/camera.h"
#include "runtime/objects/alive_factory.h"
#include "scenes/plaza/camera/gesture_recognizer_persp.h"
#include "scenes/plaza/camera/state_plaza_camera_manager.h"
#include "scenes/plaza/characters/user_state.h"
#include "scenes/plaza/focus/boarder_detect_shot_camera.h"
#include "scenes/plaza/focus/getting_render_data.h"
#include "scenes/plaza/look/state_plaza_scene_settings.h"
#include "scenes/plaza/mascot/npc_controller.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using FocusState = GestureRecognizerPersp::FocusState;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Velmor::Json;

class PlazaFocus : public PlazaTest {
protected:
  void SetUp() override {
    Start();
    OpenPlaza();
    UntilAllLoaded();
  }

  static FocusState State() { return Plaza()->GetCurrentFocusState(); }
  static float NearWeight() { return StatePlazaSceneSettings::Instance()->volumeForCameraNear->weight; }
  static Vec3 FarTarget() { return Plaza()->gestureRecognizerPersp->CameraManager->FarTargetTransform->Position(); }

  /// The host's placing of the focused character, and the end of the flight.
  void Place() {
    Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
    Wait(1.2f);
  }

  /// A point of an element, as a share of its width and height from its bottom left, in pixels of the screen.
  static Vec2 PointOf(const Element& element, Vec2 share = {0.5f, 0.5f}) {
    const Rect rect = element.ScreenRect();
    return rect.Min() + rect.Size() * share;
  }
  /// Where a finger touches a pixel of the screen.
  static Standin::Point Touching(Vec2 pixel) {
    const Screen& screen = Screen::Current();
    return {pixel.x / static_cast<float>(screen.Width()) * static_cast<float>(screen.viewWidth),
            (1 - pixel.y / static_cast<float>(screen.Height())) * static_cast<float>(screen.viewHeight)};
  }

  std::string ShotInto(const std::string& name) {
    return Call("StatePlazaNativeBridge.ShotCurrentRole", {(dataFolder.Path() / name).string(), 300, 400});
  }
};

TEST_F(PlazaFocus, ATapShowsTheStateReadsItAndTheHostPlacesTheCloseUp) {
  Tap("20002");
  const Standin::HostCall detail = AwaitCall("StatePost.showStateDetail");
  EXPECT_THAT(detail.ArgumentText(), HasSubstr(R"(\"userId\":\"20002\")"));
  EXPECT_THAT(detail.ArgumentText(), HasSubstr(R"(\"unreadUidArray\":[20002,20003,20007,20008])"));
  ASSERT_THAT(Commands("Gateway.State_ReadState"), SizeIs(1));
  EXPECT_EQ(Commands("Gateway.State_ReadState")[0].As<naxel::kivo::state::ReadStateReq>().state_id(),
            Player(20002)->serverStateData->state_info().state_id());
  EXPECT_TRUE(Player(20002)->serverStateData->had_read_state());
  EXPECT_TRUE(Plaza()->IsFocusing());

  // The close-up's blur comes with the host's placing, and goes with its going back, at once.
  Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  EXPECT_FLOAT_EQ(NearWeight(), 1);
  Wait(1.2f);
  EXPECT_EQ(State(), FocusState::Focused);
  EXPECT_FALSE(Plaza()->gestureRecognizerPersp->CameraManager->FarCamera->GetNode().IsActive());
  EXPECT_FLOAT_EQ(NearWeight(), 1);
  for (const auto& [uid, player] : Plaza()->PlayerDict()) EXPECT_TRUE(player->isHideInfo) << uid;

  // A second tap asks the host to go back; the host does, and the plaza comes back.
  Tap(Standin::Point{375, 300});
  AwaitCall("StatePost.pressBack");
  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  EXPECT_FLOAT_EQ(NearWeight(), 0);
  Wait(1.2f);
  EXPECT_EQ(State(), FocusState::None);
  EXPECT_FALSE(Plaza()->IsFocusing());
  EXPECT_FLOAT_EQ(NearWeight(), 0);
  EXPECT_TRUE(Plaza()->gestureRecognizerPersp->CameraManager->FarCamera->GetNode().IsActive());
  for (const auto& [uid, player] : Plaza()->PlayerDict()) EXPECT_FALSE(player->isHide || player->isHideInfo) << uid;
  // The far view comes back over the friend.
  const Vec3 friendAt = Player(20002)->originalPosition;
  EXPECT_NEAR(FarTarget().x, friendAt.x, 1e-4f);
  EXPECT_NEAR(FarTarget().z, friendAt.z, 1e-4f);
}

TEST_F(PlazaFocus, ATapOnAFadedBubbleIsATapOnWhatLiesBehindIt) {
  // In the close-up every bubble has faded: a tap where the focused friend's sits asks the host to go back.
  Tap("20002");
  AwaitCall("StatePost.showStateDetail");
  Place();
  ASSERT_EQ(Player(20002)->canvasGroup->alpha, 0);
  const Element& face = Player(20002)->Bubble().imgBubble->GetElement();
  const size_t pressed = Calls("StatePost.pressBack").size();
  Tap(Touching(PointOf(face)));
  EXPECT_THAT(Calls("StatePost.pressBack"), SizeIs(pressed + 1));
  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Wait(1.2f);

  // In the far view, high up, a text bubble shows its small form: its big one, faded out, takes no tap.
  UserState& bubble = Player(20002)->Bubble();
  ASSERT_EQ(bubble.GetStateType(), UserState::StateType::Text);
  bubble.SwitchBubble(12);
  Wait(1);
  ASSERT_EQ(bubble.canvasGroupBig->alpha, 0);
  const Vec2 above = PointOf(face, {0.5f, 0.9f});
  ASSERT_GT(above.y, bubble.rtBubbleSmall->ScreenRect().Max().y) << "the point lies above the small form";
  const size_t details = Calls("StatePost.showStateDetail").size();
  Tap(Touching(above));
  Step(3);
  EXPECT_THAT(Calls("StatePost.showStateDetail"), SizeIs(details));
  EXPECT_FALSE(Plaza()->IsFocusing());
  // The small form that shows takes the tap, and focuses its friend.
  Tap(Touching(PointOf(*bubble.rtBubbleSmall)));
  Step(3);
  ASSERT_THAT(Calls("StatePost.showStateDetail"), SizeIs(details + 1));
  EXPECT_THAT(Calls("StatePost.showStateDetail").back().ArgumentText(), HasSubstr(R"(\"userId\":\"20002\")"));
}

TEST_F(PlazaFocus, APostReadInACloseUpStaysReadWhenTheFriendIsBuiltAgain) {
  Tap("20002");
  AwaitCall("StatePost.showStateDetail");
  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Wait(1.2f);
  // A new name builds the friend again from the plaza's own record, which knows the post is read.
  for (std::string& body : servers.states->Change(20002, Json::Parse(R"({"note": "小满"})"))) {
    Push(3842, 4, std::move(body));
  }
  UntilAllLoaded();
  ASSERT_EQ(Player(20002)->GetUserName(), "小满");
  EXPECT_FALSE(Player(20002)->Bubble().goUnreadSmall->IsSwitchedOn());
  // Another friend's new post sends the host the unread friends again: the one read is not among them.
  for (std::string& body : servers.states->Change(20006, Json::Parse(R"({"text": "山顶的风景"})"))) {
    Push(3842, 4, std::move(body));
  }
  UntilAllLoaded();
  EXPECT_EQ(ArgumentsOf("Contacts.setUnreadUids").back(), R"(["[20006,20003,20007,20008]"])");
}

TEST_F(PlazaFocus, APlaceThatIsNoNumberIsRefusedAndTheNextOneTaken) {
  Tap("20002");
  AwaitCall("StatePost.showStateDetail");
  const StatePlazaCameraManager& rig = *Plaza()->gestureRecognizerPersp->CameraManager;
  // The last three are finite, but not once in pixels of the screen: the place, or the spinner's backdrop over it.
  for (const auto& [ratio, height] : {std::pair{NAN, 520.0f},
                                      {0.58f, INFINITY},
                                      {-INFINITY, 520.0f},
                                      {1e38f, 520.0f},
                                      {-1e38f, 520.0f},
                                      {2e35f, 2e38f}}) {
    Invoke("StatePlazaNativeBridge.SetAvatarPos", {ratio, height});
    Wait(1.2f);
    EXPECT_NE(State(), FocusState::Focused) << ratio << " " << height;
    EXPECT_TRUE(std::isfinite(rig.NearCamera->aimScreenY)) << ratio << " " << height;
    EXPECT_TRUE(std::isfinite(Plaza()->loadingBg->GetNode().LocalPosition().y)) << ratio << " " << height;
  }
  EXPECT_THAT(Logged("SetAvatarPos refused"), SizeIs(6));
  Place();
  EXPECT_EQ(State(), FocusState::Focused);
  EXPECT_TRUE(std::isfinite(rig.NearCamera->aimScreenY));
  const auto finite = [](const Vec3& point) { return std::isfinite(point.x + point.y + point.z); };
  EXPECT_TRUE(finite(rig.NearTargetTransform->Position()));
  EXPECT_TRUE(finite(Camera::Main()->GetNode().Position()));
}

// A host that pages through unread posts focuses one friend after another, without going back between them: the
// focused one is drawn, in the camera's view, though it stood in the way of the last close-up.
TEST_F(PlazaFocus, ACharacterHiddenByTheLastCloseUpIsShownWhenFocused) {
  const auto drawn = [](uint64_t uid) {
    const Ref<BaseController> player = Player(uid);
    const Vec3 seen = Camera::Main()->WorldToViewportPoint(player->GetNode().Position());
    return !player->isHide && player->GetNode().IsActive() && seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 &&
           seen.y < 1;
  };
  const struct {
    uint64_t first, hidden;
    std::string focus;
  } cases[] = {{20002, 20009, "FocusPlayer"}, {20008, USER, "PostState"}};
  for (const auto& [first, hidden, focus] : cases) {
    SCOPED_TRACE(focus);
    Call("StatePlazaNativeBridge.FocusPlayer", {int64_t(first)});
    Place();
    ASSERT_TRUE(Player(hidden)->isHide) << "in the way of " << first;
    if (focus == "FocusPlayer") {
      Call("StatePlazaNativeBridge.FocusPlayer", {int64_t(hidden)});
    } else {
      Invoke("StatePlazaNativeBridge.PostState", {std::string()});
    }
    Place();
    EXPECT_EQ(Plaza()->CurrentPlayer(), Player(hidden));
    EXPECT_TRUE(drawn(hidden));
    Invoke("StatePlazaNativeBridge.BackToStatePlaza");
    Wait(1.5f);
  }
}

TEST_F(PlazaFocus, APlacementAfterTheHostWentBackLeavesThePlazaAsItWas) {
  Tap("20002");
  AwaitCall("StatePost.showStateDetail");
  // The user closes the panel before the host has placed the character.
  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  Wait(1.5f);
  EXPECT_EQ(State(), FocusState::None);
  EXPECT_FALSE(Plaza()->IsFocusing());
  EXPECT_TRUE(Plaza()->gestureRecognizerPersp->CameraManager->FarCamera->GetNode().IsActive());
  EXPECT_FLOAT_EQ(NearWeight(), 0);
  for (const auto& [uid, player] : Plaza()->PlayerDict()) EXPECT_FALSE(player->isHide || player->isHideInfo) << uid;
  // And a tap focuses as ever.
  Tap("20002");
  StepUntil([this] { return Calls("StatePost.showStateDetail").size() == 2; }, "the second detail");
  EXPECT_EQ(Plaza()->CurrentPlayer(), Player(20002));
}

TEST_F(PlazaFocus, TheHostsFocusMarksTheStateReadAndAnswersWithoutTheUnreadList) {
  const std::string record = Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{20003}});
  EXPECT_THAT(record, HasSubstr(R"("userId":"20003")"));
  EXPECT_THAT(record, HasSubstr(R"("unreadUidArray":[])"));
  EXPECT_THAT(Commands("Gateway.State_ReadState"), SizeIs(1));
  EXPECT_EQ(Plaza()->CurrentPlayer(), Player(20003));

  EXPECT_EQ(Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{40404}}), "null");
  EXPECT_EQ(Plaza()->CurrentPlayer(), Player(20003));
}

TEST_F(PlazaFocus, OnlyThoseStraightInFrontOfTheFocusedCharacterHide) {
  Invoke("StatePlazaNativeBridge.PostState", {std::string()});
  AwaitCall("StatePost.goPublish");
  Place();
  const Vec3 own = Player(USER)->originalPosition;
  int hidden = 0;
  for (const auto& [uid, player] : Plaza()->PlayerDict()) {
    if (uid == USER) continue;
    const Vec3 toward = player->originalPosition - own;
    const bool inFront = glm::length(toward) <= StatePlazaPersp::HIDE_RADIUS &&
                         glm::degrees(std::acos(toward.z / glm::length(toward))) <= StatePlazaPersp::HIDE_HALF_ANGLE;
    EXPECT_EQ(player->isHide, inFront) << uid;
    if (inFront) EXPECT_FALSE(player->GetNode().IsSwitchedOn()) << uid;
    hidden += inFront ? 1 : 0;
  }
  EXPECT_GT(hidden, 0) << "a friend stands straight in front of the user";
}

TEST_F(PlazaFocus, ATapOnAFriendWhoIsNoLongerOneTellsSoAndAsksForTheList) {
  Invoke("StatePlazaNativeBridge.DeleteFriend", {int64_t{20002}});
  const size_t lists = Commands("Gateway.State_QuerySortedAllFriends").size();
  Tap("20002");
  EXPECT_EQ(AwaitCall("CommonUI.showToast").ArgumentText(), R"(["你们还不是好友，无法查看状态详情"])");
  Step(2);
  EXPECT_THAT(Calls("StatePost.showStateDetail"), IsEmpty());
  EXPECT_EQ(Commands("Gateway.State_QuerySortedAllFriends").size(), lists + 1);
  EXPECT_FALSE(Plaza()->IsFocusing());
}

TEST_F(PlazaFocus, TheHostsBubbleClickTakesOnlyADecimalUidOfAFocusedCharacter) {
  Invoke("StatePlazaNativeBridge.DeleteFriend", {int64_t{20002}});
  Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{20002}});
  for (const char* text : {"abc", "-20002", "", "20002x", "18446744073709551616"}) {
    Invoke("StatePlazaNativeBridge.OnClickBubble", {std::string(text)});
  }
  Step(2);
  EXPECT_THAT(Calls("CommonUI.showToast"), IsEmpty());
  Invoke("StatePlazaNativeBridge.OnClickBubble", {std::string("20002")});
  AwaitCall("CommonUI.showToast");
  Invoke("StatePlazaNativeBridge.OnClickBubble", {std::string("18446744073709551615")});
  EXPECT_THAT(Logged("OnClickBubble Suc :18446744073709551615"), SizeIs(1));
}

// The far view comes back over the character along its line of sight, from the far target's height; here a target
// 2 m above the ground, where the angle tells. The radar's reveal sets FocusIng without any focus, and a focus then
// keeps the far view's angle as the plaza set it up, whatever the camera's angle is by then. A focus from the far view
// keeps the angle of the moment, here a level one, which points nowhere on the ground and keeps the character straight
// ahead. The first case comes first: the second stores an angle of its own.
TEST_F(PlazaFocus, AnUnfocusReturnsAtTheFarViewsAngleOfTheFocusOrOfTheSetUpWhileTheRadarHoldsTheCamera) {
  const float pitch = Camera::Main()->GetNode().Euler().x;
  ASSERT_GT(pitch, 1) << "the plaza's far view looks down";
  Node& target = *Plaza()->gestureRecognizerPersp->CameraManager->FarTargetTransform;
  for (const bool radar : {true, false}) {
    SCOPED_TRACE(radar ? "while the radar holds the camera" : "from the far view");
    target.SetPosition(Vec3(target.Position().x, 2, target.Position().z));
    Camera::Main()->GetNode().SetRotation(Quat(1, 0, 0, 0));
    if (radar) Plaza()->gestureRecognizerPersp->SetCurrentFocusState(FocusState::FocusIng);
    Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{20003}});
    if (!radar) Plaza()->gestureRecognizerPersp->SetCurrentFocusState(FocusState::FocusIng);
    Invoke("StatePlazaNativeBridge.BackToStatePlaza");
    Wait(1.2f);
    const Vec3 far = FarTarget();
    const Vec3 player = Player(20003)->originalPosition;
    ASSERT_TRUE(std::isfinite(far.x) && std::isfinite(far.y) && std::isfinite(far.z));
    ASSERT_FLOAT_EQ(far.y, 2);
    const float back = radar ? 2 / std::tan(glm::radians(pitch)) : 0;
    EXPECT_NEAR(far.z, player.z - back, 1e-3f);
    EXPECT_EQ(State(), FocusState::None);
  }
}

TEST_F(PlazaFocus, ThePictureHasAClearBorderAndLeavesLayersAndBlurAsTheyWere) {
  // Nothing focused, or a mascot without an avatar: no picture, and nothing changes.
  EXPECT_EQ(ShotInto("none.png"), "False");
  const std::vector<Standin::LogLine> refused = Logged("Shot. input param error.");
  ASSERT_THAT(refused, SizeIs(1));
  EXPECT_EQ(refused[0].name, "Velmor-StatePostAvatarCapturer");
  EXPECT_THAT(Logged("ShotAvatarRole result:False"), SizeIs(1));
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "none.png"));

  Invoke("StatePlazaNativeBridge.PostState", {std::string()});
  Place();
  const int layer = Plaza()->SelfPlayer()->Role()->GetNode().Layer();
  ASSERT_TRUE(StatePlazaSceneSettings::Instance()->volumeForCameraNear->profile.depthOfField.active);
  EXPECT_EQ(ShotInto("own.png"), "True");
  EXPECT_EQ(Plaza()->SelfPlayer()->Role()->GetNode().Layer(), layer);
  EXPECT_TRUE(StatePlazaSceneSettings::Instance()->volumeForCameraNear->profile.depthOfField.active);

  const Image picture = DecodeImage(*ReadFile(dataFolder.Path() / "own.png"));
  EXPECT_EQ(picture.width, 300);
  EXPECT_EQ(picture.height, 400);
  EXPECT_EQ(BoarderDetectShotCamera::CheckOpaqueBorders(picture), 0);
  EXPECT_TRUE(std::ranges::any_of(picture.pixels, [](uint8_t channel) { return channel > 0; }));

  // An empty path, a size of nothing, or one beyond a screen's or a card's, writes nothing, and draws nothing.
  const std::string flat = (dataFolder.Path() / "flat.png").string();
  EXPECT_EQ(Call("StatePlazaNativeBridge.ShotCurrentRole", {std::string(), 300, 400}), "False");
  for (const auto& [width, height] : {std::pair(0, 720), std::pair(4097, 1), std::pair(4096, 2049)}) {
    EXPECT_EQ(Call("StatePlazaNativeBridge.ShotCurrentRole", {flat, width, height}), "False")
        << width << " x " << height;
  }
  EXPECT_THAT(Logged("Shot. input param error."), SizeIs(5));
  EXPECT_FALSE(std::filesystem::exists(flat));
  EXPECT_EQ(Call("StatePlazaNativeBridge.ShotCurrentRole", {flat, 4096, 1}), "True") << "the widest there may be";
  EXPECT_EQ(Plaza()->SelfPlayer()->Role()->GetNode().Layer(), layer);
}

TEST_F(PlazaFocus, APathWithANulOrARelativePathIsRefusedEveryTime) {
  Invoke("StatePlazaNativeBridge.PostState", {std::string()});
  Place();
  // The system would take a name cut at the NUL; a relative one would land in the process's folder.
  const std::string cut = (dataFolder.Path() / "shot.png").string() + std::string("\0.evil", 6);
  for (const std::string& path : {cut, cut, std::string("relative.png")}) {
    EXPECT_EQ(Call("StatePlazaNativeBridge.ShotCurrentRole", {path, 300, 400}), "False") << path.size();
  }
  EXPECT_THAT(Logged("Shot. input param error."), SizeIs(3));
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "shot.png"));
  EXPECT_FALSE(std::filesystem::exists("relative.png"));
  EXPECT_EQ(ShotInto("shot.png"), "True");
}

using PlazaFocusEarly = PlazaTest;

TEST_F(PlazaFocusEarly, AFocusedMascotHasNoAvatarToPictureAndKeepsItsLayers) {
  constexpr uint64_t MASCOT = 30001;
  servers.states->Change(MASCOT, Json(Json::Object{{"nickname", "图维克"}, {"identity", 1}, {"model", 100003}}));
  Start();
  OpenPlaza();
  StepUntil([] { return static_cast<bool>(Plaza()->NpcPlayer()); }, "the mascot");
  Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(MASCOT)});
  StepUntil([] { return Plaza()->NpcPlayer()->GetLoadType() == LoadType::Loaded; }, "the mascot's model");
  Call("StatePlazaNativeBridge.FocusPlayer", {static_cast<int64_t>(MASCOT)});
  const auto layers = [] {
    std::vector<int> found;
    Plaza()->NpcPlayer()->GetNode().Walk([&found](Node& node) { found.push_back(node.Layer()); });
    return found;
  };
  const std::vector<int> before = layers();
  ASSERT_THAT(before, Contains(Not(before.front())));
  EXPECT_EQ(Call("StatePlazaNativeBridge.ShotCurrentRole", {(dataFolder.Path() / "mascot.png").string(), 300, 400}),
            "False");
  EXPECT_EQ(layers(), before);
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "mascot.png"));
}

TEST_F(PlazaFocusEarly, APlazaOpenedOverARoomBeingEnteredKeepsToItsOwnCamera) {
  Start();
  OpenScene("RoomLoadingScene");
  const auto enter = [this] {
    return Ask("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, 1001, false});
  };
  ASSERT_EQ(Await(enter()).text, "True");
  // The room's scene opens again, the plaza starts over it, and the room closes: its camera goes with it.
  const int entering = enter();
  StepUntil([this] { return Logged("EnterRoom, opening roomscene11001").size() == 2; }, "the room's scene again");
  OpenPlaza();
  UntilAllLoaded();
  CloseScene("RoomLoadingScene");
  EXPECT_EQ(Await(entering).text, "False");
  EXPECT_TRUE(
      std::ranges::none_of(Scenes::All(), [](const Ref<Scene>& scene) { return scene->Name() == "roomscene11001"; }));

  Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{20002}});
  Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  Wait(1.2f);
  EXPECT_EQ(Plaza()->GetCurrentFocusState(), GestureRecognizerPersp::FocusState::Focused);
  EXPECT_THAT(UntoleratedErrors(), IsEmpty());
}

TEST_F(PlazaFocusEarly, APlazaOpenedWhileAnotherCameraIsMainKeepsToItsOwnWhenThatGoes) {
  Start();
  // A camera that outlives the scenes, as no open scene's cover hides it, is main when the plaza starts.
  const Ref<Node> elsewhere = Node::Create("Elsewhere");
  elsewhere->SetParent(&SingleGameObject::singleGO());
  elsewhere->AddComponent<Camera>()->isMain = true;
  OpenPlaza();
  UntilAllLoaded();
  ASSERT_EQ(Camera::Main(), elsewhere->GetComponent<Camera>());
  elsewhere->DestroyNow();

  // Drags carry the view over the map's blocks, and the focus places the avatar: both look through the camera.
  for (int drag = 0; drag < 4; ++drag) Drag(Standin::Point{375, 900}, Standin::Point{100, 300});
  Call("StatePlazaNativeBridge.FocusPlayer", {int64_t{20002}});
  Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  Wait(1.2f);
  EXPECT_EQ(Plaza()->GetCurrentFocusState(), GestureRecognizerPersp::FocusState::Focused);
  EXPECT_THAT(UntoleratedErrors(), IsEmpty());
}

TEST_F(PlazaFocusEarly, APostPageBeforeTheOwnCharacterEndsWithTheBlur) {
  // No character yet: the servers hold their answers back.
  faults.Hold("Gateway.State_*");
  Start();
  OpenScene(SCENE);
  Step(3);
  ASSERT_FALSE(Plaza()->SelfPlayer());
  Invoke("StatePlazaNativeBridge.PostState", {std::string()});
  AwaitCall("StatePost.goPublish");
  EXPECT_TRUE(Plaza()->IsFocusing());
  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Wait(1);
  EXPECT_FALSE(Plaza()->IsFocusing());
  faults.Restore();
  StepUntil([] { return Plaza()->SelfPlayer() && Plaza()->SelfRoleFinish(); }, "the own character");
  EXPECT_FALSE(Plaza()->SelfPlayer()->isFocus);
  EXPECT_FALSE(Plaza()->SelfPlayer()->isHideInfo);
  EXPECT_FALSE(Plaza()->CurrentPlayer());
  // And a tap focuses as ever.
  UntilAllLoaded();
  Tap("20002");
  AwaitCall("StatePost.showStateDetail");
}

// A character made while the plaza focuses comes hidden, and the view leaves a hidden one as it is: the one that the
// post page waited for is the focused one, and is shown.
TEST_F(PlazaFocusEarly, TheOwnCharacterThatAPostPageWaitedForIsShownInItsCloseUp) {
  faults.Hold("Gateway.State_*");
  Start();
  OpenScene(SCENE);
  Step(3);
  ASSERT_FALSE(Plaza()->SelfPlayer());
  Invoke("StatePlazaNativeBridge.PostState", {std::string()});
  AwaitCall("StatePost.goPublish");
  faults.Restore();
  StepUntil([] { return Plaza()->SelfPlayer() && Plaza()->SelfRoleFinish(); }, "the own character");
  Invoke("StatePlazaNativeBridge.SetAvatarPos", {0.58f, 520.0f});
  Wait(1.2f);
  const Ref<MyPlayerController> own = Plaza()->SelfPlayer();
  EXPECT_EQ(Plaza()->CurrentPlayer(), own);
  EXPECT_FALSE(own->isHide);
  EXPECT_TRUE(own->GetNode().IsActive());
}

TEST_F(PlazaFocus, TheSunIsTheMainLightOfWhatThePlazaDraws) {
  RenderContext::MainLight = nullptr;
  Screenshot();
  ASSERT_TRUE(RenderContext::MainLight);
  EXPECT_EQ(RenderContext::MainLight->GetNode().Name(), "Sun");
}

TEST_F(PlazaFocus, TheViewsBlendInEightTenthsOfASecond) {
  const auto director = Plaza()->GetCamera()->GetNode().GetComponent<CameraDirector>();
  ASSERT_TRUE(director);
  EXPECT_FLOAT_EQ(director->blendSeconds, 0.8f);
}

}  // namespace
}  // namespace Kivo
