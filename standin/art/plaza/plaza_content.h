// The plaza's sample content besides its scene: the pictures of states, small square scenes served as
// "/plaza/thumbs/NAME.png", and the sizes of the motions that characters play, the remote configuration group
// "kivo_animation_size".
#pragma once

#include <filesystem>

namespace Standin::Art {

void WritePlazaContent(const std::filesystem::path& cdn);

}  // namespace Standin::Art
