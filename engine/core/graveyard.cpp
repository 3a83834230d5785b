#include "engine/core/graveyard.h"

#include "engine/core/node.h"

namespace Velmor {

void Graveyard::Sweep() {
  while (!m_condemned.empty() || !m_buried.empty()) {  // Hooks and destructors may destroy more.
    for (const Ref<Object>& object : std::exchange(m_condemned, {})) {
      if (const auto node = object.As<Node>()) node->DestroyNow();
      if (const auto component = object.As<Component>()) component->DestroyNow();
    }
    const auto freed = std::exchange(m_buried, {});
  }
}

}  // namespace Velmor
