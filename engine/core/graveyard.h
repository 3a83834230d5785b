// The last phase of a frame: destroys what was asked to be destroyed, then frees the memory of everything that
// died during the frame. A service of the World, private to the core.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace Velmor {

class Graveyard {
public:
  /// `object` is a node or a component.
  void Condemn(Ref<Object> object) { m_condemned.push_back(std::move(object)); }
  void Bury(std::unique_ptr<Object> object) { m_buried.push_back(std::move(object)); }
  void Sweep();

private:
  std::vector<Ref<Object>> m_condemned;
  std::vector<std::unique_ptr<Object>> m_buried;
};

}  // namespace Velmor
