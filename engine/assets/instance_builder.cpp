/*
 * Turns the plain node, mesh and skin data of a BundleContent into live nodes and components.
 * AddTree has to run first, since it fills the tables that AddComponents, AddRenderer and FindNode
 * read. AddComponents then makes the components before it fills any, so that a field can refer to
 * one made after its own. Check reads the same fields through the same lookups, but on a builder
 * whose nodes are all empty.
 */
#include "engine/assets/instance_builder.h"

#include "engine/assets/format/checks.h"
#include "engine/core/engine_log.h"
#include "engine/render/skinned_renderer.h"

namespace Velmor {

void InstanceBuilder::AddTree(int index, Node& node) {
  const std::vector<NodeData>& nodes = m_content.Data().nodes;
  const NodeData& data = nodes[index];
  m_nodes[index] = node;
  m_order.push_back(index);
  // Keeps the first of several nodes with one name, in pre-order. The key is a view into the
  // bundle's data, so the content must outlive the builder.
  m_firstByName.try_emplace(data.name, index);

  node.SetLocalPosition(data.position);
  node.SetLocalRotation(data.rotation);
  node.SetLocalScale(data.scale);
  node.SetLayer(data.layer.empty() ? Layers::DEFAULT : Layers::Find(data.layer));
  if (!data.active) node.SetActive(false);
  for (int child : data.children) AddTree(child, *node.AddChild(nodes[child].name));
}

void InstanceBuilder::AddComponents() {
  std::vector<std::pair<Ref<Component>, const BundleContent::PreparedComponent*>> added;
  for (int index : m_order) {
    const NodeData& data = m_content.Data().nodes[index];
    Node& node = *m_nodes[index];
    if (data.mesh != NO_INDEX) AddRenderer(data, node);
    for (const auto& prepared : m_content.ComponentsOf(index)) added.emplace_back(prepared.type.add(node), &prepared);
  }
  for (const auto& [component, prepared] : added) prepared->type.fill(*component, prepared->fields, *this);
}

void InstanceBuilder::AddRenderer(const NodeData& data, Node& node) const {
  const std::vector<ShapeData>& shapes = m_content.Data().meshes[data.mesh].shapes;
  const auto dress = [&](Renderer& renderer) {
    renderer.SetMesh(m_content.MeshOf(data));
    renderer.SetSharedMaterials(m_content.MaterialsOf(data));
  };
  // Blend shape weights live on SkinnedRenderer, so a mesh with shapes gets one even without a
  // skin; its bones then stay empty.
  if (data.skin == NO_INDEX && shapes.empty()) return dress(*node.AddComponent<MeshRenderer>());

  SkinnedRenderer& renderer = *node.AddComponent<SkinnedRenderer>();
  dress(renderer);
  for (int shape = 0; shape < std::ssize(shapes); ++shape) renderer.SetBlendShapeWeight(shape, shapes[shape].weight);
  if (data.skin == NO_INDEX) return;

  const SkinData& skin = m_content.Data().skins[data.skin];
  // Keeps the skin's order. A bone that AddTree did not reach is an empty Ref here, which is why
  // the whole tree must exist before any renderer.
  for (int bone : skin.bones) renderer.bones.push_back(m_nodes[bone]);
  if (skin.rootBone != NO_INDEX) renderer.rootBone = m_nodes[skin.rootBone];
}

void InstanceBuilder::Check(const BundleContent& content) {
  InstanceBuilder links(content);
  links.m_checking = true;
  for (int node = 0; node < std::ssize(links.m_nodes); ++node) {
    // Index order will do instead of pre-order: the nodes are all empty here, so it only matters
    // whether a name exists.
    links.m_firstByName.try_emplace(content.Data().nodes[node].name, node);
  }
  for (int node = 0; node < std::ssize(links.m_nodes); ++node) {
    Within("node", node, [&] {
      for (const auto& prepared : content.ComponentsOf(node)) prepared.type.check(prepared.fields, links);
    });
  }
}

Ref<Node> InstanceBuilder::FindNode(const Json& reference) {
  if (!reference.IsString()) {
    int index = NO_INDEX;
    ReadJson(reference, index);
    return At(m_nodes, index, "node");
  }
  const std::string name = reference.AsString();
  if (const auto found = m_firstByName.find(name); found != m_firstByName.end()) return m_nodes[found->second];
  if (m_checking) throw JsonError("there is no node \"" + name + "\"");
  // While building, the name may belong to a node of the bundle outside this instance, so the
  // field is left null.
  return nullptr;
}

std::shared_ptr<Asset> InstanceBuilder::FindAsset(const std::string& name, AssetFilter fits) {
  auto asset = m_content.FindAsset(name, fits);
  // Not damage: the shared bundle may be older than this one.
  if (!asset && m_checking) EngineLog::Warning("A component wants the unknown asset \"" + name + "\"");
  return asset;
}

}  // namespace Velmor
