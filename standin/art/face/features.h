// Eyes, brows and mouth. Each is drawn for an expression, which is a blend shape's name or empty for the face at rest.
// A feature has the same vertices in every expression, and ignores those that are not its own.

#pragma once

#include "standin/art/face/head.h"

namespace Standin::Art {

// Both eyes with their lids and lashes.
Shape Eyes(std::string_view design, std::string_view expression, Detail detail);
Shape Brows(std::string_view design, std::string_view expression, Detail detail);
Shape Mouth(std::string_view expression, Detail detail);

// The skin that shows make-up comes in two pieces, which do not move with expressions.
Shape SkinAroundEyes(Detail detail);
Shape Forehead(Detail detail);

}  // namespace Standin::Art
