/*
 * Picks one level of a group for each view and marks the renderers of the others as hidden in that
 * view. The choice compares the group's size in the picture with each level's screenHeight, using
 * bounds kept in the group's own space, so moving or scaling the node needs no new measurement.
 */
#include "engine/render/lod_group.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/render/live.h"
#include "engine/render/view.h"

namespace Velmor {

void LodGroup::ChooseLevel(const View& view) {
  if (levels.empty()) return;
  const auto mark = [](const LodLevel& level, uint64_t hiddenInView) {
    for (const Ref<Renderer>& renderer : level.renderers) {
      if (renderer) renderer->hiddenInView = hiddenInView;
    }
  };
  for (const LodLevel& level : levels) mark(level, view.number);
  // Afterwards, since a renderer may be in several levels.
  if (const size_t shown = LevelFor(view); shown < levels.size()) mark(levels[shown], 0);
}

// Gives levels.size() when the group is too small for any level, which ChooseLevel takes as
// showing none. `levels` must not be empty.
size_t LodGroup::LevelFor(const View& view) {
  if (forcedLevel >= 0) return std::min<size_t>(forcedLevel, levels.size() - 1);
  if (m_bounds.IsEmpty() || m_measured != levels[0].renderers) Measure();
  if (m_bounds.IsEmpty()) return 0;

  const Vec3 size = m_bounds.Size() * glm::abs(GetNode().WorldScale());
  const float distance = glm::distance(GetNode().ToWorld(m_bounds.Center()), view.position);
  // A group 2 units high, where the view is 10 high, has a share of 0.2: with levels at 0.5 and
  // 0.1 the second is chosen. The lower limit avoids dividing by zero.
  const float share = std::max({size.x, size.y, size.z}) / std::max(2 * view.HalfSizeAt(distance).y, 1e-6f);
  return std::ranges::find_if(levels, [&](const LodLevel& level) { return share >= level.screenHeight; }) -
         levels.begin();
}

void LodGroup::Measure() {
  m_measured = levels[0].renderers;
  m_bounds = {};
  const Mat4& toWorld = GetNode().WorldMatrix();
  // A node scaled to zero has no inverse. The bounds stay empty, so LevelFor gives level 0 and
  // measures again next time.
  if (glm::determinant(toWorld) == 0) return;
  for (const Ref<Renderer>& renderer : m_measured) {
    if (renderer) m_bounds.Include(renderer->WorldBounds());
  }
  m_bounds = m_bounds.Transformed(glm::inverse(toWorld));
}

void LodGroup::OnEnable() { Live<LodGroup>().Add(this); }

void LodGroup::OnDisable() { Live<LodGroup>().Remove(this); }

}  // namespace Velmor
