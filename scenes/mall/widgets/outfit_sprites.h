// The outfit page's own pictures, drawn once by code and shared: the sign of the cell that keeps the worn outfit,
// the marks of share quotas and expiry, the scan button's icon and the frame of an empty cell. Each is named as the
// layouts look it up.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// "keep", "share", "sharedUp", "expired", "clock", "scan", "search", "empty", "officialBadge".
std::shared_ptr<SpriteAtlas> OutfitAtlas();

}  // namespace Kivo
