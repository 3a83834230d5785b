// The mission mascot on the plaza: its missions, its greeting once a day, its taps, and the load places it frees.
#include "avatar/assets/res_manager.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/io/encoding.h"
#include "engine/io/json_value.h"
#include "kivo/msg_proto/s2c_msg.pb.h"
#include "runtime/net/messages.h"
#include "scenes/plaza/mascot/npc_controller.h"
#include "scenes/plaza/mascot/state_plaza_task_manager.h"
#include "scenes/plaza/net/state_plaza_player_prefs.h"
#include "standin/servers/mission_server.h"
#include "tests/scenes/plaza/plaza_test.h"

namespace Kivo {
namespace {

using naxel::kivo::msg_proto::MissionCompleteEvent;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Velmor::Json;

constexpr uint64_t MASCOT = 30001;
constexpr int MODEL = 100003;
constexpr char MODEL_DOWNLOAD[] = "/ue-resource/Android/10100003/*";
constexpr char MISSION[] = "Gateway.MissionQuery_GetCurUserMission";

class Mascot : public PlazaTest {
protected:
  /// The mascot, after `friends` others.
  void AddMascot(int friends = 9) {
    if (friends != 9) servers.states->Crowd(friends);
    servers.states->Change(MASCOT, Json(Json::Object{{"nickname", "图维克"}, {"identity", 1}, {"model", MODEL}}));
  }

  static Ref<NpcController> Npc() { return Plaza() ? Plaza()->NpcPlayer() : nullptr; }
  static StatePlazaTaskManager& Missions() { return *StatePlazaTaskManager::Instance; }

  static MissionInfo MissionOf(uint64_t id) { return Standin::MissionServer::Catalogue().at(id); }

  // The mascot stands among the friends further out than the screen shows at first: the host brings it into view.
  void UntilMascotLoaded() {
    StepUntil([] { return static_cast<bool>(Npc()); }, "the mascot");
    ASSERT_TRUE(Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(MASCOT)}));
    StepUntil([] { return Npc()->GetLoadType() == LoadType::Loaded; }, "the mascot's model");
  }
};

TEST_F(Mascot, StoresTheMissionsOfItsTwoSeries) {
  AddMascot();
  Start();
  OpenPlaza();
  StepUntil([] { return Missions().GetMissionInfo(3); }, "the current mission");
  EXPECT_EQ(Missions().GetMissionInfo(3)->template_id(), 7101u);

  // The first record of a template id stays; its id becomes the current one all the same.
  MissionInfo first = MissionOf(7001), second = MissionOf(7001), other = MissionOf(7002);
  second.set_desc("another text");
  Missions().SetMissionInfo(1, first);
  Missions().SetMissionInfo(1, other);
  Missions().SetMissionInfo(1, second);
  EXPECT_EQ(Missions().GetMissionID(1), 7001u);
  EXPECT_EQ(Missions().GetMissionInfo(1)->desc(), first.desc());
  Missions().SetMissionInfo(2, other);
  EXPECT_EQ(Missions().GetMissionInfo(2), nullptr) << "other series are not kept";

  // A completion marks a stored mission done, or stores a new one, and makes it current; the second series' record
  // goes.
  MissionCompleteEvent done;
  done.set_biz_type(naxel::kivo::mission_operation_svr::BIZ_TYPE_TUVIK);
  *done.mutable_mission() = other;
  Missions().CompleteMission(done);
  EXPECT_EQ(Missions().GetMissionID(1), 7002u);
  EXPECT_TRUE(Missions().GetMissionInfo(1)->completed());
  EXPECT_EQ(Missions().GetMissionInfo(3), nullptr);
  *done.mutable_mission() = MissionOf(7001);
  done.mutable_mission()->set_desc("pushed");
  Missions().CompleteMission(done);
  EXPECT_EQ(Missions().GetMissionInfo(1)->desc(), first.desc());

  // The second series' completion replaces its record, and leaves the first's alone.
  done.set_biz_type(naxel::kivo::mission_operation_svr::BIZ_TYPE_TUVIK_V2);
  *done.mutable_mission() = MissionOf(7101);
  Missions().CompleteMission(done);
  EXPECT_EQ(Missions().GetMissionInfo(3)->template_id(), 7101u);
  EXPECT_EQ(Missions().GetMissionID(1), 7001u);
}

TEST_F(Mascot, AsksForItsMissionAgainASecondAfterAFailureWhileThePlazaIsShown) {
  faults.Fail(MISSION, 2);
  AddMascot();
  Start();
  OpenScene(SCENE);
  StepUntil([this] { return Commands(MISSION).size() == 1; }, "the first request");
  Wait(0.9f);
  EXPECT_THAT(Commands(MISSION), SizeIs(1));
  Wait(0.2f);
  EXPECT_THAT(Commands(MISSION), SizeIs(2));
  // Hidden, it asks no more; shown again, it asks at once.
  Plaza()->GetNode().SetActive(false);
  Wait(3);
  EXPECT_THAT(Commands(MISSION), SizeIs(2));
  Plaza()->GetNode().SetActive(true);
  StepUntil([] { return StatePlazaTaskManager::Instance && Missions().GetMissionInfo(3); }, "the mission");
  EXPECT_THAT(Commands(MISSION), SizeIs(3));
}

TEST_F(Mascot, LogsItsMissionInPiecesOf512CharactersWithoutCuttingOne) {
  MissionInfo mission = MissionOf(7101);
  std::string desc;
  for (int i = 0; i < 300; ++i) desc += i % 7 == 0 ? "😀" : "任务";
  mission.set_desc(desc);
  servers.gateway.On<naxel::kivo::mission_query_svr::GetCurUserMissionReq>(MISSION, [mission](const auto&) {
    naxel::kivo::mission_query_svr::GetCurUserMissionRsp reply;
    *reply.mutable_mission() = mission;
    return reply;
  });
  Start();
  OpenPlaza();
  StepUntil([] { return StatePlazaTaskManager::Instance && Missions().GetMissionInfo(3); }, "the mission");

  std::string joined;
  const std::vector<Standin::LogLine> pieces = Logged("CurUserMissionInfo:");
  ASSERT_GE(pieces.size(), 2u);
  for (const Standin::LogLine& line : pieces) {
    const std::string piece = line.message.substr(line.message.find("CurUserMissionInfo:") + 19);
    EXPECT_LE(ToUtf16(piece).size(), 512u);
    EXPECT_EQ(ToUtf8(ToUtf16(piece)), piece) << "whole characters, which cross to Java as they are";
    joined += piece;
  }
  EXPECT_EQ(joined, MessageText(mission));
}

TEST_F(Mascot, GreetsOnceADayForEachMissionAlsoForIdsBeyond32Bits) {
  AddMascot();
  Start();
  OpenPlaza();
  UntilMascotLoaded();
  EXPECT_FALSE(StatePlazaPlayerPrefs::CheckPlayerPrefsPrinter()) << "no mission of the first series";

  // 2^31 + 7 is stored as a negative number; the check reads it back the same way.
  for (const uint64_t id : {uint64_t{7001}, (uint64_t{1} << 31) + 7, (uint64_t{5} << 32) + 7001}) {
    Missions().SetMissionID(1, id);
    EXPECT_TRUE(StatePlazaPlayerPrefs::CheckPlayerPrefsPrinter()) << id;
    StatePlazaPlayerPrefs::SavePlayerPrefsPrinter();
    EXPECT_FALSE(StatePlazaPlayerPrefs::CheckPlayerPrefsPrinter()) << id << " again on the same day";
  }
  // Only the low 32 bits are kept: a mission that differs above them counts as the same.
  Missions().SetMissionID(1, 7001);
  EXPECT_FALSE(StatePlazaPlayerPrefs::CheckPlayerPrefsPrinter());
  Velmor::WallClock::Set(Velmor::WallClock::NowMs() + int64_t{24} * 3600 * 1000);
  EXPECT_TRUE(StatePlazaPlayerPrefs::CheckPlayerPrefsPrinter()) << "the next day";
}

TEST_F(Mascot, TypesItsGreetingOverTwoSecondsAndNotAgainThatDay) {
  AddMascot();
  Start();
  OpenPlaza();
  UntilMascotLoaded();
  MissionCompleteEvent done;
  done.set_biz_type(naxel::kivo::mission_operation_svr::BIZ_TYPE_TUVIK);
  *done.mutable_mission() = MissionOf(7001);
  Push(3842, 5, done.SerializeAsString());

  const std::string text = MissionOf(7001).desc();
  ASSERT_EQ(ToUtf16(text).size(), 20u);
  StepUntil([] { return Npc()->IsTyping(); }, "the greeting");
  const Label& shown = *Npc()->Bubble().textStateSmall;
  Wait(1);
  EXPECT_TRUE(Npc()->IsTyping());
  EXPECT_EQ(ToUtf16(shown.Text()).size(), 10u) << shown.Text();
  EXPECT_FALSE(Npc()->isPlayRandomAnim) << "the idle timer waits";
  Wait(1.1f);
  EXPECT_FALSE(Npc()->IsTyping());
  EXPECT_EQ(shown.Text(), text);
  EXPECT_TRUE(Npc()->isPlayRandomAnim);

  // The greeting of another mission, cut short by a close-up of the mascot: its text stands whole when the close-up
  // ends, and the idle timer goes on.
  *done.mutable_mission() = MissionOf(7002);
  Push(3842, 5, done.SerializeAsString());
  StepUntil([] { return Npc()->IsTyping(); }, "the second greeting");
  Wait(0.5f);
  Ask("StatePlazaNativeBridge.FocusPlayer", {static_cast<int64_t>(MASCOT)});
  Wait(0.2f);
  Invoke("StatePlazaNativeBridge.BackToStatePlaza");
  Step();
  EXPECT_FALSE(Npc()->IsTyping());
  EXPECT_EQ(shown.Text(), MissionOf(7002).desc());
  EXPECT_TRUE(Npc()->isPlayRandomAnim) << "the idle timer is not held off for good";

  // Shown again, the same day: the text stands at once.
  Plaza()->GetNode().SetActive(false);
  Step();
  Plaza()->GetNode().SetActive(true);
  Step();
  EXPECT_FALSE(Npc()->IsTyping());
  EXPECT_EQ(Npc()->Bubble().textStateSmall->Text(), MissionOf(7002).desc());
}

TEST_F(Mascot, TheHostsTapOnTheMascotInFocusRunsTheTaskThatTheTaskTypeNames) {
  AddMascot();
  Start();
  OpenPlaza();
  UntilMascotLoaded();
  Npc()->isFocus = true;
  const std::vector<std::pair<std::string, const char*>> cases = {
      {"1", "NativeJump.inviteNewFriends"}, {"2", "NativeJump.changeClothes"}, {"3", "StatePost.goPublish"}};
  for (const auto& [taskType, call] : cases) {
    MissionInfo mission = MissionOf(7001);
    mission.set_template_id(90 + std::stoi(taskType));  // The mission's id is not what decides.
    (*mission.mutable_ext_info())["taskType"] = taskType;
    Missions().SetMissionInfo(1, mission);
    const size_t before = Calls(call).size();
    Npc()->OnNativeClickBubble();
    EXPECT_THAT(Calls(call), SizeIs(before + 1)) << taskType;
  }
  EXPECT_THAT(ArgumentsOf("StatePost.goPublish").back(), HasSubstr(R"(\"recommendedMotionId\":\"100046\")"));

  MissionInfo unknown = MissionOf(7001);
  unknown.set_template_id(3);
  (*unknown.mutable_ext_info())["taskType"] = "7";
  Missions().SetMissionInfo(1, unknown);
  const size_t jumps = Calls("NativeJump.*").size(), posts = Calls("StatePost.goPublish").size();
  Npc()->OnNativeClickBubble();
  EXPECT_THAT(Calls("NativeJump.*"), SizeIs(jumps)) << "another task type does nothing";
  EXPECT_THAT(Calls("StatePost.goPublish"), SizeIs(posts));
}

TEST_F(Mascot, ATapOnItsBubbleIsTheBubblesAndFocusesNobodyBehindIt) {
  AddMascot();
  Start();
  OpenPlaza();
  UntilMascotLoaded();
  UntilAllLoaded();
  constexpr char PILL[] = "30001/Canvas/MascotState/Small/Pill";

  // Behind the mascot, a friend stands where the ray through the bubble passes its knees.
  const Standin::Point pill = Locate(PILL);
  const Ray ray =
      Plaza()->GetCamera()->ScreenPointToRay({pill.x, static_cast<float>(Velmor::Screen::Current().Height()) - pill.y});
  const float knees = 0.3f;
  const Vec3 behind = ray.At((knees - ray.origin.y) / ray.direction.y);
  ASSERT_GT(glm::distance(behind, ray.origin), glm::distance(Npc()->GetNode().Position(), ray.origin));
  Player(20002)->SetPosition(behind - Vec3(0, knees, 0));
  Plaza()->UpdateViewPlayers();
  UntilAllLoaded();
  Tap(PILL);
  EXPECT_THAT(Calls("CommonUI.openJumpURL"), SizeIs(1));
  Wait(1);
  EXPECT_THAT(Calls("StatePost.showStateDetail"), IsEmpty());
  EXPECT_FALSE(Plaza()->IsFocusing());
}

TEST_F(Mascot, SwitchedOffDuringALoadThatTheQueueStartedFreesItsPlace) {
  AddMascot(1);  // In the first view.
  faults.Hold(MODEL_DOWNLOAD);
  Start();
  OpenPlaza();
  StepUntil([] { return Npc() && Npc()->GetLoadType() == LoadType::Loading; }, "the mascot's load");
  StepUntil([] { return Plaza()->statePlazaLoad->LoadsInProgress() == 1; }, "the others built");
  Npc()->GetNode().SetActive(false);
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), 0);
  faults.Restore(MODEL_DOWNLOAD);
  Npc()->GetNode().SetActive(true);
  StepUntil([] { return Npc()->GetLoadType() == LoadType::Loaded; }, "the mascot's model");
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), 0);
}

TEST_F(Mascot, FreesItsLoadPlaceWhenItsLoadIsPutOffOrCutShortAndLoadsWhenShown) {
  // Beyond the first view: it is off when its record comes.
  AddMascot(30);
  Start();
  OpenPlaza();
  StepUntil([] { return Npc() && Plaza()->statePlazaLoad->QueueLength() == 0; }, "the mascot's turn");
  StepUntil([] { return Plaza()->statePlazaLoad->LoadsInProgress() == 0; }, "every load place free");
  EXPECT_FALSE(Npc()->GetNode().IsActive());
  EXPECT_EQ(Npc()->GetLoadType(), LoadType::None);

  // Shown, it loads; switched off meanwhile, it lets go, and loads once it is back.
  faults.Hold(MODEL_DOWNLOAD);
  Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(MASCOT)});
  StepUntil([] { return Npc()->GetLoadType() == LoadType::Loading; }, "the mascot's load");
  Npc()->GetNode().SetActive(false);
  EXPECT_EQ(Npc()->GetLoadType(), LoadType::None);
  EXPECT_EQ(Plaza()->statePlazaLoad->LoadsInProgress(), 0);
  faults.Restore(MODEL_DOWNLOAD);
  // The view brings it back.
  Npc()->GetNode().SetActive(true);
  UntilMascotLoaded();

  // Out of view it gives up its model, and builds it again when it is back.
  Invoke("StatePlazaNativeBridge.PositionPlayer", {static_cast<int64_t>(USER)});
  StepUntil([] { return !Npc()->GetNode().IsActive(); }, "the mascot out of view");
  EXPECT_FALSE(Npc()->Obj());
  EXPECT_EQ(Npc()->GetLoadType(), LoadType::None);
  UntilMascotLoaded();
  EXPECT_TRUE(Npc()->Obj());

  // Hidden in view, as in the way of a close-up, it keeps its model.
  const Ref<Node> model = Npc()->Obj();
  const size_t downloads = Downloads(MODEL_DOWNLOAD).size();
  Npc()->GetNode().SetActive(false);
  Step();
  Npc()->GetNode().SetActive(true);
  Wait(2);
  EXPECT_EQ(Npc()->Obj(), model);
  EXPECT_TRUE(model);
  EXPECT_EQ(Npc()->GetLoadType(), LoadType::Loaded);
  EXPECT_THAT(Downloads(MODEL_DOWNLOAD), SizeIs(downloads));

  // The model's request is held while the model lives, and let go with it.
  const auto request = ResManager::Instance().LoadAvatarAsync(MODEL);
  EXPECT_EQ(request->retainCount(), 1);
  Npc()->DestroyRole();
  EXPECT_EQ(request->retainCount(), 0);
}

}  // namespace
}  // namespace Kivo
