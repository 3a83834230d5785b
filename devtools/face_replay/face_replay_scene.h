// "FaceReplayScene": the mascot's head, close up, with a recording of a face tracker playing on it. The scene's data
// chooses the recording among the built-in ones and sets the replay's switches; a caption says which frame shows.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct FaceReplaySceneData {
  /// A built-in text: "FaceCapture/Talk", or "FaceCapture/Empty", which has no frames.
  std::string recording = "FaceCapture/Talk";
  int debugI = -1;
  bool enableScreenCapture = false;
  bool enableEyesFreezing = false;
  VELMOR_FIELDS(recording, debugI, enableScreenCapture, enableEyesFreezing)
};

void BuildFaceReplayScene(Scene& scene);

}  // namespace Kivo
