/*
 * Checks the developer's console: when it exists, what its performance overlay shows, and how its
 * panel covers the scene and sets the quality level. The fixture turns the debug option on, and a
 * test that needs another kind of host changes the options before Start. Frames are run with
 * chosen durations, so the figures can be worked out by hand, and what is drawn is judged by
 * pixels of a screenshot.
 */
#include "devtools/debug_console.h"

#include <array>
#include <regex>

#include "app/engine.h"
#include "devtools/perf_monitor.h"
#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "engine/ui/build.h"
#include "engine/ui/control.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using namespace testing;

class DevTools : public Standin::HostTest {
protected:
  DevTools() { options.debug = true; }

  static std::string Stats() { return Scenes::FindComponent<PerfMonitor>()->Text(); }
  static bool IsOn(const char* toggle) { return Scenes::FindNode(toggle)->GetComponent<Toggle>()->IsOn(); }
};

TEST_F(DevTools, AReleaseVersionHasNoConsole) {
  options.debug = false;
  Start();
  EXPECT_FALSE(Scenes::FindNode(DebugConsole::ROOT_NAME));
}

TEST_F(DevTools, APowerSavingVersionHasNoConsole) {
  // The debug option is still on from the constructor, so power saving has to override it.
  options.powerSaving = true;
  Start();
  EXPECT_FALSE(Scenes::FindNode(DebugConsole::ROOT_NAME));
}

TEST_F(DevTools, TheOverlayShowsTheMeanOfTheLastFramesAboveAnyScene) {
  Start();
  OpenScene("QualitySettings");
  // Together with the long frame below, 60 frames take 59 * 0.1 + 0.5 = 6.4 seconds. 60 / 6.4 =
  // 9.375, shown as 9, whereas the last frame alone would give 2.
  for (int i = 0; i < 59; ++i) Engine::Frame(0.1f);
  Engine::Frame(0.5f);
  // The fixture's host has no context of its own, so only a screenshot draws the screen.
  const auto redBehindOverlay = [&] {
    // A pixel is four bytes with red first, so this reads the red of column 300 in the ninth row
    // from the foot. It is dark under the overlay and bright without it.
    const Image screen = Screenshot("shown");
    // Below the overlay's text, at the foot of the screen.
    return screen.pixels[((screen.height - 9) * screen.width + 300) * 4];
  };
  EXPECT_LT(redBehindOverlay(), 64);
  EXPECT_THAT(Stats(), StartsWith("FPS: 9 "));
  Scenes::FindComponent<PerfMonitor>()->EnableStatus(false);
  EXPECT_GT(redBehindOverlay(), 192);
}

TEST_F(DevTools, TheFirstPictureThatShowsTheOverlayTellsWhatItTook) {
  Start();
  OpenScene("QualitySettings");
  const auto monitor = Scenes::FindComponent<PerfMonitor>();
  monitor->EnableStatus(false);
  Engine::Frame(1);
  const Image hidden = Screenshot("hidden");
  // The statistics are copied now, as the next screenshot makes another picture the last one.
  const Graphics::Statistics withoutOverlay = Graphics::LastPicture();
  ASSERT_GT(withoutOverlay.drawCalls, 0u);

  // Shown, it tells of that same picture, all but itself.
  monitor->EnableStatus(true);
  Screenshot("shown");
  const auto figure = [&](const std::string& name) {
    // The matches point into the searched string, so it must live in a variable as long as they
    // are read.
    const std::string stats = Stats();
    std::smatch found;
    // An ASSERT cannot be used in a function that returns a value. A figure that is not found
    // therefore fails here and yields an empty string.
    EXPECT_TRUE(std::regex_search(stats, found, std::regex(name + ": ([0-9.]+)"))) << stats;
    return found.empty() ? std::string() : found[1].str();
  };
  EXPECT_EQ(figure("Draw Calls"), std::to_string(withoutOverlay.drawCalls));
  EXPECT_EQ(figure("SetPass Calls"), std::to_string(withoutOverlay.passChanges));
  // Vertices are shown in thousands with one decimal, so 12345 would read 12.3.
  EXPECT_EQ(figure("Vertices"), Format("{0:0.0}", double(withoutOverlay.vertices) / 1000));
}

TEST_F(DevTools, TheOverlayLetsFingersThroughToWhatIsBelow) {
  Start();
  OpenScene("QualitySettings");
  const auto canvas = Ui::AddCanvas(*Node::Create("Below"), "Canvas");
  // The button is 60 high at the foot of the screen, a place that the overlay covers, and the tap
  // 30 above the foot meets its middle.
  const auto below = Ui::AddButton(canvas, "Foot", Ui::At(Ui::BottomLeft, {0, 0}, {750, 60}), "");
  int clicks = 0;
  below->onClick.Add([&] { ++clicks; });
  Screenshot();
  Tap(Standin::Point{100, static_cast<float>(Screen::Current().viewHeight) - 30});
  EXPECT_EQ(clicks, 1);
}

TEST_F(DevTools, TheOptionsHideTheSceneBehindThem) {
  Start();
  OpenScene("QualitySettings");
  Tap("调试");
  const Image screen = Screenshot("options");
  const auto pixel = [&](float down) {
    // The offset of the middle pixel in the row that lies this fraction of the height down. The
    // alpha is left out of the comparison.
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
  // A second tap on the toggle that is already on must not turn it off.
  Tap("Low");
  EXPECT_TRUE(IsOn("Low"));
  EXPECT_FALSE(IsOn("High"));
  // The default of -1 tells a level that was never stored from the low one, which is 0.
  EXPECT_EQ(Preferences::GetInt("QualityLevel", -1), 0);
  EXPECT_EQ(Screen::Current().Width(), 720);
  EXPECT_THAT(Logged("QualityLevel()").back().message, EndsWith("SetLowQualityLevel()"));
}

}  // namespace
}  // namespace Kivo
