/*
 * Sends serialized protobuf events through push dispatch and checks what the state plaza module is
 * told. Sub-type 4 of type 3842 carries user changes and sub-type 5 completed missions. The
 * fixture puts a recording module in the router, and Outcome pushes one body, runs one frame and
 * returns what that module heard together with whether a parse complaint was logged. Events are
 * written as protobuf text and serialized by Body.
 */
#include <google/protobuf/text_format.h>

#include <random>

#include "engine/core/format.h"
#include "engine/core/world.h"
#include "kivo/msg_proto/s2c_msg.pb.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/modules/plaza_service.h"
#include "runtime/modules/router.h"
#include "runtime/push/native_push_service.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using naxel::kivo::msg_proto::MissionCompleteEvent;
using naxel::kivo::msg_proto::UserChangeEvent;

struct RecordingPlaza : IStatePlazaModule {
  void UpdatePlayerName(uint64_t uid, const std::string& nickName) override {
    // This name makes the module itself fail, which lets a test see how an error behind a
    // well-formed event is treated.
    if (nickName == "throw") throw Error("the plaza failed");
    heard += Format("name {0} {1}", uid, nickName);
  }
  void UpdatePlayer(uint64_t uid, const naxel::kivo::state::StateBrief&) override { heard += Format("state {0}", uid); }
  void UpdatePlayer(uint64_t uid, const naxel::kivo::useravatar::Avatar& avatar) override {
    heard += Format("avatar {0} {1}", uid, avatar.ShortDebugString());
  }
  void CompleteMission(const MissionCompleteEvent& event) override { heard += Format("mission {0}", event.uid()); }
  void SetIsBadData(bool) override {}
  void InitStatePlazaPrintDotManager() override {}
  void PrintDot(StatePlazaPrintDotType, bool) override {}
  void UpdateSelf() override {}

  std::string heard;
};

template <class Event>
std::string Body(const std::string& text) {
  Event event;
  // A mistyped case fails here with its text instead of passing on as a half-filled event.
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &event)) << text;
  return event.SerializeAsString();
}

/// Starts only push dispatch, so that the registry can hold a plaza that records.
class PlazaPushes : public Standin::HostTest {
protected:
  PlazaPushes() {
    Java::Install(java);
    // The router must hold the recording module before pushes are handled, since Outcome casts
    // whatever the router returns to RecordingPlaza.
    Router::Init(std::array{AutoRegisterModuleAttribute::Of<IStatePlazaModule, RecordingPlaza>()});
    MainHandler::Init();
    NativePushService::Init();
  }
  ~PlazaPushes() override { Java::DisarmProxies(); }

  /// What the plaza hears of a push, followed by "refused" if it is logged as unusable.
  std::string Outcome(int64_t subType, const std::string& body) {
    const std::string complaint = std::string("failed parse , type: Naxel.Kivo.MsgProto.") +
                                  (subType == 4 ? "UserChangeEvent" : "MissionCompleteEvent") + ", exception: ";
    // The log keeps growing over the cases of a test, so only a rise in the number of complaints
    // marks this body as refused.
    const size_t complaintsBefore = Logged(complaint).size();
    connection.Push(3842, subType, body);
    // The push is only queued until a frame runs the main thread's actions.
    m_world.Frame(FRAME_SECONDS);
    auto& plaza = static_cast<RecordingPlaza&>(Router::GetModule<IStatePlazaModule>());
    // Taking the text out leaves it empty, so each case starts without the words of the one
    // before.
    return std::exchange(plaza.heard, "") + (Logged(complaint).size() > complaintsBefore ? "refused" : "");
  }

  World m_world;
};

TEST_F(PlazaPushes, UserChangesReachThePlazaByKind) {
  // An empty outcome means the event was neither passed on nor complained about, as for kinds the
  // plaza does not follow and for an event with nothing set. A followed kind without its payload
  // is refused, and so is an event whose handling throws, as the last case shows. A deleted state
  // still updates the player. Field names must match the schema letter for letter, "state_chagne"
  // included.
  const std::pair<std::string, std::string> cases[] = {
      {"change: PROFILE profile_change { uid: 7 profile { nickname: 'Mia' } }", "name 7 Mia"},
      {"change: FRIEND_SETTING friend_setting_change { uid: 7 setting { note: 'Sis' } }", "name 7 Sis"},
      {"change: STATE state_chagne { uid: 7 state_info {} }", "state 7"},
      {"change: STATE state_chagne { uid: 7 action: DELETE }", "state 7"},
      {"change: AVATAR avatar_change { uid: 7 avatar { version: 3 } }", "avatar 7 version: 3"},
      {"change: FRIENDSHIP", ""},
      {"change: RADAR radar_change { uid: 7 }", ""},
      {"", ""},
      {"change: PROFILE", "refused"},
      {"change: PROFILE profile_change { uid: 7 }", "refused"},
      {"change: FRIEND_SETTING friend_setting_change { uid: 7 }", "refused"},
      {"change: STATE", "refused"},
      {"change: AVATAR avatar_change { uid: 7 }", "refused"},
      {"change: PROFILE profile_change { profile { nickname: 'throw' } }", "refused"},
  };
  for (const auto& [event, outcome] : cases) EXPECT_EQ(Outcome(4, Body<UserChangeEvent>(event)), outcome) << event;
  // The protobuf JSON form writes 64-bit integers as strings, hence the quoted 7.
  EXPECT_EQ(Logged(R"(OnPush userChangeEvent ={"change":"RADAR","radarChange":{"uid":"7"}})").size(), 1);
}

TEST_F(PlazaPushes, CompletedMissionsReachThePlaza) {
  EXPECT_EQ(Outcome(5, Body<MissionCompleteEvent>("uid: 7")), "mission 7");
  EXPECT_EQ(Logged("OnPush(byte[] msgBody) missionCompleteEvent  base64String = GAc=").size(), 1);
  EXPECT_EQ(Logged("OnPush missionCompleteEvent.uid =7").size(), 1);
}

TEST_F(PlazaPushes, NoiseIsLoggedAndDropped) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(1);
  std::string noise(64, '\0');
  for (int round = 0; round < 20; ++round) {
    std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
    // The rounds alternate between sub-types 4 and 5, ten of each, so both parsers meet noise.
    EXPECT_EQ(Outcome(4 + round % 2, noise), "refused");
  }
  // A good event after the noise shows that dispatch still works.
  EXPECT_EQ(Outcome(5, Body<MissionCompleteEvent>("uid: 7")), "mission 7");
}

}  // namespace
}  // namespace Kivo
