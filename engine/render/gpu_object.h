// What an asset keeps of itself on the graphics device. The device's objects are made on first draw and freed with
// their owner, on whichever thread that dies.
#pragma once

#include <cstddef>

namespace Velmor {

/// Buffers, textures, framebuffers and programs that have an owner now. Tests watch it for leaks.
size_t CountGpuObjects();

}  // namespace Velmor
