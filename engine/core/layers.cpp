/*
 * Keeps one name per layer in a World service and looks layers up by name.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"

namespace Velmor {
namespace {

struct LayerNames : std::array<std::string, Layers::COUNT> {
  LayerNames() {
    at(Layers::DEFAULT) = "Default";
    at(Layers::UI) = "UI";
  }
};

}  // namespace

void Layers::Define(int layer, std::string name) { World::Service<LayerNames>().at(layer) = std::move(name); }

int Layers::Find(std::string_view name) {
  const auto& names = World::Service<LayerNames>();
  const auto found = std::ranges::find(names, name);
  // Undefined layers hold empty names, so without this check an empty name would find the first of
  // them.
  return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace Velmor
