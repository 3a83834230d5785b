/*
 * Checks the options of the developer's panel, both through the panel by tapping captions and by
 * calling the setters directly. Most tests start the host, open a scene, switch an option and then
 * look at the state it acts on, such as lights, quality settings, goods' cells, scenes or stored
 * files. The options object exists only on a debug host that does not save power, so a test must
 * call Start before it reaches for Current or Panel.
 */
#include "devtools/options/debug_options.h"

#include "avatar/model/grole_manager.h"
#include "devtools/debug_console.h"
#include "devtools/perf_monitor.h"
#include "devtools/room_quality/room_quality_test_ui.h"
#include "engine/core/device.h"
#include "engine/core/resources.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/light.h"
#include "engine/ui/options_panel.h"
#include "runtime/objects/singleton.h"
#include "scenes/mall/grid/grole_base_grid_view_cell.h"
#include "scenes/mall/role_mall_scene.h"
#include "tests/support/host_test.h"

namespace Kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class Options : public Standin::HostTest {
protected:
  Options() { options.debug = true; }

  static DebugOptions& Current() { return *DebugOptions::Current(); }
  static OptionsPanel& Panel() { return *Scenes::FindNode(DebugConsole::ROOT_NAME)->GetComponent<OptionsPanel>(); }

  /// Opens the panel on a category, as a developer does.
  void Show(const std::string& category) {
    // The panel has to be open before the category can be tapped, and it stays open afterwards.
    // Tests that go on to use the scene close it themselves.
    Tap(OptionsPanel::OPEN_CAPTION);
    Tap(category);
  }
};

TEST_F(Options, AreRegisteredWithTheConsoleOnlyAndShowTheirCategories) {
  Start();
  OpenScene("QualitySettings");
  ASSERT_TRUE(DebugOptions::Current());
  std::vector<std::string> categories;
  for (const Option& option : Panel().Options()) {
    // A category is noted at its first option, so the list shows the order in which the panel has
    // them.
    if (std::ranges::find(categories, option.category) == categories.end()) categories.push_back(option.category);
  }
  EXPECT_THAT(categories, ElementsAre("状态信息", "工具开关", "异常检测", "Avatar", "接口测试", "商城开关"));
  EXPECT_EQ(Panel().Options().size(), 21u);

  Show("工具开关");
  EXPECT_EQ(Panel().ShownCategory(), "工具开关");
  Tap("加载限制开关");  // Off: ten parts a frame.
  EXPECT_EQ(GRoleManager::FRAME_PART_COUNT, 10);
  // The count starts at 1, so two taps make it 3, and as the limit is off, each change takes
  // effect at once.
  Tap("+");
  Tap("+");
  EXPECT_EQ(Current().EnableAvatarLoadCount(), 3);
  EXPECT_EQ(GRoleManager::FRAME_PART_COUNT, 3);
  // With the limit on again a frame takes one part, whatever count was chosen.
  Tap("加载限制开关");
  EXPECT_EQ(GRoleManager::FRAME_PART_COUNT, 1);
  Screenshot("switches");
}

TEST_F(Options, ActOnWhatIsOpenAndSetTheirOwnValues) {
  Start();
  OpenScene("FaceReplayScene");
  DebugOptions& options = Current();
  std::vector<Ref<Light>> lights;
  for (const Ref<Node>& root : Scenes::Active()->Roots())
    std::ranges::move(root->FindComponents<Light>(), std::back_inserter(lights));
  ASSERT_THAT(lights, Not(IsEmpty()));
  // One light starts without shadows. After off and on it has to cast them like the rest, so the
  // switch sets every light and does not restore what each had before.
  lights[0]->castsShadows = false;
  options.SetEnableShadow(false);
  options.SetEnableShadow(true);
  for (const Ref<Light>& light : lights) EXPECT_TRUE(light->castsShadows);
  options.SetEnableMSAA(false);
  EXPECT_EQ(Quality::Current().Settings().samples, 1);
  OpenScene("AvatarShotScene");
  // The new scene gets two frames, in which it could bring its own settings, before the value is
  // checked again.
  Step(2);
  EXPECT_EQ(Quality::Current().Settings().samples, 1) << "the next scene keeps it";
  options.SetEnableShaderLOD100(true);
  // Switching off brings the shader detail back to 300, the value for the normal state.
  options.SetEnableShaderLOD100(false);
  EXPECT_EQ(Quality::Current().maximumShaderDetail, 300);
}

TEST_F(Options, WithoutTheMonitorThePerformanceSwitchOnlyLogs) {
  Start();
  // The monitor is gone at once, not at the end of the frame, so the setter below already finds
  // none. It must then leave the option reading false and write a single line.
  Scenes::FindNode(DebugConsole::ROOT_NAME)->GetComponent<PerfMonitor>()->DestroyNow();
  Current().SetEnablePerfMonitor(false);
  EXPECT_FALSE(Current().EnablePerfMonitor());
  EXPECT_THAT(Logged("EnablePerfMonitor"), SizeIs(1));
}

TEST_F(Options, AReleaseOrPowerSavingHostHasNone) {
  // The debug option is still on, so power saving alone must keep the options away.
  options.powerSaving = true;
  Start();
  EXPECT_FALSE(DebugOptions::Current());
}

TEST_F(Options, GoodIdsFollowTheSwitchInactiveAndLaterOnesToo) {
  Start();
  Resources::RegisterTemplate("Test/Cell", [](Node& cell) { cell.AddChild("GoodIdDebug")->SetActive(false); });
  const Ref<Node> live = Resources::Instantiate("Test/Cell");
  // With its root inactive the cell is not in view. The switch must reach it all the same, which
  // is why the label's own switch is checked and not whether it is active.
  live->SetActive(false);
  Current().SetShowMallGoodId(true);
  EXPECT_TRUE(live->Find("GoodIdDebug")->IsSwitchedOn());
  // A cell made after the switch was set takes on its state, although the template creates the
  // label switched off.
  EXPECT_TRUE(Resources::Instantiate("Test/Cell")->Find("GoodIdDebug")->IsSwitchedOn());
  Current().SetShowMallGoodId(false);
  EXPECT_FALSE(Resources::Instantiate("Test/Cell")->Find("GoodIdDebug")->IsSwitchedOn());
}

/// The goods' cells in view, each with its good.
std::vector<Ref<Pellix::GRoleBaseGridViewCell>> FindCells() {
  std::vector<Ref<Pellix::GRoleBaseGridViewCell>> cells;
  for (const Ref<Node>& root : Scenes::AllRoots()) {
    // Roots of all scenes are searched, and hidden ones are left out with everything below them.
    if (!root->IsActive()) continue;
    for (const Ref<Pellix::GRoleBaseGridViewCell>& cell : root->FindComponents<Pellix::GRoleBaseGridViewCell>()) {
      // Cells without a good and placeholders have no id to show.
      if (cell->Good() && !cell->Good()->isPlaceholder) cells.push_back(cell);
    }
  }
  return cells;
}

/// The ids that those cells show.
std::vector<std::string> ShownGoodIds() {
  std::vector<std::string> shown;
  for (const Ref<Pellix::GRoleBaseGridViewCell>& cell : FindCells()) {
    const Ref<Node> label = cell->GetNode().Find("GoodIdDebug");
    if (label && label->IsActive()) shown.push_back(label->GetComponent<Label>()->Text());
  }
  return shown;
}

TEST_F(Options, TheGoodIdsSwitchShowsTheIdOnEveryCellOfTheMall) {
  Start();
  // The tab is stored before the scene opens, so that it opens on the tops.
  Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "1:0");  // The tops.
  OpenScene("RoleMallScene", R"({"from":"1"})");
  StepUntil([] { return !FindCells().empty(); }, "the tops");
  Wait(1);
  EXPECT_THAT(ShownGoodIds(), IsEmpty());

  Show("商城开关");
  Tap("显示物品ID开关");
  Tap(OptionsPanel::CLOSE_CAPTION);
  std::vector<std::string> ids;
  // The expected ids come from the same cells that are in view at this moment. They are compared
  // without regard to order.
  for (const Ref<Pellix::GRoleBaseGridViewCell>& cell : FindCells())
    ids.push_back(std::to_string(cell->Good()->goodId));
  EXPECT_THAT(ShownGoodIds(), testing::UnorderedElementsAreArray(ids));
  // Two empty lists would match above, so there must be at least one id.
  EXPECT_THAT(ids, Not(IsEmpty()));
  Screenshot("good ids");

  Current().SetShowMallGoodId(false);
  EXPECT_THAT(ShownGoodIds(), IsEmpty());
}

TEST_F(Options, TheTestExceptionReachesTheHostsReporter) {
  Start();
  Tolerate("*This is certainly a test.*");
  Show("异常检测");
  Tap("Test Throw Exception");
  // The exception is thrown inside the tap's handler. It must not end the test but arrive as a
  // call to the host, with its text among the arguments.
  EXPECT_THAT(AwaitCall("ExceptionReporter.report").ArgumentText(), HasSubstr("This is certainly a test."));
}

TEST_F(Options, CleaningTheCacheEmptiesTheBundlesAndThePreferences) {
  Start();
  OpenScene("RoleTestBScene");
  const std::filesystem::path bundles = Device::Current().dataPath + "/bundles";
  // is_empty throws on a path that does not exist, so exists has to be asked first. Waiting for
  // content makes sure that there is something to clean.
  StepUntil([&] { return std::filesystem::exists(bundles) && !std::filesystem::is_empty(bundles); });
  Preferences::SetInt("FirstLoadAvatar", 1);
  Show("接口测试");
  Tap("清除缓存");
  EXPECT_FALSE(Preferences::HasKey("FirstLoadAvatar"));
  // The folder itself has to survive the cleaning, since is_empty would throw without it.
  EXPECT_TRUE(std::filesystem::is_empty(bundles));
}

TEST_F(Options, TheAvatarTestReplacesEveryScene) {
  Start();
  OpenScene("QualitySettings");
  Show("Avatar");
  Tap("avatar测试场景");
  Step(2);
  // The test must stop here on another count, because the next line reads the first element.
  ASSERT_THAT(Scenes::All(), SizeIs(1));
  EXPECT_EQ(Scenes::All()[0]->Name(), "RoleTestBScene");
  // The host's loader knows of no scene now but this one.
  EXPECT_EQ(Call("SceneLoader.LoadScene", {"QualitySettings", ""}), "True");
  EXPECT_EQ(Scenes::Active()->Name(), "QualitySettings");
}

// No host knows to ask for a room that the panel opened: after a scene over it, it comes back with its loading scene.
TEST_F(Options, ARoomEnteredFromThePanelIsBackAfterASceneOverIt) {
  Start();
  OpenScene("QualitySettings");
  Show("Avatar");
  Tap("加载小窝场景");
  Wait(1);
  Tap("加载小窝1001");
  Tap(OptionsPanel::CLOSE_CAPTION);
  AwaitCall("Performance.reportFullLoaded");
  // The room is kept to compare it later: the same scene object must be active again, not a newly
  // loaded one.
  const Ref<Scene> room = Scenes::Active();
  ASSERT_TRUE(Scenes::FindNode("Backdrop"));
  OpenScene("AvatarShotScene");
  Wait(1);
  // Closing the upper scene is all that the host does here. The room and its backdrop have to
  // return without a further request.
  CloseScene("AvatarShotScene");
  Wait(1);
  EXPECT_TRUE(Scenes::FindNode("Backdrop"));
  EXPECT_EQ(Scenes::Active(), room) << "which lights it";
}

}  // namespace
}  // namespace Kivo
