/*
 * Checks how the graphics quality level is chosen, stored and restored, and what it does to
 * resolution and frame rate. At start the level comes from a server query or from preferences
 * stored by an earlier run, and it sets the width to which the screen is reduced. Settings made by
 * a scene are undone when another scene opens. The fixture uses a screen of 1440 by 3201, set
 * before Start, and the tests wait a few frames for the server's answer.
 */
#include "app/engine.h"
#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "kivo/usersetting/usersetting.pb.h"
#include "runtime/quality/global_quality_manager.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;
using namespace naxel::kivo::usersetting;

constexpr char QUERY[] = "Gateway.UserSetting_QueryDeviceImageQuality";

class DeviceQuality : public Standin::HostTest {
protected:
  DeviceQuality() {
    options.width = 1440;
    options.height = 3201;
  }

  void StartAndSettle() {
    Start();
    Step(2);
    for (const char* name : {"A", "B"}) Scenes::Register(name, [](Scene&) {});
  }

  static GlobalQualityManager& Manager() { return GlobalQualityManager::GetInstance(); }
  static std::pair<int, int> Resolution() { return {Screen::Current().Width(), Screen::Current().Height()}; }
};

struct Verdict {
  int imageQuality;
  int level;
  std::pair<int, int> resolution;
};

class ServerVerdict : public DeviceQuality, public WithParamInterface<Verdict> {};

TEST_P(ServerVerdict, IsAppliedAndStored) {
  servers.gateway.On<QueryDeviceImageQualityReq>(QUERY, [](const QueryDeviceImageQualityReq& request) {
    EXPECT_EQ(request.device_type(), EDEVICE_TYPE_ANDRIOD);
    EXPECT_EQ(request.system_memory_size(), "8192");
    QueryDeviceImageQualityRsp reply;
    reply.set_image_quality(static_cast<EImageQualityType>(GetParam().imageQuality));
    return reply;
  });
  StartAndSettle();
  EXPECT_EQ(Quality::Current().Level(), GetParam().level);
  EXPECT_EQ(Resolution(), GetParam().resolution);
  EXPECT_EQ(Quality::Current().targetFrameRate, 30);
  EXPECT_EQ(Preferences::GetInt("QualityLevel", -1), GetParam().level);
  EXPECT_EQ(Preferences::GetInt("REQUESTED_QUALITY_FLAG_V1", -1), GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Each, ServerVerdict,
                         Values(Verdict{1, 2, {1080, 2400}}, Verdict{3, 0, {720, 1600}}, Verdict{7, 1, {900, 2000}}));

TEST_F(DeviceQuality, TheServerIsAskedOnlyOnceOnADevice) {
  options.memoryMb = 1024;
  // The earlier run leaves its level in the preferences, so the run after it needs no query,
  // neither at start nor at a scene switch.
  EarlierRun([&] { StartAndSettle(); });
  StartAndSettle();
  OpenScene("A");
  EXPECT_THAT(Commands(QUERY), IsEmpty());
  EXPECT_EQ(Manager().GetCurrentQualityLevel(), GlobalQualityLevel::Low);
  EXPECT_EQ(Resolution().first, 720);
}

TEST_F(DeviceQuality, AFailedQueryIsRepeatedAtTheFirstSwitchOnly) {
  faults.Fail(QUERY);
  StartAndSettle();
  EXPECT_EQ(Resolution().first, 1080);
  EXPECT_FALSE(Manager().isSucceedRequestQualityLevel());

  OpenScene("A");
  Step(2);
  Manager().SetFPS(60);
  OpenScene("B");
  // One query at the start and one at the switch to "A"; the switch to "B" asks no more, even
  // though the second query failed too.
  EXPECT_THAT(Commands(QUERY), SizeIs(2));
  // The rate of 60 was set in "A" and does not outlive it.
  EXPECT_EQ(Quality::Current().targetFrameRate, 30);
}

TEST_F(DeviceQuality, ASwitchUndoesAllThatASceneSetButTheShadowDistance) {
  StartAndSettle();
  OpenScene("A");
  const Quality& quality = Quality::Current();
  const QualityLevel& settings = Quality::Current().Settings();
  const int samples = settings.samples;
  // A negative scale is ignored and leaves the scale at 1.
  Manager().SetRenderScale(-0.1f);
  EXPECT_EQ(settings.renderScale, 1);
  Manager().SetRenderScale(0.5f);
  Manager().SetMsaaSampleCount(samples + 1);
  Manager().SetTextureQuality(2);
  Manager().SetResolutionScale(2000);
  Manager().SetShadowDistance(3);
  Manager().SetStreamingMemoryBudget(64);
  Manager().SetGlobalMaximumLOD(100);

  // Opening the scene that is already open is no switch, so its settings stay. The scale of 2000
  // asked for above yields no more than the full 1440 by 3201.
  OpenScene("A");
  EXPECT_EQ(settings.renderScale, 0.5f);
  EXPECT_THAT(Resolution(), Pair(1440, 3201));

  OpenScene("B");
  // The third value is the shadow distance, the one setting from "A" that remains; scale and
  // samples are back at their earlier values.
  EXPECT_THAT(settings, FieldsAre(1, samples, 3, _, _, 0));
  EXPECT_THAT(Resolution(), Pair(1080, 2400));
  EXPECT_EQ(quality.streamingBudgetMb, 512);
  EXPECT_EQ(quality.maximumShaderDetail, 300);
}

TEST_F(DeviceQuality, ResumingBringsBackTheStoredLevel) {
  StartAndSettle();
  Manager().SetQualityLevel(GlobalQualityLevel::Mid);
  // This changes the engine's level behind the manager's back, so the stored level is still Mid,
  // which is level 1. Pausing leaves the difference alone and resuming removes it.
  Quality::Current().SetLevel(0);
  Pause(true);
  EXPECT_EQ(Quality::Current().Level(), 0);
  Pause(false);
  EXPECT_EQ(Quality::Current().Level(), 1);
}

TEST_F(DeviceQuality, AReducedResolutionKeepsTheProportionsOfAResizedView) {
  StartAndSettle();
  Engine::Resize(1440, 720);
  Step();
  // The width is limited to 1080 and the height follows the new view: 1080 * 720 / 1440 = 540. The
  // original height still refers to the screen at start.
  EXPECT_THAT(Resolution(), Pair(1080, 540));
  EXPECT_EQ(Manager().OriginalScreenHeight(), 3201);

  Engine::Resize(100, 3201);
  Step();
  // A view narrower than 1080 is left as it is, not enlarged.
  EXPECT_THAT(Resolution(), Pair(100, 3201));
  Engine::Resize(1440, 3201);
  Step();
  EXPECT_THAT(Resolution(), Pair(1080, 2400));
}

}  // namespace
}  // namespace Kivo
