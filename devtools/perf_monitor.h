// An overlay at the foot of the screen of the frame rate, what the picture that shows it took to draw, memory, and the
// time that the components' frame hooks took. Its text is written as it is drawn, the last thing in a picture, so it
// tells of that very picture: everything in it but the overlay itself. It sits on the debug console's root, above the
// other panels, and lets fingers through.
#pragma once

#include <array>
#include <string>

#include "engine/render/graphics.h"
#include "engine/ui/immediate.h"
#include "runtime/namespaces.h"

namespace Kivo {

class PerfMonitor : public ImmediatePanel {
public:
  /// Seconds between updates of the text.
  static constexpr float UPDATE_DELTA = 0.5f;

  PerfMonitor();

  /// Shows or hides the overlay. It begins shown.
  void EnableStatus(bool enable);
  bool IsShown() const { return m_shown; }
  /// What the last picture that showed it said; empty before.
  const std::string& Text() const { return m_text; }

  const FlatGeometry& Geometry() override;

protected:
  void OnImmediate(ImmediateUi& ui) override;

private:
  void OnFrame() override;

  void SampleFrameRate();
  int MeanFrameRate() const;
  std::string StatsText(const Graphics::Statistics& picture) const;

  /// A ring, of which the first m_fpsSamplesCount are filled.
  std::array<int16_t, 60> m_fpsSamples{};
  int m_indexSample = 0;
  int m_fpsSamplesCount = 0;
  bool m_shown = true;
  double m_lastUpdateTime = -UPDATE_DELTA;
  std::string m_text;
};

}  // namespace Kivo
