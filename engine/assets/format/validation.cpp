/*
 * Checks a whole bundle for broken references, mismatched lengths, unusable numbers and excessive
 * totals, and separately brings rotations, normals and skin weights to unit form. The Validator
 * first derives each node's parent, then visits the kinds of item in a fixed order, because the
 * checks of nodes use what the checks of meshes recorded and the final animator limit uses what
 * the nodes added up. Validation changes nothing in the bundle. Normalizing edits it in place and
 * relies on the matching lengths that validation demands.
 */
#include "engine/assets/format/validation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include "engine/assets/format/checks.h"

namespace Velmor {
namespace {

constexpr size_t MAX_NODES = 16384;
constexpr size_t MAX_DEPTH = 256;
constexpr size_t MAX_NODE_NAME = 1024;
constexpr size_t MAX_COMPONENTS = 4096;
constexpr size_t MAX_CLIP_TRACKS = 8192;
constexpr size_t MAX_MATERIAL_VALUES = 1024;
constexpr uint64_t MAX_ANIMATOR_BYTES = 256 << 20;
/// Bones, sub-meshes and shapes over all renderers: each renderer keeps lists of its own, however
/// many share a mesh.
constexpr size_t MAX_RENDERER_ENTRIES = 1 << 20;
/// Vertices and triangles over all renderers: each draws its mesh anew, and one with shapes keeps a
/// copy of the vertices.
constexpr size_t MAX_SHOWN_GEOMETRY = 1 << 23;
/// Far beyond any scene, and small enough that squares and products stay finite.
constexpr float MAX_MAGNITUDE = 1e12f;

/// T is a float, or made of nothing but floats.
template <typename T>
void RequireFinite(const T& value) {
  // The value is viewed as its floats, so one function serves single numbers, vectors, colors and
  // matrices.
  float numbers[sizeof(T) / sizeof(float)];
  std::memcpy(numbers, &value, sizeof numbers);
  // The comparison is false for NaN and for infinity, so this one test refuses both along with
  // huge values.
  for (float number : numbers) Require(std::abs(number) <= MAX_MAGNITUDE, "a number is absurd or not finite");
}

template <typename T>
void RequireFinite(const std::vector<T>& values) {
  for (const T& value : values) RequireFinite(value);
}

// NO_INDEX means that the reference is absent, which is allowed here; where a reference is
// required, RequireIndex is called directly.
void RequireIndexOrNone(int index, size_t count, const char* kind) {
  if (index != NO_INDEX) RequireIndex(index, count, kind);
}

/// Roughly what one animator would keep if it played every clip and controller of the bundle.
uint64_t AnimatorBytes(const BundleData& bundle) {
  // A flat allowance for each track, layer, state and blend stop, to which the lengths of their
  // strings are added. A track with a path of 10 characters and no shape counts 256 + 20 = 276
  // bytes.
  constexpr uint64_t ENTRY = 256;
  uint64_t bytes = 0;
  for (const ClipData& clip : bundle.clips) {
    for (const Track& track : clip.tracks) bytes += ENTRY + 2 * (track.path.size() + track.shape.size());
  }
  for (const ControllerData& controller : bundle.controllers) {
    for (const AnimationLayer& layer : controller.layers) {
      bytes += ENTRY;
      for (const AnimationState& state : layer.states) {
        bytes += ENTRY + state.slot.size();
        for (const BlendStop& stop : state.blend) bytes += ENTRY + stop.slot.size();
      }
    }
  }
  return bytes;
}

class Validator {
public:
  // FindParents runs here, before any other check, so bad children, double parents and cycles are
  // refused before Run begins.
  explicit Validator(const BundleData& bundle) : m_bundle(bundle), m_parents(FindParents(bundle.nodes)) {}

  void Run() {
    // The overload of Check is chosen by the type of the item.
    const auto check = [this](const auto& item) { Check(item); };
    // Meshes must come before nodes: their check fills m_bonesNeeded, which the check of a node
    // reads.
    ForEach("mesh", m_bundle.meshes, check);
    ForEach("skin", m_bundle.skins, check);
    ForEach("node", m_bundle.nodes, check);
    ForEach("material", m_bundle.materials, check);
    ForEach("clip", m_bundle.clips, check);
    ForEach("controller", m_bundle.controllers, check);
    ForEach("atlas", m_bundle.atlases, check);
    ForEach("scene", m_bundle.scenes, check);
    ForEach("asset", m_bundle.assets, check);
    // Must follow the nodes, which count the animators. The estimate for one animator is
    // multiplied by their number, since each would keep its own copy.
    Require(m_animators * AnimatorBytes(m_bundle) <= MAX_ANIMATOR_BYTES, "the animators are absurdly large");
  }

private:
  void Check(const BundleMesh& mesh) {
    const size_t vertices = mesh.positions.size();
    const auto checkAttribute = [&](const auto& values) {
      // An empty array means that the mesh lacks the attribute; a partly filled one is refused.
      Require(values.empty() || values.size() == vertices, "its attributes differ in length");
      RequireFinite(values);
    };
    checkAttribute(mesh.positions);
    checkAttribute(mesh.normals);
    checkAttribute(mesh.uvs);
    checkAttribute(mesh.colors);
    checkAttribute(mesh.weights);
    // Weights were just found to be empty or one for each vertex, so the same now holds for
    // joints.
    Require(mesh.joints.size() == mesh.weights.size(), "its joints and weights differ in length");

    ForEach("shape", mesh.shapes, [&](const ShapeData& shape) {
      // Unlike its normals, the positions of a shape cannot be left out.
      Require(shape.positions.size() == vertices, "it does not fit the mesh");
      checkAttribute(shape.positions);
      checkAttribute(shape.normals);
      RequireFinite(shape.weight);
    });
    ForEach("sub-mesh", mesh.subMeshes, [&](const SubMeshData& subMesh) {
      Require(subMesh.indices.size() % 3 == 0, "its indices are not whole triangles");
      // Every index is tested, so later code can use it to look up a vertex directly.
      for (uint32_t index : subMesh.indices) Require(index < vertices, "an index is out of range");
      RequireIndexOrNone(subMesh.material, m_bundle.materials.size(), "material");
    });

    size_t bones = 0;
    for (size_t vertex = 0; vertex < mesh.joints.size(); ++vertex) {
      for (int i = 0; i < 4; ++i) {
        // Only joints with a positive weight count. Joints 7 3 9 0 with weights 0.5 0.5 0 0 need 8
        // bones, since joint 9 moves nothing. The least for a vertex is 1, because
        // NormalizeInfluences may fall back to joint 0; that also tells a mesh with joints from
        // one without, which stays at 0.
        bones = std::max<size_t>(bones, mesh.weights[vertex][i] > 0 ? mesh.joints[vertex][i] + 1 : 1);
      }
    }
    // Exactly one entry for each mesh, in order, so that a mesh index also finds its entry here.
    m_bonesNeeded.push_back(bones);
  }

  void Check(const SkinData& skin) {
    Require(!skin.bones.empty(), "it has no bones");
    Require(skin.bindPoses.size() == skin.bones.size(), "it needs one bind pose for each bone");
    for (int bone : skin.bones) RequireIndex(bone, m_bundle.nodes.size(), "node");
    RequireIndexOrNone(skin.rootBone, m_bundle.nodes.size(), "node");
    RequireFinite(skin.bindPoses);
  }

  void Check(const NodeData& node) {
    Require(node.name.size() <= MAX_NODE_NAME, "its name is absurdly long");
    // A running total over all nodes, as are the renderer and animator counts below; the limits
    // hold for the bundle, not for one node.
    m_components += node.components.size();
    Require(m_components <= MAX_COMPONENTS, "there are absurdly many components");
    m_animators += node.AnimatorCount();
    RequireFinite(node.position);
    RequireFinite(node.rotation);
    RequireFinite(node.scale);
    if (node.mesh != NO_INDEX) {
      // Counted for each node that shows the mesh. A mesh of 10000 vertices and 12000 triangles
      // shown by 100 nodes adds 2200000.
      const BundleMesh& mesh = At(m_bundle.meshes, node.mesh, "mesh");
      m_rendererEntries += mesh.subMeshes.size() + mesh.shapes.size();
      m_shownGeometry += mesh.positions.size();
      for (const SubMeshData& subMesh : mesh.subMeshes) m_shownGeometry += subMesh.indices.size() / 3;
      Require(m_shownGeometry <= MAX_SHOWN_GEOMETRY, "the renderers show absurdly many vertices and triangles");
    }
    if (node.skin != NO_INDEX) {
      const size_t bones = At(m_bundle.skins, node.skin, "skin").bones.size();
      // The mesh is tested for NO_INDEX before it is used as an index, and any other value has
      // already gone through At above. The reverse is allowed: a mesh with joints may be shown
      // without a skin.
      Require(node.mesh != NO_INDEX && m_bonesNeeded[node.mesh] > 0, "it has a skin but no mesh with joints");
      // A skin may have more bones than the mesh uses, but not fewer.
      Require(m_bonesNeeded[node.mesh] <= bones, "its mesh uses a joint that its skin lacks");
      m_rendererEntries += bones;
    }
    Require(m_rendererEntries <= MAX_RENDERER_ENTRIES, "the renderers are absurdly large");
  }

  void Check(const MaterialData& material) {
    const size_t values =
        material.colors.size() + material.floats.size() + material.vectors.size() + material.textures.size();
    Require(values <= MAX_MATERIAL_VALUES, "it has absurdly many values");
    for (const auto& [name, color] : material.colors) RequireFinite(color);
    for (const auto& [name, number] : material.floats) RequireFinite(number);
    for (const auto& [name, vector] : material.vectors) RequireFinite(vector);
    // A texture listed in a material must exist; there is no allowance for NO_INDEX.
    for (const auto& [name, texture] : material.textures) RequireIndex(texture, m_bundle.textures.size(), "texture");
  }

  void Check(const ClipData& clip) {
    Require(clip.tracks.size() <= MAX_CLIP_TRACKS, "it has absurdly many tracks");
    ForEach("track", clip.tracks, [](const Track& track) {
      RequireFinite(track.times);
      RequireFinite(track.values);
      // Must precede the use of front() below, which needs at least one key.
      Require(!track.times.empty(), "it has no keys");
      // Looks for a neighbouring pair that does not rise. Equal times count as such a pair, so 0,
      // 0.5, 0.5 is refused and no two keys have a distance of zero.
      const bool ascends = std::ranges::adjacent_find(track.times, std::greater_equal()) == track.times.end();
      // The first key may be later than zero, only not before it.
      Require(ascends && track.times.front() >= 0, "its times do not ascend from zero");
      // Three keys of four floats need exactly 12 values.
      Require(track.values.size() == track.times.size() * track.FloatsPerKey(), "its values do not fit its times");
    });
  }

  void Check(const ControllerData& controller) {
    ForEach("layer", controller.layers, [](const AnimationLayer& layer) {
      std::set<std::string_view> names;
      // All names of the layer are gathered before any transition is checked, since a transition
      // may lead to a state that comes later. States of other layers do not count.
      for (const AnimationState& state : layer.states) names.insert(state.name);
      const auto checkTransition = [&](const Transition& transition) {
        Require(names.contains(transition.to), "it leads to no state");
        RequireFinite(transition.exitTime);
        RequireFinite(transition.duration);
      };
      ForEach("transition", layer.transitions, checkTransition);
      ForEach("state", layer.states, [&](const AnimationState& state) {
        ForEach("transition", state.transitions, checkTransition);
        for (const BlendStop& stop : state.blend) RequireFinite(stop.threshold);
        // Equal thresholds pass here, unlike equal key times. The finiteness check comes first
        // because NaN has no place in an order.
        Require(std::ranges::is_sorted(state.blend, {}, &BlendStop::threshold), "its thresholds do not ascend");
      });
    });
  }

  void Check(const AtlasData& atlas) {
    RequireIndex(atlas.texture, m_bundle.textures.size(), "texture");
    ForEach("sprite", atlas.sprites, [](const SpriteData& sprite) {
      RequireFinite(Vec4(sprite.x, sprite.y, sprite.width, sprite.height));
      Require(sprite.width > 0 && sprite.height > 0, "it is empty");
    });
  }

  void Check(const SceneData& scene) {
    for (int root : scene.roots) CheckRoot(root);
    // A set drops duplicates, so it is smaller than the list exactly when a node is repeated.
    Require(std::set(scene.roots.begin(), scene.roots.end()).size() == scene.roots.size(), "it lists a node twice");
    if (scene.ambient) RequireFinite(*scene.ambient);
  }

  void Check(const AssetEntry& asset) {
    // The pair is the key: texture 3 and mesh 3 can both be listed, but texture 3 only once.
    Require(m_listed.emplace(asset.kind, asset.index).second, "it is listed twice");
    switch (asset.kind) {
      // A template is named by its topmost node, so it must be a root like those of a scene.
      case AssetKind::Template: return CheckRoot(asset.index);
      case AssetKind::Clip: return RequireIndex(asset.index, m_bundle.clips.size(), "clip");
      case AssetKind::Controller: return RequireIndex(asset.index, m_bundle.controllers.size(), "controller");
      case AssetKind::Material: return RequireIndex(asset.index, m_bundle.materials.size(), "material");
      case AssetKind::Texture: return RequireIndex(asset.index, m_bundle.textures.size(), "texture");
      case AssetKind::Mesh: return RequireIndex(asset.index, m_bundle.meshes.size(), "mesh");
      case AssetKind::Atlas: return RequireIndex(asset.index, m_bundle.atlases.size(), "atlas");
      case AssetKind::Text: return RequireIndex(asset.index, m_bundle.texts.size(), "text");
      case AssetKind::Sound: return RequireIndex(asset.index, m_bundle.sounds.size(), "sound");
      case AssetKind::Mixer: return RequireIndex(asset.index, m_bundle.mixers.size(), "mixer");
    }
  }

  void CheckRoot(int node) { Require(At(m_parents, node, "node") == NO_INDEX, "its root has a parent"); }

  const BundleData& m_bundle;
  // By node index; NO_INDEX for a root.
  const std::vector<int> m_parents;
  /// For each mesh, how many bones a skin must have; 0 for a mesh without joints.
  std::vector<size_t> m_bonesNeeded;
  size_t m_rendererEntries = 0;
  size_t m_shownGeometry = 0;
  size_t m_components = 0;
  size_t m_animators = 0;
  std::set<std::pair<AssetKind, int>> m_listed;
};

template <typename Vector>
Vector UnitOr(Vector vector, Vector fallback) {
  const float length = glm::length(vector);
  // A vector too short to give a direction is replaced instead of being divided by almost nothing.
  return length > 1e-10f ? vector / length : fallback;
}

// Leaves four influences whose weights sum to 1 and name no joint twice. Joints 5 5 2 0 with
// weights 0.25 0.25 0.5 0 become joints 5 0 2 0 with weights 0.5 0 0.5 0.
void NormalizeInfluences(std::array<uint16_t, 4>& joints, Vec4& weights) {
  // Negative weights go first, or they would be merged into others and distort the sum.
  weights = glm::max(weights, 0.0f);
  for (int i = 1; i < 4; ++i) {
    const auto first = std::ranges::find(joints, joints[i]) - joints.begin();
    // A repeated joint gives its weight to the first slot that names it and keeps none itself.
    if (first != i) weights[static_cast<int>(first)] += std::exchange(weights[i], 0.0f);
  }
  for (int i = 0; i < 4; ++i) {
    // Validation ignores joints without weight, so such a slot may hold an index beyond the skin's
    // bones. Setting it to 0 removes that index.
    if (weights[i] == 0) joints[i] = 0;
  }
  const float sum = weights.x + weights.y + weights.z + weights.w;
  // When no weight is left, all joints are 0 by now, and the vertex follows joint 0 entirely.
  weights = sum > 0 ? weights / sum : Vec4(1, 0, 0, 0);
}

void NormalizeRotations(Track& track) {
  // A cubic key begins with a tangent of four floats, which is no rotation and must keep its
  // length. With 12 floats to a key, the rotations start at 4, 16, 28.
  const size_t valueOffset = track.interpolation == Interpolation::Cubic ? 4 : 0;
  for (size_t start = valueOffset; start < track.values.size(); start += track.FloatsPerKey()) {
    float* key = &track.values[start];
    // The rotation is stored with w last, so 0 0 0 1 is the identity.
    const Vec4 unit = UnitOr(Vec4(key[0], key[1], key[2], key[3]), Vec4(0, 0, 0, 1));
    std::memcpy(key, &unit, sizeof unit);
  }
}

}  // namespace

std::vector<int> FindParents(const std::vector<NodeData>& nodes) {
  Require(nodes.size() <= MAX_NODES, "there are absurdly many nodes");
  std::vector<int> parents(nodes.size(), NO_INDEX);
  ForEach("node", nodes, [&](const NodeData& node) {
    for (int child : node.children) {
      // Also refuses a node that lists the same child twice.
      Require(At(parents, child, "node") == NO_INDEX, "a child of it has two parents");
      // The index is worked out from the address, which requires the lambda to get a reference
      // into the vector itself, not a copy.
      parents[child] = static_cast<int>(&node - nodes.data());
    }
  });
  // Runs once the parents are complete. With at most one parent each, the way up is a single line,
  // and only a cycle could make it endless. The limit ends that walk, and allows a node at most
  // 255 ancestors.
  ForEach("node", parents, [&](int parent) {
    for (size_t depth = 0; parent != NO_INDEX; parent = parents[parent]) {
      Require(++depth < MAX_DEPTH, "it is in a cycle, or nested absurdly deep");
    }
  });
  return parents;
}

void ValidateBundle(const BundleData& bundle) { Validator(bundle).Run(); }

void NormalizeBundle(BundleData& bundle) {
  // Quat takes w first, so this is the same identity that NormalizeRotations writes as 0 0 0 1.
  for (NodeData& node : bundle.nodes) node.rotation = UnitOr(node.rotation, Quat(1, 0, 0, 0));
  for (BundleMesh& mesh : bundle.meshes) {
    // Normals that MeshReader padded with zeros have no direction and come out pointing along y.
    for (Vec3& normal : mesh.normals) normal = UnitOr(normal, Vec3(0, 1, 0));
    // Weights are looked up by the index of the joints, so both arrays must be of one length.
    for (size_t i = 0; i < mesh.joints.size(); ++i) NormalizeInfluences(mesh.joints[i], mesh.weights[i]);
  }
  for (ClipData& clip : bundle.clips) {
    for (Track& track : clip.tracks) {
      // Tracks of other properties hold plain quantities whose length has a meaning, so they stay
      // as they are.
      if (track.property == TrackProperty::Rotation) NormalizeRotations(track);
    }
  }
}

}  // namespace Velmor
