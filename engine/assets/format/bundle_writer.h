// Makes bundle files, for tools that generate content. Needs neither a world nor a renderer.
#pragma once

#include <string>

#include "engine/assets/format/bundle_data.h"
#include "engine/assets/format/bundle_error.h"

namespace Velmor {

/// The .glb file of `bundle`: valid glTF 2.0, and the same bytes for the same content. Normals,
/// rotations and skin weights are normalised on the way. Throws BundleError for content that the
/// reader would refuse.
std::string WriteBundle(BundleData bundle);

}  // namespace Velmor
