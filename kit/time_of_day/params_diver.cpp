/*
 * Refreshes the ambient light from the sky, at once or through a one-second timer that can be
 * cancelled.
 */
#include "kit/time_of_day/params_diver.h"

#include "engine/render/light.h"

namespace Kivo {

void ParamsDiver::DelayUpdateEnvironment() {
  CallAfter(1, [this] { UpdateEnvironment(); }, "UpdateEnvironment");
}

void ParamsDiver::UpdateEnvironment() { Lighting::Active().UpdateFromSky(); }

void ParamsDiver::ClearUpdateEnvironment() { CancelCalls(); }

}  // namespace Kivo
