// The colour panel of the face page: up to three colour zones of the part being edited, each recoloured from the
// official palette or from the free colour board. Every pick goes on the avatar at once through the owner's change
// callback; cancel gives the owner back the colours of the opening, confirm lets it record the change. The owners are
// the face tabs that colour something (hair, eyebrows, eyes, skin). Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/mall/clothes/grole_base_part_view_controller.h"
#include "scenes/mall/colour/grole_color_board.h"
#include "scenes/mall/colour/grole_skin_view.h"

namespace Pellix {

using Colors = std::vector<Color>;
using ColorsCallback = std::function<void(const Colors& colors)>;
using ColorCallback = std::function<void(const Color& color)>;

/// The palette view. A part tab in name only: of the base it uses the avatar and its sex.
class GRoleColorToneViewController : public GRoleBasePartViewController {
public:
  static constexpr char TAG[] = "GRoleColorToneViewController";

  Ref<GRoleSkinView> m_skinView;
  Ref<ScrollView> scrollRect;

  void SetupVC(Ref<GRole> role, Gender gender, const Color& originColor, std::vector<std::string> colorList,
               ColorCallback changeCallback);
  using GRoleBasePartViewController::UpdateRole;
  void UpdateRole(Ref<GRole> role, Gender gender, const Color& originColor);
  void RevertDefaultColor();
  void ChangeColor(const std::string& colorStr);

  void Refresh(bool isShow) override;
  /// The palette indexes marked: at most one.
  const std::vector<int>& MarkedIndexes() const { return *m_marks; }

protected:
  void ConstructGoodsData() override;
  void StartShowBaseUI() override;
  void RefreshBaseUI() override;

private:
  void OnSwatchTapped(int section, int index, const std::string& colorHex);

  std::vector<std::string> m_colorList;
  ColorCallback m_changeCallback;
  std::shared_ptr<std::vector<int>> m_marks = std::make_shared<std::vector<int>>();
  std::string m_originColorHex;
};

/// Passes on what the colour board reports.
class GRoleColorBoardViewController : public Component {
public:
  static constexpr char TAG[] = "GRoleColorBoardViewController";

  Ref<GRoleColorBoard> m_colorBoard;
  Ref<GRoleColorHue> m_colorHue;

  /// The board is listened to once, whichever callback is current.
  void SetupVC(Ref<GRole> role, Gender gender, ColorCallback changeCallback);
  void UpdateRole(Ref<GRole> role, Gender gender);
  void OnColorChanged(const Color& color);

private:
  ColorCallback m_changeCallback;
  Ref<GRole> m_role;
  Gender m_gender{};
  bool m_listening = false;
};

class GRoleColorPanelViewController : public Component {
public:
  static constexpr char TAG[] = "GRoleColorPanelViewController";

  Ref<Button> m_colorCancelBtn;
  Ref<Button> m_colorConfirmBtn;
  Ref<Button> m_colorBtn1;
  Ref<Button> m_colorBtn2;
  Ref<Button> m_colorBtn3;
  Ref<Button> m_customBtn;
  Ref<Button> m_officialBtn;
  Ref<GRoleColorToneViewController> m_colorToneVC;
  Ref<GRoleColorBoardViewController> m_colorBoardVC;

  /// The owner has shown the panel. `originColors` has a colour for each zone.
  void SetupColorPanel(Ref<GRole> role, Gender gender, Colors originColors, int supportColorZone, bool showColorTitle,
                       std::vector<std::string> colorList, bool needCustomPanel, ColorsCallback changeCallback,
                       ColorsCallback cancelCallback, ColorsCallback confirmCallback);
  /// While it is open, the panel takes the avatar's colours as its starting ones and closes as on cancel.
  void UpdateRole(Ref<GRole> role, Gender gender, Colors originColors);
  void CancelColorPanel();
  void ConfirmColorPanel();
  /// Hides the panel without a word to the owner.
  void Close() { GetNode().SetActive(false); }

  void OnColorButton1Click() { OnZoneClick(0); }
  void OnColorButton2Click() { OnZoneClick(1); }
  void OnColorButton3Click() { OnZoneClick(2); }
  void CustomBtnClick();
  void OfficialBtnClick();

  /// Its own switch: a panel left open on a page that is hidden is still open.
  bool IsOpen() const { return GetNode().IsSwitchedOn(); }
  const Ref<GRole>& Role() const { return m_role; }
  int SelectedZone() const { return m_selectedButtonIndex; }
  int SupportColorZone() const { return m_supportColorZone; }

protected:
  void OnStart() override;

private:
  void OnZoneClick(int zone);
  void OnZoneColor(const Color& color);
  void RefreshButton();
  void RefreshColorUI();
  void ShowBoard(bool board);

  int m_supportColorZone = 1;
  int m_selectedButtonIndex = 0;
  Ref<GRole> m_role;
  Gender m_gender{};
  Colors m_originColors;
  Colors m_currentColors;
  std::vector<std::string> m_colorList;
  ColorsCallback m_changeCallback;
  ColorsCallback m_cancelCallback;
  ColorsCallback m_confirmCallback;
  std::vector<Ref<GRoleColorBottomBarCell>> m_topBars;
};

}  // namespace Pellix
