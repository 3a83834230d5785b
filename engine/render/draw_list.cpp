/*
 * Gathers what one view may draw into items, then turns these into sorted steps, one for each pass
 * of an item. Gather must run first, since the other calls read the items and caster bounds it
 * leaves. An item may be there only for its shadow, so whatever draws the picture has to check
 * `visible`. Steps point into the items, and OwnSteps and StepsWith fill the same list, so a
 * returned span holds only until the next call of either or of Gather.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/render/live.h"
#include "engine/render/lod_group.h"

namespace Velmor {
namespace {

bool InMask(LayerMask mask, int layer) { return (mask & Layers::Mask(layer)) != 0; }

/// Steps that share a pass go together, since a change of program costs more than some overdraw. The shaders' names
/// rather than their addresses decide, so that a picture is the same from run to run.
bool OpaqueBefore(const DrawStep& a, const DrawStep& b) {
  if (a.item->queue != b.item->queue) return a.item->queue < b.item->queue;
  // Within one pass the nearest goes first, so that it hides what lies behind it. Items at equal
  // distance go by address, which is the order they were gathered in, as they share one vector.
  if (a.pass == b.pass) return std::tie(a.item->distance, a.item) < std::tie(b.item->distance, b.item);
  const Shader* shaderA = a.item->material->GetShader();
  const Shader* shaderB = b.item->material->GetShader();
  return shaderA == shaderB ? a.pass < b.pass : shaderA->name < shaderB->name;
}

bool TransparentBefore(const DrawStep& a, const DrawStep& b) {
  const auto rank = [](const DrawStep& step) {
    // The distance is negated to draw from far to near, as blending needs: of items at 10 and 3,
    // -10 sorts before -3. `sortingOrder` outranks both queue and distance. The item comes before
    // the pass, so all passes of one item run together.
    return std::tuple(step.item->sortingOrder, step.item->queue, -step.item->distance, step.item, step.pass);
  };
  return rank(a) < rank(b);
}

}  // namespace

void DrawList::Gather(const View& view, const InstanceQueue& instances, float shadowDistance) {
  m_items.clear();
  // The queue's matrices go in first and the renderers' are added behind them, so those of the
  // batches keep their places; AddInstances takes over a batch's geometry as it is.
  m_matrices = instances.matrices;
  m_casterBounds = {};
  m_shadowDistance = shadowDistance;

  // Surfaces come first: laying them out may move or change the rest.
  Live<Surface>().ForEach([&](Surface& surface) { AddSurface(view, surface); });
  // The groups choose before the renderers are walked, because AddRenderer leaves out those hidden
  // in this view.
  Live<LodGroup>().ForEach([&](LodGroup& group) { group.ChooseLevel(view); });
  Live<Renderer>().ForEach([&](Renderer& renderer) { AddRenderer(view, renderer); });
  for (const InstanceQueue::Batch& batch : instances.batches) AddInstances(view, batch);
}

void DrawList::AddSurface(const View& view, Surface& surface) {
  const Node& node = surface.GetNode();
  // A surface is drawn by its own camera alone, whatever the masks of others let through.
  if (surface.camera.Get() != &view.camera || !InMask(view.camera.layerMask, node.Layer())) return;
  const FlatGeometry& geometry = surface.Geometry();
  // The item has no material and only points to the surface's geometry, which must outlive the
  // drawing. A set `flat` is how later steps tell it from a mesh.
  m_items.push_back({.geometry = {.model = node.WorldMatrix()},
                     .flat = &geometry,
                     .sortingOrder = surface.sortingOrder,
                     .distance = glm::dot(node.Position() - view.position, view.forward)});
}

DrawItem DrawList::Judge(const View& view, const Bounds& bounds, bool mayCast) const {
  const float distance = glm::dot(bounds.Center() - view.position, view.forward);
  // A placing that is not finite would upset the sorting.
  if (bounds.IsEmpty() || !std::isfinite(distance)) return {.visible = false};
  // Measured to the nearest point of the box, and 0 inside it. With a shadow distance of 20, a box
  // that reaches from 10 to 50 straight ahead may cast, though its centre is 30 away. Whether the
  // view sees it plays no part, since a shadow can fall into the picture from outside.
  const float gap = glm::distance(glm::clamp(view.position, bounds.min, bounds.max), view.position);
  return {.distance = distance, .visible = view.Sees(bounds), .castsShadow = mayCast && gap < m_shadowDistance};
}

void DrawList::AddRenderer(const View& view, Renderer& renderer) {
  const Mesh* mesh = renderer.GetMesh().get();
  const int layer = renderer.GetNode().Layer();
  if (!mesh || !InMask(view.camera.layerMask, layer) || renderer.hiddenInView == view.number) return;

  // Place writes straight to the end of the shared matrices, so this size is what takes them off
  // again when the renderer is dropped.
  const size_t matricesBefore = m_matrices.size();
  Placement placement{m_matrices};
  renderer.Place(placement);
  DrawItem item = Judge(view, placement.bounds, renderer.castsShadows);
  if (!item.visible && !item.castsShadow) {
    m_matrices.resize(matricesBefore);
    return;
  }

  // Also set when only the shadow is needed.
  renderer.drawnInFrame = Time::FrameCount();
  item.geometry = placement.geometry;
  item.geometry.vertexArray = placement.shaped ? Gl::VertexArrayOf(*mesh, *placement.shaped) : Gl::VertexArrayOf(*mesh);
  item.values = placement.values;
  item.layer = layer;
  item.sortingOrder = renderer.sortingOrder;
  item.receivesShadows = renderer.receivesShadows;
  const std::vector<SubMesh>& subMeshes = mesh->Data().subMeshes;
  const MaterialList& materials = renderer.SharedMaterials();
  // Sub-meshes and materials pair up by index and the surplus of either is ignored: three
  // sub-meshes with two materials draw the first two.
  for (size_t i = 0; i < std::min(subMeshes.size(), materials.size()); ++i) {
    AddSubMesh(item, placement.bounds, subMeshes[i], materials[i].get());
  }
}

void DrawList::AddInstances(const View& view, const InstanceQueue::Batch& batch) {
  if (!InMask(view.camera.layerMask, batch.layer) || !batch.mesh->IsLoaded()) return;
  // Instances have no switch for shadows: they may always cast, and below they always receive.
  DrawItem item = Judge(view, batch.bounds, true);
  if (!item.visible && !item.castsShadow) return;

  item.geometry = batch.geometry;
  item.geometry.vertexArray = Gl::VertexArrayOf(*batch.mesh);
  item.values = batch.values.get();
  item.layer = batch.layer;
  item.receivesShadows = true;
  AddSubMesh(item, batch.bounds, batch.mesh->Data().subMeshes[batch.subMesh], batch.material.get());
}

// The item is taken by value, so what one sub-mesh changes does not reach the next: a transparent
// one loses its shadow while an opaque one beside it still casts.
void DrawList::AddSubMesh(DrawItem item, const Bounds& bounds, const SubMesh& subMesh, const Material* material) {
  if (!material || !material->GetShader() || subMesh.indexCount == 0) return;
  item.geometry.firstIndex = subMesh.firstIndex;
  item.geometry.indexCount = subMesh.indexCount;
  item.material = material;
  item.queue = material->Queue();
  item.castsShadow &= !item.IsTransparent();
  item.receivesShadows &= std::ranges::any_of(material->GetShader()->passes, &ShaderPass::showsShadows);
  // These are the bounds of the whole renderer or batch, so they may be larger than the sub-mesh
  // that casts.
  if (item.castsShadow) m_casterBounds.Include(bounds);
  m_items.push_back(item);
}

bool DrawList::NeedsShadowMap() const {
  // Both sides are needed: something that casts, seen or not, and something in the picture that
  // shows shadows.
  return !m_casterBounds.IsEmpty() &&
         std::ranges::any_of(m_items, [](const DrawItem& item) { return item.visible && item.receivesShadows; });
}

std::span<const DrawStep> DrawList::OwnSteps() {
  m_steps.clear();
  for (const DrawItem& item : m_items) {
    if (!item.visible) continue;
    if (item.flat) {
      // Flat geometry has no material to ask for passes, and gets a single step with a null pass.
      m_steps.push_back({&item, nullptr});
      continue;
    }
    for (const ShaderPass& pass : item.material->GetShader()->passes) {
      if (item.material->IsPassEnabled(pass.name)) m_steps.push_back({&item, &pass});
    }
  }
  // The two parts need opposite orders, near to far and far to near. Partitioning may shuffle the
  // steps, which does no harm because each part is sorted afterwards.
  const auto transparent =
      std::partition(m_steps.begin(), m_steps.end(), [](const DrawStep& step) { return !step.item->IsTransparent(); });
  std::sort(m_steps.begin(), transparent, OpaqueBefore);
  std::sort(transparent, m_steps.end(), TransparentBefore);
  return m_steps;
}

std::span<const DrawStep> DrawList::StepsWith(const ObjectFilter& filter, const ShaderPass& pass) {
  m_steps.clear();
  for (const DrawItem& item : m_items) {
    // Each item gives at most one step, drawn with the given pass; its own passes only decide
    // whether it takes part.
    if (Passes(item, filter)) m_steps.push_back({&item, &pass});
  }
  // The filter's order holds for all the steps, whether or not an item is transparent.
  std::ranges::sort(m_steps, filter.order == DrawOrder::Opaque ? OpaqueBefore : TransparentBefore);
  return m_steps;
}

bool DrawList::Passes(const DrawItem& item, const ObjectFilter& filter) {
  if (!item.visible || !item.material || !InMask(filter.layerMask, item.layer)) return false;
  return std::ranges::any_of(item.material->GetShader()->passes, [&](const ShaderPass& pass) {
    // A pass without a name suits any filter, even one that lists no names. One and the same pass
    // must be both named and enabled: an enabled pass of another name does not help a disabled
    // one.
    const bool named = pass.name.empty() || std::ranges::find(filter.passNames, pass.name) != filter.passNames.end();
    return named && item.material->IsPassEnabled(pass.name);
  });
}

}  // namespace Velmor
