// The engine's objects for a bundle's plain data. The heavy ones (meshes, textures, clips) are made
// by the constructor, on any thread; Link does on the main thread what needs other bundles or the
// component types. A bundle shares its content with its templates, which build from it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/animation/animation_controller.h"
#include "engine/assets/component_types.h"
#include "engine/assets/format/bundle_data.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Velmor {

class BundleContent : public std::enable_shared_from_this<BundleContent> {
public:
  struct PreparedComponent {
    ComponentType type;
    Json fields;
  };

  /// `data` must be valid. Both throw BundleError.
  explicit BundleContent(BundleData data);
  void Link();

  /// Vertices, pictures and keys are gone from it.
  const BundleData& Data() const { return m_data; }
  /// Of any kind but a template. Null for a stand-in whose shared asset is missing.
  std::shared_ptr<Asset> AssetAt(const AssetEntry& entry) const;
  const std::shared_ptr<Mesh>& MeshOf(const NodeData& node) const { return m_meshVariants.at({node.mesh, node.skin}); }
  MaterialList MaterialsOf(const NodeData& node) const;
  const std::vector<PreparedComponent>& ComponentsOf(int node) const { return m_components[node]; }

  /// Here, or else in a shared bundle.
  std::shared_ptr<Asset> FindAsset(const std::string& name, FieldLinks::AssetFilter fits) const;
  /// Makes an asset known by its name, to be unloaded with the rest. That does not keep it alive: a
  /// template keeps this content alive.
  void Own(const std::shared_ptr<Asset>& asset);
  void Share();
  void Unload();

private:
  template <class T>
  std::shared_ptr<T> Keep(std::shared_ptr<T> asset, const std::string& name);
  template <class T>
  std::shared_ptr<T> Find(const std::string& name) const;
  template <class T>
  std::shared_ptr<T> FindShared(const std::string& name) const;

  void UnpackMeshes();
  void UnpackTextures();
  std::shared_ptr<Material> MakeMaterial(const MaterialData& data);
  std::shared_ptr<AnimationController> MakeController(const ControllerData& data);
  std::shared_ptr<SpriteAtlas> MakeAtlas(const AtlasData& data);
  std::vector<PreparedComponent> PrepareComponents(const NodeData& node) const;

  BundleData m_data;
  /// By their indices in the data. Stand-ins hold the shared bundle's asset.
  std::vector<std::shared_ptr<Mesh>> m_meshes;
  std::vector<std::shared_ptr<Texture>> m_textures;
  std::vector<std::shared_ptr<Material>> m_materials;
  std::vector<std::shared_ptr<AnimationClip>> m_clips;
  std::vector<std::shared_ptr<AnimationController>> m_controllers;
  std::vector<std::shared_ptr<SpriteAtlas>> m_atlases;
  std::vector<std::shared_ptr<TextAsset>> m_texts;
  std::vector<std::shared_ptr<AudioClip>> m_sounds;
  std::vector<std::shared_ptr<AudioMixer>> m_mixers;
  std::vector<std::vector<PreparedComponent>> m_components;
  /// By mesh and skin, or NO_INDEX: the engine keeps bind poses in the mesh.
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> m_meshVariants;
  std::vector<std::weak_ptr<Asset>> m_own;
  /// Only the first of each type under a name, so that no search is long.
  std::multimap<std::string, std::weak_ptr<Asset>> m_byName;
  std::set<std::pair<std::string, std::type_index>> m_takenNames;
};

}  // namespace Velmor
