// The free colour picker of the colour panel: a strip of every hue under a slider, and a board painted for the chosen
// hue, saturation growing to the right and brightness upwards, with a marker that the finger places. Every press,
// drag step and hue change reports the colour under the marker. Both pictures are painted here, once for the strip
// and at every hue change for the board; a press or drag only reads one pixel. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/pointer.h"
#include "engine/render/texture.h"
#include "engine/ui/picture.h"
#include "engine/ui/slider.h"
#include "runtime/namespaces.h"

namespace Pellix {

/// The hue strip under the hue slider.
class GRoleColorHue : public Component {
public:
  static constexpr int TexPixelWdith = 952;
  static constexpr int TexPixelHeight = 16;

  /// Runs from 0 to 1.
  Ref<Slider> sliderCRGB;

  /// The strip's colour under that slider value.
  Color GetColorBySliderValue(float value) const;

protected:
  void OnCreate() override;

private:
  std::shared_ptr<Texture> m_tex2d;
};

/// The board. Its rectangle must not stretch with its parent; its marker is a child anchored at its lower-left corner,
/// so that the marker's anchored position is the board pixel it points at.
class GRoleColorBoard : public Component, public PressHandler, public DragHandler {
public:
  Ref<Slider> sliderCRGB;
  Ref<GRoleColorHue> colorHue;
  Ref<Element> circleRect;
  Event<Color> OnColorChanged;

  int TexPixelLength() const { return m_length; }
  int TexPixelHeight() const { return m_height; }
  const std::shared_ptr<Texture>& Picture() const { return m_tex2d; }

  /// Repaints the whole board for that hue: black along the bottom, white to `endColor` along the top.
  void SetColorPanel(const Color& endColor);
  void OnCRGBValueChanged(float value);
  /// The picture's pixel at a point of the board, the nearest edge pixel beyond it.
  Color GetColorByPosition(Vec2 pos) const;
  /// Keeps a point on the board.
  Vec2 GetClampPosition(Vec2 touchPos) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

protected:
  void OnCreate() override;

private:
  void MoveMarker(Vec2 screenPoint);
  void ReportMarker();

  int m_length = 256;
  int m_height = 256;
  std::shared_ptr<Texture> m_tex2d;
  /// The board's pixels, bottom row first; kept, so that a repaint allocates nothing.
  std::vector<uint8_t> m_pixels;
  /// The top row's channels, from 0 to 255.
  std::vector<float> m_top;
};

/// A tab of the colour panel's bottom bar: 0 is the board, 1 the palette.
class GRoleColorBottomBarCell : public Component {
public:
  Ref<Node> m_bg;
  int m_index = 0;

  void UpdateSelectedIndex(int selectedIndex);
  int SelectedIndex() const { return m_selectedIndex; }

protected:
  void OnStart() override { UpdateSelectedIndex(m_selectedIndex); }

private:
  int m_selectedIndex = 1;
};

}  // namespace Pellix
