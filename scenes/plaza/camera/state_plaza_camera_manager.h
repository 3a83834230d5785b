// The plaza's camera rig: the far virtual camera, which shows the whole plaza, and the point on the ground that it
// follows, the far target. The camera controller moves the far target; the far camera keeps its offset to it (its
// `follow` is the far target), so moving the far target by a vector moves the main camera by the same vector. The
// scene sets both fields.
#pragma once

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/motion/virtual_camera.h"
#include "runtime/namespaces.h"

namespace Kivo {

class StatePlazaCameraManager : public Component {
public:
  /// Shown while its node is active.
  Ref<VirtualCamera> FarCamera;
  Ref<Node> FarTargetTransform;
};

}  // namespace Kivo
