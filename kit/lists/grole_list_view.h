// The base of the horizontal lists. It keeps nodes only for the cells in view: one that leaves is parked, and handed
// out again for one that comes. It lives beside a scroll view, and a subclass fills the cells in AppearCells.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/ui/scroll_view.h"
#include "runtime/namespaces.h"

namespace Pellix {

class GRoleListView : public Component {
public:
  /// Its width is that of every cell. It may be inactive, and has to be set before the list is created.
  Ref<Element> cellTemplate;
  /// A negative count switches the list off.
  int cellCount = 0;
  float paddingLeft = 10;
  float paddingRight = 10;
  float spacingX = 10;

  /// Calls back for every cell in view, to refresh it after its data has changed.
  void UpdateCells(const std::function<void(int index, Ref<Element> cell)>& onCellUpdate);

protected:
  void OnCreate() override;
  void OnStart() override;

  /// Takes in a new count, paddings or spacing: the steps below, from FixPadding on.
  void LayOut();

  virtual void OnScrollValueChanged(Vec2 position);
  virtual void FixPadding() {}
  virtual void FixSpacingX() {}
  virtual void FixViewportOffset();
  virtual void CalcAndSetContentSize();
  virtual void CalcIndexes();
  virtual void DisAppearCells();
  /// Files and places a cell for each of `appearIndexes`. A subclass calls this, then fills those cells.
  virtual void AppearCells();
  /// A cell lies over its right-hand neighbours.
  virtual void CalcAndSetCellsSblingIndex();
  virtual float CalcCellPosX(int index);

  /// Any parked cell serves, whatever the index.
  Ref<Element> GetOrCreateCell(int index);

  /// Beyond the viewport's sides, what still counts as in view.
  float viewportOffsetLeft = 0;
  float viewportOffsetRight = 0;
  Ref<ScrollView> scrollRect;
  Ref<Element> contentRT;
  Ref<Element> viewportRT;
  float contentWidth = 0;
  float pivotOffsetX = 0;
  /// The cells in view.
  OrderedMap<int, Ref<Element>> cellRTDict;
  /// What came into view and what left it at the last CalcIndexes.
  std::vector<int> appearIndexes;
  std::vector<int> disAppearIndexes;

private:
  void Recycle();
  int CountHidden(float overhang, float padding) const;

  std::vector<Ref<Element>> unUseCellRTStack;
  /// In view before the next CalcIndexes, rising.
  std::vector<int> oldIndexes;
};

}  // namespace Pellix
