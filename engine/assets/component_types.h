// The components that bundles may carry, by name. The engine's own are known from the start; the
// application adds its own before it opens a bundle:
//
//   ComponentTypes::Register<RoleFacePart>("RoleFacePart");
//
// The fields that a bundle may set are those that the class lists with VELMOR_FIELDS. They are all
// set before any creation hook runs.
#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/field_links.h"
#include "engine/core/world.h"
#include "engine/io/json.h"

namespace Velmor {

struct ComponentType {
  Ref<Component> (*add)(Node& node);
  /// Both throw JsonError for fields that do not fit; the second does nothing else.
  void (*fill)(Component& component, const Json& fields, FieldLinks& links);
  void (*check)(const Json& fields, FieldLinks& links);
};

class ComponentTypes {
public:
  ComponentTypes();

  template <std::derived_from<Component> T>
  static void Register(std::string name) {
    World::Service<ComponentTypes>().Add<T>(std::move(name));
  }

  /// Null for an unknown name.
  static const ComponentType* Find(std::string_view name);

private:
  template <class T>
  static void ReadFields(T& component, const Json& fields, FieldLinks& links) {
    if constexpr (HasFields<T>) ReadJson(fields, component, links);
  }

  template <class T, void (*Read)(T&, const Json&, FieldLinks&) = &ReadFields<T>>
  void Add(std::string name) {
    m_types[std::move(name)] = {
        .add = [](Node& node) -> Ref<Component> { return node.AddComponent<T>(); },
        .fill = [](Component& made, const Json& json, FieldLinks& links) { Read(static_cast<T&>(made), json, links); },
        .check = [](const Json& json, FieldLinks& links) { Read(*std::make_unique<T>(), json, links); }};
  }

  std::map<std::string, ComponentType, std::less<>> m_types;
};

}  // namespace Velmor
