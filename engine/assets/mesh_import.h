// From a bundle's mesh to the renderer's.
#pragma once

#include "engine/assets/format/bundle_data.h"
#include "engine/render/mesh.h"

namespace Velmor {

/// Without a skin the mesh is rigid, whatever joints it has.
MeshData ImportMesh(const BundleMesh& mesh, const SkinData* skin);

}  // namespace Velmor
