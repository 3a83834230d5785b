// The pictures of the plaza's sample states: small square scenes, served as "/plaza/thumbs/NAME.png".
#pragma once

#include <filesystem>

namespace Standin::Art {

void WritePlazaThumbnails(const std::filesystem::path& cdn);

}  // namespace Standin::Art
