// The outfit card's own pictures, drawn once by code and shared: the icons of the share targets, by the names that
// the share strip looks up ("SaveImage", "Vorna", "Zelvan", "Quessel", "Feedlet", "Address", "Contact"), and the
// quiet drawings that stand in the slots of goods that an outfit lacks.
#pragma once

#include <memory>

#include "avatar/records/avatar_types.h"
#include "engine/render/sprite.h"

namespace Kivo {

std::shared_ptr<SpriteAtlas> CardShareAtlas();

/// For the bottom, sock, bag, cap, glasses and glove slots; none for any other.
std::shared_ptr<Sprite> CardSlotDefault(AvatarPartType type);

}  // namespace Kivo
