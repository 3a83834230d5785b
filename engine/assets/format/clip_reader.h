// Turns glTF's animations, whose channels point at nodes, into clips whose tracks name paths.
#pragma once

#include "engine/assets/format/gltf_source.h"

namespace Velmor {

/// `bundle` must have its nodes and meshes. The clips are still in glTF's axes.
std::vector<ClipData> ReadClips(GltfSource& source, const BundleData& bundle);

}  // namespace Velmor
