// The search by name that avatar parts use to find bones and sockets below a node that they do not own. Its result is
// a handle, empty when nothing matches.
#pragma once

#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// A descendant by name, or by a path of names: a direct child before anything deeper, and otherwise depth first.
inline Ref<Node> FindChild(Node& parent, std::string_view name) {
  if (name.empty()) return nullptr;
  Ref<Node> found = parent.Find(name);
  for (int i = 0; !found && i < parent.ChildCount(); ++i) found = FindChild(*parent.Child(i), name);
  return found;
}

}  // namespace Kivo
