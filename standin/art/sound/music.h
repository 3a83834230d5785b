// The rooms' background music, made from nothing: short loops that repeat without a seam.
#pragma once

#include <string_view>
#include <vector>

namespace Standin {

inline constexpr int MUSIC_RATE = 32000;

/// A loop of mono samples at MUSIC_RATE for a room's design ("camping-day", "cafe-night", ...): a plucked guitar by
/// the fire for camping, a soft electric piano for the café, slower and lower by night.
std::vector<float> RoomMusic(std::string_view design);

}  // namespace Standin
