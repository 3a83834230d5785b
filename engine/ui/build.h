// The words in which a screen is laid out. Each Add… makes a named child of its first argument, a node or any
// component of one, and returns the component that matters:
//
//   using namespace Ui;
//   auto canvas = AddCanvas(root, "Canvas");
//   AddLabel(canvas, "Title", TopBand(60, 90), "选择形象", {.size = 40, .bold = true});
//   auto sheet = AddPlate(canvas, "Sheet", BottomBand(480), Color::White(), 32);
//   scene->list = AddScrollView(sheet, "Outfits", TopBand(240, 40), Scrolls::Horizontally);
//   scene->done = AddButton(sheet, "Done", At(Bottom, {0, 60}, {600, 96}), "完成");
//
// Lengths are canvas units, of which the screen is 750 wide.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/plate.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/row_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace Velmor::Ui {

using enum Alignment;

inline constexpr Color INK = Color::Hex(0x1a1c22);

// Places

/// Against a corner or the middle of a side. `inset` leads inwards from there; along a centred axis, right or up.
Place At(Alignment where, Vec2 inset, Vec2 size);
/// In the middle of the parent, or wherever a layout puts it.
inline Place Sized(float width, float height) { return {.sizeDelta = {width, height}}; }
/// All of the parent but these margins.
Place Fill(float left, float top, float right, float bottom);
inline Place Fill(float margin = 0) { return Fill(margin, margin, margin, margin); }
/// Across the parent, `inset` away from its top or its bottom and `sides` from both sides.
Place TopBand(float height, float inset = 0, float sides = 0);
Place BottomBand(float height, float inset = 0, float sides = 0);

// Elements

/// A node, named by itself or by one of its components. None stands for the active scene.
struct Parent {
  Parent(std::nullptr_t) {}
  Parent(Node& parent) : node(parent) {}
  Parent(Ref<Node> parent) : node(std::move(parent)) {}
  template <std::derived_from<Component> T>
  Parent(const Ref<T>& component) : node(component->GetNode()) {}

  Ref<Node> node;
};

/// An overlay, or with a camera one that fills its picture.
Ref<Canvas> AddCanvas(const Parent& parent, std::string name, Ref<Camera> camera = nullptr);

/// A rectangle that shows nothing and stops no finger.
Ref<Element> AddElement(const Parent& parent, std::string name, const Place& place);

/// An element with a component of any kind.
template <class T>
Ref<T> Add(const Parent& parent, std::string name, const Place& place) {
  return AddElement(parent, std::move(name), place)->GetNode().template AddComponent<T>();
}

/// Another component on the same node.
template <class T>
Ref<T> Attach(const Parent& owner) {
  return owner.node->AddComponent<T>();
}

inline Ref<Element> ElementOf(const Parent& owner) { return owner.node->GetComponent<Element>(); }

/// Switches the node off, and hands its argument on.
template <class T>
Ref<T> Hidden(Ref<T> owner) {
  Parent(owner).node->SetActive(false);
  return owner;
}

/// A clear one serves as an area that fingers hit.
Ref<Plate> AddPlate(const Parent& parent, std::string name, const Place& place, const Color& color, float radius = 0);
Ref<SpriteView> AddPicture(const Parent& parent, std::string name, const Place& place,
                           std::shared_ptr<Sprite> sprite = nullptr);
Ref<Label> AddLabel(const Parent& parent, std::string name, const Place& place, std::string text, TextStyle style = {},
                    const Color& color = INK);
Ref<RowLayout> AddRow(const Parent& parent, std::string name, const Place& place, float spacing,
                      Alignment alignment = Center);
Ref<ColumnLayout> AddColumn(const Parent& parent, std::string name, const Place& place, float spacing,
                            Alignment alignment = Top);

// Controls

struct ButtonStyle {
  Color fill = INK;
  Color ink = Color::White();
  float radius = Plate::ROUND;
  TextStyle text{.size = 32, .bold = true};
};

/// A plate with a label named "Caption".
Ref<Button> AddButton(const Parent& parent, std::string name, const Place& place, std::string caption,
                      const ButtonStyle& style = {});

/// A plate with a label named "Caption" that shows the chosen option; the list takes the caption's text style.
Ref<Dropdown> AddDropdown(const Parent& parent, std::string name, const Place& place, std::vector<std::string> options,
                          const ButtonStyle& style = {});

struct SliderStyle {
  Color track = INK.WithAlpha(0.12f);
  Color handle = INK;
  float thickness = 8;
  float handleSize = 44;
};

/// A clear area for fingers, with a "Track" across its middle and a round "Handle", which is the face. Its range is
/// 0 to 1 until it is given another.
Ref<Slider> AddSlider(const Parent& parent, std::string name, const Place& place, const SliderStyle& style = {});

/// Makes any graphic the face of a control: `MakeControl<Button>(AddPicture(bar, "Back", place, arrow))`.
template <std::derived_from<Control> T>
Ref<T> MakeControl(const Ref<Graphic>& face) {
  face->takesHits = true;
  const Ref<T> control = Attach<T>(face);
  control->face = face;
  return control;
}

/// A rounded track with a rounded "Fill" in it, empty at first.
Ref<ProgressBar> AddProgressBar(const Parent& parent, std::string name, const Place& place, const Color& track,
                                const Color& fill, float radius = Plate::ROUND);

enum class Scrolls { Horizontally, Vertically };

/// Gives a scroll view its clipped "Viewport", and in that a "Content" that rests against the left or the top, spans
/// the other axis, and has no length until it is given one.
void FurnishScrollView(ScrollView& view, Scrolls direction);

template <std::derived_from<ScrollView> T = ScrollView>
Ref<T> AddScrollView(const Parent& parent, std::string name, const Place& place, Scrolls direction) {
  const Ref<T> view = Add<T>(parent, std::move(name), place);
  FurnishScrollView(*view, direction);
  return view;
}

/// Gives a field its label, placeholder and caret. It has no background of its own.
void FurnishTextField(TextField& field, std::string placeholder, TextStyle style, const Color& color);

template <std::derived_from<TextField> T = TextField>
Ref<T> AddTextField(const Parent& parent, std::string name, const Place& place, std::string placeholder,
                    TextStyle style = {}, const Color& color = INK) {
  const Ref<T> field = Add<T>(parent, std::move(name), place);
  FurnishTextField(*field, std::move(placeholder), std::move(style), color);
  return field;
}

}  // namespace Velmor::Ui
