#include "engine/core/graveyard.h"

#include "engine/core/node.h"

namespace Velmor {

void Graveyard::Sweep() {
  // Hooks and destructors may destroy more, which this sweep destroys and frees too. The lists are walked by index,
  // as they grow, and keep their memory for the next frame.
  while (!m_condemned.empty() || !m_buried.empty()) {
    for (size_t i = 0; i < m_condemned.size(); ++i) {
      const Ref<Object> object = m_condemned[i];
      if (const auto node = object.As<Node>()) node->DestroyNow();
      if (const auto component = object.As<Component>()) component->DestroyNow();
    }
    m_condemned.clear();
    for (size_t i = 0; i < m_buried.size(); ++i) {
      const std::unique_ptr<Object> freed = std::move(m_buried[i]);
    }
    m_buried.clear();
  }
}

}  // namespace Velmor
