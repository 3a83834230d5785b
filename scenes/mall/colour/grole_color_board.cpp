/*
 * Paints the hue strip and the board into textures and reads the chosen colour back from their
 * pixels, so what is reported is what is seen. A slider change goes through OnCRGBValueChanged,
 * which takes a hue from the strip, repaints the board and reports the marker's colour. A press or
 * drag goes through MoveMarker, which places the marker and reports in the same way. The textures
 * are made in OnCreate, so colours can be read only after it.
 */
#include "scenes/mall/colour/grole_color_board.h"

#include <algorithm>
#include <cmath>

#include "engine/render/color32.h"
#include "engine/ui/element.h"

namespace Pellix {
namespace {

// Clamped, so that filtering at one edge does not mix in the opposite one, such as the pure hue
// into the board's white side.
constexpr Sampling CLAMPED{.wrapU = TextureWrap::Clamp, .wrapV = TextureWrap::Clamp, .mipmaps = true};

// The offset counts bytes, four to a pixel, and the alpha is forced to opaque.
void PutPixel(std::vector<uint8_t>& pixels, size_t at, const Color& color) {
  const Color32 bytes = Color32::From(color.WithAlpha(1));
  pixels[at] = bytes.r;
  pixels[at + 1] = bytes.g;
  pixels[at + 2] = bytes.b;
  pixels[at + 3] = 255;
}

/// The texture view on the same node, showing that picture.
void Show(const Component& owner, const std::shared_ptr<Texture>& picture) {
  if (const Ref<TextureView> view = owner.GetNode().GetComponent<TextureView>()) view->SetTexture(picture);
}

}  // namespace

void GRoleColorHue::OnCreate() {
  // The handle stands out above and below the strip.
  if (sliderCRGB && sliderCRGB->handle) {
    Place place = sliderCRGB->handle->GetPlace();
    // Anchored to both the bottom and the top of its parent, the handle follows the parent's
    // height, and the size delta makes it 12 units taller in all.
    place.anchorMin.y = 0;
    place.anchorMax.y = 1;
    place.anchoredPosition.y = 0;
    place.sizeDelta.y = 12;
    sliderCRGB->handle->SetPlace(place);
  }
  m_tex2d = std::make_shared<Texture>(TexPixelWdith, TexPixelHeight, TextureFormat::Rgba8, CLAMPED);
  std::vector<uint8_t> pixels(size_t{TexPixelWdith} * TexPixelHeight * 4);
  for (int x = 0; x < TexPixelWdith; ++x) {
    // Divided by the width, not the width less one, so the last column is hue 951/952 and stops
    // just short of red coming round again. Column 476 is 0.5, cyan.
    const Color hue = Color::FromHsv(static_cast<float>(x) / TexPixelWdith, 1, 1);
    for (int y = 0; y < TexPixelHeight; ++y) PutPixel(pixels, (size_t(y) * TexPixelWdith + x) * 4, hue);
  }
  m_tex2d->SetPixels(0, 0, TexPixelWdith, TexPixelHeight, pixels);
  Show(*this, m_tex2d);
}

Color GRoleColorHue::GetColorBySliderValue(float value) const {
  // Value 0 gives column 0, 0.5 gives 475 and 1 gives 950, so the index stays inside the strip at
  // both ends.
  const float v = std::clamp(value, 0.001f, 0.999f) * (TexPixelWdith - 1);
  return m_tex2d->GetPixel(static_cast<int>(v), 0).ToColor();
}

void GRoleColorBoard::OnCreate() {
  const Element& rect = *GetNode().GetComponent<Element>();
  // The board does not stretch, so its size is its size delta, known before any layout.
  m_length = std::max(2, static_cast<int>(rect.SizeDelta().x));
  // At least 2 each way, because SetColorPanel divides by the length and the height less one.
  m_height = std::max(2, static_cast<int>(rect.SizeDelta().y));
  m_tex2d = std::make_shared<Texture>(m_length, m_height, TextureFormat::Rgba8, CLAMPED);
  m_pixels.resize(size_t(m_length) * m_height * 4);
  m_top.resize(size_t(m_length) * 3);
  Show(*this, m_tex2d);
  // Red is the hue at slider value 0. The buffers above must have their sizes by now, as painting
  // writes straight into them.
  SetColorPanel({1, 0, 0, 1});
  if (sliderCRGB) sliderCRGB->onValueChanged.Add(this, [this](float value) { OnCRGBValueChanged(value); });
}

// Each row is the top row darkened by its height: the top row's channels are worked out once, and every row scales
// them.
void GRoleColorBoard::SetColorPanel(const Color& endColor) {
  const Color white = Color::White();
  for (int x = 0; x < m_length; ++x) {
    // For red on a board 640 wide, x = 0 is white, x = 639 is exactly red, and x = 320 has green
    // and blue at 1 - 320/639, about 127.3 of 255.
    const Color top = white + (endColor - white) * (static_cast<float>(x) / (m_length - 1));
    m_top[3 * x] = std::clamp(top.r, 0.0f, 1.0f) * 255;
    m_top[3 * x + 1] = std::clamp(top.g, 0.0f, 1.0f) * 255;
    m_top[3 * x + 2] = std::clamp(top.b, 0.0f, 1.0f) * 255;
  }
  uint8_t* pixel = m_pixels.data();
  for (int y = 0; y < m_height; ++y) {
    // 0 in the bottom row, which makes it black, and 1 in the top row, which leaves it unchanged.
    const float share = static_cast<float>(y) / (m_height - 1);
    for (int x = 0; x < m_length; ++x, pixel += 4) {
      // Adding 0.5 rounds to the nearest value; the largest sum, 255.5, is cut to 255 and still
      // fits a byte.
      pixel[0] = static_cast<uint8_t>(m_top[3 * x] * share + 0.5f);
      pixel[1] = static_cast<uint8_t>(m_top[3 * x + 1] * share + 0.5f);
      pixel[2] = static_cast<uint8_t>(m_top[3 * x + 2] * share + 0.5f);
      pixel[3] = 255;
    }
  }
  m_tex2d->SetPixels(0, 0, m_length, m_height, m_pixels);
}

void GRoleColorBoard::OnCRGBValueChanged(float value) {
  // Repainted before the report, so that the marker reads the new hue although it has not moved.
  if (colorHue) SetColorPanel(colorHue->GetColorBySliderValue(value));
  ReportMarker();
}

Color GRoleColorBoard::GetColorByPosition(Vec2 pos) const {
  const int x = std::clamp(static_cast<int>(pos.x), 0, m_length - 1);
  const int y = std::clamp(static_cast<int>(pos.y), 0, m_height - 1);
  return m_tex2d->GetPixel(x, y).ToColor();
}

Vec2 GRoleColorBoard::GetClampPosition(Vec2 touchPos) const {
  const Vec2 size = GetNode().GetComponent<Element>()->SizeDelta();
  // The upper limit is the size itself, one past the last pixel; GetColorByPosition brings it back
  // to the edge pixel.
  return {std::clamp(touchPos.x, 0.001f, size.x), std::clamp(touchPos.y, 0.001f, size.y)};
}

void GRoleColorBoard::OnPointerDown(const PointerEvent& event) { MoveMarker(event.position); }

void GRoleColorBoard::OnDrag(const PointerEvent& event) { MoveMarker(event.position); }

void GRoleColorBoard::MoveMarker(Vec2 screenPoint) {
  if (!circleRect) return;
  const Element& rect = *GetNode().GetComponent<Element>();
  if (const std::optional<Vec2> local = rect.ScreenToLocal(screenPoint)) {
    const Rect& box = rect.LocalRect();
    // Local coordinates start at the pivot, so the box's corner is taken off to count from the
    // lower left. With the pivot in the middle of a 640 by 196 board, the corner is (-320, -98)
    // and local (0, 0) becomes (320, 98).
    circleRect->SetAnchoredPosition(GetClampPosition({local->x - box.x, local->y - box.y}));
  }
  // Reports even if the point could not be converted; the marker then stays where it was.
  ReportMarker();
}

void GRoleColorBoard::ReportMarker() {
  // With no listener the pixel is not read at all.
  if (!circleRect || OnColorChanged.IsEmpty()) return;
  OnColorChanged(GetColorByPosition(circleRect->AnchoredPosition()));
}

void GRoleColorBottomBarCell::UpdateSelectedIndex(int selectedIndex) {
  // Kept even without a background, and applied again by OnStart.
  m_selectedIndex = selectedIndex;
  if (m_bg) m_bg->SetActive(m_index == selectedIndex);
}

}  // namespace Pellix
