// The last phase of a frame: destroys what was asked to be destroyed, then frees the memory of everything that
// died during the frame. A service of the World, private to the core. Its lists keep their memory from frame to
// frame, so that a frame that destroys no more than an earlier one asks for none.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Velmor {

class Graveyard {
public:
  /// `object` is a node or a component.
  void Condemn(Ref<Object> object) { m_condemned.push_back(std::move(object)); }
  void Bury(std::unique_ptr<Object> object) { m_buried.push_back(std::move(object)); }
  void Sweep();

  /// A list for the components of a dying node, to be given back empty. One taken while another is out is new.
  std::vector<Ref<Component>> TakeComponentList() { return std::exchange(m_componentList, {}); }
  void GiveBack(std::vector<Ref<Component>> list) {
    list.clear();
    m_componentList = std::move(list);
  }

private:
  std::vector<Ref<Object>> m_condemned;
  std::vector<std::unique_ptr<Object>> m_buried;
  std::vector<Ref<Component>> m_componentList;
};

}  // namespace Velmor
