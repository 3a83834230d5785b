// Makes the mascot's face follow a face tracker. It sits above the mascot in the profile page's scene, and prepares
// itself whenever a mascot has loaded. The tracker is the host's, as is the camera it needs: on the page that was
// last in front, this is the host module "MotionCaptureBridge", which takes frames at whatever rate they come.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "runtime/bridge/host_methods.h"
#include "scenes/companion/profile/face/convert_context.h"

namespace Kivo {

class UserCenterManagerWithNpc;

struct Face {
  /// From 0 to 1, in the order of expressionOrders.
  std::vector<float> expressionWeights;
  VELMOR_FIELDS(expressionWeights)
};

/// What a tracker reports of the body. The mascot's is moved by its clips alone.
struct Body {
  std::map<std::string, Quat> bonesQuaternion;
  int isRootPositionValid = 0;
  Vec3 rootPosition;
  VELMOR_FIELDS(bonesQuaternion, isRootPositionValid, rootPosition)
};

class MotionCaptureBridge : public Component {
public:
  static constexpr char TABLE_RESOURCE[] = "femaleBSData";

  static void Expose(HostMethods<MotionCaptureBridge>& methods);

  /// Ignores the shapes of the eyes, and leaves the bones around them alone. Set it before the mascot loads.
  bool enableEyesFreezing = false;

  /// Poses the face. A frame that cannot be used is logged, and the face stays as it is.
  void UpdateAvatarInfo(const Face& face, const Body& body, int frameIndex);
  /// Has the page show the mascot, unless it is hidden.
  void LoadTuvik();

protected:
  void OnEnable() override;
  void OnStart() override;

private:
  void OnAvatarLoaded(Node& mascot);
  void InitAvatarBoneTransforms();
  void InitConvertContext();
  Ref<Node> FindBone(std::string_view name) const;
  void KeepTeethWithLip(const Vec3& teeth, float lipX) const;

  Ref<UserCenterManagerWithNpc> npcManager;
  std::map<std::string, Ref<Node>, std::less<>> faceBonesMap;
  ConvertContext mContext;
};

}  // namespace Kivo
