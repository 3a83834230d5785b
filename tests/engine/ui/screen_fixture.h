// The studio with a canvas over a white screen of 750 x 1334, and fingers to touch it.
#pragma once

#include "engine/ui/build.h"
#include "tests/engine/input/fingers.h"
#include "tests/engine/render/studio.h"

namespace Velmor {

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

class ScreenFixture : public Studio {
protected:
  ScreenFixture() { camera->backgroundColor = WHITE; }

  static Picture Look() { return {Graphics::Screenshot()}; }
  static Vec2 MiddleOf(const Ui::Parent& owner) { return Ui::ElementOf(owner)->ScreenRect().Center(); }

  void Resize(int width, int height) {
    Screen::Current().viewWidth = width;
    Screen::Current().viewHeight = height;
    Step();
  }

  /// Given in pixels of the screen as it is at first.
  static Place Box(float x, float y, float width, float height) {
    return Ui::At(Ui::BottomLeft, {x, y}, {width, height});
  }

  /// Red and green in its top row, blue and black below.
  static std::shared_ptr<Texture> Quadrants(int width = 2, int height = 2) {
    auto texture = std::make_shared<Texture>(width, height, TextureFormat::Rgba8, Sampling{TextureFilter::Point});
    const Color colors[2][2] = {{BLUE, Color::Black()}, {RED, GREEN}};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) texture->SetPixel(x, y, Color32::From(colors[2 * y / height][2 * x / width]));
    }
    return texture;
  }

  Fingers fingers{world};
  Ref<Canvas> canvas = Ui::AddCanvas(nullptr, "Canvas");
};

}  // namespace Velmor
