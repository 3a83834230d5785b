// The renderer's lists of enabled cameras, lights, renderers and the like.
#pragma once

#include "engine/core/active_list.h"
#include "engine/core/world.h"

namespace Velmor {

template <class T>
ActiveList<T>& Live() {
  return World::Service<ActiveList<T>>();
}

}  // namespace Velmor
