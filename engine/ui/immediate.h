// An interface that is described anew each time it is needed, instead of being built of nodes: a panel's
// OnImmediate says what there is, in order, and a button's call answers whether it has just been pressed. It serves
// the developer screens, which change with every frame and keep their state in their own fields.
//
//   void OnImmediate(ImmediateUi& ui) override {
//     ui.BeginArea({0, 200, 750, 600});
//     ui.BeginRow();
//     if (ui.Button("open")) m_isOpen = !m_isOpen;
//     ui.Label(m_isOpen ? "open" : "closed");
//     ui.EndRow();
//     ui.EndArea();
//   }
//
// Lengths are the panel's units, from the top left of the screen with y down; the transform takes them to pixels, and
// is the identity unless the panel sets one (scale and translation only). OnImmediate runs twice for each event: once
// to lay the calls out, then once for the event itself, which is a press, a drag or the lift of a finger, or painting
// just before the panel is drawn into a picture.
// Both runs must make the same calls, so a state that a press changes shows from the next run on.
//
// Areas stack their contents; a row sets them side by side and begins a new line when they do not fit, in columns
// when every control would fit one; a column stacks them again. In a stack, a button, a text area and a boxed group
// take the whole width, and a scroll view takes what height its area has left. Panels draw above every canvas, and a
// finger that comes down on what they draw reaches nothing else, unless the panel lets fingers through. Main thread
// only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/surface.h"
#include "engine/text/text_layout.h"
#include "engine/ui/batcher.h"
#include "engine/ui/graphic_mesh.h"

namespace Velmor {

/// How one kind of element looks. A copy can be changed and handed to a group.
struct ImmediateStyle {
  /// The background. A texture is stretched over the box, tinted by `fill`, and has square corners.
  Color fill = Color::Clear();
  std::shared_ptr<Texture> texture;
  /// The background of a button while a finger holds it.
  Color pressedFill = Color::Clear();
  float radius = 0;
  Color ink = Color::White();
  float fontSize = 26;
  bool bold = false;
  Alignment alignment = Alignment::Left;
  bool wrap = false;
  /// Between the edge and the contents: left, top, right, bottom.
  Vec4 padding{0};
  /// Outside the box, on every side.
  float margin = 0;
  /// Whether it takes the whole width of a stack, and in a row a share of what is left of its line.
  bool stretches = false;
};

struct ImmediateSkin {
  ImmediateStyle box;
  ImmediateStyle button;
  ImmediateStyle label;
  ImmediateStyle textArea;
  ImmediateStyle scrollView;

  /// Light text on dark, sized for a screen about 750 units wide; a scale sizes it for others.
  static ImmediateSkin Default(float scale = 1);
};

/// Negative: as the style says. Zero: as wide, or as high, as the contents. Positive: that length.
struct ImmediateSize {
  float width = -1;
  float height = -1;
};

class ImmediatePanel;

class ImmediateUi {
public:
  /// Locating is painting without the picture: it finds where everything is, once a frame.
  enum class Pass { Layout, Press, Drag, Release, Locate, Paint };

  Pass CurrentPass() const { return m_pass; }
  /// Whether this run draws, or at least finds where things are drawn.
  bool Shows() const { return m_pass == Pass::Paint || m_pass == Pass::Locate; }
  ImmediateSkin& Skin();
  /// In pixels.
  Vec2 ScreenSize() const { return m_screen; }

  const Mat4& Transform() const { return m_transform; }
  void SetTransform(const Mat4& transform) { m_transform = transform; }

  /// A rectangle of the screen, in which the contents stack. With a style, a box fills it behind them.
  void BeginArea(const Rect& rect, const ImmediateStyle* style = nullptr);
  void EndArea();
  /// With a style, a box is drawn behind the group, and its padding keeps the contents in.
  void BeginRow(const ImmediateStyle* style = nullptr);
  void EndRow();
  void BeginColumn(const ImmediateStyle* style = nullptr);
  void EndColumn();

  /// True in the run in which a finger that came down on it lifts over it again.
  bool Button(std::string_view text, ImmediateSize size = {}, const ImmediateStyle* style = nullptr);
  /// An empty label takes a line's height.
  void Label(std::string_view text, ImmediateSize size = {}, const ImmediateStyle* style = nullptr);
  /// A box of wrapped text, as high as the text.
  void TextArea(std::string_view text, ImmediateSize size = {});
  /// A clipped window onto a stack, which a finger drags. `position` is how far the contents are scrolled, in units;
  /// it is kept within them.
  void BeginScrollView(Vec2& position);
  void EndScrollView();

private:
  friend class ImmediatePanel;

  enum class Kind { Area, Row, Column, Scroll, Button, Label, TextArea };

  struct Box {
    Kind kind;
    ImmediateStyle style;
    ImmediateSize size;
    std::string text;
    int parent = -1;
    std::vector<int> children;
    /// Laid out: the box in units, and for a scroll view the height of its contents.
    float naturalWidth = 0;
    Rect rect;
    float contentHeight = 0;
  };

  /// What the calls of the layout run made, in the order of the calls.
  using Boxes = std::vector<Box>;

  ImmediateUi(ImmediatePanel& panel, Pass pass, Vec2 screen);

  /// The box that this call stands for: made in the layout run, found again in the others. Null when the runs differ.
  int Next(Kind kind, const ImmediateStyle* style, ImmediateSize size, std::string_view text);
  void Open(Kind kind, const ImmediateStyle* style);
  void Close(Kind kind);
  /// Units to pixels from the screen's bottom left, and back.
  Rect ToScreen(const Rect& rect) const;
  Vec2 FromScreen(Vec2 point) const;
  bool IsPointerIn(const Box& box) const;
  std::optional<Rect> CurrentClip() const;

  void Measure(int index);
  float Place(int index, Vec2 at, float width, std::optional<float> height);
  float PlaceStack(const Box& box, Vec2 inner, float width, std::optional<float> height);
  float PlaceRow(const Box& box, Vec2 inner, float width);
  /// Where each line of a row ends, with at most `most` on a line.
  std::vector<size_t> BreakLines(const Box& box, float width, size_t most) const;
  float SlotWidth(const Box& child, float width) const;
  float TextHeight(int index, float width);

  /// Where the box is now, in units, with the scrolling of the views around it.
  Rect Placed(const Box& box) const;
  void Paint(int index, bool pressed);

  ImmediatePanel& m_panel;
  Pass m_pass;
  Vec2 m_screen;
  Mat4 m_transform{1};
  Boxes& m_boxes;
  int m_cursor = 0;
  /// The groups that are open, innermost last; -1 for one that the runs did not agree on.
  std::vector<int> m_open;
  /// Of the open scroll views: their clips in pixels, and how far they move their contents, in units.
  std::vector<Rect> m_clips;
  std::vector<Vec2> m_offsets;
  bool m_lost = false;
};

/// A component that draws an immediate interface over the screen. Its node should stay at the origin.
class ImmediatePanel : public Surface {
public:
  /// Above every canvas.
  static constexpr int SORTING_ORDER = 32000;

  ImmediatePanel() { sortingOrder = SORTING_ORDER; }

  ImmediateSkin skin = ImmediateSkin::Default();
  /// False lets a finger that comes down on what the panel draws through, to whatever lies below it.
  bool takesFingers = true;

  /// Where the last painting put the first control with this text, in pixels from the screen's bottom left; a text
  /// that ends in "*" stands for any that begins so. For tests and automation, which tap what a user would.
  std::optional<Rect> FindControl(std::string_view text) const;
  /// Whether the last painting drew anything under the point, in pixels from the bottom left.
  bool Covers(Vec2 screenPoint) const;

  const FlatGeometry& Geometry() override;

  /// For the system that runs the events: finds where everything is now, as painting would.
  void Locate();
  /// For the system that runs the events: a finger's position in pixels from the bottom left, and its movement since
  /// the last event. A cancelled touch lifts without pressing anything.
  void RunEvent(ImmediateUi::Pass pass, Vec2 pointer, Vec2 delta = Vec2(0), bool cancelled = false);

protected:
  virtual void OnImmediate(ImmediateUi& ui) = 0;

  void OnEnable() override;
  void OnDisable() override;

private:
  friend class ImmediateUi;

  struct Shown {
    std::string text;
    Rect rect;
  };

  struct CachedText {
    std::string text;
    Vec2 box{0};
    TextStyle style;
    TextLayout layout;
  };

  void Run(ImmediateUi::Pass pass);
  /// A finger that slips far enough from where it pressed a button drags the scroll view around the button.
  void HandPressToScrollView();
  /// Each key keeps the layout of its text while the text, the box and the style stay the same.
  const TextLayout& LayOut(int key, std::string_view text, const TextStyle& style, Vec2 box);

  ImmediateUi::Boxes m_boxes;
  /// The box that a finger came down on, by its place in the order; -1 for none.
  int m_pressed = -1;
  Vec2 m_pointer{0};
  Vec2 m_pointerDelta{0};
  Vec2 m_pressPoint{0};
  bool m_cancelled = false;
  std::vector<Shown> m_controls;
  std::vector<Rect> m_covered;
  std::unordered_map<int, CachedText> m_texts;
  GraphicMesh m_scratch;
  Batcher m_batcher;
  FlatGeometry m_geometry;
};

}  // namespace Velmor
