// The album's sample photos, as the CDN serves them: a square JPEG, a wide JPEG and a tall WebP, each painted by code.

#pragma once

#include <filesystem>

namespace Standin::Art {

inline constexpr char PHOTO_FOLDER[] = "photos";

// Writes picnic.jpg (600 x 600), seaside.jpg (960 x 540) and kitten.webp (480 x 640) below `cdn`/photos.
void WritePhotos(const std::filesystem::path& cdn);

}  // namespace Standin::Art
