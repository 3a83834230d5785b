// Fewer triangles for the same look. Models are built once, generously, and each level of detail is cut from that.

#pragma once

#include "standin/art/toolkit/shape.h"

namespace Standin::Art {

// Collapses the edges that matter least until at most `budget` triangles are left. Silhouettes, open edges, the
// borders between paints and the places where bones hand over are the last to go.
Shape Simplified(const Shape& shape, size_t budget);

}  // namespace Standin::Art
