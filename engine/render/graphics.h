// Drawing as a whole. The screen is the host's framebuffer when the host has made an EGL context current on the main
// thread, and is then drawn every frame. Otherwise it is off-screen and drawn only for a screenshot. Cameras with a
// target draw every frame either way, and no context is made until something has to be drawn.
#pragma once

#include <memory>
#include <span>

#include "engine/io/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_feature.h"
#include "engine/render/render_target.h"

namespace Velmor {
class Camera;
}

namespace Velmor::Graphics {

/// Draws the screen as it is now and reads it back. Throws GraphicsError when there is no graphics device.
Image Screenshot();

/// Has the camera draw one picture, whatever its own target, and reads it back. It goes through a temporary target, so
/// a series of pictures pays only once for the device's memory. Throws GraphicsError as RenderTarget does.
Image Photograph(Camera& camera, const TargetSpec& spec);
/// The same into `asHeld`, whose memory is kept from picture to picture, as the device holds it: the bottom row first,
/// colours multiplied by alpha. For a look at the picture's alpha, which neither changes.
void Photograph(Camera& camera, const TargetSpec& spec, Image& asHeld);
/// Only `parts` of that picture, each into its own of `asHeld` as above, at the cost of their pixels and of what may
/// reach them: for a look at a few of them. Each pixel is as the whole picture has it. Throws GraphicsError for a
/// camera with post-processing, which needs the whole picture, and for a part outside the picture.
void Photograph(Camera& camera, const TargetSpec& spec, std::span<const PixelRect> parts, std::span<Image> asHeld);

/// Fills in the graphics facts of Device, which takes a context. They stay empty when there is no graphics device.
void Identify();

/// While it is false the host's framebuffer is left alone. True at first.
void SetScreenVisible(bool visible);

/// Has this frame's cameras draw one sub-mesh once for each matrix, in one call. `values` go before the material's.
void DrawInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                   std::span<const Mat4> matrices, std::shared_ptr<const ShaderValues> values = nullptr, int layer = 0);

/// Calls the feature's Create. From then on it has a part in every camera's picture.
void AddFeature(std::shared_ptr<RenderFeature> feature);
void RemoveFeature(const std::shared_ptr<RenderFeature>& feature);

struct Statistics {
  /// Buffers, textures, framebuffers and programs that have an owner now.
  size_t gpuObjects = 0;
  /// Of those, the programs: one for each variant of a shader's pass that has been drawn, kept from then on.
  size_t programs = 0;
  /// Running totals.
  size_t cameras = 0;
  size_t drawCalls = 0;
  size_t instances = 0;
  /// As submitted: three for each triangle.
  size_t vertices = 0;
  /// The draws whose material or pass differed from the one before.
  size_t passChanges = 0;
};
Statistics GetStatistics();

/// What the last picture of the screen took, from its first camera to its last overlay: every count but gpuObjects and
/// programs, which are the numbers now. All zero until a picture has been drawn, whether for the host or for a
/// screenshot. While one is being drawn, what it has taken so far: an overlay that asks as it is drawn learns of
/// everything below it.
Statistics LastPicture();

}  // namespace Velmor::Graphics
