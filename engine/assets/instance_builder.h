// Builds one instance of a bundle's template or scene: first every node, then every component,
// then the components' fields, which may point at any of those.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/bundle_content.h"

namespace Velmor {

class InstanceBuilder final : private FieldLinks {
public:
  explicit InstanceBuilder(const BundleContent& content) : m_content(content), m_nodes(content.Data().nodes.size()) {}

  /// Makes `node` the bundle's node of that index, and gives it its descendants. No hook may be running for it yet.
  void AddTree(int index, Node& node);
  void AddComponents();

  /// Reads the fields of all of the bundle's components without making any, so that what does not
  /// fit is found when the bundle is opened. Throws BundleError.
  static void Check(const BundleContent& content);

private:
  void AddRenderer(const NodeData& data, Node& node) const;
  Ref<Node> FindNode(const Json& reference) override;
  std::shared_ptr<Asset> FindAsset(const std::string& name, AssetFilter fits) override;

  const BundleContent& m_content;
  /// By index in the bundle; empty for those that are not of this instance.
  std::vector<Ref<Node>> m_nodes;
  /// The indices of those that are, in pre-order.
  std::vector<int> m_order;
  std::unordered_map<std::string_view, int> m_firstByName;
  bool m_checking = false;
};

}  // namespace Velmor
