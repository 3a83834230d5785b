// The mall's own pictures, drawn once by code and shared: its mode and tab icons, badges, marks and step icons. Each is
// named as the views look it up.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "kit/look/sketch.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// "ootdSel" … "faceUnsel", "top_default" … "accessories_select", "undo", "redo", "reset", "male", "female",
/// "free", "hot", "activity", "selected", "standby", "spinner", "toget".
std::shared_ptr<SpriteAtlas> MallViewAtlas();

/// Line drawings of goods, on the grid from -12 to 12 of the kit's icons.
namespace MallDrawings {

inline constexpr float WEIGHT = 2.4f;
Shape Line(std::vector<Vec2> points, float weight = WEIGHT);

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
