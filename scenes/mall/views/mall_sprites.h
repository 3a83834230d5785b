// The mall's own pictures, drawn once by code and shared: its mode and tab icons, badges, marks and step icons. Each is
// named as the views look it up.
#pragma once

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "kit/look/sketch.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// "ootdSel" … "faceUnsel", "top_default" … "accessories_select", "undo", "redo", "reset", "male", "female",
/// "free", "hot", "activity", "selected", "standby", "spinner", "toget".
std::shared_ptr<SpriteAtlas> MallViewAtlas();

/// Line drawings of goods, on the grid from -12 to 12 of the kit's icons, and the pieces that make the mall's atlases
/// of them.
namespace MallDrawings {

inline constexpr float WEIGHT = 2.4f;
Shape Line(std::vector<Vec2> points, float weight = WEIGHT);

/// Pixels to a canvas unit: sharp on the densest phones.
inline constexpr float DENSITY = 3;

/// The sprite, named as the views look it up.
std::shared_ptr<Sprite> Named(std::shared_ptr<Sprite> sprite, std::string name);

/// A drawing on a square of `side` units, optionally on a disc as wide; the drawing takes `share` of the side.
std::shared_ptr<Sprite> IconPicture(const Shape& icon, float side, const Color& ink, const Color* disc = nullptr,
                                    float share = 0.5f);

/// The atlas that `Draw` makes, drawn the first time a world asks for it and kept until that world ends.
template <std::shared_ptr<SpriteAtlas> (*Draw)()>
std::shared_ptr<SpriteAtlas> DrawnOnce() {
  struct Kept {
    std::shared_ptr<SpriteAtlas> atlas;
  };
  std::shared_ptr<SpriteAtlas>& atlas = World::Service<Kept>().atlas;
  if (!atlas) atlas = Draw();
  return atlas;
}

Shape Shirt();
Shape Trousers();
Shape Sock();
Shape Shoe();
Shape Glasses();
Shape Hanger();
Shape Face();
Shape Bag();
Shape Cap();
Shape Glove();

}  // namespace MallDrawings

}  // namespace Kivo
