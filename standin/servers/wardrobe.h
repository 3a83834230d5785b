// A user whose favourite outfits fill pages: user 10009 keeps 25, which the mall's outfit page lists, pages through,
// wears and deletes. Six are their own, shared up to a quota of 5, some of them by people with photos; twelve are by
// other designers, some with a time left or past; four are by the official designers; and three more follow.
#pragma once

#include <cstdint>

namespace Standin {

class AvatarServer;
struct Catalogue;
class Cdn;
class OutfitServer;

inline constexpr uint64_t WARDROBE_USER = 10009;

/// The official designers' outfits are those of goods of the catalogue, with their icons.
void SeedWardrobe(OutfitServer& outfits, AvatarServer& avatars, const Catalogue& catalogue, const Cdn& cdn);

}  // namespace Standin
