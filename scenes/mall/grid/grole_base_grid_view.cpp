/*
 * Lays out equal cells along one scroll axis and keeps nodes only for the indexes in view.
 * StartShow works out the layout once, each step reading what the one before it stored, and then
 * places the first cells. After that, each reported scroll change runs the same cycle: CalcIndexes
 * compares the range in view with the previous one, DisAppearCells parks the nodes that left,
 * AppearCells takes them up again for the indexes that came, and the drawing order is renewed. The
 * cycle's memory is m_oldIndexes and m_cellRTDict, which must describe the same cells between
 * cycles.
 */
#include "scenes/mall/grid/grole_base_grid_view.h"

#include "engine/core/to_integer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Pellix {
namespace {

constexpr float FOCUS_SECONDS = 0.5f;

// Rounds up, so 30 cells at 4 a line give 8 lines. The remainder is tested instead of adding per -
// 1 to count, which would overflow when per is INT_MAX.
int CeilDiv(int count, int per) { return count / per + (count % per != 0 ? 1 : 0); }

bool Contains(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

void GRoleBaseGridView::OnCreate() {
  m_created = true;
  onValueChanged.Add(this, [this](Vec2 delta) { OnScrollValueChanged(delta); });
}

// The glide is stopped first, so that it does not go on moving the content of a disabled view.
void GRoleBaseGridView::OnDisable() {
  m_focus.Kill();
  ScrollView::OnDisable();
}

// Only the records are dropped here, not the nodes. Cells of an earlier show that were not cleared
// would stay under the content with nothing left to park or destroy them.
void GRoleBaseGridView::StartShow(Ref<Element> cellRT, int count, CellCallback onCellAppear) {
  m_cellRTDict.clear();
  m_unUseCellRTStack.clear();
  m_cellRTListForSort.clear();
  m_oldIndexes.clear();
  m_newIndexes.clear();
  m_appearIndexes.clear();
  m_disAppearIndexes.clear();

  m_CellRT = std::move(cellRT);
  m_CellCount = std::max(count, 0);
  m_OnCellAppear = std::move(onCellAppear);
  if (!content || !viewport || !m_CellRT) return;

  // The content goes back to the viewport's size and to position zero before anything is measured:
  // the count across reads that size, and CalcIndexes reads that position.
  ResetContent();
  StopMovement();
  // An empty grid has no rows to count and nothing to place.
  if (m_CellCount == 0) return;
  // The order matters. The count sets the cells per line and the gap across, the required space is
  // built from both, the content size from that space, and the start offset from the content size.
  CalcCellCountOnNaturalAxis();
  CalculateRequiredSpace();
  SetContentSizeOnMovementAxis();
  CalculateStartOffset();
  CalcIndexes();
  DisAppearCells();
  AppearCells();
  CalcAndSetCellsSblingIndex();
}

// Anchors and pivot are set on the edge where index 0 sits, so an anchored position of zero means
// the start of the list for every corner. Across the movement the content stretches with its
// parent.
void GRoleBaseGridView::ResetContent() {
  const bool upper = m_StartCorner == Corner::UpperLeft || m_StartCorner == Corner::UpperRight;
  const bool left = m_StartCorner == Corner::UpperLeft || m_StartCorner == Corner::LowerLeft;
  if (vertical) {
    const float b = upper ? 1.0f : 0.0f;
    content->SetAnchors({0, b}, {1, b});
    content->SetPivot({0.5f, b});
  } else {
    const float a = left ? 0.0f : 1.0f;
    content->SetAnchors({a, 0}, {a, 1});
    content->SetPivot({a, 0.5f});
  }
  content->SetAnchoredPosition(Vec2(0));
  content->SetSize(viewport->Size());
}

void GRoleBaseGridView::CalcCellCountOnNaturalAxis() {
  // The natural axis runs across the movement: a vertical grid fills rows of columns, a horizontal one columns of rows.
  const int axis = 1 - MovementAxisIndex();
  const Constraint fixed = axis == 0 ? Constraint::FixedColumnCount : Constraint::FixedRowCount;
  const float size = content->Size()[axis];
  const float cell = m_CellRT->Size()[axis];
  const float margins = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  const int n = m_CellCount;
  int perLine = 1;
  // A count fixed for the other axis matches neither branch and leaves one cell per line.
  if (m_Constraint == fixed) {
    perLine = m_ConstraintCount;
  } else if (m_Constraint == Constraint::Flexible) {
    if (cell + m_Spacing[axis] <= 0) {
      perLine = INT_MAX;
    } else {
      // One gap is added because n cells have only n - 1 gaps. With size 750, margins 40, cell 160
      // and gap 10, 720 / 170 gives 4 cells. The 0.001 keeps a line that fits exactly from losing
      // a cell to rounding.
      const float room = size - margins + m_Spacing[axis] + 0.001f;
      perLine = std::max(1, ToInteger<int>(std::floor(room / (cell + m_Spacing[axis]))));
    }
  }
  const int lines = n > perLine ? CeilDiv(n, perLine) : 1;
  // A full line spans the content less twice the margins on its axis; the alignment places it in what is left.
  const float gaps = static_cast<float>(perLine > 1 && perLine != INT_MAX ? perLine - 1 : 1);
  // In the same example (750 - 80 - 160) / 3 - 160 gives a gap of 10. The result overwrites the
  // stored spacing, so a later Flexible count starts from this gap.
  m_Spacing[axis] = perLine == INT_MAX ? 0.0f : (size - 2.0f * margins - cell) / gaps - cell;
  m_CellsPerMainAxis = perLine;
  // Fewer cells than fill a line count only themselves, so the alignment moves the short line as a
  // block, still with the gap of a full one.
  const int along = perLine < 1 ? 1 : std::min(perLine, n);
  const int across = lines < 1 ? 1 : std::min(CeilDiv(n, perLine), lines);
  m_ActualCellCountX = axis == 0 ? along : across;
  m_ActualCellCountY = axis == 0 ? across : along;
}

void GRoleBaseGridView::CalculateRequiredSpace() {
  const Vec2 cell = m_CellRT->Size();
  const Vec2 counts(static_cast<float>(m_ActualCellCountX), static_cast<float>(m_ActualCellCountY));
  m_RequiredSpace = cell * counts + m_Spacing * (counts - 1.0f);
}

void GRoleBaseGridView::SetContentSizeOnMovementAxis() {
  Vec2 size = viewport->Size();
  const int axis = MovementAxisIndex();
  size[axis] = m_RequiredSpace[axis] + static_cast<float>(axis == 1 ? m_Padding.vertical() : m_Padding.horizontal());
  content->SetSize(size);
}

void GRoleBaseGridView::CalculateStartOffset() {
  m_StartOffset = {GetStartOffset(0, m_RequiredSpace.x), GetStartOffset(1, m_RequiredSpace.y)};
}

// The free space is shared out by the alignment, then the leading margin is added. With content
// 750, margins 20 and 20 and a line of 670, 40 is free, so a centred line starts at 40. Along the
// movement the content fits its cells exactly, nothing is free and only the margin remains.
float GRoleBaseGridView::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float margins = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  const float leading = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
  return (content->Size()[axis] - (margins + requiredSpaceWithoutPadding)) * GetAlignmentOnAxis(axis) + leading;
}

float GRoleBaseGridView::GetAlignmentOnAxis(int axis) const {
  if (axis == MovementAxisIndex()) return 0.5f;
  return static_cast<float>(m_ChildAlignment) * 0.5f;
}

// With 4 per row in a vertical grid, index 6 is column 2, row 1; from a right-hand corner the
// column becomes 4 - 1 - 2 = 1. The y is negative because it counts down from the top, and the
// last terms move from the cell's top-left corner to its pivot.
Vec2 GRoleBaseGridView::GetCellPos(int index) const {
  const int per = std::max(m_CellsPerMainAxis, 1);
  int column = vertical ? index % per : index / per;
  int row = vertical ? index / per : index % per;
  if (m_StartCorner == Corner::UpperRight || m_StartCorner == Corner::LowerRight) {
    column = m_ActualCellCountX - 1 - column;
  }
  if (m_StartCorner == Corner::LowerLeft || m_StartCorner == Corner::LowerRight) row = m_ActualCellCountY - 1 - row;
  const Vec2 cell = m_CellRT->Size();
  const Vec2 pivot = m_CellRT->Pivot();
  return {m_StartOffset.x + (cell.x + m_Spacing.x) * static_cast<float>(column) + cell.x * pivot.x,
          -(m_StartOffset.y + (cell.y + m_Spacing.y) * static_cast<float>(row)) - cell.y * (1 - pivot.y)};
}

// Finds the range in view by counting the whole lines that have left at each end, then sets it
// against the previous range. It needs at least one cell, since it divides by the cells in a line.
void GRoleBaseGridView::CalcIndexes() {
  const int axis = MovementAxisIndex();
  const bool upper = m_StartCorner == Corner::UpperLeft || m_StartCorner == Corner::UpperRight;
  const bool left = m_StartCorner == Corner::UpperLeft || m_StartCorner == Corner::LowerLeft;
  const float position = content->AnchoredPosition()[axis];
  const float contentSize = content->Size()[axis];
  const float viewSize = viewport->Size()[axis];
  const float gap = m_Spacing[axis];
  const float extent = m_CellRT->Size()[axis] + gap;
  const int lines = vertical ? m_ActualCellCountX : m_ActualCellCountY;
  // The sign makes all four corners read alike: gone falls below zero as the view leaves the
  // start, and remaining is the length still to scroll.
  const float d = vertical ? (upper ? -1.0f : 1.0f) : (left ? 1.0f : -1.0f);
  const float startMargin = static_cast<float>(vertical ? (upper ? m_Padding.top : m_Padding.bottom)
                                                        : (left ? m_Padding.left : m_Padding.right));
  const float endMargin = static_cast<float>(vertical ? (upper ? m_Padding.bottom : m_Padding.top)
                                                      : (left ? m_Padding.right : m_Padding.left));
  const int n = m_CellCount;

  const float gone = d * position;
  const float remaining = d * (position + d * (contentSize - viewSize));
  // Lines beyond the cells' own are none the less gone: the count of lines is bounded before it is multiplied.
  const auto linesOf = [&](float length) { return std::clamp(ToInteger<int>(std::floor(length / extent)), 0, n); };
  int first = 0;
  // The gap is added so that a line counts as gone once its cells are out, without waiting for the
  // gap behind them. With cell 200, gap 10, margin 20 and 450 scrolled, 440 / 210 gives 2 lines,
  // so at 4 per line the first index is 8.
  if (gone < 0 && extent > 0) first = lines * linesOf(-gone - startMargin + gap);
  first = std::clamp(first, 0, n);
  int hidden = 0;
  if (remaining > 0 && extent > 0) {
    // The last line may be short, so its empty places are taken off. With 30 cells at 4 per line
    // and 2 lines hidden, 8 - 2 = 6 cells are hidden and 23 is the last index shown. With no line
    // hidden the result can be negative, and the clamp below brings it to zero.
    hidden = lines * linesOf(remaining - endMargin + gap) - (n % lines == 0 ? 0 : lines - n % lines);
  }
  hidden = std::clamp(hidden, 0, n);

  m_newIndexes.clear();
  for (int index = first; index <= n - hidden - 1; ++index) m_newIndexes.push_back(index);
  m_appearIndexes.clear();
  m_disAppearIndexes.clear();
  for (const int index : m_newIndexes) {
    if (!Contains(m_oldIndexes, index)) m_appearIndexes.push_back(index);
  }
  for (const int index : m_oldIndexes) {
    if (!Contains(m_newIndexes, index)) m_disAppearIndexes.push_back(index);
  }
  // The present range becomes the one that the next call compares with; swapping lets both vectors
  // keep their storage.
  std::swap(m_oldIndexes, m_newIndexes);
  m_newIndexes.clear();
}

// Must run before AppearCells, so that the nodes parked here can serve the indexes that come in
// the same step.
void GRoleBaseGridView::DisAppearCells() {
  for (const int index : m_disAppearIndexes) {
    const auto entry = std::ranges::find(m_cellRTDict, index, &CellMap::value_type::first);
    if (entry == m_cellRTDict.end()) continue;
    const Ref<Element> cell = entry->second;
    m_cellRTDict.erase(entry);
    if (!cell) continue;
    cell->GetNode().SetActive(false);
    m_unUseCellRTStack.push_back(cell);
  }
}

void GRoleBaseGridView::AppearCells() {
  for (const int index : m_appearIndexes) {
    const Ref<Element> cell = GetOrCreateCell(index);
    m_cellRTDict.emplace_back(index, cell);
    cell->SetAnchoredPosition(GetCellPos(index));
    // The cell is recorded and placed before it is bound, so the callback can already look it up.
    // A reused node keeps what its last binding set, so the callback must set everything that
    // varies. It must not cause a scroll change, which would refill m_appearIndexes during this
    // loop.
    if (m_OnCellAppear) m_OnCellAppear(index, cell);
  }
}

Ref<Element> GRoleBaseGridView::GetOrCreateCell(int /*index*/) {
  while (!m_unUseCellRTStack.empty()) {
    const Ref<Element> cell = m_unUseCellRTStack.back();
    m_unUseCellRTStack.pop_back();
    if (!cell) continue;
    cell->GetNode().SetActive(true);
    return cell;
  }
  const Ref<Node> node = m_CellRT->GetNode().Instantiate(content->GetNode());
  const Ref<Element> cell = node->GetComponent<Element>();
  // GetCellPos measures from the content's top-left corner, so the anchors must sit there. Reused
  // cells keep the anchors and size given here.
  cell->SetAnchors({0, 1}, {0, 1});
  cell->SetSize(m_CellRT->Size());
  // The template may be kept out of sight by being inactive.
  node->SetActive(true);
  return cell;
}

// Each cell in rising order is moved to the front of the children, which leaves them reversed: 8,
// 9, 10 end as 10, 9, 8, and the last child is drawn on top. Cells that only leave do not disturb
// this order, hence the early return.
void GRoleBaseGridView::CalcAndSetCellsSblingIndex() {
  if (m_appearIndexes.empty()) return;
  m_cellRTListForSort.assign(m_cellRTDict.begin(), m_cellRTDict.end());
  std::ranges::sort(m_cellRTListForSort, {}, &CellMap::value_type::first);
  for (const auto& [index, cell] : m_cellRTListForSort) {
    if (cell) cell->GetNode().SetSiblingIndex(0);
  }
}

void GRoleBaseGridView::OnScrollValueChanged(Vec2 /*delta*/) {
  if (m_CellCount <= 0 || !m_CellRT || !content || !viewport) return;
  CalcIndexes();
  DisAppearCells();
  AppearCells();
  CalcAndSetCellsSblingIndex();
}

// The glide is stopped because its steps would scroll the content and bring cells back. As the
// count and template stay and m_oldIndexes is empty, the next scroll change builds the cells in
// view again.
void GRoleBaseGridView::Clear() {
  if (!m_created) return;
  m_focus.Kill();
  for (const auto& [index, cell] : m_cellRTDict) {
    if (cell) cell->GetNode().DestroyNow();
  }
  for (const Ref<Element>& cell : m_unUseCellRTStack) {
    if (cell) cell->GetNode().DestroyNow();
  }
  m_cellRTDict.clear();
  m_unUseCellRTStack.clear();
  m_cellRTListForSort.clear();
  m_oldIndexes.clear();
  m_newIndexes.clear();
  m_appearIndexes.clear();
  m_disAppearIndexes.clear();
}

void GRoleBaseGridView::UpdateCells(const CellCallback& onCellUpdate) const {
  if (!m_created || !onCellUpdate) return;
  for (const auto& [index, cell] : m_cellRTDict) onCellUpdate(index, cell);
}

Ref<Element> GRoleBaseGridView::GetCellByIndex(int index) const {
  const auto entry = std::ranges::find(m_cellRTDict, index, &CellMap::value_type::first);
  return entry == m_cellRTDict.end() ? nullptr : entry->second;
}

void GRoleBaseGridView::ScrollToCell(int index) {
  if (!m_CellRT || !content || !viewport || index < 0 || index >= m_CellCount) return;
  // A stand-in cell marks the place; it is never bound, nor kept.
  const Ref<Node> marker = m_CellRT->GetNode().Instantiate(content->GetNode());
  const Ref<Element> cell = marker->GetComponent<Element>();
  cell->SetAnchors({0, 1}, {0, 1});
  cell->SetSize(m_CellRT->Size());
  cell->SetAnchoredPosition(GetCellPos(index));
  marker->SetActive(false);
  // The target is worked out during this call and the glide keeps only the two positions, so the
  // marker can be destroyed straight after.
  FocusScrollViewCell(*cell);
  marker->Destroy();
}

void GRoleBaseGridView::FocusScrollViewCell(const Element& item) {
  if (!content || !viewport) return;
  const Mat4 toView = glm::inverse(viewport->GetNode().WorldMatrix());
  const Vec3 itemCentre = toView * Vec4(ConvertLocalPosToWorldPos(item), 1);
  const Vec3 viewCentre = toView * Vec4(ConvertLocalPosToWorldPos(*viewport), 1);
  const Vec2 hidden = content->Size() - viewport->Size();
  const Vec2 from = NormalizedPosition();
  Vec2 to = from;
  for (int axis = 0; axis < 2; ++axis) {
    // The distance between the centres becomes a share of the hidden length: with content 1710 and
    // view 800, an item 182 further along the axis adds 182 / 910 = 0.2. The clamp stops at the
    // ends, and an axis with nothing hidden keeps its position.
    if (hidden[axis] > 0)
      to[axis] = std::clamp(from[axis] - (viewCentre[axis] - itemCentre[axis]) / hidden[axis], 0.0f, 1.0f);
  }
  // An earlier glide must end first, or two would write the same position.
  m_focus.Kill();
  m_focus = Tween::Progress(Ref<Object>(this), FOCUS_SECONDS, [this, from, to](float t) {
    const Vec2 position = LerpUnclamped(from, to, t);
    SetHorizontalPosition(position.x);
    SetVerticalPosition(position.y);
  });
}

Vec3 GRoleBaseGridView::ConvertLocalPosToWorldPos(const Element& target) {
  const Node& node = target.GetNode();
  // Moves from the pivot to the centre: a pivot of (0, 1) on a 160 by 200 element gives (80,
  // -100). The sum is in the parent's space, hence the parent's matrix below.
  const Vec2 shift = (Vec2(0.5f) - target.Pivot()) * target.Size();
  const Vec3 local = node.LocalPosition() + Vec3(shift, 0);
  const Ref<Node> parent = node.Parent();
  return parent ? Vec3(parent->WorldMatrix() * Vec4(local, 1)) : local;
}

}  // namespace Pellix
