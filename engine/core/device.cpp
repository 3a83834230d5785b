/*
 * Finds the current World's settings and works out drawing sizes that keep the view's shape.
 */
#include "engine/core/device.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/world.h"

namespace Velmor {

std::string EngineVersion() { return VELMOR_VERSION; }

Device& Device::Current() { return World::Service<Device>(); }
Screen& Screen::Current() { return World::Service<Screen>(); }
Quality& Quality::Current() { return World::Service<Quality>(); }

int Screen::Height() const {
  if (m_width <= 0 || viewWidth <= 0) return viewHeight;
  // Whoever chose the resolution may have rounded both of its sides.
  const int fitting = std::max(m_width * viewHeight / viewWidth, 1);
  // Up to one percent off is taken for rounding: a width of 375 in a view of 750 by 1334 fits 667,
  // so heights from 661 to 673 stay.
  return std::abs(m_height - fitting) * 100 <= fitting ? m_height : fitting;
}

std::vector<Resolution> Screen::Resolutions() const {
  std::vector<Resolution> sizes;
  for (const int quarters : {2, 3, 4}) {
    const Resolution size{std::max(viewWidth * quarters / 4, 1), std::max(viewHeight * quarters / 4, 1)};
    // A tiny view can give one size twice; 1 by 1 yields a single entry.
    if (sizes.empty() || sizes.back() != size) sizes.push_back(size);
  }
  return sizes;
}

void Quality::SetLevel(int level) { m_level = std::clamp(level, 0, static_cast<int>(levels.size()) - 1); }

}  // namespace Velmor
