/*
 * Keeps a maker for each pair of type and name, runs it when the resource is first asked for and
 * shares the result after that. Templates go through the same store: loading one by name gives a
 * recipe, and instantiating it assembles a node tree and then raises the shared event.
 */
#include "engine/core/resources.h"

#include <map>

#include "engine/core/world.h"

namespace Velmor {
namespace {

struct Entry {
  std::function<std::shared_ptr<void>()> make;
  std::shared_ptr<void> made;
};

using Entries = std::map<std::pair<std::type_index, std::string>, Entry>;

}  // namespace

void Resources::Add(std::type_index type, const std::string& name, std::function<std::shared_ptr<void>()> make) {
  // Registering the same type and name again replaces the whole entry, so the next load makes a
  // new object.
  World::Service<Entries>()[{type, name}] = {std::move(make)};
}

std::shared_ptr<void> Resources::Find(std::type_index type, const std::string& name) {
  Entries& entries = World::Service<Entries>();
  const auto found = entries.find({type, name});
  if (found == entries.end()) return nullptr;
  Entry& entry = found->second;
  // A maker that returns null is run again at the next load.
  if (!entry.made) entry.made = entry.make();
  return entry.made;
}

void Resources::RegisterTemplate(const std::string& name, Template::Builder build) {
  // "props/door" gives "door"; without a slash, rfind returns npos, npos + 1 is 0, and the whole
  // name stays.
  const Template recipe{name.substr(name.rfind('/') + 1), std::move(build)};
  Register<Template>(name, [recipe] { return std::make_shared<Template>(recipe); });
}

namespace {

struct TemplateEvents {
  Event<Node&> instantiated;
};

}  // namespace

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
  if (!IsLoaded()) return nullptr;
  const Ref<Node> instance = Node::Assemble(name, std::move(parent), m_build);
  if (instance) Instantiated()(*instance);
  return instance;
}

Event<Node&>& Template::Instantiated() { return World::Service<TemplateEvents>().instantiated; }

Ref<Node> Resources::Instantiate(const std::string& name, Ref<Node> parent) {
  const auto recipe = Load<Template>(name);
  return recipe ? recipe->Instantiate(std::move(parent)) : nullptr;
}

}  // namespace Velmor
