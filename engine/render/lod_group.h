// Shows one of several sets of renderers, by how much of a camera's picture they fill. A renderer that no living,
// enabled group lists is always shown.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/renderer.h"

namespace Velmor {

struct View;

struct LodLevel {
  /// The level is shown while the group is at least this share of the picture's height. Below the last level's
  /// share nothing is shown.
  float screenHeight = 0;
  std::vector<Ref<Renderer>> renderers;
  VELMOR_FIELDS(screenHeight, renderers)
};

class LodGroup : public Component {
public:
  static constexpr int AUTOMATIC = -1;

  /// The most detailed first.
  std::vector<LodLevel> levels;
  /// A level past the last stands for the last.
  int forcedLevel = AUTOMATIC;
  VELMOR_FIELDS(levels, forcedLevel)

  /// For the renderer: keeps the other levels out of this view.
  void ChooseLevel(const View& view);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  size_t LevelFor(const View& view);
  void Measure();

  /// In the group's own space. Measured only when the first level's renderers change, so that a raised arm does not
  /// change the level.
  Bounds m_bounds;
  std::vector<Ref<Renderer>> m_measured;
};

}  // namespace Velmor
