// The palette of the colour panel: a fixed grid of swatches, as many as the layout gives it, filled from a list of
// colour texts. A tap reports (section, index, colour text); the owner decides what it changes and which swatches are
// marked. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "scenes/mall/grid/grole_base_grid_view_cell.h"

namespace Pellix {

/// One swatch: a goods cell without a good, whose icon is tinted with its colour.
class GRoleSkinColorCell : public GRoleBaseGridViewCell {
public:
  static constexpr char TAG[] = "GRoleSkinColorCell";

  void SetColorModel(std::string colorHex, int index, std::shared_ptr<const std::vector<int>> selectedIndexes,
                     ClickCallback onCellClicked);
  void ChangeColor(std::string colorHex);

  void OnClick(const PointerEvent& event) override;

private:
  void Tint();

  std::string m_colorHex;
};

class GRoleSkinBaseView : public Component {
public:
  static constexpr char TAG[] = "GRoleSkinBaseView";
  using IndexCallback = std::function<void(int index)>;

  /// A palette shorter than the grid shows no swatch at all, so that nothing of an earlier palette can be picked.
  void InitSkinBaseView(const std::vector<std::string>& colors, IndexCallback onCellClicked);
  void UpdateSelectedIndex(std::shared_ptr<const std::vector<int>> indexes);
  const std::vector<Ref<GRoleSkinColorCell>>& Cells() const { return m_childs; }

protected:
  void OnCreate() override { GatherCells(); }

private:
  void GatherCells();

  std::vector<Ref<GRoleSkinColorCell>> m_childs;
};

class GRoleSkinView : public Component {
public:
  static constexpr char TAG[] = "GRoleSkinView";
  using SwatchCallback = std::function<void(int section, int index, const std::string& colorHex)>;

  Ref<GRoleSkinBaseView> m_baseColorView;

  void InitRoleSkinView(std::vector<std::string> baseColors, std::vector<std::string> curiousColors,
                        SwatchCallback onCellClicked);
  /// Section 0 is the palette; any other clears every mark.
  void UpdateSelectedIndex(int section, std::shared_ptr<const std::vector<int>> indexes);

private:
  std::vector<std::string> m_baseColors;
  std::vector<std::string> m_curiousColors;
};

}  // namespace Pellix
