#include "devtools/debug_console.h"

#include <array>

#include "app/engine.h"
#include "devtools/perf_monitor.h"
#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "engine/ui/control.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

class DevTools : public Standin::HostTest {
protected:
  DevTools() { options.debug = true; }

  static std::string Stats() { return Scenes::FindNode("Stats")->GetComponent<Label>()->Text(); }
  static bool IsOn(const char* toggle) { return Scenes::FindNode(toggle)->GetComponent<Toggle>()->IsOn(); }
};

TEST_F(DevTools, AReleaseVersionHasNoConsole) {
  options.debug = false;
  Start();
  EXPECT_FALSE(Scenes::FindNode(DebugConsole::ROOT_NAME));
}

TEST_F(DevTools, APowerSavingVersionHasNoConsole) {
  options.powerSaving = true;
  Start();
  EXPECT_FALSE(Scenes::FindNode(DebugConsole::ROOT_NAME));
}

TEST_F(DevTools, TheOverlayShowsTheMeanOfTheLastFramesAboveAnyScene) {
  Start();
  OpenScene("QualitySettings");
  StepUntil([] { return !Stats().empty(); });
  EXPECT_THAT(Stats(), StartsWith(" FPS: 30\n"));

  // The fixture's host has no context of its own, so only a screenshot draws the screen. The overlay keeps telling
  // what that picture took through the frames after it, which draw nothing.
  Screenshot();
  for (int i = 0; i < 59; ++i) Engine::Frame(0.1f);
  Engine::Frame(0.5f);
  EXPECT_THAT(Stats(), ContainsRegex("^ FPS: 9\n SetPass Calls: [1-9].*\n Draw Calls: [1-9].* Vertices: [1-9]"));

  const auto redBehindOverlay = [&] {
    const Image screen = Screenshot("shown");
    return screen.pixels[((screen.height - 20) * screen.width + 330) * 4];
  };
  EXPECT_LT(redBehindOverlay(), 64);
  Scenes::FindComponent<PerfMonitor>()->EnableStatus(false);
  EXPECT_GT(redBehindOverlay(), 192);
}

TEST_F(DevTools, TheOverlayTellsAtOnceWhenItIsShownAgain) {
  Start();
  OpenScene("QualitySettings");
  const auto monitor = Scenes::FindComponent<PerfMonitor>();
  monitor->EnableStatus(false);
  Engine::Frame(1);
  Screenshot();
  monitor->EnableStatus(true);
  Engine::Frame(0.01f);
  EXPECT_THAT(Stats(), ContainsRegex(" Draw Calls: [1-9]"));
}

TEST_F(DevTools, TheOptionsHideTheSceneBehindThem) {
  Start();
  OpenScene("QualitySettings");
  Tap("调试");
  const Image screen = Screenshot("options");
  const auto pixel = [&](float down) {
    const size_t at = (size_t(float(screen.height) * down) * screen.width + screen.width / 2) * 4;
    return std::array{screen.pixels[at], screen.pixels[at + 1], screen.pixels[at + 2]};
  };
  // The scene's title lies behind the empty part of the sheet, below its first tab's rows.
  EXPECT_EQ(pixel(0.445f), pixel(0.35f));
}

TEST_F(DevTools, ThePanelSwitchesTheQualityLevelAndKeepsOneToggleOn) {
  Start();
  OpenScene("QualitySettings");
  EXPECT_TRUE(IsOn("High"));
  Tap("Low");
  Tap("Low");
  EXPECT_TRUE(IsOn("Low"));
  EXPECT_FALSE(IsOn("High"));
  EXPECT_EQ(Preferences::GetInt("QualityLevel", -1), 0);
  EXPECT_EQ(Screen::Current().Width(), 720);
  EXPECT_THAT(Logged("QualityLevel()").back().message, EndsWith("SetLowQualityLevel()"));
}

}  // namespace
}  // namespace Kivo
