/*
 * Turns unpacked content into the list of assets that callers hold, and builds templates and
 * scenes from it on demand. Opening links the content, then gathers its assets, with the templates
 * made here. Templates and scenes both go through an InstanceBuilder, trees first and components
 * after. Unloading empties the lists, and a scene load asked for afterwards fails.
 */
#include "engine/assets/bundle.h"

#include <algorithm>

#include "engine/assets/format/bundle_reader.h"
#include "engine/assets/instance_builder.h"
#include "engine/render/light.h"

namespace Velmor {
namespace {

void BuildScene(const BundleContent& content, const SceneData& data, Scene& scene) {
  if (data.ambient) Lighting::Of(scene).ambientColor = *data.ambient;
  InstanceBuilder builder(content);
  for (int root : data.roots) builder.AddTree(root, *Node::Create(content.Data().nodes[root].name));
  builder.AddComponents();
}

}  // namespace

std::shared_ptr<Bundle> Bundle::Open(std::string_view file) {
  return std::make_shared<Bundle>(std::make_shared<BundleContent>(ReadBundle(file)));
}

Bundle::Bundle(std::shared_ptr<BundleContent> content) : m_content(std::move(content)) {
  // Comes first because it fills the lists of materials, controllers and atlases that AssetAt
  // indexes.
  m_content->Link();
  for (const AssetEntry& entry : m_content->Data().assets) {
    auto asset = entry.kind == AssetKind::Template ? MakeTemplate(entry.index) : m_content->AssetAt(entry);
    if (!asset) throw BundleError("it lists a shared asset that is not there");
    m_assets.push_back(std::move(asset));
  }
  InstanceBuilder::Check(*m_content);
  for (const SceneData& scene : m_content->Data().scenes) m_sceneNames.push_back(scene.name);
}

std::shared_ptr<Template> Bundle::MakeTemplate(int root) {
  // The function holds the content strongly, so the template outlives the Bundle object. The
  // content refers back weakly, which avoids a cycle.
  auto made = std::make_shared<Template>(m_content->Data().nodes[root].name, [content = m_content, root](Node& node) {
    InstanceBuilder builder(*content);
    builder.AddTree(root, node);
    builder.AddComponents();
  });
  m_content->Own(made);
  return made;
}

std::shared_ptr<const SceneRequest> Bundle::LoadScene(const std::string& sceneName) const {
  const size_t index = std::ranges::find(m_sceneNames, sceneName) - m_sceneNames.begin();
  // An unknown name gives an index equal to the size, so the source stays empty and the callback
  // throws. Being weak, it lets a waiting load keep nothing alive.
  const std::weak_ptr<BundleContent> source = index < m_sceneNames.size() ? m_content : nullptr;
  return Scenes::Load(sceneName, [source, index](Scene& scene) {
    const auto content = source.lock();
    if (!content) throw Error("the bundle has no scene \"" + scene.Name() + "\", or has been unloaded");
    BuildScene(*content, content->Data().scenes[index], scene);
  });
}

void Bundle::Share() {
  if (m_content) m_content->Share();
}

void Bundle::OnUnload() {
  // The member is null before the content unloads, so a later Share or unload does nothing.
  if (m_content) std::exchange(m_content, nullptr)->Unload();
  m_assets.clear();
  m_sceneNames.clear();
}

}  // namespace Velmor
