// The anchors of a room. Room bundles may carry this form of them, so it is known to the loader; no scene reads it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "runtime/namespaces.h"

namespace Kivo {

class RoomSceneConfig : public Component {
public:
  Ref<Node> LeftRolePos;
  Ref<Node> RightRolePos;
  Ref<Velmor::Camera> Camera;
  std::vector<Ref<Node>> PicList;
  Ref<Node> TimeObj;
  Ref<Node> RoomSceneBackground;
  std::vector<std::shared_ptr<Asset>> audioClips;
  VELMOR_FIELDS(LeftRolePos, RightRolePos, Camera, PicList, TimeObj, RoomSceneBackground, audioClips)
};

}  // namespace Kivo
