// What is built into the module and asked for by name: templates, controllers, materials and the like. Each is
// made when it is first loaded, and shared from then on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/asset.h"
#include "engine/core/event.h"
#include "engine/core/node.h"

namespace Velmor {

/// A recipe for a subtree, built in or from a bundle. Each instance's root has its name.
class Template : public Asset {
public:
  using Builder = std::function<void(Node& root)>;

  Template(std::string templateName, Builder build) : m_build(std::move(build)) { name = std::move(templateName); }

  /// The creation hooks run before this returns, and then Instantiated. Empty once the template has been unloaded.
  Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;

  /// Raised with every new instance of any template, built in or from a bundle: for tools that change what every
  /// instance has, as they change what is live.
  static Event<Node&>& Instantiated();

protected:
  void OnUnload() override { m_build = nullptr; }

private:
  Builder m_build;
};

class Resources {
public:
  template <class T>
  static void Register(const std::string& name, std::function<std::shared_ptr<T>()> make) {
    Add(typeid(T), name, std::move(make));
  }

  /// Instances are named after what follows the last "/".
  static void RegisterTemplate(const std::string& name, Template::Builder build);

  /// Null when no T has that name.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& name) {
    return std::static_pointer_cast<T>(Find(typeid(T), name));
  }

  /// Empty when no template has that name.
  static Ref<Node> Instantiate(const std::string& name, Ref<Node> parent = nullptr);

private:
  static void Add(std::type_index type, const std::string& name, std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> Find(std::type_index type, const std::string& name);
};

}  // namespace Velmor
