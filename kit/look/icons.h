// The module's icons. Each is a shape on a grid that runs from -12 to 12 both ways, drawn with lines of one weight.
#pragma once

#include "kit/look/sketch.h"

namespace Kivo {

enum class Icon { Back, Check, Close, Female, Male, Moon, Pencil, Sparkle, Sun };

/// For a sketch: the icon, `side` units wide and high around `center`.
Shape IconShape(Icon icon, Vec2 center, float side);

/// White, for a graphic to colour. It is drawn once.
std::shared_ptr<Sprite> IconSprite(Icon icon);

}  // namespace Kivo
