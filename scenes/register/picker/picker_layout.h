// The layout of the outfit picker: a row of two pages, as wide as the screen, above its page dots.
#pragma once

#include "engine/ui/build.h"
#include "runtime/namespaces.h"

namespace Kivo {

inline constexpr float OUTFIT_PICKER_HEIGHT = 276;

void AddOutfitPicker(const Ui::Parent& parent, const Place& place);

}  // namespace Kivo
