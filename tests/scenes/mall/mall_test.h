// The dress-up mall as the host opens it, with what a user sees of it and what the host and the servers get.
#pragma once

#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/io/preferences.h"
#include "scenes/mall/grid/grole_base_grid_view.h"
#include "scenes/mall/role_mall_scene.h"
#include "scenes/mall/views/grole_diy_top_bar_view.h"
#include "tests/support/host_test.h"

namespace Kivo {

class MallTest : public Standin::HostTest {
protected:
  static constexpr char DEFAULT_ENTRY[] = R"({"from":"1"})";
  static constexpr char SAVE_AVATAR[] = "Gateway.AvatarSvc_SaveAvatar";

  static Ref<RoleMallScene> Mall() { return Scenes::FindComponent<RoleMallScene>(); }
  static Ref<GRole> ShownRole() { return Mall()->GetGRole(); }
  static bool IsShown(const std::string& path) {
    const Ref<Node> node = Scenes::FindNode(path);
    return node && node->IsActive();
  }
  /// The save button's picture: 1 when a save may start.
  static float SaveAlpha() { return Mall()->m_save->GetColor().a; }

  /// Opens the mall, and steps until its interface is up and the avatar shown is dressed.
  void OpenMall(const std::string& data = DEFAULT_ENTRY) {
    if (!IsRunning()) Start();
    OpenScene("RoleMallScene", data);
    AwaitUi();
  }

  /// On the clothes page's tops.
  void OpenOnClothes(const std::string& data = DEFAULT_ENTRY) {
    if (!IsRunning()) Start();
    Preferences::SetString(RoleMallScene::TAB_INDEX_STORAGE_KEY, "1:0");
    OpenMall(data);
  }

  /// Puts on a top of the user's that is not worn, through its cell, and returns its part.
  int EditClothes() {
    StepUntil([] { return WearableGood() >= 0; }, "a top to wear");
    const int index = WearableGood();
    const int part = ShownTab()->ShownGoods()[index]->parts[0];
    const size_t edits = Logged("change part success").size();
    TapGood(index);
    StepUntil([&] { return Logged("change part success").size() > edits; }, "the change");
    Step(2);
    return part;
  }

  void AwaitUi() {
    StepUntil([] { return Mall() && Mall()->IsUiReady(); }, "the mall's interface");
    AwaitDressed();
  }

  void AwaitDressed() {
    StepUntil([] { return ShownRole() && ShownRole()->isReady(); }, "the avatar");
    Step(2);
  }

  /// The clothes page's tab that is shown.
  static Ref<GRoleBasePartViewController> ShownTab() {
    for (const auto& tab : Mall()->m_DIYVC->Tabs()) {
      if (tab && tab->GetNode().IsActive()) return tab;
    }
    return nullptr;
  }

  /// Taps the cell of the shown tab's good at that index, once it is in view.
  void TapGood(int index) {
    const Ref<GRoleBaseGridView> grid = ShownTab()->GetNode().FindComponent<GRoleBaseGridView>();
    grid->ScrollToCell(index);
    StepUntil([&] { return static_cast<bool>(grid->GetCellByIndex(index)); }, "the cell");
    Wait(1);
    const Rect box = grid->GetCellByIndex(index)->ScreenRect();
    Tap(Standin::Point{box.x + box.width / 2, static_cast<float>(Screen::Current().Height()) - box.y - box.height / 2});
  }

  /// The index in the shown tab of a good that the avatar may put on and does not wear, or -1.
  static int WearableGood(bool owned = true) {
    const auto& goods = ShownTab()->ShownGoods();
    const auto worn = ShownRole()->GetAvatarIdList();
    for (int index = 0; index < std::ssize(goods); ++index) {
      const auto& good = goods[index];
      if (good->isPlaceholder || good->parts.size() != 1 || std::ranges::count(worn, good->parts[0])) continue;
      if ((good->balance > 0) == owned) return index;
    }
    return -1;
  }

  /// Taps the clothes page's tab at that place in its bar.
  void TapClothesTab(int index) {
    std::vector<Ref<GRoleDIYTopBarCell>> cells;
    for (const auto& cell : Mall()->m_DIYVC->GetNode().FindComponents<GRoleDIYTopBarCell>()) {
      if (cell->GetNode().IsActive()) cells.push_back(cell);
    }
    std::ranges::sort(
        cells, {}, [](const auto& cell) { return cell->GetNode().template GetComponent<Element>()->ScreenRect().x; });
    ASSERT_LT(index, std::ssize(cells));
    const Rect box = cells[index]->GetNode().template GetComponent<Element>()->ScreenRect();
    Tap(Standin::Point{box.x + box.width / 2, static_cast<float>(Screen::Current().Height()) - box.y - box.height / 2});
    Wait(1);
  }

  /// The cells in view of the shown tab that show another good than the one that their tap puts on, or a mark that
  /// the avatar's parts do not bear out.
  static std::vector<std::string> CellFaults() {
    std::vector<std::string> found;
    const Ref<GRoleBasePartViewController> tab = ShownTab();
    const std::vector<int> worn = ShownRole()->GetAvatarIdList();
    tab->GetNode().FindComponent<GRoleBaseGridView>()->UpdateCells([&](int, const Ref<Element>& element) {
      const auto cell = element->GetNode().GetComponent<GRoleBaseGridViewCell>();
      if (!cell || !cell->Good() || cell->Good()->isPlaceholder) return;
      const RoleGood& good = *cell->Good();
      if (cell->Good() != tab->ShownGoods().at(cell->Index()))
        found.push_back(Format("cell {0} shows good {1}, and its tap puts on another", cell->Index(), good.goodId));
      const bool wears = std::ranges::all_of(good.parts, [&](int part) { return std::ranges::count(worn, part) > 0; });
      if (cell->selectedBg->IsActive() != wears)
        found.push_back(Format("good {0} is marked {1}, worn {2}", good.goodId, cell->selectedBg->IsActive(), wears));
    });
    return found;
  }

  /// Answers the latest action sheet with that row.
  void Choose(int row) {
    AwaitCall("CommonUI.showActionSheet").answer(row);
    Step(2);
  }

  /// The texts of the toasts so far.
  std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    for (const auto& call : Calls("CommonUI.showToast")) texts.push_back(call.arguments[0].AsString());
    return texts;
  }

  /// Steps until that many toasts have come, and returns the last.
  std::string AwaitToast(size_t count) {
    StepUntil([&] { return Calls("CommonUI.showToast").size() >= count; }, "a toast");
    return Toasts().back();
  }
};

}  // namespace Kivo
