// A conveyor of quads that bobs up and down, such as waves running to a shore. A quad that has gone the whole way
// starts again. It is timed by EnvironmentFeatures::CustomTime, and so stands still in a scene without that component.
#pragma once

#include <deque>
#include <vector>

#include "kit/environment/environment_features.h"

namespace VornaPellix::Rendering::GlobalFeatures {

class RollingQuad : public Component {
public:
  /// Bobs around where it started, rather than from wherever it is.
  bool parentMode = false;
  float lfoAmplitude = 0;
  float lfoSpeed = 0;
  /// The first starts farthest ahead.
  std::vector<Ref<Node>> quadList;
  float speed = 0;
  float intervalDist = 0;
  /// The quads travel along its forward axis.
  Ref<Node> dir;
  VELMOR_FIELDS(parentMode, lfoAmplitude, lfoSpeed, quadList, speed, intervalDist, dir)

protected:
  void OnStart() override;
  void OnFrame() override;

private:
  Vec3 BobbedPosition() const;

  float m_maxdistance = 0;
  std::deque<Ref<Node>> m_queue;
  Vec3 m_originalPos;
};

}  // namespace VornaPellix::Rendering::GlobalFeatures
