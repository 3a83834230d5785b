// On a camera's node: keeps the shadow distance just past a target, however far the camera is from it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

class CameraShadowDistance : public Component {
public:
  Ref<Node> TargetGO;
  /// Added to the distance along the ground.
  float OffsetDistance = 4.61f;
  VELMOR_FIELDS(TargetGO, OffsetDistance)

protected:
  void OnFrame() override;
};

}  // namespace Kivo
