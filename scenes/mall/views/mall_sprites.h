// The mall's own pictures, drawn once by code and shared: its mode and tab icons, badges, marks and step icons. Each is
// named as the views look it up.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// "ootdSel" … "faceUnsel", "top_default" … "accessories_select", "undo", "redo", "reset", "male", "female",
/// "free", "hot", "activity", "selected", "standby", "spinner", "toget".
std::shared_ptr<SpriteAtlas> MallViewAtlas();

}  // namespace Kivo
