// The clothes page as the mall lays it out: the tab bar across its top, and below it one page of goods for each tab.
#pragma once

#include "engine/ui/build.h"
#include "scenes/mall/clothes/grole_diy_view_controller.h"

namespace Kivo {

/// `place` is the page's area, below the separator. Hidden pages are inactive.
Ref<GRoleDIYViewController> AddClothesMode(const Ui::Parent& parent, std::string name, const Place& place);

/// A page's grid of goods, four to a row, filling its parent.
Ref<GRoleBaseGridView> AddGoodsGrid(const Ui::Parent& parent, std::string name);
/// The cell of a clothes good, inactive, for a grid to clone.
Ref<GRoleClothPartGridViewCell> AddClothCellTemplate(const Ui::Parent& parent, std::string name);
/// The good's id across a cell's foot, for developers: inactive, named "GoodIdDebug", which the debug options switch.
Ref<Label> AddGoodIdLabel(const Ui::Parent& cell);

}  // namespace Kivo
