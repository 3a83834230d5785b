// A call at a moment of a clip. An animator hands it to every component of its own node that is a
// receiver, after the pose of that frame is in place.
#pragma once

#include <string>

namespace Velmor {

struct AnimationEvent {
  /// Seconds into the clip.
  float time = 0;
  std::string function;
  int argument = 0;
};

class AnimationEventReceiver {
public:
  /// May do anything: freeze or replay the animator, take a picture, destroy the node.
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;

protected:
  ~AnimationEventReceiver() = default;
};

}  // namespace Velmor
