// The post page "MyPlayerFocus" as the host drives it: where the avatar goes, what it plays and holds up, and what
// happens when the host answers nothing, the avatar cannot be had, or the page or the plaza goes first; its picture.
#include "engine/animation/animator.h"
#include "engine/io/files.h"
#include "engine/io/image.h"
#include "engine/io/json_value.h"
#include "kit/look/solids.h"
#include "scenes/plaza/characters/grole_anim_one_character.h"
#include "scenes/plaza/focus/boarder_detect_shot_camera.h"
#include "scenes/plaza/focus/my_player_focus_controller.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Velmor::Json;

// Fixture for the post page. Tests drive the page through the bridge calls by name, as the host
// does, and set the host's answers with modules.Define or faults before the step that asks for
// them.
class PostPage : public PlazaTest {
protected:
  static constexpr const char* PAGE = "MyPlayerFocus";
  // Kept as text because the bridge takes motion ids as strings. This is the motion whose avatar
  // carries the one-character sign that Sign() waits for.
  static constexpr const char* SIGN = "100190";

  // Looks the page up afresh on each call, so no test holds on to a page that it has closed. The
  // result is null while there is no Camera node or the node has no such component, so tests open
  // the page before they use it.
  static Ref<MyPlayerFocusController> Page() {
    const Ref<Node> camera = Scenes::FindNode("Camera");
    return camera ? camera->GetComponent<MyPlayerFocusController>() : nullptr;
  }

  // The answer keeps its own copy of the text, as it is asked for after this method has returned.
  // A second call replaces the answer, but a page takes it only when it asks, so set it before
  // opening the page.
  void AnswerPosition(std::string json) {
    modules.Define("StatePost.getAvatarPosition", [json] { return Standin::JavaJson(json); });
  }

  /// Opens the page and shows the user holding up `sign`.
  void ShowOwn(const std::string& sign) {
    OpenScene(PAGE);
    // Minus one names the user themselves; other tests pass a friend's uid here.
    Invoke("StateSingleAvatarNativeBridge.SetUid", {int64_t{-1}});
    Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string(SIGN), sign});
    // A ready avatar is not enough: the loading view stays up until the motion has started. The
    // role is tested first because it is null until the page has begun to build it.
    StepUntil([] { return Page()->Role() && Page()->Role()->isReady() && !Page()->IsLoadingShown(); }, "the motion");
  }

  /// The host's answer with the sample picture of that emoji.
  Java::Object EmojiAnswer(const std::string& name) {
    const std::string png = servers.cdn.Find("/plaza/emoji/" + name + ".png").value();
    Json::Array bytes;
    // Java bytes are signed, so each goes out as -128 to 127 whatever the sign of char on the
    // platform. The first byte of a PNG, 0x89, becomes 137 - 256 = -119.
    for (const char byte : png) bytes.emplace_back(static_cast<int>(static_cast<signed char>(byte)));
    return Standin::JavaJson(Json(Json::Object{{"success", true}, {"emoji", bytes}}).Text());
  }

  // The sign is not there as soon as the avatar is, so this steps until it turns up below the
  // role's node. It belongs to the current avatar: ask again after a change of user.
  Ref<Pellix::GRoleAnimOneCharacter> Sign() {
    const auto find = [] { return Page()->Role()->GetNode().FindComponent<Pellix::GRoleAnimOneCharacter>(); };
    StepUntil([&] { return static_cast<bool>(find()); }, "the sign");
    return find();
  }
};

TEST_F(PostPage, TheHostsBoxPutsTheMotionsTopWhereItSays) {
  // The position ratio is 0.25 and the box is 500 / 2000 = 0.25 of the container high; together
  // they give the top ratio of 0.5 expected below.
  AnswerPosition(R"({"screenPosYRatio":0.25,"avatarHeight":500,"containerHeight":2000})");
  Start();
  ShowOwn("福");
  EXPECT_FLOAT_EQ(Page()->TopYRatio(), 0.5f);
  Wait(1);
  // At a top ratio of one half the offset is the motion's height.
  const float height = PlayerModel::GetAnimationSize(100190).y;
  EXPECT_NEAR(Page()->avatarContainer->Position().y, -height, 1e-4f);
  EXPECT_THAT(ArgumentsOf("StatePost.selfRoleFinish"), SizeIs(1));
  // Call gives the bridge's result as text, so a boolean is compared with "True" or "False".
  EXPECT_EQ(Call("StateSingleAvatarNativeBridge.SelfRoleIsLoadFinishedAnim"), "True");
}

TEST_F(PostPage, APlaceThatIsNoNumberIsRefused) {
  AnswerPosition(R"({"screenPosYRatio":0.25,"avatarHeight":500,"containerHeight":2000})");
  Start();
  ShowOwn("福");
  Wait(1);
  const Vec3 placed = Page()->avatarContainer->Position();
  // The last is finite, and gives an infinity in the container of 2000 pixels.
  for (const auto& [ratio, height] :
       {std::pair{NAN, 500.0f}, {0.25f, INFINITY}, {-INFINITY, 500.0f}, {1e38f, 500.0f}}) {
    // This call passes no container height, so the 2000 of the first answer still counts: 1e38 *
    // 2000 is 2e41, beyond the largest float of about 3.4e38.
    Invoke("StateSingleAvatarNativeBridge.SetAvatarPos", {ratio, height});
    Wait(1);
    EXPECT_EQ(Page()->avatarContainer->Position(), placed) << ratio << " " << height;
    EXPECT_FLOAT_EQ(Page()->TopYRatio(), 0.5f);
  }
  // One line for each refused call shows that the page turned them down, and that the calls did
  // reach it.
  EXPECT_THAT(Logged("SetAvatarPos refused"), SizeIs(4));
}

TEST_F(PostPage, WithoutAnAnswerOrWithAnEmptyContainerOrNoFiniteBoxTheAvatarStandsAtTheUsualHeight) {
  Start();
  // A number beyond a float's range would be an infinity, and lose the avatar.
  for (const char* answer : {"null", R"({"screenPosYRatio":0.25,"avatarHeight":500,"containerHeight":0})",
                             R"({"screenPosYRatio":0.25,"avatarHeight":1e39,"containerHeight":2000})",
                             R"({"screenPosYRatio":0.25,"avatarHeight":500,"containerHeight":1e39})"}) {
    SCOPED_TRACE(answer);
    // Replaces the answer of the round before. Closing the page at the end of each round matters
    // as much, since it is the newly opened page that asks for its position.
    AnswerPosition(answer);
    OpenScene(PAGE);
    Step(2);
    EXPECT_FLOAT_EQ(Page()->TopYRatio(), MyPlayerFocusController::DEFAULT_TOP_RATIO);
    CloseScene(PAGE);
  }
}

// The parameter is either the marker "no box", for an answer of the wrong type, or the name of the
// host method that is to fail.
class PostPageFirstFrame : public PostPage, public testing::WithParamInterface<const char*> {};

TEST_P(PostPageFirstFrame, AHostThatFailsOrAnswersWithNoBoxStillGetsTheAvatar) {
  // Compared as a string_view because == on two const char pointers would compare addresses, not
  // text.
  if (std::string_view(GetParam()) == "no box") {
    AnswerPosition(R"({"screenPosYRatio":"low","avatarHeight":500,"containerHeight":2000})");
  } else {
    faults.Fail(GetParam());
  }
  Start();
  // Getting through this wait is the main check in every case: neither failure nor a useless
  // answer may stop the avatar or its motion.
  ShowOwn("福");
  // When only the finish report fails, the position is still asked for and answered undisturbed,
  // so nothing is claimed about the ratio.
  if (std::string_view(GetParam()) != "StatePost.selfRoleFinish") {
    EXPECT_FLOAT_EQ(Page()->TopYRatio(), MyPlayerFocusController::DEFAULT_TOP_RATIO);
  }
}

INSTANTIATE_TEST_SUITE_P(, PostPageFirstFrame,
                         testing::Values("no box", "StatePost.getAvatarPosition", "StatePost.selfRoleFinish"));

TEST_F(PostPage, OnlyTheLastMotionBeforeTheAvatarIsReadyPlaysAndNonsenseIsIgnored) {
  Start();
  OpenScene(PAGE);
  // A motion may come before any user is named. It is remembered at most, and the later one for
  // the sign must take its place.
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string("100046"), std::string()});
  Step(2);
  EXPECT_FALSE(Page()->Role()) << "no avatar before a user is named";
  Invoke("StateSingleAvatarNativeBridge.SetUid", {int64_t{-1}});
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string(SIGN), std::string("赞")});
  // None of these is a usable id. Each has to be ignored without displacing the motion and text
  // that are already waiting.
  for (const char* nonsense : {"abc", "-1", ""}) {
    Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string(nonsense), std::string("x")});
  }
  StepUntil([] { return Page()->Role() && !Page()->IsLoadingShown(); }, "the motion");
  EXPECT_EQ(Page()->Role()->animator->CurrentAnimationId(), 100190);
  EXPECT_EQ(Sign()->Text(), "赞");
  EXPECT_TRUE(Sign()->config->oneTMPs.front()->GetNode().IsActive());
  EXPECT_EQ(Sign()->config->oneTMPs.front()->Text(), "赞");
}

TEST_F(PostPage, AOneCharacterTextIsCutToTheCharacterThatItShows) {
  Start();
  // The first character is three code points: 4 bytes for the woman, 3 for the joiner and 4 for
  // the rocket. With the million letters that makes the 1000011 bytes in the log. A cut by code
  // point would leave the woman alone.
  ShowOwn("👩\u200d🚀" + std::string(1'000'000, 'x'));
  EXPECT_EQ(Sign()->Text(), "👩\u200d🚀");
  EXPECT_EQ(Sign()->config->oneTMPs.front()->Text(), "👩\u200d🚀");
  EXPECT_THAT(Logged("A one-character text of 1000011 bytes is cut to its first 1 characters"), SizeIs(1));
}

TEST_F(PostPage, ANewUserRebuildsOnlyAReadyAvatarAndWithoutAMotion) {
  Start();
  OpenScene(PAGE);
  Invoke("StateSingleAvatarNativeBridge.SetUid", {int64_t{-1}});
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string(SIGN), std::string("福")});
  StepUntil([] { return static_cast<bool>(Page()->Role()); }, "the avatar");
  const Ref<GRole> own = Page()->Role();
  // The next SetUid must arrive during loading, or the test would exercise the rebuild instead.
  ASSERT_FALSE(own->isReady());
  // Still loading: it stays.
  Invoke("StateSingleAvatarNativeBridge.SetUid", {int64_t{20002}});
  StepUntil([] { return Page()->Role()->isReady() && !Page()->IsLoadingShown(); }, "the motion");
  EXPECT_EQ(Page()->Role(), own);

  Invoke("StateSingleAvatarNativeBridge.SetUid", {int64_t{20003}});
  // Comparing with the old role matters: that one is ready too, and would end the wait before the
  // new avatar exists.
  StepUntil([&] { return Page()->Role() != own && Page()->Role()->isReady(); }, "the new avatar");
  EXPECT_EQ(Page()->Role()->uin, "20003");
  // The motion and text given for the former user are not carried over, so the new avatar stands
  // still and no loading view shows until the next SetMotionId.
  EXPECT_FALSE(Page()->Role()->animator->IsPlaying());
  EXPECT_FALSE(Page()->IsLoadingShown());
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string(SIGN), std::string("赞")});
  StepUntil([] { return !Page()->IsLoadingShown(); }, "the motion on it");
  EXPECT_EQ(Page()->Role()->animator->CurrentAnimationId(), 100190);
}

TEST_F(PostPage, AnEmojiShowsTheHostsPictureAndBadBytesKeepWhatTheSignShows) {
  Start();
  ShowOwn("福");
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string(SIGN), std::string("emoji:smile")});
  const auto sign = Sign();
  StepUntil([&] { return sign->config->oneImgs.front()->GetNode().IsActive(); }, "the emoji");
  EXPECT_TRUE(sign->config->oneImgs.front()->GetSprite());
  EXPECT_FALSE(sign->config->oneTMPs.front()->GetNode().IsActive());

  const auto sprite = sign->config->oneImgs.front()->GetSprite();
  // The host reports success here, but the four bytes are no picture, so the failure arises only
  // when they are decoded.
  modules.Define("StatePost.getEmoji", [](const std::string&, const Standin::Callback& answer) {
    answer(Standin::JavaJson(R"({"success":true,"emoji":[1,2,3,4]})"));
  });
  // The owner puts another emoji on the same sign.
  sign->SetOneCharacter("emoji:heart");
  // The log line marks the moment when the bad answer has been handled. The further steps give a
  // wrong change to the sign time to appear.
  StepUntil([&] { return !Logged("cannot decode the emoji").empty(); }, "the failure");
  Step(3);
  EXPECT_EQ(sign->config->oneImgs.front()->GetSprite(), sprite);
  EXPECT_TRUE(sign->config->oneImgs.front()->GetNode().IsActive());
}

TEST_F(PostPage, AStaleEmojiAnEmptyTextOrAPropWithoutPicturesLeaveTheSignAsItIs) {
  Start();
  std::vector<Standin::Callback> pending;
  // Answers are only collected, so the test decides when they arrive. ShowOwn still returns, as
  // the motion does not wait for the emoji.
  modules.Define("StatePost.getEmoji",
                 [&pending](const std::string&, const Standin::Callback& answer) { pending.push_back(answer); });
  ShowOwn("emoji:sun");
  const auto sign = Sign();
  const Ref<WorldText> text = sign->config->oneTMPs.front();
  ASSERT_THAT(pending, Not(IsEmpty()));
  // The owner changes the text while the emoji is on its way.
  sign->SetOneCharacter("赞");
  // Every collected request is answered, so the test does not depend on how often the sign asked.
  for (const Standin::Callback& answer : pending) answer(EmojiAnswer("sun"));
  Step(3);
  EXPECT_THAT(Logged("result.emojiName != m_oneCharacterTxt"), Not(IsEmpty()));
  EXPECT_TRUE(text->GetNode().IsActive());
  EXPECT_FALSE(sign->config->oneImgs.front()->GetNode().IsActive());

  // An empty text is no request to clear the sign: the former character stays.
  sign->SetOneCharacter("");
  EXPECT_EQ(text->Text(), "赞");

  // The prop needs both its lists. Without pictures even a plain character, which would use only
  // the text, is not applied.
  sign->config->oneImgs.clear();
  sign->SetOneCharacter("福");
  EXPECT_EQ(text->Text(), "赞");
  EXPECT_THAT(Logged("config.oneTMP or config.oneImg is null"), Not(IsEmpty()));
}

TEST_F(PostPage, AnEmojiThatComesAfterThePageHasGoneIsDropped) {
  Start();
  Standin::Callback late;
  modules.Define("StatePost.getEmoji", [&late](const std::string&, const Standin::Callback& answer) { late = answer; });
  ShowOwn("emoji:sun");
  ASSERT_TRUE(late);
  CloseScene(PAGE);
  // The sign that asked has gone with the page, yet the host still holds its callback. Calling it
  // must neither fail nor log an error.
  late(EmojiAnswer("sun"));
  Step(3);
  EXPECT_THAT(UntoleratedErrors(), IsEmpty());
}

TEST_F(PostPage, AnAvatarThatCannotBeHadKeepsTheLoadingView) {
  faults.Fail("Gateway.AvatarSvc_GetOtherAvatar");
  Start();
  OpenScene(PAGE);
  Invoke("StateSingleAvatarNativeBridge.SetUid", {int64_t{20002}});
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string(SIGN), std::string("福")});
  // The handle is taken now and checked as running, so that the false at the end means that the
  // routine ended, not that it never began.
  const RoutineHandle motion = Page()->MotionRoutine();
  ASSERT_TRUE(motion.IsRunning());
  Wait(3);
  EXPECT_TRUE(Page()->IsLoadingShown());
  EXPECT_EQ(Call("StateSingleAvatarNativeBridge.SelfRoleIsLoadFinishedAnim"), "False");
  EXPECT_FALSE(motion.IsRunning()) << "the motion waits for an avatar that has failed";
}

TEST_F(PostPage, TheSpinnerTurnsOnceASecondFromUprightEachTimeItShows) {
  Start();
  ShowOwn("福");
  // The angle reads as 0 to 360, so clockwise turns count down from 360: -90 shows as 270, and
  // after three quarters of a second -270 shows as 90.
  const auto turn = [] { return Page()->loadingUI->GetNode().LocalEuler().z; };
  // This motion is on no server, so the loading view stays up for the whole test. The spinner has
  // already shown once in ShowOwn, and must start from upright again.
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string("100999"), std::string("福")});
  // At 360 degrees a second, a tolerance of 13 degrees allows for about 0.036 seconds of turning,
  // as steps do not end exactly on the times asked for.
  EXPECT_NEAR(turn(), 0, 13);
  // Clockwise: a quarter of a second leaves it at -90 degrees.
  Wait(0.25f);
  EXPECT_NEAR(turn(), 270, 13);
  Wait(0.5f);
  EXPECT_NEAR(turn(), 90, 13);
}

TEST_F(PostPage, AMotionThatCannotStartKeepsTheLoadingView) {
  Start();
  ShowOwn("福");
  // The avatar is shown; the next motion is on no server.
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string("100999"), std::string("福")});
  Wait(3);
  EXPECT_TRUE(Page()->IsLoadingShown());
  // The earlier motion had finished, so the flag must go back to false once another is asked for.
  EXPECT_EQ(Call("StateSingleAvatarNativeBridge.SelfRoleIsLoadFinishedAnim"), "False");
}

TEST_F(PostPage, APageClosedWhileItsMotionWaitsLeavesNothingWaiting) {
  Start();
  OpenScene(PAGE);
  // No user is named, so no avatar will come and the motion keeps waiting until the page closes.
  Invoke("StateSingleAvatarNativeBridge.SetMotionId", {std::string(SIGN), std::string("福")});
  const RoutineHandle motion = Page()->MotionRoutine();
  ASSERT_TRUE(motion.IsRunning());
  CloseScene(PAGE);
  EXPECT_FALSE(motion.IsRunning()) << "the motion waits, on a runner that outlives the page, for the page's avatar";
  Wait(2);
  EXPECT_THAT(UntoleratedErrors(), IsEmpty());
}

// The page reaches the plaza through its module, which is gone with the plaza: the picture is answered with false,
// not left without an answer, and the new state is dropped, not followed to a module that is not there.
TEST_F(PostPage, WithoutAPlazaThePictureIsAnsweredFalseAndTheNewStateDroppedWithoutAnError) {
  Start();
  OpenPlaza();
  // Opening the plaza and closing it again tests a plaza that has gone, not one that never was.
  CloseScene(SCENE);
  ShowOwn("福");
  const std::string path = (dataFolder.Path() / "post.png").string();
  EXPECT_EQ(Call("StateSingleAvatarNativeBridge.ShotCurrentRole", {path, 300, 400}), "False");
  EXPECT_FALSE(std::filesystem::exists(path));
  // The call itself succeeds; only the state it carries is dropped.
  EXPECT_TRUE(Invoke("StateSingleAvatarNativeBridge.UpdateStateInfo",
                     {std::string(R"({"stateText":"你好","motionId":"100190"})")}));
  Step(2);
  EXPECT_THAT(Logged("UpdateStateInfoDeferred"), IsEmpty());
}

TEST_F(PostPage, APathWithANulIsRefusedEveryTime) {
  Start();
  OpenPlaza();
  ShowOwn("福");
  // The length is given because a string built from the bare literal would end at the NUL. The six
  // characters are the NUL and ".evil".
  const std::string cut = (dataFolder.Path() / "post.png").string() + std::string("\0.evil", 6);
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(Call("StateSingleAvatarNativeBridge.ShotCurrentRole", {cut, 300, 400}), "False");
  }
  // Code that reads the path as a C string would stop at the NUL and write to this shorter name.
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "post.png"));
}

TEST_F(PostPage, AMotionThatTheConfigurationPlacesTakesItsFirstEntryForThePicture) {
  // Level with the avatar's middle, 6 m before it; a second entry for the motion, and one for another, count for
  // nothing.
  servers.cdn.Publish("/config/avatar_capture_camera.json", R"([
    {"position":{"x":0,"y":0.8,"z":6},"rotation":{"x":0,"y":180,"z":0},"fieldOfView":30,"motion":"100190"},
    {"position":{"x":0,"y":30,"z":0},"rotation":{"x":90,"y":0,"z":0},"fieldOfView":5,"motion":"100190"},
    {"position":{"x":0,"y":30,"z":0},"rotation":{"x":90,"y":0,"z":0},"fieldOfView":5,"motion":"100046"}])");
  Start();
  OpenPlaza();
  // The picture must wait for the configuration; taken earlier, it would find no entry for the
  // motion.
  StepUntil([this] { return !Logged("loadConfig success").empty(); }, "the configuration");
  ShowOwn("福");
  const std::filesystem::path path = dataFolder.Path() / "post.png";
  EXPECT_EQ(Call("StateSingleAvatarNativeBridge.ShotCurrentRole", {path.string(), 300, 400}), "True");
  EXPECT_THAT(Logged("have camera config:position:x=0,y=0.8,z=6;rotation:x=0,y=180,z=0;fieldOfView:30,motionId:100190"),
              SizeIs(1));
  // With a configured place, the search for a fitting camera distance is not run.
  EXPECT_THAT(Logged("relocate start"), IsEmpty());
  // The avatar stands in the middle of the picture.
  const Image picture = DecodeImage(*ReadFile(path));
  // Four bytes a pixel, the alpha last. In a picture 300 wide, the point (150, 200) is at (200 *
  // 300 + 150) * 4 + 3 = 240603.
  const auto alpha = [&picture](int x, int y) { return picture.pixels[(y * picture.width + x) * 4 + 3]; };
  EXPECT_GT(alpha(150, 200), 0);
  EXPECT_EQ(BoarderDetectShotCamera::CheckOpaqueBorders(picture), 0);
}

TEST_F(PostPage, ThePicturesCameraStepsBackFiveTimesAtMostAndLeavesNothingBehind) {
  Start();
  OpenPlaza();
  ShowOwn("福");
  const std::string path = (dataFolder.Path() / "post.png").string();
  EXPECT_EQ(Call("StateSingleAvatarNativeBridge.ShotCurrentRole", {path, 300, 400}), "True");
  // The count starts at zero, so $0 means that the first picture already had clear borders.
  EXPECT_THAT(Logged("loopCount: $0"), SizeIs(1)) << "the avatar alone fits at once";

  // A wall that the avatar holds behind it fills every picture, however far back the camera goes.
  Solids wall;
  wall.Box({0, 0, -5}, {500, 500, 0.1f}, Color::White());
  wall.AddTo(Page()->Role()->GetNode(), "Wall");
  // Running out of steps is no failure: the last picture is still written and answered with True,
  // though the wall touches its borders.
  EXPECT_EQ(Call("StateSingleAvatarNativeBridge.ShotCurrentRole", {path, 300, 400}), "True");
  EXPECT_THAT(Logged("loopCount: $5"), SizeIs(1));
  EXPECT_GT(BoarderDetectShotCamera::CheckOpaqueBorders(DecodeImage(*ReadFile(path))), 0);

  // The camera has gone, and the avatar moves again.
  EXPECT_FALSE(Page()->Role()->GetNode().FindComponent<Camera>());
  const auto animator = Page()->Role()->GetNode().FindComponent<Animator>();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->IsEnabled());
}

TEST_F(PostPage, WithThePlazaThePictureAndTheNewStateGoThroughIt) {
  Start();
  OpenPlaza();
  ShowOwn("福");
  const std::string path = (dataFolder.Path() / "post.png").string();
  EXPECT_EQ(Call("StateSingleAvatarNativeBridge.ShotCurrentRole", {path, 300, 400}), "True");
  EXPECT_TRUE(std::filesystem::exists(path));
  // The plaza behind the page keeps the host's calls, and the new state, which comes last, stands.
  Invoke("StatePlazaNativeBridge.SetMotionId", {std::string("100046"), std::string("赞")});
  Invoke("StateSingleAvatarNativeBridge.UpdateStateInfo", {std::string(R"({"stateText":"你好","motionId":"100190"})")});
  // The state is checked after the page has closed and the plaza has had two frames to apply what
  // it kept. In the wrong order, motion 100046 would stand instead.
  CloseScene(PAGE);
  Step(2);
  EXPECT_EQ(Player(USER)->serverStateData->state_info().content(), "你好");
  EXPECT_EQ(Player(USER)->serverStateData->state_info().state_motion_id(), 100190u);
}

}  // namespace
}  // namespace Kivo
