/*
 * Unpacks a bundle's raw data into engine assets, then connects them to each other and to assets
 * of shared bundles. The constructor does the heavy decoding and looks nothing up outside its own
 * data; Link, called once afterwards, resolves names and builds what depends on them. Each asset
 * made here passes through Own, which records it weakly for lookup by name and for Unload. The
 * lists keep the order of the data, because entries, nodes and materials refer to each other by
 * index.
 */
#include "engine/assets/bundle_content.h"

#include "engine/assets/format/checks.h"
#include "engine/assets/mesh_import.h"
#include "engine/core/engine_log.h"

namespace Velmor {
namespace {

// Small files can decode to huge pictures, and a mesh is copied for each skin that it is used with.
constexpr uint64_t MAX_PIXELS = 2 * Image::MAX_PIXELS;
// Comes to 268,435,456 bytes for all mesh variants of a bundle together. Counting vertices alone,
// a mesh of 1,000,000 takes 64,000,000, so four skins of it pass and a fifth is refused.
constexpr uint64_t MAX_MESH_BYTES = 256 << 20;

// The entries are weak, so sharing keeps no content alive; FindAsset skips those that have
// expired.
struct SharedContents : std::vector<std::weak_ptr<const BundleContent>> {};

// An estimate from the raw data, so that the limit can be tested before anything is imported. For
// example, 1,000 vertices and 3,000 indices count as 64,000 + 12,000 = 76,000 bytes, plus the
// names and shapes.
uint64_t ImportedSize(const BundleMesh& mesh) {
  constexpr uint64_t BYTES_PER_VERTEX = 64;
  uint64_t bytes = mesh.name.size() + mesh.positions.size() * BYTES_PER_VERTEX;
  for (const ShapeData& shape : mesh.shapes) bytes += shape.name.size() + shape.positions.size() * sizeof(Vec3);
  for (const SubMeshData& subMesh : mesh.subMeshes) bytes += subMesh.indices.size() * sizeof(uint32_t);
  return bytes;
}

// A material that names no shader gets the lit one silently; one that names an unknown shader gets
// it too, with a warning.
const Shader* ShaderOf(const MaterialData& material) {
  if (const Shader* shader = Shader::Find(material.shader)) return shader;
  if (!material.shader.empty()) {
    EngineLog::Warning("The material \"" + material.name + "\" wants the unknown shader \"" + material.shader + "\"");
  }
  return Shader::Find(LIT_SHADER);
}

/// What a sub-mesh without a material is drawn with.
struct PlainMaterial {
  std::shared_ptr<Material> material = std::make_shared<Material>(LIT_SHADER);
};

}  // namespace

// Sets the name before Own, which files the asset under the name that it has at that moment.
template <class T>
std::shared_ptr<T> BundleContent::Keep(std::shared_ptr<T> asset, const std::string& name) {
  asset->name = name;
  Own(asset);
  return asset;
}

// The static cast checks nothing, so it relies on the filter to refuse whatever is not a T.
template <class T>
std::shared_ptr<T> BundleContent::Find(const std::string& name) const {
  return std::static_pointer_cast<T>(FindAsset(name, &FieldLinks::IsA<T>));
}

template <class T>
std::shared_ptr<T> BundleContent::FindShared(const std::string& name) const {
  auto asset = Find<T>(name);
  if (!asset) EngineLog::Warning("No shared bundle has \"" + name + "\"");
  return asset;
}

BundleContent::BundleContent(BundleData data) : m_data(std::move(data)) {
  UnpackMeshes();
  UnpackTextures();
  for (const ClipData& clip : std::exchange(m_data.clips, {})) {
    m_clips.push_back(Keep(std::make_shared<AnimationClip>(clip.name, clip.tracks), clip.name));
  }
  for (TextData& text : m_data.texts) {
    m_texts.push_back(Keep(std::make_shared<TextAsset>(), text.name));
    m_texts.back()->text = std::move(text.text);
  }
  // All the sounds of a bundle share the budget of one.
  size_t samples = 0;
  ForEach("sound", m_data.sounds, [&](SoundData& sound) {
    // Each sound may use only what the earlier ones left: after one of 1,000 samples, the next is
    // limited to MAX_SAMPLES - 1,000.
    auto clip = AudioClip::FromOggVorbis(std::exchange(sound.ogg, {}), AudioClip::MAX_SAMPLES - samples);
    samples += clip->Samples().size();
    m_sounds.push_back(Keep(std::move(clip), sound.name));
  });
  ForEach("mixer", m_data.mixers,
          [&](const MixerData& mixer) { m_mixers.push_back(Keep(AudioMixer::Make(mixer), mixer.name)); });
}

void BundleContent::UnpackMeshes() {
  uint64_t bytes = 0;
  m_meshes.resize(m_data.meshes.size());
  // Makes one variant for each pair of mesh and skin. Nodes that share a pair share the variant,
  // and it counts towards the limit once; the same mesh with another skin counts again.
  const auto unpack = [&](int index, int skinIndex) {
    std::shared_ptr<Mesh>& variant = m_meshVariants[{index, skinIndex}];
    if (variant) return;
    const BundleMesh& mesh = m_data.meshes[index];
    const SkinData* skin = skinIndex == NO_INDEX ? nullptr : &m_data.skins[skinIndex];
    bytes += ImportedSize(mesh);
    // Tested before the import, so an oversized mesh is refused without its memory being asked
    // for.
    Require(bytes <= MAX_MESH_BYTES, "the meshes unpack to an absurd size");
    variant = Keep(std::make_shared<Mesh>(ImportMesh(mesh, skin)), mesh.name);
    // The first variant stands for the mesh in AssetAt. If nodes use mesh 0 with skin 2 and then
    // with skin 0, the one with skin 2 is listed.
    if (!m_meshes[index]) m_meshes[index] = variant;
  };
  for (const NodeData& node : m_data.nodes) {
    if (node.mesh != NO_INDEX) unpack(node.mesh, node.skin);
  }

  for (int index = 0; index < std::ssize(m_meshes); ++index) {
    // A mesh that no node uses still has to be there as an asset, so it is unpacked without a
    // skin. This must precede the outline below, which drops the positions and indices that
    // unpacking reads.
    if (!m_meshes[index]) unpack(index, NO_INDEX);
    // Instances still need the sub-meshes' materials and the shapes' weights.
    BundleMesh outline;
    for (const SubMeshData& part : m_data.meshes[index].subMeshes)
      outline.subMeshes.push_back({.material = part.material});
    for (const ShapeData& shape : m_data.meshes[index].shapes) outline.shapes.push_back({.weight = shape.weight});
    m_data.meshes[index] = std::move(outline);
  }
}

void BundleContent::UnpackTextures() {
  uint64_t pixels = 0;
  ForEach("texture", m_data.textures, [&](TextureData& data) {
    // The slot is added even for a shared texture, and stays null until Link fills it, so that the
    // indices in materials and atlases still match.
    std::shared_ptr<Texture>& texture = m_textures.emplace_back();
    if (data.shared) return;
    const Image image = DecodeImage(std::exchange(data.image, {}));
    pixels += int64_t{image.width} * image.height;
    Require(pixels <= MAX_PIXELS, "the textures unpack to an absurd size");
    const TextureWrap wrap = data.repeat ? TextureWrap::Repeat : TextureWrap::Clamp;
    texture =
        Keep(std::make_shared<Texture>(image, Sampling{.wrapU = wrap, .wrapV = wrap, .mipmaps = true}), data.name);
  });
}

// Textures come first, since materials and atlases copy pointers out of m_textures. The other
// lists are appended to, so a second call would double them.
void BundleContent::Link() {
  for (size_t i = 0; i < m_textures.size(); ++i) {
    if (m_data.textures[i].shared) m_textures[i] = FindShared<Texture>(m_data.textures[i].name);
  }
  for (const MaterialData& material : m_data.materials) m_materials.push_back(MakeMaterial(material));
  for (const ControllerData& controller : m_data.controllers) m_controllers.push_back(MakeController(controller));
  for (const AtlasData& atlas : m_data.atlases) m_atlases.push_back(MakeAtlas(atlas));
  for (const NodeData& node : m_data.nodes) m_components.push_back(PrepareComponents(node));
}

std::shared_ptr<Material> BundleContent::MakeMaterial(const MaterialData& data) {
  // A shared material that is not found leaves a null in the list, which keeps the later indices
  // right. It is not passed to Own, so unloading this bundle leaves the other's material alone.
  if (data.shared) return FindShared<Material>(data.name);
  auto material = Keep(std::make_shared<Material>(ShaderOf(data)), data.name);
  material->transparent = data.transparent;
  material->doubleSided = data.doubleSided;
  for (const auto& [name, color] : data.colors) material->SetColor(name, color);
  for (const auto& [name, number] : data.floats) material->SetFloat(name, number);
  for (const auto& [name, vector] : data.vectors) material->SetVector(name, vector);
  for (const auto& [name, texture] : data.textures) material->SetTexture(name, m_textures[texture]);
  return material;
}

std::shared_ptr<AnimationController> BundleContent::MakeController(const ControllerData& data) {
  // A first controller is built only to learn which slots the layers have. Each slot's name is
  // then looked up as a clip's name, and a slot without a match stays null without a warning.
  AnimationController::Clips clips = AnimationController(data.name, data.layers).Slots();
  for (auto& [slot, clip] : clips) clip = Find<AnimationClip>(slot);
  return Keep(std::make_shared<AnimationController>(data.name, data.layers, clips), data.name);
}

std::shared_ptr<SpriteAtlas> BundleContent::MakeAtlas(const AtlasData& data) {
  auto atlas = Keep(std::make_shared<SpriteAtlas>(), data.name);
  const std::shared_ptr<Texture>& texture = m_textures[data.texture];
  // With its shared texture missing, the atlas is still listed, but has no sprites.
  if (!texture) return atlas;
  for (const SpriteData& sprite : data.sprites) {
    const Rect rect{sprite.x, sprite.y, sprite.width, sprite.height};
    atlas->sprites.push_back(Keep(std::make_shared<Sprite>(texture, rect), sprite.name));
  }
  return atlas;
}

// Parses the fields once here rather than for each instance. A node without known components still
// gets an empty list, so m_components stays parallel to the nodes.
std::vector<BundleContent::PreparedComponent> BundleContent::PrepareComponents(const NodeData& node) const {
  std::vector<PreparedComponent> prepared;
  for (const ComponentData& component : node.components) {
    if (const ComponentType* type = ComponentTypes::Find(component.type)) {
      prepared.push_back({*type, Json::Parse(component.fields)});
    } else {
      EngineLog::Warning("The node \"" + node.name + "\" has the unknown component \"" + component.type + "\"");
    }
  }
  return prepared;
}

std::shared_ptr<Asset> BundleContent::AssetAt(const AssetEntry& entry) const {
  switch (entry.kind) {
    case AssetKind::Clip: return m_clips[entry.index];
    case AssetKind::Controller: return m_controllers[entry.index];
    case AssetKind::Material: return m_materials[entry.index];
    case AssetKind::Texture: return m_textures[entry.index];
    case AssetKind::Mesh: return m_meshes[entry.index];
    case AssetKind::Atlas: return m_atlases[entry.index];
    case AssetKind::Text: return m_texts[entry.index];
    case AssetKind::Sound: return m_sounds[entry.index];
    case AssetKind::Mixer: return m_mixers[entry.index];
    // Templates are made by Bundle::MakeTemplate and have no list here.
    case AssetKind::Template: break;
  }
  return nullptr;
}

// Gives one material for each sub-mesh, in order, from the outline that UnpackMeshes left. The
// node must have a mesh, as its index is used unchecked.
MaterialList BundleContent::MaterialsOf(const NodeData& node) const {
  MaterialList materials;
  for (const SubMeshData& subMesh : m_data.meshes[node.mesh].subMeshes) {
    materials.push_back(subMesh.material == NO_INDEX ? World::Service<PlainMaterial>().material
                                                     : m_materials[subMesh.material]);
  }
  return materials;
}

// This content's own assets win over shared ones, and among those the bundle shared earliest wins.
// Several assets can have one name, so the search goes on past those that are gone or that the
// filter refuses.
std::shared_ptr<Asset> BundleContent::FindAsset(const std::string& name, FieldLinks::AssetFilter fits) const {
  const auto findIn = [&](const BundleContent& content) -> std::shared_ptr<Asset> {
    for (auto [entry, end] = content.m_byName.equal_range(name); entry != end; ++entry) {
      if (auto asset = entry->second.lock(); asset && fits(*asset)) return asset;
    }
    return nullptr;
  };
  std::shared_ptr<Asset> asset = findIn(*this);
  for (const auto& shared : World::Service<SharedContents>()) {
    if (const auto content = shared.lock(); content && !asset) asset = findIn(*content);
  }
  return asset;
}

void BundleContent::Own(const std::shared_ptr<Asset>& asset) {
  const Asset& owned = *asset;
  m_own.push_back(asset);
  // Only the first asset of a name and exact type can be found by name. Of two skinned variants of
  // a mesh "Body" the second is left out, while a material "Body" is entered as well.
  if (m_takenNames.emplace(owned.name, typeid(owned)).second) m_byName.emplace(owned.name, asset);
}

void BundleContent::Share() { World::Service<SharedContents>().push_back(weak_from_this()); }

void BundleContent::Unload() {
  // Clearing the names first hides the assets from other bundles' lookups. The list of owned
  // assets is emptied before the loop, so a second call finds nothing to unload, and assets that
  // nobody holds any more are skipped.
  m_byName.clear();
  for (const auto& own : std::exchange(m_own, {})) {
    if (const auto asset = own.lock()) asset->Unload();
  }
}

}  // namespace Velmor
