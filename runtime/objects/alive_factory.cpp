/*
 * Makes two named nodes on first use and keeps each in a function's static, so that later calls
 * find it again.
 */
#include "runtime/objects/alive_factory.h"

namespace Kivo {
namespace {

Node& Provide(Ref<Node>& node, const char* name) {
  if (!node) {
    node = Node::Create(name);
    node->KeepAlive();
  }
  return *node;
}

}  // namespace

// The lasting routines share one component, since KeepAlive adds it only when it is missing.
RoutineHandle AliveFactory::StartLastingRoutine(Routine routine) {
  struct LastingRoutines : Component {};
  return KeepAlive<LastingRoutines>()->StartRoutine(std::move(routine));
}

Node& AliveFactory::AliveObject() {
  static Ref<Node> node;
  return Provide(node, "AliveObject");
}

Node& SingleGameObject::singleGO() {
  static Ref<Node> node;
  return Provide(node, "SingleGameObject");
}

}  // namespace Kivo
