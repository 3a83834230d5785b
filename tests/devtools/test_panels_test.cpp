// The two panels that debug options bring up: the room's quality switches and the avatar service's requests.
#include "devtools/role_test/role_test_gui.h"
#include "devtools/room_quality/room_quality_test_ui.h"
#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/input/clipboard.h"
#include "engine/io/files.h"
#include "engine/render/post_volume.h"
#include "engine/ui/options_panel.h"
#include "runtime/objects/singleton.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;

class TestPanels : public Standin::HostTest {
protected:
  TestPanels() { options.debug = true; }
};

TEST_F(TestPanels, TheRoomPanelCyclesTheSampleCountsAndAppliesItsCopyOnRefresh) {
  Start();
  OpenScene("RoomLoadingScene");
  // Awaited, so that the panel is used only after the room has answered.
  ASSERT_EQ(Await(Ask("RoomSceneBridge.EnterRoom", {int64_t{10001}, int64_t{20002}, int64_t{7}, 1001, false})).text,
            "True");
  RoomQualityTestUI& panel = Singleton<RoomQualityTestUI>::Instance();
  const int first = RoomQualityTestUI::GetMsaaQualityIndex(Quality::Current().Settings().samples);
  std::vector<std::string> shown;
  // Five taps go once round the four counts and one further. From index 2 the captions are those
  // of 2, 3, 0, 1 and 2, and the last tap leaves 3, which is (first + 1) % 4. Each caption is
  // worked out beforehand, so a tap that skipped a count would leave the next one without its
  // button.
  for (int i = 0; i <= 4; ++i) {
    const int count = RoomQualityTestUI::_msaaQualities[(first + i) % 4];
    shown.push_back(Format("MSAAQuality: {0}", count));
    Tap(shown.back());
  }
  EXPECT_EQ(shown.front(), shown.back());
  EXPECT_EQ(static_cast<int>(panel.Settings().MSAAQuality), RoomQualityTestUI::_msaaQualities[(first + 1) % 4]);

  const Ref<PostVolume> volume = Scenes::FindNode("Post_Processing")->GetComponent<PostVolume>();
  // Switched on by hand, so that the final false can come only from the panel.
  volume->profile.bloom.active = true;
  const std::string bloom = std::string("Bloom: ") + RoomQualityTestUI::GetSwitchDesc(panel.Settings().EnablePBloom);
  Tap(bloom);
  // The caption names what a tap will give, so a button reading Off means that bloom is on. If the
  // setting began off, the first tap turned it on and this one turns it off again; if it began on,
  // the first tap was enough. Either way the copy ends with bloom off.
  if (panel.Settings().EnablePBloom) Tap("Bloom: Off");
  EXPECT_TRUE(volume->profile.bloom.active);  // Until it is applied.
  Tap("Refresh");
  EXPECT_FALSE(volume->profile.bloom.active);
  Screenshot("bloom-off");
}

TEST_F(TestPanels, TheRoomPanelWithoutARoomOnlyResetsItsCopy) {
  Start();
  RoomQualityTestUI& panel = Singleton<RoomQualityTestUI>::Instance();
  Tap(std::string("HDR: ") + RoomQualityTestUI::GetSwitchDesc(panel.Settings().EnableHDR));
  const bool edited = panel.Settings().EnableHDR;
  Tap("Reset");
  // Compared with the edited value rather than a fixed one, so the test holds whichever way HDR
  // starts.
  EXPECT_NE(panel.Settings().EnableHDR, edited);
  // A count of three, which is no power of two, still gets an index that is valid in the table.
  EXPECT_EQ(RoomQualityTestUI::GetMsaaQualityIndex(3), 0);
}

class RoleTests : public TestPanels {
protected:
  // Sets the panel pointer, which is null until then, so a test calls this before it reads the
  // log.
  void Open() {
    Start();
    panel = &Singleton<RoleTestGUI>::Instance();
    Tap("open");
  }

  // The extra steps give the reply time to reach the log before a test reads it. Uploads are
  // waited for separately, with StepUntil.
  void Press(const std::string& button) {
    Tap(button);
    Step(3);
  }

  RoleTestGUI* panel = nullptr;
};

TEST_F(RoleTests, TheOptionsOverThePanelKeepTheFingerThatComesDownOnThemFromIt) {
  Open();
  // Taken while the button is still uncovered. The later tap goes to this bare point, so whatever
  // lies on top there receives it.
  const Standin::Point resolution = Locate("resolustion");
  Tap(OptionsPanel::OPEN_CAPTION);
  Tap(resolution);  // The sheet hides the panel there.
  // The width would be 50 if the tap had reached the resolution button.
  EXPECT_EQ(Screen::Current().Width(), 750);
  EXPECT_TRUE(Scenes::FindComponent<OptionsPanel>()->IsOpen());
}

TEST_F(RoleTests, LogRepliesNewestFirstAndAFailedGoodsListAsAFailureAlone) {
  Open();
  Press("getMaleAvatar");
  // The encoded reply stands above the ok line because later entries are put in front of earlier
  // ones.
  EXPECT_THAT(panel->LogText(), MatchesRegex("[A-Za-z0-9+/=]+\ngetMaleAvatar ok !!\n\n"));
  Press("clean");
  faults.Fail("Gateway.GoodsSvc_SyncGoodsList");
  Press("SyncGoodsList");
  EXPECT_EQ(panel->LogText(), "SyncGoodsListRsp failed !!\n");
  Press("copy");
  EXPECT_EQ(Clipboard::Text(), panel->LogText());
}

TEST_F(RoleTests, UploadTheResourceAndTheBagAndKeepTheResourceInAFile) {
  Open();
  Press("getresource IOS");
  StepUntil([&] { return !servers.testServer.Uploads().Matching("/upload/getResource.txt").empty(); });
  const std::string resource = servers.testServer.Uploads().Matching("/upload/getResource.txt")[0].body;
  EXPECT_THAT(resource, StartsWith("iOS"));
  const std::string stored = ReadFile(Device::Current().dataPath + "/GetResource.txt").value_or("");
  // The upload is the platform's name and then, after a line break, the very text that was kept in
  // the file.
  EXPECT_THAT(resource, EndsWith("\n" + stored));
  EXPECT_THAT(panel->LogText(), HasSubstr("getresource ok !!\n\nrsp.AvatarConfUrl"));

  Press("GetBag");
  StepUntil([&] { return !servers.testServer.Uploads().Matching("/upload/getBag.txt").empty(); });
  // The bag is reported under Android even though the resource before it was requested for iOS.
  EXPECT_THAT(servers.testServer.Uploads().Matching("/upload/getBag.txt")[0].body, StartsWith("Android\n"));
}

TEST_F(RoleTests, WithoutSettingsNothingIsUploadedAndNobodyIsAskedFor) {
  Open();
  // Both settings are static and outlive the panel, so their old values are kept and put back
  // below. The checks in between are EXPECTs, which carry on after a failure, so a failed one does
  // not skip the restoring.
  const std::string server = std::exchange(RoleTestGUI::testServerUrl, "");
  const auto uin = std::exchange(RoleTestGUI::testUin, std::nullopt);
  Press("getOther");
  EXPECT_EQ(panel->LogText(), "GetOtherAvatar failed !!\n");
  // The failure is decided locally: without a uin no request leaves at all.
  EXPECT_THAT(Commands("Gateway.AvatarSvc_GetOtherAvatar"), IsEmpty());
  Press("GetBag");
  EXPECT_THAT(Logged("no test server"), SizeIs(1));
  EXPECT_THAT(servers.testServer.Uploads().Matching("*"), IsEmpty());

  RoleTestGUI::testServerUrl = server;
  RoleTestGUI::testUin = uin;
  Press("getOther");
  EXPECT_THAT(panel->LogText(), StartsWith("GetOtherAvatar ok !!\n"));
}

TEST_F(RoleTests, TheResolutionSwitchShrinksTheScreenAndResolvesItAgain) {
  Open();
  Press("resolustion");
  EXPECT_EQ(Screen::Current().Width(), 50);
  Press("resolustion");
  EXPECT_EQ(Screen::Current().Width(), 750);
  // The switch alternates, so this third press makes the width 50 again, and the 750 below can
  // come only from pressing open.
  Press("resolustion");
  Press("open");  // While the switch is off, also 750 x 1280, which the view's shape makes 750 x 1334.
  EXPECT_EQ(Screen::Current().Width(), 750);
}

}  // namespace
}  // namespace Kivo
