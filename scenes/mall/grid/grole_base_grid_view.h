// The mall's recycling grid: a one-axis scroll view that lays out equal cells in rows and columns and keeps nodes only
// for those in view. A cell that leaves is parked inactive, and handed out again for one that comes, so scrolling
// makes and destroys nothing. The owner passes a template, a count and a callback that binds a cell to an index; the
// layout is fixed at StartShow, and the grid works only when its scroll view reports a change. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/motion/tween.h"
#include "scenes/mall/grid/grole_base_scroll_rect.h"

namespace Pellix {

class GRoleBaseGridView : public GRoleBaseScrollRect {
public:
  /// Where index 0 sits.
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Constraint { Flexible = 0, FixedRowCount = 1, FixedColumnCount = 2 };
  /// Across the movement axis.
  enum class Alignment { LeftOrUpper = 0, CenterOrMiddle = 1, RightOrLower = 2 };

  struct Padding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const Padding&) const = default;
  };

  using CellCallback = std::function<void(int index, Ref<Element> cell)>;
  /// The cells in view, in the order in which they came. Few, and kept in a vector so that scrolling allocates nothing.
  using CellMap = std::vector<std::pair<int, Ref<Element>>>;

  // The setters store a value that differs from the present one; the next StartShow lays it out.
  Corner startCorner() const { return m_StartCorner; }
  void SetStartCorner(Corner corner) { SetProperty(m_StartCorner, corner); }
  Constraint constraint() const { return m_Constraint; }
  void SetConstraint(Constraint constraint) { SetProperty(m_Constraint, constraint); }
  /// Below 1 is stored as 1.
  int constraintCount() const { return m_ConstraintCount; }
  void SetConstraintCount(int count) { SetProperty(m_ConstraintCount, std::max(1, count)); }
  /// The gap across the movement axis is worked out afresh at each StartShow, from the cells that fit.
  Vec2 spacing() const { return m_Spacing; }
  void SetSpacing(Vec2 spacing) { SetProperty(m_Spacing, spacing); }
  Alignment childAlignment() const { return m_ChildAlignment; }
  void SetChildAlignment(Alignment alignment) { SetProperty(m_ChildAlignment, alignment); }
  const Padding& padding() const { return m_Padding; }
  void SetPadding(const Padding& padding) { SetProperty(m_Padding, padding); }

  /// Lays out `count` cells of the template, back at the start, and binds those in view. Clear what was shown first.
  /// With no cells it shows nothing.
  void StartShow(Ref<Element> cellRT, int count, CellCallback onCellAppear);
  /// Destroys every cell node, in view or parked. The count, the template and the callback stay.
  void Clear();
  /// Calls back for each cell in view; the callback must not scroll.
  void UpdateCells(const CellCallback& onCellUpdate) const;
  /// None unless it is in view.
  Ref<Element> GetCellByIndex(int index) const;
  /// Glides for 0.5 s until that cell is as near the middle as the ends allow. It need not be in view yet, and comes
  /// into view on the way.
  void ScrollToCell(int index);
  /// The same for an element of the content.
  void FocusScrollViewCell(const Element& item);
  /// From the content's top-left corner.
  Vec2 GetCellPos(int index) const;
  /// The centre of an element, in world space.
  static Vec3 ConvertLocalPosToWorldPos(const Element& target);

  int cellCount() const { return m_CellCount; }
  const CellMap& cellRTDict() const { return m_cellRTDict; }

protected:
  void OnCreate() override;
  void OnDisable() override;

  virtual void OnScrollValueChanged(Vec2 delta);
  /// Lower indexes are drawn above higher ones.
  virtual void CalcAndSetCellsSblingIndex();

private:
  template <class T>
  static void SetProperty(T& current, const T& value) {
    if (!(current == value)) current = value;
  }

  int MovementAxisIndex() const { return vertical ? 1 : 0; }
  void ResetContent();
  void CalcCellCountOnNaturalAxis();
  void CalculateRequiredSpace();
  void SetContentSizeOnMovementAxis();
  void CalculateStartOffset();
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  void CalcIndexes();
  void DisAppearCells();
  void AppearCells();
  Ref<Element> GetOrCreateCell(int index);

  Corner m_StartCorner = Corner::UpperLeft;
  Constraint m_Constraint = Constraint::Flexible;
  int m_ConstraintCount = 2;
  Vec2 m_Spacing{0};
  Alignment m_ChildAlignment = Alignment::LeftOrUpper;
  Padding m_Padding;

  int m_CellsPerMainAxis = 1;
  int m_ActualCellCountX = 1;
  int m_ActualCellCountY = 1;
  Vec2 m_RequiredSpace{0};
  Vec2 m_StartOffset{0};

  CellMap m_cellRTDict;
  std::vector<Ref<Element>> m_unUseCellRTStack;
  CellMap m_cellRTListForSort;
  std::vector<int> m_oldIndexes;
  std::vector<int> m_newIndexes;
  std::vector<int> m_appearIndexes;
  std::vector<int> m_disAppearIndexes;

  Ref<Element> m_CellRT;
  int m_CellCount = 0;
  CellCallback m_OnCellAppear;
  NotCopied<Tween> m_focus;
  bool m_created = false;
};

}  // namespace Pellix
