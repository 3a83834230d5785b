// Reads the fields of a component that point at something: nodes and components of the same
// instance, and assets. It is the context that ReadJson is given.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/asset.h"
#include "engine/core/node.h"
#include "engine/io/json_value.h"

namespace Velmor {

class FieldLinks {
public:
  using AssetFilter = bool (*)(const Asset&);

  template <class T>
  static bool IsA(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
  }

  template <class T>
  void Read(const Json& json, Ref<T>& field) {
    const Ref<Node> node = json.IsNull() ? nullptr : FindNode(json);
    if constexpr (std::same_as<T, Node>) {
      field = node;
    } else {
      field = node ? node->GetComponent<T>() : nullptr;
    }
  }

  template <std::derived_from<Asset> T>
  void Read(const Json& json, std::shared_ptr<T>& field) {
    field = json.IsNull() ? nullptr : std::static_pointer_cast<T>(FindAsset(json.AsString(), &IsA<T>));
  }

  /// Refuses what is not finite, which JSON can spell as a text or as a huge number.
  void Read(const Json& json, float& field);
  /// Sixteen numbers, column by column.
  void Read(const Json& json, Mat4& field);

protected:
  ~FieldLinks() = default;

  /// By index or by name.
  virtual Ref<Node> FindNode(const Json& reference) = 0;
  virtual std::shared_ptr<Asset> FindAsset(const std::string& name, AssetFilter fits) = 0;
};

}  // namespace Velmor
