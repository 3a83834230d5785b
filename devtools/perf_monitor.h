// An overlay of the frame rate, what the last picture of the screen took to draw, memory, and the time that the
// components' frame hooks took. It sits on the debug console's root and lets fingers through.
#pragma once

#include <array>

#include "engine/render/graphics.h"
#include "engine/ui/label.h"
#include "runtime/namespaces.h"

namespace Kivo {

class PerfMonitor : public Component {
public:
  /// Seconds between updates of the text.
  static constexpr float UPDATE_DELTA = 0.5f;

  /// Shows or hides the overlay. It begins shown.
  void EnableStatus(bool enable);

private:
  void OnCreate() override;
  void OnFrame() override;

  void SampleFrameRate();
  int MeanFrameRate() const;
  std::string StatsText(const Graphics::Statistics& picture) const;
  void PlaceOnScreen() const;

  /// A ring, of which the first m_fpsSamplesCount are filled.
  std::array<int16_t, 60> m_fpsSamples{};
  int m_indexSample = 0;
  int m_fpsSamplesCount = 0;
  double m_lastUpdateTime = -UPDATE_DELTA;
  Ref<Graphic> m_background;
  Ref<Label> m_statsText;
};

}  // namespace Kivo
