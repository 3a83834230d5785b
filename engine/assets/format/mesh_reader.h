// Joins the primitives of a glTF mesh into one mesh with sub-meshes, still in glTF's axes.
#pragma once

#include "engine/assets/format/gltf_source.h"

namespace Velmor {

BundleMesh ReadMesh(GltfSource& source, const Gltf::Mesh& mesh);

}  // namespace Velmor
