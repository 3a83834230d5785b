/*
 * Moves all the quads each frame but tests only the front of the queue, which is the one farthest
 * along; once it has gone the whole way it returns to the node and joins the back.
 */
#include "kit/environment/rolling_quad.h"

#include <cmath>

namespace VornaPellix::Rendering::GlobalFeatures {

void RollingQuad::OnStart() {
  m_originalPos = GetNode().Position();
  m_maxdistance = intervalDist * static_cast<float>(quadList.size());
  size_t behind = quadList.size();
  for (const Ref<Node>& quad : quadList) {
    // Three quads at an interval of 5 start 10, 5 and 0 ahead, and m_maxdistance is 15.
    quad->SetPosition(m_originalPos + dir->Forward() * (intervalDist * static_cast<float>(--behind)));
  }
  m_queue.assign(quadList.begin(), quadList.end());
}

Vec3 RollingQuad::BobbedPosition() const {
  // Without parentMode the offset is added to a position that already holds the earlier ones.
  const Vec3 base = parentMode ? m_originalPos : GetNode().Position();
  return base + AXIS_Y * (lfoAmplitude * std::sin(EnvironmentFeatures::CustomTime.z * lfoSpeed));
}

void RollingQuad::OnFrame() {
  GetNode().SetPosition(BobbedPosition());
  if (m_queue.empty()) return;

  const Vec3 step = dir->Forward() * (speed * EnvironmentFeatures::CustomTime.x);
  for (const Ref<Node>& quad : m_queue) quad->SetPosition(quad->Position() + step);

  const Ref<Node> first = m_queue.front();
  if (glm::distance(first->Position(), GetNode().Position()) < m_maxdistance) return;
  first->SetPosition(BobbedPosition());
  m_queue.pop_front();
  m_queue.push_back(first);
}

}  // namespace VornaPellix::Rendering::GlobalFeatures
