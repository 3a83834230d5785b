/*
 * Checks the service through which the app reaches the plaza, without a real plaza: the scene
 * registered here is empty or holds a single counting component. The tests open and close that
 * scene, set the wall clock by hand and read the calls and log lines that result. The service and
 * the print-dot manager depend on a scene being open, so the order of opening, calling and closing
 * is what matters in each test.
 */
#include "scenes/plaza/state_plaza_module.h"

#include "engine/core/scene.h"
#include "kivo/msg_proto/s2c_msg.pb.h"
#include "runtime/modules/router.h"
#include "scenes/plaza/state_plaza_print_dot_manager.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

class PlazaService : public Standin::HostTest {
protected:
  void SetUp() override {
    Start();
    Scenes::Register(STATE_PLAZA_SCENE, [](Scene&) {});
  }

  static IStatePlazaModule& Plaza() { return Router::GetModule<IStatePlazaModule>(); }
};

TEST_F(PlazaService, ReportsTheLoadTimesOnceInTheOrderInWhichTheyEnded) {
  constexpr auto ALL_AVATARS = StatePlazaPrintDotType::stateplaza_all_avatar_total_cost_time;
  OpenScene(STATE_PLAZA_SCENE);
  WallClock::Set(5000);
  // False begins a measurement and true ends it: 5000 to 6000 gives 1000 milliseconds, and over 3
  // avatars 333 in whole numbers.
  Plaza().PrintDot(ALL_AVATARS, false);
  WallClock::Set(6000);
  Plaza().PrintDot(ALL_AVATARS, true);
  StatePlazaPrintDotManager::Instance()->SetTotalAvatarNum(3);
  StatePlazaPrintDotManager::Instance()->SendDotTime();
  CloseScene(STATE_PLAZA_SCENE);
  OpenScene(STATE_PLAZA_SCENE);
  // The second visit asks for the report again, and the count of 1 below shows that nothing more
  // goes out.
  StatePlazaPrintDotManager::Instance()->SendDotTime();

  const auto events = Calls("Report.reportEvent");
  ASSERT_THAT(events, SizeIs(1));
  EXPECT_EQ(events[0].arguments[0].AsString(), "ev_stateplaza");
  EXPECT_THAT((FromJson<OrderedMap<std::string, std::string>>(events[0].arguments[1].AsString())),
              ElementsAre(Pair("is_debug", "False"), Pair("load_stateplaza_scene", AnyOf("66", "67")),
                          Pair("stateplaza_all_avatar_total_cost_time", "1000"), Pair("stateplaza_all_avatar_num", "3"),
                          Pair("stateplaza_all_avatar_average_cost_time", "333")));
}

TEST_F(PlazaService, APauseWhileLoadingSuppressesTheEvent) {
  OpenScene(STATE_PLAZA_SCENE);
  Pause(true);
  Pause(false);
  StatePlazaPrintDotManager::Instance()->SendDotTime();
  EXPECT_THAT(Calls("Report.reportEvent"), IsEmpty());
  EXPECT_THAT(Logged("（1）load_stateplaza_scene,costTime:"), SizeIs(1));
}

TEST_F(PlazaService, ForwardsOnlyWhileAPlazaIsOpen) {
  // Counts in a variable of the test, since the component itself goes with its scene.
  struct Missions : Component, IPlazaMissions {
    explicit Missions(int& count) : completed(count) {}
    void OnCreate() override { Instance.Add(this); }
    void CompleteMission(const naxel::kivo::msg_proto::MissionCompleteEvent&) override { ++completed; }
    int& completed;
  };
  int completed = 0;
  // Takes the place of the empty scene from SetUp. CompleteMission is called before, during and
  // after the visit, and the middle call alone may reach the component, hence the final count of
  // 1.
  Scenes::Register(STATE_PLAZA_SCENE, [&](Scene&) { Node::Create("Missions")->AddComponent<Missions>(completed); });

  Plaza().UpdatePlayerName(20002, "Mia");
  Plaza().UpdateSelf();
  Plaza().PrintDot(StatePlazaPrintDotType::stateplaza_req_avatarId, false);
  Plaza().CompleteMission({});
  EXPECT_EQ(StatePlazaPrintDotManager::Instance(), nullptr);
  OpenScene(STATE_PLAZA_SCENE);
  Plaza().CompleteMission({});
  CloseScene(STATE_PLAZA_SCENE);
  Plaza().CompleteMission({});
  EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace Kivo
