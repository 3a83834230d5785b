// The face page's own pictures, drawn by code: the tab bar's icons, "hair_default" / "hair_select" … "sticker_default"
// / "sticker_select", each 88 units, the selected ones on an accent disc; and "blank", which shows nothing.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "runtime/namespaces.h"

namespace Pellix {

std::shared_ptr<SpriteAtlas> FaceTabAtlas();

}  // namespace Pellix
