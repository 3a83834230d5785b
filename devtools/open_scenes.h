// What the developer tools act on when they act on "what is open": the components on the active nodes of every open
// scene, at that moment. Kept-alive nodes are not among them.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

template <class T>
std::vector<Ref<T>> InOpenScenes() {
  std::vector<Ref<T>> found;
  for (const Ref<Scene>& scene : Scenes::All()) {
    for (const Ref<Node>& root : scene->Roots()) {
      if (root->IsActive()) std::ranges::move(root->FindComponents<T>(), std::back_inserter(found));
    }
  }
  return found;
}

}  // namespace Kivo
