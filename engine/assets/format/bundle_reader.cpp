/*
 * Turns a glTF file into a checked BundleData in the engine's axes. ReadBundle opens the source,
 * and the Read overloads convert one record each, driven by ReadAll. ReadContents then adds what
 * the bundle lists in its extras; a file that lists neither assets nor scenes is treated as a
 * plain model. Clips come last, because they are read against the finished nodes.
 */
#include "engine/assets/format/bundle_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

#include "engine/assets/format/axes.h"
#include "engine/assets/format/checks.h"
#include "engine/assets/format/clip_reader.h"
#include "engine/assets/format/gltf_source.h"
#include "engine/assets/format/mesh_reader.h"
#include "engine/assets/format/validation.h"

namespace Velmor {
namespace {

/// Whether a node gives this part of its placement.
bool IsGiven(const std::vector<float>& numbers, size_t size) {
  // An empty list means that the value is absent and the node keeps its default; any other wrong
  // length is an error.
  Require(numbers.empty() || numbers.size() == size, "its placement has the wrong number of values");
  return !numbers.empty();
}

// `numbers` must hold 16 values, column by column, which is also how Mat4 lies in memory. The
// caller checks the count with IsGiven.
void Decompose(const std::vector<float>& numbers, NodeData& node) {
  Mat4 matrix;
  std::memcpy(&matrix, numbers.data(), sizeof matrix);
  node.position = Vec3(matrix[3]);

  glm::mat3 axes(matrix);
  node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
  const float determinant = glm::determinant(axes);
  // A flattened matrix has no usable rotation, and dividing by a zero scale would give NaN.
  // Position and scale are kept, and the rotation stays as it was.
  if (determinant == 0) return;
  // Lengths are never negative, so a mirroring shows only in the determinant. Columns (-2,0,0),
  // (0,3,0), (0,0,4) give lengths 2, 3, 4 and determinant -24; the scale becomes (-2, 3, 4), and
  // the divided axes are a pure rotation, here the identity.
  if (determinant < 0) node.scale.x = -node.scale.x;
  for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
  node.rotation = glm::quat_cast(axes);
}

ComponentData ReadComponent(const Json& json) {
  const Json* type = json.Find("type");
  Require(type != nullptr, "a component has no type");
  // Works on a copy without "type", so that only real fields remain: {"type":"Light","range":2}
  // becomes the type Light with the fields {"range":2}.
  Json::Object fields = json.AsObject();
  std::erase_if(fields, [](const Json::Member& field) { return field.name == "type"; });
  return {type->AsString(), Json(std::move(fields)).Text()};
}

NodeData Read(GltfSource& source, const Gltf::Node& node) {
  const auto extras = source.Extras<Gltf::Node::Extras>(node.extras);
  NodeData data{.name = node.name,
                .children = node.children,
                .active = extras.active.value_or(true),
                .layer = extras.layer.value_or(""),
                .mesh = node.mesh.value_or(NO_INDEX),
                .skin = node.skin.value_or(NO_INDEX)};
  if (const auto& p = node.translation; IsGiven(p, 3)) data.position = {p[0], p[1], p[2]};
  // glTF stores x, y, z, w, while Quat takes w first.
  if (const auto& q = node.rotation; IsGiven(q, 4)) data.rotation = Quat(q[3], q[0], q[1], q[2]);
  if (const auto& s = node.scale; IsGiven(s, 3)) data.scale = {s[0], s[1], s[2]};
  if (IsGiven(node.matrix, 16)) Decompose(node.matrix, data);
  for (const Json& component : extras.components) data.components.push_back(ReadComponent(component));
  return data;
}

BundleMesh Read(GltfSource& source, const Gltf::Mesh& mesh) { return ReadMesh(source, mesh); }

SkinData Read(GltfSource& source, const Gltf::Skin& skin) {
  Require(!skin.joints.empty(), "it has no bones");
  // Without inverse bind matrices, glTF takes each of them to be the identity.
  SkinData data{.bones = skin.joints, .bindPoses = std::vector(skin.joints.size(), Mat4(1))};
  // The root bone named in the extras wins over glTF's own skeleton entry; without either there is
  // none.
  data.rootBone = source.Extras<Gltf::Skin::Extras>(skin.extras).rootBone.value_or(skin.skeleton.value_or(NO_INDEX));
  if (skin.inverseBindMatrices) {
    const std::vector<float> numbers = source.Floats(*skin.inverseBindMatrices, 16);
    // Surplus matrices are allowed and ignored: two bones need 32 numbers, and of 48 only the
    // first 32 are copied.
    Require(numbers.size() >= data.bindPoses.size() * 16, "it needs one bind pose for each bone");
    std::memcpy(data.bindPoses.data(), numbers.data(), data.bindPoses.size() * sizeof(Mat4));
  }
  return data;
}

// Encodes a linear value as sRGB; 0.5 becomes about 0.735. Negative input takes the linear branch,
// which keeps pow from returning NaN.
float ToSrgb(float linear) {
  return linear <= 0.0031308f ? linear * 12.92f : 1.055f * std::pow(linear, 1 / 2.4f) - 0.055f;
}

MaterialData Read(GltfSource& source, const Gltf::Material& material) {
  auto [shader, properties, shared] = source.Extras<Gltf::Material::Extras>(material.extras);
  auto& [colors, floats, vectors, textures] = properties;
  // Only a material without a shader of its own takes glTF's standard colour and texture.
  // try_emplace keeps a value that the extras have already set. Alpha is not a colour intensity
  // and stays as it is.
  if (shader.empty()) {
    const Gltf::Material::Pbr& pbr = material.pbrMetallicRoughness;
    const auto [red, green, blue, alpha] = pbr.baseColorFactor;
    colors.try_emplace("_BaseColor", Color{ToSrgb(red), ToSrgb(green), ToSrgb(blue), alpha});
    if (pbr.baseColorTexture) textures.try_emplace("_BaseMap", pbr.baseColorTexture->index);
  }
  return {.name = material.name,
          .shader = shader,
          .colors = {colors.begin(), colors.end()},
          .floats = {floats.begin(), floats.end()},
          .vectors = {vectors.begin(), vectors.end()},
          .textures = {textures.begin(), textures.end()},
          .shared = shared.value_or(false),
          .transparent = material.alphaMode != "OPAQUE",
          .doubleSided = material.doubleSided};
}

TextureData Read(GltfSource& source, const Gltf::Texture& texture) {
  if (source.Extras<Gltf::Texture::Extras>(texture.extras).shared == true)
    return {.name = texture.name, .shared = true};

  const Gltf::Document& file = source.Records();
  const Gltf::Image& image = At(file.images, texture.source.value_or(NO_INDEX), "image");
  source.Charge(image.name.size());
  // Modelling tools name the image and leave the texture unnamed.
  return {.name = texture.name.empty() ? image.name : texture.name,
          .image = source.ImageBytes(image),
          .repeat = !texture.sampler || At(file.samplers, *texture.sampler, "sampler").wrapS != Gltf::Wrap::Clamp};
}

// Gives one item for each record, in the same order, so the file's indices hold in the bundle too.
// records.front() serves only to name the type and is not evaluated, so an empty list is fine.
template <typename Record>
auto ReadAll(GltfSource& source, const char* kind, const std::vector<Record>& records) {
  std::vector<decltype(Read(source, records.front()))> items;
  ForEach(kind, records, [&](const Record& record) { items.push_back(Read(source, record)); });
  return items;
}

void ReadContents(GltfSource& source, Gltf::Document::Extras contents, BundleData& bundle) {
  ForEach("asset", contents.assets, [&](const std::map<std::string, int>& entry) {
    Require(entry.size() == 1, "it must name one thing");
    // The position in ASSET_KINDS is cast to AssetKind, so both must have the same order: a match
    // at position 1 becomes Clip.
    const auto kind = std::ranges::find(Gltf::ASSET_KINDS, entry.begin()->first);
    Require(kind != std::end(Gltf::ASSET_KINDS), "its kind is unknown");
    bundle.assets.push_back({static_cast<AssetKind>(kind - Gltf::ASSET_KINDS), entry.begin()->second});
  });

  std::set<int> listed;
  for (int index : contents.scenes) {
    const Gltf::Scene& scene = At(source.Records().scenes, index, "scene");
    Require(listed.insert(index).second, "a scene is listed twice");
    bundle.scenes.push_back({scene.name, scene.nodes, source.Extras<Gltf::Scene::Extras>(scene.extras).ambient});
  }
  bundle.controllers = std::move(contents.controllers);
  bundle.atlases = std::move(contents.atlases);
  bundle.texts = std::move(contents.texts);
  bundle.mixers = std::move(contents.mixers);
  ForEach("sound", contents.sounds,
          [&](const Gltf::Sound& sound) { bundle.sounds.push_back({sound.name, source.Bytes(sound.bufferView)}); });
}

/// The top nodes of the scene that a plain model shows, or of the whole file when it has no scene.
std::vector<int> ShownNodes(const Gltf::Document& file, const std::vector<NodeData>& nodes) {
  // The file's default scene is used, or else its first. Without scenes, the nodes that have no
  // parent are shown: if node 0 holds node 1 and node 2 stands alone, these are 0 and 2.
  if (file.scene || !file.scenes.empty()) return At(file.scenes, file.scene.value_or(0), "scene").nodes;
  const std::vector<int> parents = FindParents(nodes);
  std::vector<int> roots;
  for (size_t node = 0; node < parents.size(); ++node) {
    if (parents[node] == NO_INDEX) roots.push_back(static_cast<int>(node));
  }
  return roots;
}

/// glTF does not care about names, but tracks find their nodes by them.
void MakePathsUnique(std::vector<NodeData>& nodes) {
  for (const NodeData& parent : nodes) {
    // Names need to differ only among siblings. If children 4 and 7 are both called "Arm", the
    // second becomes "Arm#7". The set views the names in place, so a name must not change once it
    // is inserted.
    std::set<std::string_view> taken;
    for (int child : parent.children) {
      std::string& name = nodes[child].name;
      std::ranges::replace(name, '/', '_');
      while (name.empty() || !taken.insert(name).second) name += "#" + std::to_string(child);
    }
  }
}

void ListPlainModel(const Gltf::Document& file, BundleData& bundle) {
  const std::vector<int> roots = ShownNodes(file, bundle.nodes);
  // A single top node serves as the template's root. Otherwise a new node gathers them; it is
  // appended, so existing indices stay valid.
  const int root = roots.size() == 1 ? roots.front() : bundle.AddNode({.name = "Model", .children = roots});
  FindParents(bundle.nodes);  // refuses anything but trees
  MakePathsUnique(bundle.nodes);

  bundle.assets.push_back({AssetKind::Template, root});
  // Counted from the file's animations, because bundle.clips is not filled yet.
  for (size_t clip = 0; clip < file.animations.size(); ++clip) {
    bundle.assets.push_back({AssetKind::Clip, static_cast<int>(clip)});
  }
}

BundleData Read(GltfSource& source) {
  const Gltf::Document& file = source.Records();
  BundleData bundle{.nodes = ReadAll(source, "node", file.nodes),
                    .meshes = ReadAll(source, "mesh", file.meshes),
                    .skins = ReadAll(source, "skin", file.skins),
                    .materials = ReadAll(source, "material", file.materials),
                    .textures = ReadAll(source, "texture", file.textures)};
  ReadContents(source, source.Extras<Gltf::Document::Extras>(file.extras), bundle);
  if (bundle.assets.empty() && bundle.scenes.empty()) ListPlainModel(file, bundle);
  // Must follow ListPlainModel, which may rename nodes and add a root.
  bundle.clips = ReadClips(source, bundle);
  return bundle;
}

}  // namespace

BundleData ReadBundle(std::string_view file, const SideFileReader& sideFiles) try {
  GltfSource source(file, sideFiles);
  BundleData bundle = Read(source);
  // Validation comes before ConvertAxes, which relies on it, for instance when it steps through
  // the indices in threes.
  ValidateBundle(bundle);
  NormalizeBundle(bundle);
  ConvertAxes(bundle);
  return bundle;
} catch (const JsonError& error) {
  // Callers thus see bad JSON as the same error type as other bad content.
  throw BundleError(error.what());
}

}  // namespace Velmor
