// The friend radar's effect on the ground, a built-in template: waves that swell out of the middle, one after another.
// Its material's float "_transparency" suits it to the time of day.
#pragma once

#include <span>

#include "engine/core/embedded_file.h"
#include "engine/core/node.h"
#include "runtime/namespaces.h"

namespace Kivo {

inline constexpr char RADAR_EFFECT[] = "StatePlaza/RadarEffect";

void BuildRadarEffect(Node& root);
/// The template and the shader; at start.
void RegisterRadarResources();
std::span<const EmbeddedFile> RadarShaders();

}  // namespace Kivo
