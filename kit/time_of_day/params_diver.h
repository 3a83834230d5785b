// The base of the component that drives a scene's look through the day. It holds ObjectSettingMaterialByTime assets,
// hands itself to each with Init, and calls their SetMaterialProperty whenever the time changes.
#pragma once

#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

class ParamsDiver : public Component {
public:
  /// One more UpdateEnvironment, a second from now.
  void DelayUpdateEnvironment();
  /// Has the ambient light follow the sky as it is now.
  void UpdateEnvironment();
  /// Cancels every timed call of this component.
  void ClearUpdateEnvironment();

protected:
  ParamsDiver() = default;
};

}  // namespace Kivo
