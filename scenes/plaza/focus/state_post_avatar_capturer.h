// Takes the picture of the user's avatar that goes with a new state: the avatar alone, on a transparent background,
// written as a PNG file where the host says. The camera stands where the remote configuration "avatar_capture_camera"
// puts it for the avatar's current motion; for a motion without an entry, the camera template's
// BoarderDetectShotCamera steps back until the avatar clears the picture's border. The plaza's host module owns one,
// for the plaza and the post page. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct ShotCameraVector {
  float x = 0;
  float y = 0;
  float z = 0;
  VELMOR_FIELDS(x, y, z)
};

/// Where the camera stands for one motion, relative to the avatar.
struct ShotCameraConfig {
  ShotCameraVector position;
  /// Euler degrees.
  ShotCameraVector rotation;
  float fieldOfView = 0;
  /// The motion id, in decimal.
  std::string motion;
  VELMOR_FIELDS(position, rotation, fieldOfView, motion)

  std::string ToString() const;
};

class StatePostAvatarCapturer {
public:
  static constexpr char TAG[] = "StatePostAvatarCapturer";
  static constexpr char CONFIG_GROUP[] = "avatar_capture_camera";
  static constexpr int SAMPLES = 8;

  /// Starts loading the configuration.
  StatePostAvatarCapturer();

  /// Renders `role` with the camera template at `cameraPath` into a `size[0]` x `size[1]` PNG at `fileSaveName`, an
  /// absolute path.
  /// With `needChangeLayer` the avatar moves to `layerName`, which is all that the camera sees, and stays there: the
  /// caller puts it back. True when the file was written. Bad input changes nothing.
  bool Shot(const Ref<Node>& role, const std::string& fileSaveName, const std::vector<int>& size, bool needChangeLayer,
            const std::string& cameraPath, const std::string& layerName);

private:
  /// Each motion's first entry, in list order; filled when the configuration arrives, which may be after this is gone.
  std::shared_ptr<std::map<std::string, ShotCameraConfig>> configMap =
      std::make_shared<std::map<std::string, ShotCameraConfig>>();
};

}  // namespace Kivo
