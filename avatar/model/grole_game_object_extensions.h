// What scenes do to nodes beyond what a Node offers by itself.
#pragma once

#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo::GRoleGameObjectExtensions {

/// Reaches nodes that are switched off too.
inline void SetLayerRecursively(Node& root, int layer) {
  root.Walk([layer](Node& node) { node.SetLayer(layer); });
}

// Each of these is true when the node had a T.

/// The first T goes at the end of the frame.
template <class T>
bool RemoveComponent(Node& node) {
  const Ref<T> component = node.GetComponent<T>();
  if (!component) return false;
  component->Destroy();
  return true;
}

template <class T>
bool RemoveComponentImmediate(Node& node) {
  const Ref<T> component = node.GetComponent<T>();
  if (!component) return false;
  component->DestroyNow();
  return true;
}

/// The last T goes at the end of the frame.
template <class T>
bool RemoveLastComponent(Node& node) {
  const std::vector<Ref<T>> components = node.GetComponents<T>();
  if (components.empty()) return false;
  components.back()->Destroy();
  return true;
}

}  // namespace Kivo::GRoleGameObjectExtensions
