/*
 * Fills the swatches that the layout provides with the colours of a palette and turns a tap into a
 * section, an index and a colour text. Texts go down from the view through its grid to the cells;
 * a tap comes back up as a bare index, which the view looks up in the list it kept. Marks are set
 * separately, as one shared list of indexes handed to the cells, so filling the palette again
 * clears them until the owner sets them anew.
 */
#include "scenes/mall/colour/grole_skin_view.h"

#include "runtime/log/log.h"

namespace Pellix {

void GRoleSkinColorCell::SetColorModel(std::string colorHex, int index,
                                       const std::shared_ptr<const std::vector<int>>& selectedIndexes,
                                       ClickCallback onCellClicked) {
  m_colorHex = std::move(colorHex);
  m_index = index;
  m_onCellClicked = std::move(onCellClicked);
  UpdateSelectedIndex(selectedIndexes);
  Tint();
}

void GRoleSkinColorCell::ChangeColor(std::string colorHex) {
  m_colorHex = std::move(colorHex);
  Tint();
}

void GRoleSkinColorCell::Tint() {
  // A text that does not parse makes the swatch clear, so that it does not keep the tint of the
  // colour before.
  const std::optional<Color> color = Color::Parse(m_colorHex);
  if (!color) Log::d(TAG, "color parse error!");
  if (iconImage) iconImage->SetColor(color.value_or(Color::Clear()));
}

void GRoleSkinColorCell::OnClick(const PointerEvent& /*event*/) {
  if (!m_onCellClicked) return;
  // The copy keeps the function alive while it runs, even if the owner answers the tap by filling
  // this cell again, which replaces the member.
  const ClickCallback callback = m_onCellClicked;
  callback(m_index, Ref<GRoleBaseGridViewCell>(this));
}

void GRoleSkinBaseView::GatherCells() {
  m_childs.clear();
  GetNode().Walk(
      [this](Node& node) {
        if (const auto cell = node.GetComponent<GRoleSkinColorCell>()) m_childs.push_back(cell);
      },
      Inactive::Skip);
}

void GRoleSkinBaseView::InitSkinBaseView(const std::vector<std::string>& colors, IndexCallback onCellClicked) {
  // Gathered again only while the list is empty: the short-palette branch below switches cells
  // off, and a walk that skips inactive nodes would then lose them.
  if (m_childs.empty()) GatherCells();
  // With 12 cells, 10 colours hide all 12, while 14 colours fill the 12 and leave the last two
  // unused.
  if (colors.size() < m_childs.size()) {
    Log::d(TAG, "InitSkinBaseView error");
    for (const auto& cell : m_childs) cell->GetNode().SetActive(false);
    return;
  }
  const auto handler = [onCellClicked = std::move(onCellClicked)](int index, const Ref<GRoleBaseGridViewCell>&) {
    Log::d(TAG, "selectedIndex : {0}", index);
    if (onCellClicked) onCellClicked(index);
  };
  for (size_t i = 0; i < m_childs.size(); ++i) {
    m_childs[i]->GetNode().SetActive(true);
    m_childs[i]->SetColorModel(colors[i], static_cast<int>(i), std::make_shared<std::vector<int>>(), handler);
  }
}

void GRoleSkinBaseView::UpdateSelectedIndex(std::shared_ptr<const std::vector<int>> indexes) {
  for (const auto& cell : m_childs) cell->UpdateSelectedIndex(indexes);
}

void GRoleSkinView::InitRoleSkinView(std::vector<std::string> baseColors, std::vector<std::string> curiousColors,
                                     SwatchCallback onCellClicked) {
  m_baseColors = std::move(baseColors);
  m_curiousColors = std::move(curiousColors);
  if (!m_baseColorView) return;
  m_baseColorView->InitSkinBaseView(m_baseColors,
                                    Guarded(this, [this, onCellClicked = std::move(onCellClicked)](int index) {
                                      Log::d(TAG, "m_baseColorView selectedIndex : {0}", index);
                                      // The index is checked against the list as it is at the time
                                      // of the tap, since the handler reads the member and not a
                                      // copy.
                                      if (onCellClicked && index >= 0 && index < std::ssize(m_baseColors))
                                        onCellClicked(0, index, m_baseColors[index]);
                                    }));
}

void GRoleSkinView::UpdateSelectedIndex(int section, std::shared_ptr<const std::vector<int>> indexes) {
  if (!m_baseColorView) return;
  m_baseColorView->UpdateSelectedIndex(section == 0 ? std::move(indexes) : std::make_shared<std::vector<int>>());
}

}  // namespace Pellix
