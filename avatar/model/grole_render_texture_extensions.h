// Turns what a camera drew into a texture that outlives the target, for snapshots and cards. The caller owns the
// texture; the target may be pooled or destroyed afterwards. Main thread only, since it reads from the graphics device.
#pragma once

#include <memory>

#include "engine/render/render_target.h"
#include "runtime/namespaces.h"

namespace Kivo::GRoleRenderTextureExtensions {

/// Reads what was drawn back into a texture of its own. Without `supportTransparency` it is opaque, over black.
std::shared_ptr<Texture> ToTexture2D(const RenderTarget& source, bool supportTransparency);

}  // namespace Kivo::GRoleRenderTextureExtensions
