#include "engine/core/device.h"

#include <algorithm>

#include "engine/core/world.h"

namespace Velmor {

std::string EngineVersion() { return VELMOR_VERSION; }

Device& Device::Current() { return World::Service<Device>(); }
Screen& Screen::Current() { return World::Service<Screen>(); }
Quality& Quality::Current() { return World::Service<Quality>(); }

void Quality::SetLevel(int level) { m_level = std::clamp(level, 0, static_cast<int>(levels.size()) - 1); }

}  // namespace Velmor
