/*
 * Lays out, paints and runs the controls that a panel's OnImmediate asks for. Run calls
 * OnImmediate twice: the first pass records a tree of boxes, measured and placed when an area
 * closes, and the second meets the same boxes in the same order to paint them, locate them or
 * handle a finger. ImmediatePanels passes on the fingers' events and has the live panels located
 * in the layout phase. The pressed box and the text layouts outlast a run and are kept in the
 * panel by box index, so a change in the order of calls shifts them.
 */
#include "engine/ui/immediate.h"

#include <algorithm>
#include <ranges>

#include "engine/core/active_list.h"
#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/plate.h"

namespace Velmor {
namespace {

using Pass = ImmediateUi::Pass;

/// What a scroll view leaves its contents when its area has no height to spare, in lines.
constexpr float LEAST_SCROLL_LINES = 3;
/// How far a finger may slip on a button in a scroll view before it drags the view instead, as a share of the
/// screen's shorter side: as far as it may slip on a canvas.
constexpr float TAP_SLOP = 0.02f;
/// The height of a box in which text is measured.
constexpr float UNBOUNDED = 1e6f;

/// Runs the panels' events from the fingers, and keeps the scene from seeing a finger that came down on a panel. A
/// finger that comes down on what a panel draws is that panel's alone, until it lifts: the one drawn on top.
class ImmediatePanels {
public:
  ImmediatePanels() {
    Input::Touches();  // The input system reads the fingers of the frame before this runs.
    World::On(Phase::Input).Add([this] { RunEvents(); });
    // So that fingers find the panels as they are now, whether or not a picture is drawn.
    World::On(Phase::Layout).Add([this] { live.ForEach([](ImmediatePanel& panel) { panel.Locate(); }); });
    ElementHitTest().Add([this](Vec2 point, std::vector<PointerHit>& hits) { InsertHit(point, hits); });
  }

  ActiveList<ImmediatePanel> live;

private:
  void RunEvents() {
    const std::span<const Touch> touches = Input::Touches();
    // One finger is followed at a time. While m_finger is set, other fingers are passed over;
    // otherwise the first one that has just come down is taken up.
    const auto touch = std::ranges::find_if(touches, [this](const Touch& touch) {
      return m_finger ? touch.finger == *m_finger : touch.phase == TouchPhase::Began;
    });
    if (touch == touches.end()) return;
    if (touch->phase == TouchPhase::Began) {
      m_finger = touch->finger;
      ImmediatePanel* const top = TopmostAt(touch->position);
      m_target = top;
      // Kept apart from m_target, so that a target that has become null gets no events, rather
      // than sending them to every panel.
      m_toEveryPanel = !top;
      Send(Pass::Press, *touch);
    } else if (touch->phase == TouchPhase::Moved) {
      Send(Pass::Drag, *touch);
    } else if (touch->IsOver()) {
      m_finger.reset();
      Send(Pass::Release, *touch);
    }
  }

  /// To the panel that the finger came down on, or, when it came down on none, to every panel.
  void Send(Pass pass, const Touch& touch) {
    live.ForEach([&](ImmediatePanel& panel) {
      if (!m_toEveryPanel && m_target.Get() != &panel) return;
      panel.RunEvent(pass, touch.position, touch.delta, touch.phase == TouchPhase::Cancelled);
    });
  }

  /// The panel drawn on top of the others where it covers the point, among those that take fingers.
  ImmediatePanel* TopmostAt(Vec2 point) {
    ImmediatePanel* top = nullptr;
    live.ForEach([&](ImmediatePanel& panel) {
      // Of two in the same order, the later is drawn later.
      if (panel.takesFingers && panel.Covers(point) && (!top || panel.sortingOrder >= top->sortingOrder)) top = &panel;
    });
    return top;
  }

  /// Panels lie over every overlay, and so before every hit.
  void InsertHit(Vec2 point, std::vector<PointerHit>& hits) {
    // Only the topmost panel is entered, so panels beneath it do not show up as hits of their own.
    if (ImmediatePanel* top = TopmostAt(point)) hits.insert(hits.begin(), PointerHit{.node = top->GetNode()});
  }

  std::optional<int> m_finger;
  Ref<ImmediatePanel> m_target;
  bool m_toEveryPanel = true;
};

// Layout takes a scale of 1, in the panel's own units; Paint passes the pixels per unit.
TextStyle TextStyleOf(const ImmediateStyle& style, float scale) {
  return {.size = style.fontSize * scale, .bold = style.bold, .alignment = style.alignment, .wrap = style.wrap};
}

// Padding runs left, top, right, bottom: {14, 12, 14, 12} takes 28 from the width and 24 from the
// height.
float Horizontal(const Vec4& padding) { return padding.x + padding.z; }
float Vertical(const Vec4& padding) { return padding.y + padding.w; }

}  // namespace

ImmediateSkin ImmediateSkin::Default(float scale) {
  const Color panel{0.09f, 0.1f, 0.13f, 0.88f};
  const Color key{0.25f, 0.28f, 0.36f, 1};
  ImmediateSkin skin{
      .box = {.fill = panel, .radius = 14, .padding = {14, 12, 14, 12}, .margin = 4, .stretches = true},
      .button = {.fill = key,
                 .pressedFill = {0.4f, 0.45f, 0.58f, 1},
                 .radius = 10,
                 .fontSize = 24,
                 .bold = true,
                 .alignment = Alignment::Center,
                 .padding = {16, 12, 16, 12},
                 .margin = 4,
                 .stretches = true},
      .label = {.fontSize = 24, .padding = {4, 4, 4, 4}, .margin = 2},
      .textArea = {.fill = {0.03f, 0.03f, 0.05f, 1},
                   .radius = 8,
                   .fontSize = 20,
                   .wrap = true,
                   .padding = {10, 8, 10, 8},
                   .margin = 4,
                   .stretches = true},
      .scrollView = {.margin = 2, .stretches = true},
  };
  // Lengths grow with the scale and colours stay: at a scale of 2 the button's font size is 48 and
  // its radius 20.
  for (ImmediateStyle* style : {&skin.box, &skin.button, &skin.label, &skin.textArea, &skin.scrollView}) {
    style->radius *= scale;
    style->fontSize *= scale;
    style->padding *= scale;
    style->margin *= scale;
  }
  return skin;
}

// The calls

ImmediateUi::ImmediateUi(ImmediatePanel& panel, Pass pass, Vec2 screen)
    : m_panel(panel), m_pass(pass), m_screen(screen), m_boxes(panel.m_boxes) {}

ImmediateSkin& ImmediateUi::Skin() { return m_panel.skin; }

// Gives the index of the box for this call, or -1 when the call has none and must do nothing. The
// layout pass appends a box; the other passes take the one at the cursor. Controls outside an area
// get none.
int ImmediateUi::Next(Kind kind, const ImmediateStyle* style, ImmediateSize size, std::string_view text) {
  if (m_lost || (kind != Kind::Area && m_open.empty())) return -1;
  if (m_pass == Pass::Layout) {
    const int parent = m_open.empty() ? -1 : m_open.back();
    if (parent == -1 && kind != Kind::Area) return -1;
    // The style and the text are copied because the later pass reads them after this call's
    // arguments are gone. Adding a box may move the others in memory, so the tree is held together
    // by indices, not pointers.
    m_boxes.push_back({.kind = kind, .style = *style, .size = size, .text = std::string(text), .parent = parent});
    const int index = static_cast<int>(m_boxes.size()) - 1;
    if (parent >= 0) m_boxes[parent].children.push_back(index);
    return index;
  }
  // The calls differ from those of the layout pass, for example because a button just returned
  // true and its handler changed a later label from "Off" to "On". The rest of this pass is then
  // ignored, and the next run lays out afresh.
  if (m_cursor >= std::ssize(m_boxes) || m_boxes[m_cursor].kind != kind || m_boxes[m_cursor].text != text) {
    m_lost = true;
    return -1;
  }
  return m_cursor++;
}

void ImmediateUi::BeginArea(const Rect& rect, const ImmediateStyle* style) {
  static const ImmediateStyle bare;
  ImmediateStyle own = style ? *style : bare;
  own.margin = 0;  // The rectangle is the box.
  const int index = Next(Kind::Area, &own, {rect.width, rect.height}, "");
  // Place reads the area's corner and size from here when the area closes.
  if (index >= 0 && m_pass == Pass::Layout) m_boxes[index].rect = rect;
  // Pushed even when it is -1, so that the matching end call pops its own entry and not that of an
  // outer box.
  m_open.push_back(index);
  if (index >= 0 && Shows()) Paint(index, false);
}

void ImmediateUi::EndArea() { Close(Kind::Area); }

void ImmediateUi::BeginRow(const ImmediateStyle* style) { Open(Kind::Row, style); }
void ImmediateUi::EndRow() { Close(Kind::Row); }
void ImmediateUi::BeginColumn(const ImmediateStyle* style) { Open(Kind::Column, style); }
void ImmediateUi::EndColumn() { Close(Kind::Column); }

void ImmediateUi::Open(Kind kind, const ImmediateStyle* style) {
  static const ImmediateStyle bare{.stretches = true};
  const int index = Next(kind, style ? style : &bare, {}, "");
  m_open.push_back(index);
  if (index >= 0 && Shows()) Paint(index, false);
}

void ImmediateUi::Close(Kind kind) {
  if (m_open.empty()) return;
  const int index = m_open.back();
  m_open.pop_back();
  // An end call that does not fit the innermost open box also gives up the rest of the pass.
  if (index < 0 || m_boxes[index].kind != kind) return void(m_lost = true);
  if (m_pass == Pass::Layout && kind == Kind::Area) {
    // Widths come first, from the innermost boxes outwards, because placing goes from the area
    // inwards and has to know them.
    Measure(index);
    const Box& area = m_boxes[index];
    Place(index, area.rect.Min(), area.rect.width, area.rect.height);
  }
}

bool ImmediateUi::Button(std::string_view text, ImmediateSize size, const ImmediateStyle* style) {
  const int index = Next(Kind::Button, style ? style : &Skin().button, size, text);
  // The layout pass always answers false, so that a click is acted on once though OnImmediate runs
  // twice.
  if (index < 0 || m_pass == Pass::Layout) return false;
  const Box& box = m_boxes[index];
  switch (m_pass) {
    case Pass::Press:
      // The first button to claim the press keeps it, since later ones find m_pressed already set.
      if (m_panel.m_pressed < 0 && IsPointerIn(box)) m_panel.m_pressed = index;
      return false;
    // A click needs the finger to lift inside the button that it came down on. A cancelled touch
    // or a press handed over to a scroll view gives none.
    case Pass::Release: return m_panel.m_pressed == index && !m_panel.m_cancelled && IsPointerIn(box);
    case Pass::Paint:
    // The pressed look goes while the finger is outside the button and returns when it slides back
    // in.
    case Pass::Locate: Paint(index, m_panel.m_pressed == index && IsPointerIn(box)); return false;
    default: return false;
  }
}

void ImmediateUi::Label(std::string_view text, ImmediateSize size, const ImmediateStyle* style) {
  const int index = Next(Kind::Label, style ? style : &Skin().label, size, text);
  if (index >= 0 && Shows()) Paint(index, false);
}

void ImmediateUi::TextArea(std::string_view text, ImmediateSize size) {
  const int index = Next(Kind::TextArea, &Skin().textArea, size, text);
  if (index >= 0 && Shows()) Paint(index, false);
}

void ImmediateUi::BeginScrollView(Vec2& position) {
  const int index = Next(Kind::Scroll, &Skin().scrollView, {}, "");
  m_open.push_back(index);
  if (index < 0 || m_pass == Pass::Layout) return;
  const Box& box = m_boxes[index];
  // The height through which the contents are seen. With contents 500 high and 200 shown, the
  // position may run from 0 to 300.
  const float shown = box.rect.height - Vertical(box.style.padding);
  // Done in each pass after the layout, so a caller's position is brought back into range when the
  // contents have become shorter. There is no sideways scrolling, so x is held at 0.
  position = glm::clamp(position, Vec2(0), Vec2(0, std::max(box.contentHeight - shown, 0.0f)));
  if (m_pass == Pass::Drag && m_panel.m_pressed == index) {
    // Pixels up are units down the contents.
    const float scale = glm::length(Vec3(m_transform[0]));
    position.y = Clamp(position.y + m_panel.m_pointerDelta.y / scale, 0.0f, std::max(box.contentHeight - shown, 0.0f));
  }
  if (Shows()) Paint(index, false);
  // The view's own rectangle is worked out before its offset is pushed: it moves with the views
  // around it, not with its own contents.
  const std::optional<Rect> outer = CurrentClip();
  const Rect clip = ToScreen(Placed(box));
  m_clips.push_back(outer ? outer->Intersection(clip) : clip);
  // Offsets add up through nested views: a position of 40 inside a view scrolled by 10 moves the
  // contents by -50.
  m_offsets.push_back((m_offsets.empty() ? Vec2(0) : m_offsets.back()) - position);
}

void ImmediateUi::EndScrollView() {
  const int index = m_open.empty() ? -1 : m_open.back();
  Close(Kind::Scroll);
  // A view without a box pushed neither a clip nor an offset, so there is nothing of its own to
  // pop.
  if (index < 0 || m_pass == Pass::Layout || m_lost) return;
  // Both are popped before the press is tested, because IsPointerIn must judge the view by the
  // clip and offset of what surrounds it.
  m_clips.pop_back();
  m_offsets.pop_back();
  // A finger that came down on nothing else in it drags the contents.
  if (m_pass == Pass::Press && m_panel.m_pressed < 0 && IsPointerIn(m_boxes[index])) m_panel.m_pressed = index;
}

// Where things are

Rect ImmediateUi::Placed(const Box& box) const {
  // Boxes keep the places that the layout gave them, with nothing scrolled; the offset of the open
  // scroll views is added only here.
  const Vec2 offset = m_offsets.empty() ? Vec2(0) : m_offsets.back();
  return {box.rect.x + offset.x, box.rect.y + offset.y, box.rect.width, box.rect.height};
}

Rect ImmediateUi::ToScreen(const Rect& rect) const {
  // The layout has y down from the top and the screen has y up from the bottom. Without a
  // transform, on a screen 1000 high, a box at y 100 with a height of 50 spans 850 to 900. Two
  // opposite corners are enough as long as the transform only moves, scales or mirrors; sorting
  // them covers the mirrored case.
  const Vec3 a = MultiplyPoint(m_transform, {rect.x, rect.y, 0});
  const Vec3 b = MultiplyPoint(m_transform, {rect.x + rect.width, rect.y + rect.height, 0});
  const Vec2 min = glm::min(Vec2(a), Vec2(b));
  const Vec2 max = glm::max(Vec2(a), Vec2(b));
  return Rect::Between({min.x, m_screen.y - max.y}, {max.x, m_screen.y - min.y});
}

Vec2 ImmediateUi::FromScreen(Vec2 point) const {
  return Vec2(MultiplyPoint(glm::inverse(m_transform), {point.x, m_screen.y - point.y, 0}));
}

std::optional<Rect> ImmediateUi::CurrentClip() const {
  return m_clips.empty() ? std::nullopt : std::optional(m_clips.back());
}

bool ImmediateUi::IsPointerIn(const Box& box) const {
  const Vec2 pointer = m_panel.m_pointer;
  // The part of a control that is scrolled out of sight cannot be touched.
  if (const std::optional<Rect> clip = CurrentClip(); clip && !clip->Contains(pointer)) return false;
  return ToScreen(Placed(box)).Contains(pointer);
}

// Layout

void ImmediateUi::Measure(int index) {
  // Children go first, since the width of a container is made up from theirs.
  for (const int child : m_boxes[index].children) Measure(child);
  Box& box = m_boxes[index];
  const float padding = Horizontal(box.style.padding);
  float width = 0;
  if (box.kind == Kind::Button || box.kind == Kind::Label || box.kind == Kind::TextArea) {
    width = PreferredTextWidth(box.text, TextStyleOf(box.style, 1)) + padding;
  } else {
    for (const int child : box.children) {
      const Box& inner = m_boxes[child];
      // Natural widths leave out the margin, so it is added here. Two children of 100 with margins
      // of 4 need 216 in a row and 108 in a column, before the container's padding.
      const float outer = inner.naturalWidth + 2 * inner.style.margin;
      width = box.kind == Kind::Row ? width + outer : std::max(width, outer);
    }
    width += padding;
  }
  // A width asked for replaces the measured one, padding included.
  box.naturalWidth = box.size.width > 0 ? box.size.width : width;
}

// The width given to a child of a stack, margins included. One without a width of its own that
// stretches or wraps fills the stack; the others get their natural width, cut to what there is.
float ImmediateUi::SlotWidth(const Box& child, float width) const {
  const float natural = child.naturalWidth + 2 * child.style.margin;
  const bool fills = child.size.width < 0 && (child.style.stretches || child.style.wrap);
  return fills ? width : std::min(natural, width);
}

float ImmediateUi::TextHeight(int index, float width) {
  const Box& box = m_boxes[index];
  const TextStyle style = TextStyleOf(box.style, 1);
  // An empty text still takes up one line, so a control does not collapse when its text goes.
  if (box.text.empty()) return style.size * style.lineSpacing;
  return std::max(m_panel.LayOut(index, box.text, style, {width, UNBOUNDED}).size.y, style.size * style.lineSpacing);
}

// Puts a box and all that is in it into a slot whose corner is at the given point, and returns the
// height used. The slot's width and height, and the height returned, include the margin. Without a
// height, the box is as tall as its contents need.
float ImmediateUi::Place(int index, Vec2 at, float width, std::optional<float> height) {
  const Box& box = m_boxes[index];
  const float margin = box.style.margin;
  const Vec4& padding = box.style.padding;
  const Vec2 corner = at + margin;
  // A slot of 200 with a margin of 4 leaves a box of 192; a padding of 16 on both sides then
  // leaves 160 for the contents. The limits at zero keep narrow slots from giving negative widths.
  const float inside = std::max(width - 2 * margin, 0.0f);
  const Vec2 inner = corner + Vec2(padding.x, padding.y);
  const float innerWidth = std::max(inside - Horizontal(padding), 0.0f);
  const std::optional<float> innerHeight =
      height ? std::optional(std::max(*height - 2 * margin - Vertical(padding), 0.0f)) : std::nullopt;

  float contents = 0;
  switch (box.kind) {
    case Kind::Area:
    case Kind::Column:
      // Only an area hands its height on, so only scroll views directly in an area share spare
      // room. In a column they get the least height.
      contents = PlaceStack(box, inner, innerWidth, box.kind == Kind::Area ? innerHeight : std::nullopt);
      break;
    case Kind::Row: contents = PlaceRow(box, inner, innerWidth); break;
    case Kind::Scroll:
      // The full height of the contents is kept for the scroll range, while the box itself takes
      // only the height given to it, or the least one.
      m_boxes[index].contentHeight = PlaceStack(box, inner, innerWidth, std::nullopt);
      contents = innerHeight.value_or(LEAST_SCROLL_LINES * Skin().label.fontSize);
      break;
    default: contents = TextHeight(index, innerWidth);
  }
  // A height asked for comes first, then the height of the slot, then that of the contents.
  const float shown =
      box.size.height > 0 ? box.size.height : (height ? *height - 2 * margin : contents + Vertical(padding));
  // The height of an area stays as BeginArea set it, however tall its contents are.
  m_boxes[index].rect = {corner.x, corner.y, inside, box.kind == Kind::Area ? box.rect.height : shown};
  return m_boxes[index].rect.height + 2 * margin;
}

float ImmediateUi::PlaceStack(const Box& box, Vec2 inner, float width, std::optional<float> height) {
  // Scroll views share what the others leave.
  float fixed = 0;
  int scrolls = 0;
  for (const int child : box.children) {
    if (height && m_boxes[child].kind == Kind::Scroll) {
      ++scrolls;
    } else {
      // This first placing is only for the height; the loop below places the child again where it
      // belongs. Both use the same width, so the second finds the text layouts in the cache.
      fixed += Place(child, inner, SlotWidth(m_boxes[child], width), std::nullopt);
    }
  }
  const float least = LEAST_SCROLL_LINES * Skin().label.fontSize;
  // With a height of 600 and 200 taken by the others, two scroll views get 200 each. When the
  // others leave too little, the least height holds and the stack runs past the bottom. The height
  // is certain to be there, as scroll views are counted only when it is.
  const float share = scrolls > 0 ? std::max((*height - fixed) / static_cast<float>(scrolls), least) : 0;
  float y = inner.y;
  for (const int child : box.children) {
    const bool scroll = height && m_boxes[child].kind == Kind::Scroll;
    y += Place(child, {inner.x, y}, SlotWidth(m_boxes[child], width), scroll ? std::optional(share) : std::nullopt);
  }
  return y - inner.y;
}

// Returns, for each line, the index just past its last child. In a width of 300, four children of
// 100 give {3, 4}. An empty row gives no lines.
std::vector<size_t> ImmediateUi::BreakLines(const Box& box, float width, size_t most) const {
  std::vector<size_t> ends;
  float used = 0;
  size_t count = 0;
  for (size_t i = 0; i < box.children.size(); ++i) {
    const Box& child = m_boxes[box.children[i]];
    const float natural = std::min(child.naturalWidth + 2 * child.style.margin, width);
    // The count is checked so that a line is never empty: a child as wide as the row still gets a
    // line to itself.
    if (count > 0 && (used + natural > width || count == most)) {
      ends.push_back(i);
      used = 0;
      count = 0;
    }
    used += natural;
    ++count;
  }
  if (count > 0) ends.push_back(box.children.size());
  return ends;
}

float ImmediateUi::PlaceRow(const Box& box, Vec2 inner, float width) {
  // As many as fit on a line, one at least; and when that takes several lines, as even a share as still fits them.
  std::vector<size_t> ends = BreakLines(box, width, box.children.size());
  if (ends.size() > 1) {
    // Rounded up: four children on two lines make 2 a line, which turns {3, 4} into {2, 4}.
    const size_t even = (box.children.size() + ends.size() - 1) / ends.size();
    // An even share can need more lines. Widths of 60, 60, 60 and 250 in 300 fit on two lines as
    // three and one, but take three lines with at most two on each, so the first breaks stay.
    if (std::vector<size_t> shared = BreakLines(box, width, even); shared.size() == ends.size())
      ends = std::move(shared);
  }
  // The lines of a row that wraps line up in columns, when each of its controls would stretch and fits one.
  float column = 0;
  if (ends.size() > 1) {
    size_t most = 0;
    for (size_t start = 0; const size_t end : ends) most = std::max(most, end - std::exchange(start, end));
    // The fullest line sets the number of columns. A shorter last line leaves its end free instead
    // of stretching its controls out of line with those above.
    column = width / static_cast<float>(most);
    const bool fits = std::ranges::all_of(box.children, [&](int child) {
      const Box& placed = m_boxes[child];
      return placed.style.stretches && placed.size.width < 0 && placed.naturalWidth + 2 * placed.style.margin <= column;
    });
    if (!fits) column = 0;
  }
  float y = inner.y;
  auto lineStart = box.children.begin();
  for (const size_t end : ends) {
    const auto lineEnd = box.children.begin() + static_cast<std::ptrdiff_t>(end);
    float used = 0;
    for (auto child = lineStart; child != lineEnd; ++child) {
      used += std::min(m_boxes[*child].naturalWidth + 2 * m_boxes[*child].style.margin, width);
    }
    const auto line = std::ranges::subrange(lineStart, lineEnd);
    const auto stretching = std::ranges::count_if(
        line, [&](int child) { return m_boxes[child].style.stretches && m_boxes[child].size.width < 0; });
    // What the line leaves over is split evenly among those that stretch: in 300, natural widths
    // of 80 and 100 become 140 and 160.
    const float extra = stretching > 0 ? (width - used) / static_cast<float>(stretching) : 0;
    const auto slot = [&](int child) {
      if (column > 0) return column;
      const Box& placed = m_boxes[child];
      const float natural = std::min(placed.naturalWidth + 2 * placed.style.margin, width);
      return placed.style.stretches && placed.size.width < 0 ? natural + extra : natural;
    };
    float lineHeight = 0;
    // A first placing, only to learn the tallest height; the loop below gives that height to the
    // whole line, so its controls end level unless they ask for a height of their own.
    for (const int child : line) lineHeight = std::max(lineHeight, Place(child, inner, slot(child), std::nullopt));
    float x = inner.x;
    for (const int child : line) {
      Place(child, {x, y}, slot(child), lineHeight);
      x += slot(child);
    }
    y += lineHeight;
    lineStart = lineEnd;
  }
  return y - inner.y;
}

// Painting

void ImmediateUi::Paint(int index, bool pressed) {
  const Box& box = m_boxes[index];
  const ImmediateStyle& style = box.style;
  const float scale = glm::length(Vec3(m_transform[0]));
  const Rect rect = ToScreen(Placed(box));
  const std::optional<Rect> clip = CurrentClip();
  // A box wholly outside the clip is not recorded either, so FindControl does not find a button
  // that is scrolled out of view.
  if (clip && !clip->Overlaps(rect)) return;

  const Color fill = pressed ? style.pressedFill : style.fill;
  const bool hasBackground = style.texture || fill.a > 0;
  // Only what has a background counts as covered, so a finger on bare text or between controls
  // does not make this panel the topmost one there.
  if (hasBackground) m_panel.m_covered.push_back(clip ? clip->Intersection(rect) : rect);
  // Buttons are listed even without a background.
  if (box.kind == Kind::Button) m_panel.m_controls.push_back({box.text, clip ? clip->Intersection(rect) : rect});
  if (m_pass == Pass::Locate) return;

  GraphicMesh& mesh = m_panel.m_scratch;
  mesh.Clear();
  if (style.texture) {
    mesh.UseTexture(style.texture);
    mesh.AddQuad(rect, {0, 0, 1, 1});
  } else if (fill.a > 0) {
    AddRoundedBox(mesh, rect, style.radius * scale, 0, 1);
  }
  for (const GraphicMesh::Part& part : mesh.Parts()) {
    // The rectangles are already in screen pixels, hence the identity matrix.
    m_panel.m_batcher.Add({.texture = part.texture, .clip = clip}, part, Mat4(1), style.texture ? style.fill : fill);
  }
  if (box.text.empty()) return;

  const Vec4 padding = style.padding * scale;
  // The bottom padding goes with the lower corner and the top padding with the upper, because y is
  // up here.
  const Rect inner = Rect::Between(rect.Min() + Vec2(padding.x, padding.w), rect.Max() - Vec2(padding.z, padding.y));
  mesh.Clear();
  // Painted text keeps a layout of its own, for the box that it stands in.
  const TextLayout& layout = m_panel.LayOut(-1 - index, box.text, TextStyleOf(style, scale), inner.Size());
  // The text starts on a whole pixel, even when the box does not.
  AddTextGlyphs(mesh, layout, style.fontSize * scale, glm::round(inner.Min()), 1);
  for (const GraphicMesh::Part& part : mesh.Parts()) {
    // Text is also cut at its own box, so a text that is too long does not run over its
    // neighbours.
    m_panel.m_batcher.Add({.texture = part.texture, .clip = clip ? clip->Intersection(rect) : rect}, part, Mat4(1),
                          style.ink);
  }
}

// The panel

const TextLayout& ImmediatePanel::LayOut(int key, std::string_view text, const TextStyle& style, Vec2 box) {
  CachedText& cached = m_texts[key];
  // The key is only a box's index, which another text may have next time, so everything that the
  // layout depends on is compared. Unchanged text is not laid out again from one run to the next.
  if (cached.text != text || cached.box != box || cached.style != style) {
    cached = {std::string(text), box, style, LayOutText(text, style, box)};
  }
  return cached.layout;
}

void ImmediatePanel::Run(ImmediateUi::Pass pass) {
  const Vec2 screen(Screen::Current().Width(), Screen::Current().Height());
  // The tree is made anew in each run, so it fits the state that OnImmediate shows now. The second
  // pass reads what the first one wrote here.
  m_boxes.clear();
  ImmediateUi layout(*this, Pass::Layout, screen);
  Contain([&] { OnImmediate(layout); });

  ImmediateUi ui(*this, pass, screen);
  // Event passes leave both lists alone, so between pictures Covers and FindControl answer from
  // the last pass that showed the panel.
  if (ui.Shows()) {
    m_controls.clear();
    m_covered.clear();
  }
  if (pass == Pass::Paint) m_batcher.Clear();
  Contain([&] { OnImmediate(ui); });
  if (pass == Pass::Paint) m_batcher.WriteTo(m_geometry);
}

void ImmediatePanel::RunEvent(ImmediateUi::Pass pass, Vec2 pointer, Vec2 delta, bool cancelled) {
  m_pointer = pointer;
  m_pointerDelta = delta;
  m_cancelled = cancelled;
  if (pass == Pass::Press) {
    m_pressed = -1;
    m_pressPoint = pointer;
  }
  // This comes before the run, so that the view already moves with the drag that took the press
  // over.
  if (pass == Pass::Drag) HandPressToScrollView();
  // A drag with nothing pressed would change nothing, so OnImmediate is not called for it.
  if (pass != Pass::Drag || m_pressed >= 0) Run(pass);
  // Cleared only after the run, in which Button compares its index with it.
  if (pass == Pass::Release) m_pressed = -1;
}

void ImmediatePanel::HandPressToScrollView() {
  // The index comes from an earlier run, so it is checked against the boxes as they are now.
  if (m_pressed < 0 || m_pressed >= std::ssize(m_boxes) || m_boxes[m_pressed].kind != ImmediateUi::Kind::Button) return;
  const Screen& screen = Screen::Current();
  // On a screen of 1080 by 1920 the finger may slip 21.6 pixels.
  const float slop = TAP_SLOP * static_cast<float>(std::min(screen.Width(), screen.Height()));
  if (glm::distance(m_pointer, m_pressPoint) <= slop) return;
  // The nearest scroll view around the button takes the press, and the button can then no longer
  // be clicked by this touch. A button outside any scroll view keeps it however far the finger
  // goes.
  int scroll = m_boxes[m_pressed].parent;
  while (scroll >= 0 && m_boxes[scroll].kind != ImmediateUi::Kind::Scroll) scroll = m_boxes[scroll].parent;
  if (scroll >= 0) m_pressed = scroll;
}

void ImmediatePanel::Locate() { Run(Pass::Locate); }

const FlatGeometry& ImmediatePanel::Geometry() {
  // Each call runs OnImmediate again, so the geometry is that of the present state.
  Run(Pass::Paint);
  return m_geometry;
}

std::optional<Rect> ImmediatePanel::FindControl(std::string_view text) const {
  // A star at the end asks for a beginning: "Sa*" finds "Save". The first match in drawing order
  // is returned, as the part of the button that is seen, in screen pixels.
  const bool prefix = text.ends_with('*');
  if (prefix) text.remove_suffix(1);
  for (const Shown& shown : m_controls) {
    if (prefix ? shown.text.starts_with(text) : shown.text == text) return shown.rect;
  }
  return std::nullopt;
}

bool ImmediatePanel::Covers(Vec2 screenPoint) const {
  return std::ranges::any_of(m_covered, [&](const Rect& rect) { return rect.Contains(screenPoint); });
}

void ImmediatePanel::OnEnable() {
  Surface::OnEnable();
  World::Service<ImmediatePanels>().live.Add(this);
}

void ImmediatePanel::OnDisable() {
  World::Service<ImmediatePanels>().live.Remove(this);
  // What was recorded would outlast the panel's showing: FindControl and Covers must find nothing
  // while it is off, and a press from before must not act when it comes back.
  m_covered.clear();
  m_controls.clear();
  m_pressed = -1;
  Surface::OnDisable();
}

}  // namespace Velmor
