// What every room scene names on one of its roots: where the two stand, the camera, the album's frames in order, the
// wall calendar, the backdrop and the music. Room bundles carry it as the component "RoomSceneConfigV2".
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/camera.h"
#include "runtime/namespaces.h"

namespace Kivo {

class RoomSceneConfigV2 : public Component {
public:
  Ref<Node> LeftRolePos;
  Ref<Node> RightRolePos;
  Ref<Velmor::Camera> Camera;
  /// Frame i shows album i.
  std::vector<Ref<Node>> PicList;
  Ref<Node> TimeObj;
  Ref<Node> RoomSceneBackground;
  /// The room's music; its audio plays the first.
  std::vector<std::shared_ptr<AudioClip>> audioClips;
  VELMOR_FIELDS(LeftRolePos, RightRolePos, Camera, PicList, TimeObj, RoomSceneBackground, audioClips)
};

}  // namespace Kivo
