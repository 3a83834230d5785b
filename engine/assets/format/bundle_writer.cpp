/*
 * Turns a BundleData into the bytes of one .glb file. WriteBundle checks, normalises and converts
 * its own copy, then gives it to a Writer. The Writer appends JSON records to m_file and raw bytes
 * to m_binary, and the records refer to each other by their position in m_file's lists. That makes
 * the order of calls matter: the bundle's own items go in first, then what clips and the table of
 * contents add. Only then is the size of the binary known and the JSON written.
 */
#include "engine/assets/format/bundle_writer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "engine/assets/format/axes.h"
#include "engine/assets/format/checks.h"
#include "engine/assets/format/glb.h"
#include "engine/assets/format/gltf.h"
#include "engine/assets/format/validation.h"
#include "engine/io/image.h"

namespace Velmor {
namespace {

using Gltf::Scalar;
using Gltf::Target;

// Returns the new item's position, which is how glTF records refer to each other. T is deduced
// from the list alone, so callers can pass a braced initialiser.
template <typename T>
int Append(std::vector<T>& list, std::type_identity_t<T> item) {
  list.push_back(std::move(item));
  return static_cast<int>(list.size()) - 1;
}

Gltf::Index Optional(int index) { return index == NO_INDEX ? Gltf::Index() : index; }

// A view of the same memory, not a copy: it lasts only as long as `values` stays alive and
// unresized. T must consist of nothing but floats, so two Vec3 become six floats.
template <typename T>
std::span<const float> Floats(const std::vector<T>& values) {
  return {reinterpret_cast<const float*>(values.data()), values.size() * (sizeof(T) / sizeof(float))};
}

/// glTF allows neither nulls nor empty lists. Components stay as their author wrote them.
Json Pruned(const Json& json) {
  if (json.IsArray()) {
    Json::Array items;
    // Items of an array stay even when pruning leaves them empty, because other records refer to
    // them by position.
    for (const Json& item : json.AsArray()) items.push_back(Pruned(item));
    return items;
  }
  if (!json.IsObject()) return json;

  Json::Object members;
  for (const auto& [name, original] : json.AsObject()) {
    Json value = name == "components" ? original : Pruned(original);
    // Tested after the value itself was pruned, so emptiness travels upwards: an `extras` that
    // holds only a null loses that member and then goes as well.
    const bool empty = (value.IsArray() && value.AsArray().empty()) || (value.IsObject() && value.AsObject().empty());
    if (!empty && !value.IsNull()) members.push_back({name, std::move(value)});
  }
  return members;
}

// Makes one file per object: m_file and m_binary only grow and are not reset, so Write must not be
// called twice.
class Writer {
public:
  std::string Write(const BundleData& bundle) {
    const auto add = [this](const auto& item) { Add(item); };
    // Each Add appends one record to its own list, so the bundle's node 5 becomes glTF's node 5
    // and the indices inside the bundle can be copied unchanged. The item's type picks the
    // overload.
    ForEach("node", bundle.nodes, add);
    ForEach("mesh", bundle.meshes, add);
    ForEach("skin", bundle.skins, add);
    ForEach("material", bundle.materials, add);
    ForEach("texture", bundle.textures, add);
    ForEach("scene", bundle.scenes, add);
    // Last, because their rigs add nodes and meshes that must not shift the bundle's own.
    ForEach("clip", bundle.clips, add);
    // Has to follow the scenes, as it may append one more, and precede the buffer below, as sounds
    // still add bytes.
    AddContents(bundle);

    m_file.asset = {.version = "2.0", .generator = "Velmor"};
    // A buffer without a URI stands for the binary chunk. With no bytes there is no buffer, and
    // JoinGlb leaves out the chunk to match.
    if (!m_binary.empty()) m_file.buffers.push_back({.byteLength = static_cast<uint32_t>(m_binary.size())});
    return JoinGlb({Pruned(WriteJson(m_file)).Text(), m_binary});
  }

private:
  // Copies the bytes of a contiguous list to the end of m_binary and returns the index of the view
  // that covers them.
  template <typename Values>
  int AddView(const Values& values, std::optional<Target> target = {}) {
    const auto bytes = std::as_bytes(std::span(values));
    Require(!bytes.empty(), "glTF cannot hold an empty list");
    const auto offset = static_cast<uint32_t>(m_binary.size());
    // The negation is unsigned, so the remainder is the distance to the next multiple of 4: 6
    // bytes get 2 zeros, 8 get none. Every view thus starts at a multiple of 4, as floats and
    // 32-bit indices need. The view's length leaves the padding out.
    m_binary.append(reinterpret_cast<const char*>(bytes.data()), bytes.size()).append(-bytes.size() % 4, '\0');
    return Append(m_file.bufferViews,
                  {.byteOffset = offset, .byteLength = static_cast<uint32_t>(bytes.size()), .target = target});
  }

  // `count` is in elements and `width` in numbers per element. Without a view the accessor reads
  // as zeros, which AddOffsets builds on.
  int AddAccessor(Gltf::Index view, Scalar scalar, size_t count, size_t width) {
    return Append(m_file.accessors, {.bufferView = view,
                                     .componentType = scalar,
                                     .count = static_cast<uint32_t>(count),
                                     .type = std::string(Gltf::AccessorType(width))});
  }

  int AddFloats(std::span<const float> values, size_t width, std::optional<Target> target = {}) {
    return AddAccessor(AddView(values, target), Scalar::Float, values.size() / width, width);
  }

  /// glTF wants to be told the range of positions and of times.
  int WithRange(int accessor, std::span<const float> values, size_t width) {
    Gltf::Accessor& entry = m_file.accessors[accessor];
    // Needs at least one element to start from. The callers have one, since AddView refuses empty
    // lists before this runs.
    entry.min.assign(values.begin(), values.begin() + width);
    entry.max = entry.min;
    for (size_t i = 0; i < values.size(); ++i) {
      // The remainder picks the component: with a width of 3, value 7 is the y of the third
      // element.
      entry.min[i % width] = std::min<double>(entry.min[i % width], values[i]);
      entry.max[i % width] = std::max<double>(entry.max[i % width], values[i]);
    }
    return accessor;
  }

  int AddIndices(const std::vector<uint32_t>& indices, size_t vertices) {
    // Narrow indices are used up to 65534 vertices. The highest index is then 65533, so 65535,
    // which glTF reserves in 16 bits, does not occur. This relies on each index being below
    // `vertices`.
    if (vertices >= UINT16_MAX)
      return AddAccessor(AddView(indices, Target::Indices), Scalar::Uint32, indices.size(), 1);
    const std::vector<uint16_t> narrow(indices.begin(), indices.end());
    return AddAccessor(AddView(narrow, Target::Indices), Scalar::Uint16, indices.size(), 1);
  }

  /// A shape moves few of a mesh's vertices, so only those are stored.
  int AddOffsets(const std::vector<Vec3>& offsets) {
    // Indices are collected in rising order, as glTF demands of sparse accessors. Of four offsets
    // where only the third is not zero, entries 0 and 2 are stored.
    std::vector<uint32_t> indices;
    std::vector<Vec3> values;
    for (uint32_t i = 0; i < offsets.size(); ++i) {
      // The first is kept in any case: not every viewer copes with an accessor that has no data.
      if (i > 0 && glm::length(offsets[i]) == 0) continue;
      indices.push_back(i);
      values.push_back(offsets[i]);
    }
    // The accessor has no view of its own, so vertices that the sparse part leaves out read as
    // zero. Its count is that of all vertices, not of the stored ones.
    const int accessor = AddAccessor({}, Scalar::Float, offsets.size(), 3);
    m_file.accessors[accessor].sparse = {.count = static_cast<uint32_t>(indices.size()),
                                         .indices = {.bufferView = AddView(indices), .componentType = Scalar::Uint32},
                                         .values = {.bufferView = AddView(values)}};
    // Measured over all the offsets, zeros included, because the range describes the accessor
    // after the sparse values are filled in.
    return WithRange(accessor, Floats(offsets), 3);
  }

  Gltf::Attributes AddVertices(const BundleMesh& mesh) {
    Gltf::Attributes attributes;
    const auto add = [&]<typename T>(const char* name, const std::vector<T>& values) {
      // An empty list means that the mesh lacks this attribute, so it is left out instead of
      // reaching AddView, which would throw. The width follows from the element type.
      if (!values.empty()) attributes[name] = AddFloats(Floats(values), sizeof(T) / sizeof(float), Target::Vertices);
    };
    // Does not go through `add`: positions need a range, and a mesh without them should fail here.
    attributes["POSITION"] =
        WithRange(AddFloats(Floats(mesh.positions), 3, Target::Vertices), Floats(mesh.positions), 3);
    add("NORMAL", mesh.normals);
    add("TEXCOORD_0", mesh.uvs);
    add("COLOR_0", mesh.colors);
    add("WEIGHTS_0", mesh.weights);
    if (!mesh.joints.empty()) {
      attributes["JOINTS_0"] =
          AddAccessor(AddView(mesh.joints, Target::Vertices), Scalar::Uint16, mesh.joints.size(), 4);
    }
    return attributes;
  }

  // Returns the mesh's index for AddShapeHolder; the pass over the bundle ignores it.
  int Add(const BundleMesh& mesh) {
    Require(!mesh.subMeshes.empty(), "it has no sub-meshes");
    Gltf::Mesh entry{.name = mesh.name};
    Gltf::Mesh::Extras extras;
    // The vertices and shapes are written once. Each sub-mesh copies this primitive and so shares
    // their accessors, differing only in indices and material.
    Gltf::Primitive primitive{.attributes = AddVertices(mesh)};
    for (const ShapeData& shape : mesh.shapes) {
      Gltf::Attributes& target = primitive.targets.emplace_back();
      target["POSITION"] = AddOffsets(shape.positions);
      // Normal offsets are added to the mesh's normals, so without those they have nothing to act
      // on.
      if (!shape.normals.empty() && !mesh.normals.empty()) target["NORMAL"] = AddOffsets(shape.normals);
      // From percent to a fraction: 50 becomes 0.5. Weights, names and targets are parallel lists,
      // one entry per shape.
      entry.weights.push_back(shape.weight / Gltf::FULL_WEIGHT);
      extras.targetNames.push_back(shape.name);
    }
    for (const SubMeshData& subMesh : mesh.subMeshes) {
      primitive.indices = AddIndices(subMesh.indices, mesh.positions.size());
      primitive.material = Optional(subMesh.material);
      entry.primitives.push_back(primitive);
    }
    entry.extras = WriteJson(extras);
    return Append(m_file.meshes, std::move(entry));
  }

  void Add(const NodeData& node) {
    Gltf::Node::Extras extras;
    if (!node.active) extras.active = false;
    if (!node.layer.empty()) extras.layer = node.layer;
    for (const ComponentData& component : node.components) {
      Json::Object fields = Json::Parse(component.fields).AsObject();
      // The type goes in front of the component's own fields, so it comes first in the object.
      fields.insert(fields.begin(), {"type", component.type});
      extras.components.emplace_back(std::move(fields));
    }

    Gltf::Node entry{.name = node.name,
                     .children = node.children,
                     .mesh = Optional(node.mesh),
                     .skin = Optional(node.skin),
                     .extras = WriteJson(extras)};
    // A field left empty is dropped by Pruned, and glTF's default applies: no translation, no
    // rotation, a scale of 1. The comparison is exact, so a value that is merely close to the
    // default is written.
    const auto setUnlessDefault = [](std::vector<float>& field, std::vector<float> value, std::vector<float> standard) {
      if (value != standard) field = std::move(value);
    };
    setUnlessDefault(entry.translation, {node.position.x, node.position.y, node.position.z}, {0, 0, 0});
    // glTF wants w last, whatever order the quaternion type has in memory.
    setUnlessDefault(entry.rotation, {node.rotation.x, node.rotation.y, node.rotation.z, node.rotation.w},
                     {0, 0, 0, 1});
    setUnlessDefault(entry.scale, {node.scale.x, node.scale.y, node.scale.z}, {1, 1, 1});
    m_file.nodes.push_back(std::move(entry));
  }

  void Add(const SkinData& skin) {
    // Inverting a matrix leaves rounding errors in its last row, which glTF wants exact.
    std::vector<Mat4> poses = skin.bindPoses;
    for (Mat4& pose : poses) {
      // The first index of a matrix is its column, so the w components form the last row, which
      // becomes 0, 0, 0, 1.
      for (int column = 0; column < 4; ++column) pose[column].w = column == 3 ? 1 : 0;
    }
    // The matrices are matched to the joints by position, so bones and bind poses must keep the
    // same order.
    m_file.skins.push_back({.joints = skin.bones,
                            .inverseBindMatrices = AddFloats(Floats(poses), 16),
                            .extras = WriteJson(Gltf::Skin::Extras{Optional(skin.rootBone)})});
  }

  void Add(const MaterialData& material) {
    // The shader and its properties travel in `extras`; the standard colour and metallic fields
    // keep their defaults. The inner braces fill Properties by position, so they depend on the
    // order of its members.
    Gltf::Material::Extras extras{.shader = material.shader,
                                  .properties = {{material.colors.begin(), material.colors.end()},
                                                 {material.floats.begin(), material.floats.end()},
                                                 {material.vectors.begin(), material.vectors.end()},
                                                 {material.textures.begin(), material.textures.end()}}};
    if (material.shared) extras.shared = true;
    m_file.materials.push_back({.name = material.name,
                                .alphaMode = material.transparent ? "BLEND" : "OPAQUE",
                                .doubleSided = material.doubleSided,
                                .extras = WriteJson(extras)});
  }

  void Add(const TextureData& texture) {
    // The reference stays valid because the rest of this method appends to other lists only.
    Gltf::Texture& entry = m_file.textures.emplace_back(Gltf::Texture{.name = texture.name});
    // A shared texture is just a name and a flag; its image is neither checked nor stored.
    if (texture.shared) {
      entry.extras = WriteJson(Gltf::Texture::Extras{.shared = true});
      return;
    }
    const ImageFormat format = DetectImageFormat(texture.image);
    Require(format == ImageFormat::Png || format == ImageFormat::Jpeg, "its image is neither PNG nor JPEG");
    entry.source = Append(m_file.images, {.name = texture.name,
                                          .bufferView = AddView(texture.image),
                                          .mimeType = format == ImageFormat::Png ? "image/png" : "image/jpeg"});
    // A texture without a sampler repeats by glTF's rules, so only clamping needs one.
    if (!texture.repeat) entry.sampler = Append(m_file.samplers, {Gltf::Wrap::Clamp, Gltf::Wrap::Clamp});
  }

  void Add(const SceneData& scene) {
    m_file.scenes.push_back({scene.name, scene.roots, WriteJson(Gltf::Scene::Extras{scene.ambient})});
  }

  void Add(const ClipData& clip) {
    Require(!clip.tracks.empty(), "it has no tracks");
    // Each clip has its own rig, so equal paths in two clips lead to different nodes.
    m_rig.clear();
    Gltf::Animation animation{.name = clip.name};
    // Keyed by the full list of times: tracks with identical times share one accessor.
    std::map<std::vector<float>, int> timelines;
    for (const Track& track : clip.tracks) {
      const auto [timeline, isNew] = timelines.try_emplace(track.times);
      if (isNew) timeline->second = WithRange(AddFloats(track.times, 1), track.times, 1);

      const bool isShape = track.property == TrackProperty::Shape;
      std::vector<float> values = track.values;
      if (isShape) std::ranges::for_each(values, [](float& weight) { weight /= Gltf::FULL_WEIGHT; });
      const std::string interpolation(Gltf::INTERPOLATIONS[static_cast<int>(track.interpolation)]);
      const std::string path(Gltf::CHANNEL_PATHS[static_cast<int>(track.property)]);
      const int keys = Append(animation.samplers, {timeline->second, AddFloats(values, track.Width()), interpolation});
      // Shape tracks bypass m_rig and get a node each; the others share the node for their path.
      animation.channels.push_back({keys, {isShape ? AddShapeHolder(track) : RigNode(track.path), path}});
    }
    m_file.animations.push_back(std::move(animation));
  }

  /// glTF's channels point at nodes, not paths, so each clip gets a rig of bare nodes that spell its paths.
  int RigNode(const std::string& path) {
    if (const auto known = m_rig.find(path); known != m_rig.end()) return known->second;
    // AddRigNode calls back here for the parent, so ancestors are made first and only once. After
    // "Hips/Spine" has made "rig", "Hips" and "Spine", "Hips/Arm" adds only "Arm".
    return m_rig[path] = AddRigNode(path);
  }

  int AddRigNode(const std::string& path) {
    if (path.empty()) return Append(m_file.nodes, {.name = "rig"});
    const size_t slash = path.rfind('/');
    const int parent = RigNode(slash == path.npos ? "" : path.substr(0, slash));
    // Without a slash, `slash` is npos and adding 1 wraps to 0, so the whole path is the name.
    const int node = Append(m_file.nodes, {.name = path.substr(slash + 1)});
    // Looked up by index only now, since appending the child may have moved the list's memory.
    m_file.nodes[parent].children.push_back(node);
    return node;
  }

  /// A channel weighs all the shapes of a node at once, so each shape track gets a node to itself,
  /// with a token mesh that has only that shape.
  int AddShapeHolder(const Track& track) {
    // Kept for the whole file, unlike m_rig: clips that animate a shape of the same name share one
    // token mesh.
    const auto [mesh, isNew] = m_tokenMeshes.try_emplace(track.shape);
    if (isNew) {
      const std::vector<Vec3> zeros(3, Vec3(0, 0, 0));
      // One triangle with all corners at the origin and offsets of zero, so it shows nothing at
      // any weight.
      mesh->second = Add(BundleMesh{.positions = zeros, .subMeshes = {{{0, 1, 2}}}, .shapes = {{track.shape, zeros}}});
    }
    // Calls AddRigNode directly so that a new node is made even for a known path: two shape tracks
    // on "Face" give two siblings called "Face".
    const int node = AddRigNode(track.path);
    m_file.nodes[node].mesh = mesh->second;
    return node;
  }

  void AddContents(const BundleData& bundle) {
    Gltf::Document::Extras contents{
        .controllers = bundle.controllers, .atlases = bundle.atlases, .texts = bundle.texts, .mixers = bundle.mixers};
    for (const SoundData& sound : bundle.sounds) contents.sounds.push_back({sound.name, AddView(sound.ogg)});
    contents.scenes.resize(bundle.scenes.size());
    // Lists just the bundle's scenes, 0 to n - 1; a templates scene appended below gets index n.
    std::iota(contents.scenes.begin(), contents.scenes.end(), 0);

    // Viewers show a scene, so the templates get one that the table does not list.
    Gltf::Scene templates{.name = "Templates"};
    for (const AssetEntry& asset : bundle.assets) {
      contents.assets.push_back({{std::string(Gltf::ASSET_KINDS[static_cast<int>(asset.kind)]), asset.index}});
      if (asset.kind == AssetKind::Template) templates.nodes.push_back(asset.index);
    }
    if (!templates.nodes.empty()) m_file.scenes.push_back(std::move(templates));
    // The default is the bundle's first scene, or the templates when it has none.
    if (!m_file.scenes.empty()) m_file.scene = 0;
    m_file.extras = WriteJson(contents);
  }

  Gltf::Document m_file;
  std::string m_binary;
  // Node index by path, for the clip being written.
  std::map<std::string, int> m_rig;
  // Mesh index by shape name.
  std::map<std::string, int> m_tokenMeshes;
};

}  // namespace

// Takes the bundle by value because normalising and converting change it. Validation comes first,
// so both work on content that has passed it.
std::string WriteBundle(BundleData bundle) {
  Require(!bundle.assets.empty() || !bundle.scenes.empty(), "the bundle lists neither assets nor scenes");
  ValidateBundle(bundle);
  NormalizeBundle(bundle);
  ConvertAxes(bundle);
  return Writer().Write(bundle);
}

}  // namespace Velmor
