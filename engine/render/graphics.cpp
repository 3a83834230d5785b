/*
 * Free functions that pass drawing requests on to the World's services and keep no state of their
 * own. Pictures come from the FrameDrawer, while instanced batches and features are put into its
 * pipeline, to be used when cameras draw.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/core/engine_log.h"
#include "engine/core/world.h"
#include "engine/render/frame_drawer.h"

namespace Velmor::Graphics {
namespace {

Pipeline& ThePipeline() { return World::Service<FrameDrawer>().GetPipeline(); }

}  // namespace

Image Screenshot() { return World::Service<FrameDrawer>().Screenshot(); }

Image Photograph(Camera& camera, const TargetSpec& spec) {
  return World::Service<FrameDrawer>().Photograph(camera, spec);
}

void Photograph(Camera& camera, const TargetSpec& spec, Image& asHeld) {
  World::Service<FrameDrawer>().Photograph(camera, spec, asHeld);
}

void Photograph(Camera& camera, const TargetSpec& spec, std::span<const PixelRect> parts, std::span<Image> asHeld) {
  World::Service<FrameDrawer>().Photograph(camera, spec, parts, asHeld);
}

// Entering a DeviceScope is all that is needed here. A GraphicsError becomes a warning, so callers
// need not handle a missing device.
void Identify() {
  try {
    const Gl::DeviceScope context;
  } catch (const GraphicsError& error) {
    EngineLog::Warning(error.what());
  }
}

void SetScreenVisible(bool visible) { World::Service<FrameDrawer>().screenVisible = visible; }

void DrawInstanced(std::shared_ptr<Mesh> mesh, int subMesh, std::shared_ptr<Material> material,
                   std::span<const Mat4> matrices, std::shared_ptr<const ShaderValues> values, int layer) {
  // Unusable input is dropped silently. The check on `matrices` also guards matrices[0] below.
  if (!mesh || !material || matrices.empty() || subMesh < 0 || subMesh >= std::ssize(mesh->Data().subMeshes)) return;
  InstanceQueue& queue = ThePipeline().instances;
  // Taken before the matrices are appended: with 10 queued and 4 given, this batch has firstMatrix
  // 10 and the next one 14. The first matrix decides `mirrored` for the whole batch.
  const Gl::Geometry geometry{.placing = Gl::Geometry::Placing::Instanced,
                              .firstMatrix = static_cast<int>(queue.matrices.size()),
                              .instances = static_cast<int>(matrices.size()),
                              .mirrored = IsMirrored(matrices[0])};
  Bounds bounds;
  for (const Mat4& matrix : matrices) {
    bounds.Include(mesh->GetBounds().Transformed(matrix));
    queue.matrices.push_back(Gl::RowsOf(matrix));
  }
  // The mesh is moved only now, since the loop above still needs its bounds.
  queue.batches.push_back(
      {std::move(mesh), static_cast<size_t>(subMesh), std::move(material), std::move(values), layer, bounds, geometry});
}

// Adding a feature twice has no effect, so Create is not repeated. Create runs before the feature
// is listed: if it throws, the pipeline does not have it. The feature must not be null.
void AddFeature(std::shared_ptr<RenderFeature> feature) {
  auto& features = ThePipeline().features;
  if (std::ranges::find(features, feature) != features.end()) return;
  feature->Create();
  features.push_back(std::move(feature));
}

void RemoveFeature(const std::shared_ptr<RenderFeature>& feature) { std::erase(ThePipeline().features, feature); }

Statistics GetStatistics() {
  const Gl::Device& device = World::Service<Gl::Device>();
  // Filled by position, so the order must follow the fields of Statistics; a swap of two counts
  // would still compile.
  return {Gl::Object::Count(),
          Gl::Object::Count(Gl::Kind::Program),
          ThePipeline().PicturesDrawn(),
          device.DrawCalls(),
          device.Instances(),
          device.Vertices(),
          device.PassChanges()};
}

Statistics LastPicture() { return World::Service<FrameDrawer>().LastPicture(); }

}  // namespace Velmor::Graphics
