/*
 * Each frame it checks that the character is ready and due, then changes its motion.
 */
#include "scenes/plaza/characters/idle_timer.h"

#include "engine/core/time.h"
#include "scenes/plaza/characters/base_controller.h"

namespace Kivo {

void StatePlazaRandomAnimationConroller::OnFrame() {
  if (!_baseController) return;
  BaseController& character = *_baseController;
  if (!character.isPlayRandomAnim || character.GetLoadType() != LoadType::Loaded || !character.serverStateData) return;
  const double now = Time::RealSinceStart();
  if (now - time < _refreshTime) return;
  time = now;
  // The motion id must be in the record before the play call reads it.
  character.SetIdleMotionId();
  character.OnSetPlayAnimation();
}

}  // namespace Kivo
