// An open bundle: the assets and scenes of one file (see docs/bundles.md). Most come from a
// BundleRequest. For the main thread.
//
// Assets live as long as anyone holds them, with or without their bundle. Unload() takes them away
// from everyone: live instances stay, but lose their meshes, textures and motions.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/format/bundle_error.h"
#include "engine/core/asset.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"

namespace Velmor {

class BundleContent;

class Bundle : public Asset {
public:
  /// Does all the work on this thread. Throws BundleError.
  static std::shared_ptr<Bundle> Open(std::string_view file);

  /// Links content that was unpacked on any thread. Throws BundleError.
  explicit Bundle(std::shared_ptr<BundleContent> content);

  /// In the bundle's order; the first is the main one. Each is a Template, AnimationClip,
  /// AnimationController, Material, Texture, Mesh, SpriteAtlas or TextAsset.
  const std::vector<std::shared_ptr<Asset>>& Assets() const { return m_assets; }
  /// Null for a bundle that has only scenes.
  std::shared_ptr<Asset> MainAsset() const { return m_assets.empty() ? nullptr : m_assets.front(); }

  /// The first of Assets() with that name and type, or null.
  template <class T>
  std::shared_ptr<T> Find(std::string_view assetName) const {
    for (const std::shared_ptr<Asset>& asset : m_assets) {
      if (auto match = std::dynamic_pointer_cast<T>(asset); match && match->name == assetName) return match;
    }
    return nullptr;
  }

  const std::vector<std::string>& SceneNames() const { return m_sceneNames; }
  /// As Scenes::Load. It fails for an unknown name, and if the bundle goes before the scene is built.
  std::shared_ptr<const SceneRequest> LoadScene(const std::string& sceneName) const;

  /// Lets bundles that are opened from now on refer to this one's assets by name.
  void Share();

protected:
  void OnUnload() override;

private:
  std::shared_ptr<Template> MakeTemplate(int root);

  std::shared_ptr<BundleContent> m_content;
  std::vector<std::shared_ptr<Asset>> m_assets;
  std::vector<std::string> m_sceneNames;
};

}  // namespace Velmor
