/*
 * Edits a list of colours, one per zone, and reports the whole list to the owner at each change.
 * The panel holds two copies: the originals, given back on cancel, and the current ones, given out
 * on change and confirm. The palette and the board both send a single colour to OnZoneColor, which
 * writes it into the selected zone. SetupColorPanel must fill the panel before its buttons are of
 * use, and it may be called again for each opening, while the click handlers are added once in
 * OnStart.
 */
#include "scenes/mall/colour/grole_color_panel.h"

#include "engine/ui/scroll_view.h"
#include "runtime/log/log.h"

namespace Pellix {
namespace {

void Show(const Ref<Button>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

void Listen(const Ref<Button>& button, Component& owner, std::function<void()> handler) {
  if (button) button->onClick.Add(Ref<Object>(&owner), std::move(handler));
}

std::string Joined(const std::vector<int>& indexes) {
  std::string text;
  for (const int index : indexes) text += (text.empty() ? "" : ",") + std::to_string(index);
  return text;
}

}  // namespace

void GRoleColorToneViewController::SetupVC(Ref<GRole> role, Gender gender, const Color& originColor,
                                           std::vector<std::string> colorList, ColorCallback changeCallback) {
  m_role = std::move(role);
  m_gender = gender;
  m_colorList = std::move(colorList);
  m_changeCallback = std::move(changeCallback);
  // The starting colour is compared with the list as text, so a list entry is marked only if it is
  // written exactly as ConvertColorHex writes it.
  m_originColorHex = ConvertColorHex(originColor);
  Log::d(TAG, "ConstructGoodsData {0}", m_originColorHex);
  ConstructGoodsData();
}

void GRoleColorToneViewController::UpdateRole(Ref<GRole> role, Gender gender, const Color& originColor) {
  m_role = std::move(role);
  m_gender = gender;
  // This colour also becomes the one that a second tap on a marked swatch returns to. The list and
  // the callback stay.
  m_originColorHex = ConvertColorHex(originColor);
  ConstructGoodsData();
}

void GRoleColorToneViewController::Refresh(bool isShow) { GetNode().SetActive(isShow); }

void GRoleColorToneViewController::ConstructGoodsData() {
  // Without an avatar the marks and the swatches stay as they were.
  if (!m_role) return;
  auto marks = std::make_shared<std::vector<int>>();
  for (size_t i = 0; i < m_colorList.size(); ++i) {
    if (m_colorList[i] == m_originColorHex) {
      marks->push_back(static_cast<int>(i));
      // Only the first match is marked if the list repeats a colour; with no match the marks are
      // empty.
      break;
    }
  }
  m_marks = std::move(marks);
  StartShowBaseUI();
}

void GRoleColorToneViewController::StartShowBaseUI() {
  // A hidden palette is not filled: the marks are worked out, but the view keeps its former
  // swatches.
  if (!GetNode().IsActive() || !m_skinView) return;
  if (scrollRect) scrollRect->SetVerticalPosition(1);
  m_skinView->InitRoleSkinView(m_colorList, {}, Guarded(this, [this](int section, int index, const std::string& hex) {
                                 OnSwatchTapped(section, index, hex);
                               }));
  Log::d(TAG, "StartShowBaseUI {0}", Joined(*m_marks));
  // Marked after the view has been given its colours, as the marks are positions in that list.
  m_skinView->UpdateSelectedIndex(0, m_marks);
}

void GRoleColorToneViewController::OnSwatchTapped(int section, int index, const std::string& colorHex) {
  Log::d(TAG, "InitRoleSkinView : {0} : {1}", section, index);
  // A second tap undoes the first: with 3 marked, tapping 3 clears the marks and restores the
  // starting colour, while tapping 5 leaves only 5 marked.
  if (std::ranges::find(*m_marks, index) != m_marks->end()) {
    m_marks = std::make_shared<std::vector<int>>();
    RevertDefaultColor();
  } else {
    // A new list rather than a change to the old one, which the view was handed earlier.
    m_marks = std::make_shared<std::vector<int>>(std::vector<int>{index});
    ChangeColor(colorHex);
  }
  RefreshBaseUI();
}

void GRoleColorToneViewController::RefreshBaseUI() {
  if (m_skinView) m_skinView->UpdateSelectedIndex(0, m_marks);
}

void GRoleColorToneViewController::RevertDefaultColor() {
  if (m_role) ChangeColor(m_originColorHex);
}

void GRoleColorToneViewController::ChangeColor(const std::string& colorStr) {
  const std::optional<Color> color = Color::Parse(colorStr);
  // A list entry that is not a colour is logged and dropped; the avatar keeps its colour although
  // the swatch gets marked.
  if (!color) return Log::d(TAG, "color parse error!");
  if (!m_role) return;
  CallIfSet(m_changeCallback, *color);
}

void GRoleColorBoardViewController::SetupVC(Ref<GRole> role, Gender gender, ColorCallback changeCallback) {
  m_role = std::move(role);
  m_gender = gender;
  m_changeCallback = std::move(changeCallback);
  // The board is listened to once, however often the panel is set up; otherwise each opening would
  // add another report per step. The handler reads m_changeCallback when it runs, so the latest
  // callback is the one called. With no board the flag stays false, and a later call can still
  // connect it.
  if (m_listening || !m_colorBoard) return;
  m_listening = true;
  m_colorBoard->OnColorChanged.Add(this, [this](const Color& color) { OnColorChanged(color); });
}

void GRoleColorBoardViewController::UpdateRole(Ref<GRole> role, Gender gender) {
  m_role = std::move(role);
  m_gender = gender;
}

// The board reports every step of a drag: no log line, and the callback called as it is, which neither this nor the
// panel's handler replaces meanwhile, so that a step allocates nothing.
void GRoleColorBoardViewController::OnColorChanged(const Color& color) {
  if (m_changeCallback) m_changeCallback(color);
}

void GRoleColorPanelViewController::OnStart() {
  // The handlers read the panel's fields at the click, so a later SetupColorPanel needs no new
  // ones.
  Listen(m_colorCancelBtn, *this, [this] { CancelColorPanel(); });
  Listen(m_colorConfirmBtn, *this, [this] { ConfirmColorPanel(); });
  Listen(m_customBtn, *this, [this] { CustomBtnClick(); });
  Listen(m_officialBtn, *this, [this] { OfficialBtnClick(); });
  Listen(m_colorBtn1, *this, [this] { OnColorButton1Click(); });
  Listen(m_colorBtn2, *this, [this] { OnColorButton2Click(); });
  Listen(m_colorBtn3, *this, [this] { OnColorButton3Click(); });
}

void GRoleColorPanelViewController::SetupColorPanel(Ref<GRole> role, Gender gender, Colors originColors,
                                                    int supportColorZone, bool showColorTitle,
                                                    std::vector<std::string> colorList, bool needCustomPanel,
                                                    ColorsCallback changeCallback, ColorsCallback cancelCallback,
                                                    ColorsCallback confirmCallback) {
  m_selectedButtonIndex = 0;
  m_role = std::move(role);
  m_gender = gender;
  m_originColors = std::move(originColors);
  // Edits go to this copy, and the originals stay untouched for cancel.
  m_currentColors = m_originColors;
  m_colorList = std::move(colorList);
  m_supportColorZone = supportColorZone;
  Show(m_customBtn, needCustomPanel);
  m_changeCallback = std::move(changeCallback);
  m_cancelCallback = std::move(cancelCallback);
  m_confirmCallback = std::move(confirmCallback);
  // One zone shows no button unless the title is wanted, which shows the first; two zones show the
  // first two, and three show all.
  Show(m_colorBtn1, supportColorZone > 1 || showColorTitle);
  Show(m_colorBtn2, supportColorZone > 1);
  Show(m_colorBtn3, supportColorZone > 2);

  // Shared by the palette and the board. The zone is looked up when a colour arrives, so choosing
  // another zone needs no new callback.
  const auto onZone = Guarded(this, [this](const Color& color) { OnZoneColor(color); });
  // An empty list of colours starts the palette at white.
  const Color first = m_currentColors.empty() ? Color::White() : m_currentColors.front();
  // The palette must be showing before it is filled.
  ShowBoard(false);
  if (m_colorToneVC) m_colorToneVC->SetupVC(m_role, m_gender, first, m_colorList, onZone);
  if (m_colorBoardVC) m_colorBoardVC->SetupVC(m_role, m_gender, onZone);
  // Collected anew at each setup, after the custom button has been shown or hidden: inactive nodes
  // are skipped, so a hidden custom tab is not in the list.
  m_topBars.clear();
  GetNode().Walk(
      [this](Node& node) {
        if (const auto cell = node.GetComponent<GRoleColorBottomBarCell>()) m_topBars.push_back(cell);
      },
      Inactive::Skip);
  for (const auto& cell : m_topBars) cell->UpdateSelectedIndex(1);
  // Last, as it refreshes the palette for zone 0 and needs the colours and the list in place.
  RefreshButton();
}

void GRoleColorPanelViewController::OnZoneColor(const Color& color) {
  // A colour for a zone that the list lacks is dropped: with two colours, zone 2 is out of range,
  // and with none, every zone is.
  if (m_selectedButtonIndex < 0 || m_selectedButtonIndex >= std::ssize(m_currentColors)) return;
  m_currentColors[m_selectedButtonIndex] = color;
  // Called as it is, for every step of a board drag: the owners' handlers only colour the avatar.
  if (m_changeCallback) m_changeCallback(m_currentColors);
}

void GRoleColorPanelViewController::RefreshButton() {
  const Ref<Button> buttons[] = {m_colorBtn1, m_colorBtn2, m_colorBtn3};
  for (int zone = 0; zone < 3; ++zone) {
    if (!buttons[zone]) continue;
    const Ref<Label> title = buttons[zone]->GetNode().FindComponent<Label>();
    if (!title) continue;
    const bool edited = zone == m_selectedButtonIndex;
    title->SetAlpha(edited ? 1 : 0.3f);
    // A copy with only the weight changed, so that the size and the rest of the title's style
    // survive.
    TextStyle style = title->Style();
    style.bold = edited;
    title->SetStyle(style);
  }
  RefreshColorUI();
}

void GRoleColorPanelViewController::RefreshColorUI() {
  if (!m_colorToneVC || m_selectedButtonIndex >= std::ssize(m_currentColors)) return;
  // The zone's current colour, not its original one, so a colour picked before a change of zone is
  // marked again on return.
  m_colorToneVC->UpdateRole(m_role, m_gender, m_currentColors[m_selectedButtonIndex]);
}

void GRoleColorPanelViewController::OnZoneClick(int zone) {
  Log::d(TAG, "OnColorButton{0}Click", zone + 1);
  // Counted from 0, as an index into the colours. The colours of the other zones stay in
  // m_currentColors.
  m_selectedButtonIndex = zone;
  RefreshButton();
}

void GRoleColorPanelViewController::ShowBoard(bool board) {
  // The palette fills its swatches only while its node is active, so it has to be switched on here
  // before SetupVC or UpdateRole is meant to show anything.
  if (m_colorToneVC) m_colorToneVC->GetNode().SetActive(!board);
  if (m_colorBoardVC) m_colorBoardVC->GetNode().SetActive(board);
}

void GRoleColorPanelViewController::CustomBtnClick() {
  // Switching the view sends no colour by itself; the avatar changes once the board reports one.
  ShowBoard(true);
  for (const auto& cell : m_topBars) cell->UpdateSelectedIndex(0);
}

void GRoleColorPanelViewController::OfficialBtnClick() {
  Log::d(TAG, "OfficialBtnClick");
  ShowBoard(false);
  for (const auto& cell : m_topBars) cell->UpdateSelectedIndex(1);
}

void GRoleColorPanelViewController::CancelColorPanel() {
  // Without an avatar there is nothing to give back, and the panel is left as it is.
  if (!m_role) return;
  // Hidden first: the owner's handler may open the panel again.
  Close();
  CallIfSet(m_cancelCallback, m_originColors);
}

void GRoleColorPanelViewController::ConfirmColorPanel() {
  // Hidden before the callback, as on cancel. The current colours are handed over even if none was
  // changed.
  Close();
  CallIfSet(m_confirmCallback, m_currentColors);
}

void GRoleColorPanelViewController::UpdateRole(Ref<GRole> role, Gender gender, Colors originColors) {
  // A closed panel ignores the new avatar; the next SetupColorPanel brings its own.
  if (!IsOpen()) return;
  m_role = std::move(role);
  m_gender = gender;
  // Replaced before the cancel below, so that the owner's handler gets the new avatar's colours
  // and not those of the former one.
  m_originColors = std::move(originColors);
  m_currentColors = m_originColors;
  // The new colours may have fewer zones, as a pupil of one area after one of three.
  if (m_selectedButtonIndex >= std::ssize(m_currentColors)) m_selectedButtonIndex = 0;
  CancelColorPanel();
  // The index was brought into range above: with zone 2 selected and one new colour, it is now 0.
  // An empty list has no valid index, hence the test.
  if (m_colorToneVC && !m_currentColors.empty())
    m_colorToneVC->UpdateRole(m_role, m_gender, m_currentColors[m_selectedButtonIndex]);
  if (m_colorBoardVC) m_colorBoardVC->UpdateRole(m_role, m_gender);
}

}  // namespace Pellix
