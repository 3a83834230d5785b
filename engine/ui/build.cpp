/*
 * Interface parts are assembled here from nodes, elements and components. The Add functions create
 * them under a parent, and the larger ones call the smaller and then link the pieces, as with a
 * slider and its handle. The Furnish functions fill in a view or field that exists already. Order
 * counts where a component is refreshed or laid out at the end, since what it refers to is set
 * just before.
 */
#include "engine/ui/build.h"

namespace Velmor::Ui {
namespace {

/// An element that stops fingers and clips what is in it.
Ref<Element> AddViewport(Node& owner) {
  const Ref<Plate> area = AddPlate(owner, "Viewport", Fill(), Color::Clear());
  Attach<Clip>(area);
  return area->GetElement();
}

}  // namespace

// The inset points into the parent: (10, 20) at the top right becomes (-10, -20). In the middle of
// an axis there is no inward side, and it counts right or up.
Place At(Alignment where, Vec2 inset, Vec2 size) {
  const Vec2 point = AlignmentPoint(where);
  const Vec2 inwards(point.x == 1 ? -1 : 1, point.y == 1 ? -1 : 1);
  return {point, point, point, inset * inwards, size};
}

// The box shrinks by the sum of opposite margins and moves by half their difference: left 10, top
// 5, right 30 and bottom 15 give a size of (-40, -20) and a position of (-10, 5).
Place Fill(float left, float top, float right, float bottom) {
  return {.anchorMin = {0, 0},
          .anchorMax = {1, 1},
          .anchoredPosition = Vec2(left - right, bottom - top) / 2.0f,
          .sizeDelta = -Vec2(left + right, bottom + top)};
}

// The anchors span the parent's width, so the x size is a difference from it: height 50, inset 10
// and sides 20 give (-40, 50) at (0, -10), y being up.
Place TopBand(float height, float inset, float sides) {
  return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -inset}, {-2 * sides, height}};
}

Place BottomBand(float height, float inset, float sides) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, inset}, {-2 * sides, height}};
}

Ref<Canvas> AddCanvas(const Parent& parent, std::string name, Ref<Camera> camera) {
  const Ref<Canvas> canvas = Add<Canvas>(parent, std::move(name), {});
  canvas->camera = std::move(camera);
  // Comes after the camera is set, so that the layout has it.
  canvas->LayOut();
  return canvas;
}

Ref<Element> AddElement(const Parent& parent, std::string name, const Place& place) {
  const Ref<Element> element = Node::Create(std::move(name), parent.node)->AddComponent<Element>();
  element->SetPlace(place);
  return element;
}

Ref<Plate> AddPlate(const Parent& parent, std::string name, const Place& place, const Color& color, float radius) {
  const Ref<Plate> plate = Add<Plate>(parent, std::move(name), place);
  plate->SetColor(color);
  plate->SetRadius(radius);
  return plate;
}

Ref<ProgressBar> AddProgressBar(const Parent& parent, std::string name, const Place& place, const Color& track,
                                const Color& fill, float radius) {
  const Ref<Plate> back = AddPlate(parent, std::move(name), place, track, radius);
  const Ref<ProgressBar> bar = Attach<ProgressBar>(back);
  bar->fill = ElementOf(AddPlate(back, "Fill", Fill(), fill, radius));
  bar->SetSize(0);
  return bar;
}

Ref<SpriteView> AddPicture(const Parent& parent, std::string name, const Place& place, std::shared_ptr<Sprite> sprite) {
  const Ref<SpriteView> picture = Add<SpriteView>(parent, std::move(name), place);
  picture->SetSprite(std::move(sprite));
  return picture;
}

Ref<Label> AddLabel(const Parent& parent, std::string name, const Place& place, std::string text, TextStyle style,
                    const Color& color) {
  const Ref<Label> label = Add<Label>(parent, std::move(name), place);
  label->SetText(std::move(text));
  label->SetStyle(std::move(style));
  label->SetColor(color);
  return label;
}

Ref<RowLayout> AddRow(const Parent& parent, std::string name, const Place& place, float spacing, Alignment alignment) {
  const Ref<RowLayout> row = Add<RowLayout>(parent, std::move(name), place);
  row->spacing = spacing;
  row->alignment = alignment;
  return row;
}

Ref<ColumnLayout> AddColumn(const Parent& parent, std::string name, const Place& place, float spacing,
                            Alignment alignment) {
  const Ref<ColumnLayout> column = Add<ColumnLayout>(parent, std::move(name), place);
  column->spacing = spacing;
  column->alignment = alignment;
  return column;
}

Ref<Button> AddButton(const Parent& parent, std::string name, const Place& place, std::string caption,
                      const ButtonStyle& style) {
  const Ref<Plate> face = AddPlate(parent, std::move(name), place, style.fill, style.radius);
  AddLabel(face, "Caption", Fill(), std::move(caption), style.text, style.ink);
  return MakeControl<Button>(face);
}

Ref<Dropdown> AddDropdown(const Parent& parent, std::string name, const Place& place, std::vector<std::string> options,
                          const ButtonStyle& style) {
  const Ref<Plate> face = AddPlate(parent, std::move(name), place, style.fill, style.radius);
  const Ref<Dropdown> dropdown = MakeControl<Dropdown>(face);
  dropdown->caption = AddLabel(face, "Caption", Fill(), "", style.text, style.ink);
  dropdown->options = std::move(options);
  // The caption starts out empty, and the refresh has to wait for both it and the options.
  dropdown->RefreshShownValue();
  return dropdown;
}

Ref<Slider> AddSlider(const Parent& parent, std::string name, const Place& place, const SliderStyle& style) {
  // The control sits on this clear plate, which takes up the whole place, while the track is a
  // strip of the given thickness and the handle a square.
  const Ref<Plate> area = AddPlate(parent, std::move(name), place, Color::Clear());
  AddPlate(area, "Track", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, style.thickness}}, style.track,
           Plate::ROUND);
  const float side = style.handleSize;
  const Ref<Plate> handle = AddPlate(area, "Handle", Sized(side, side), style.handle, Plate::ROUND);
  const Ref<Slider> slider = MakeControl<Slider>(area);
  slider->face = handle;
  slider->handle = handle->GetElement();
  return slider;
}

void FurnishScrollView(ScrollView& view, Scrolls direction) {
  const Place alongLeft{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}};
  view.horizontal = direction == Scrolls::Horizontally;
  view.vertical = direction == Scrolls::Vertically;
  view.viewport = AddViewport(view.GetNode());
  // Content starts with no extent along the way it scrolls: a strip of no width at the left edge,
  // or of no height along the top. Whatever fills it has to give it that size.
  view.content = AddElement(view.viewport, "Content", view.horizontal ? alongLeft : TopBand(0));
}

void FurnishTextField(TextField& field, std::string placeholder, TextStyle style, const Color& color) {
  // Overrides the caller's alignment, so that text, placeholder and caret start at the same edge.
  style.alignment = Left;
  const Ref<Element> viewport = AddViewport(field.GetNode());
  field.placeholder = AddLabel(viewport, "Placeholder", Fill(), std::move(placeholder), style, color.WithAlpha(0.35f));
  field.label = AddLabel(viewport, "Text", Fill(), "", style, color);
  // A child of the label, so its place is relative to the text's own box. At size 28 it is 32.2
  // high.
  field.caret = AddPlate(field.label, "Caret", At(Left, {0, 0}, {3, style.size * 1.15f}), color);
}

}  // namespace Velmor::Ui
