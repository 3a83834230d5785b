#include "devtools/perf_monitor.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <numeric>

#include "engine/core/device.h"
#include "engine/core/format.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/options_panel.h"

namespace Kivo {
namespace {

/// Lengths are those of a screen 750 units wide, as the options' panel has them.
constexpr float SCREEN_WIDTH = 750;
const Vec2 STRIP{520, 88};
/// Between the strip and the screen's left edge and foot.
constexpr float EDGE = 6;
constexpr double MEGABYTE = 1024 * 1024;

/// Zero where the system does not tell.
size_t ResidentBytes() {
  size_t mappedPages = 0;
  size_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

/// Zero under an allocator that keeps no such count.
size_t HeapBytes() {
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

}  // namespace

PerfMonitor::PerfMonitor() {
  sortingOrder = OptionsPanel::OPTIONS_ORDER + 1;  // Above the options, which leave it the screen's foot.
  takesFingers = false;
}

void PerfMonitor::EnableStatus(bool enable) {
  m_shown = enable;
  // Shown again, it tells at once rather than at the next update.
  if (enable) m_lastUpdateTime = -UPDATE_DELTA;
}

void PerfMonitor::OnFrame() { SampleFrameRate(); }

const FlatGeometry& PerfMonitor::Geometry() {
  // Everything else of this picture has been drawn by now.
  if (m_shown && Time::HasReached(m_lastUpdateTime + UPDATE_DELTA)) {
    m_lastUpdateTime = Time::Now();
    m_text = StatsText(Graphics::LastPicture());
  }
  return ImmediatePanel::Geometry();
}

void PerfMonitor::OnImmediate(ImmediateUi& ui) {
  if (!m_shown || m_text.empty()) return;
  const float scale = ui.ScreenSize().x / SCREEN_WIDTH;
  ui.SetTransform(glm::scale(Mat4(1), Vec3(scale, scale, 1)));
  const float height = ui.ScreenSize().y / scale;
  const ImmediateStyle strip{.fill = {0.1f, 0.11f, 0.16f, 0.95f}, .radius = 8, .padding = {10, 6, 10, 6}};
  const ImmediateStyle text{.fontSize = 19, .bold = true};
  ui.BeginArea({EDGE, height - STRIP.y - EDGE, STRIP.x, STRIP.y}, &strip);
  ui.Label(m_text, {}, &text);
  ui.EndArea();
}

void PerfMonitor::SampleFrameRate() {
  const float rate = 1 / Time::UnscaledDelta();
  m_fpsSamples[m_indexSample] = std::isinf(rate) ? 0 : std::lrint(std::min(rate, float{INT16_MAX}));
  m_indexSample = (m_indexSample + 1) % std::ssize(m_fpsSamples);
  if (m_fpsSamplesCount < std::ssize(m_fpsSamples)) ++m_fpsSamplesCount;
}

int PerfMonitor::MeanFrameRate() const {
  if (m_fpsSamplesCount == 0) return 0;
  return std::accumulate(m_fpsSamples.begin(), m_fpsSamples.end(), 0) / m_fpsSamplesCount;
}

std::string PerfMonitor::StatsText(const Graphics::Statistics& picture) const {
  const double thousandsOfVertices = double(picture.vertices) / 1000;
  const std::chrono::duration<double, std::milli> hookTime = World::Service<Scheduler>().FrameHookTime();
  std::string text = Format("FPS: {0}   SetPass Calls: {1}   Draw Calls: {2}\n", MeanFrameRate(), picture.passChanges,
                            picture.drawCalls);
  text += Format("Vertices: {0:0.0} k   Triangles: {1:0.0} k   Update: {2:0.0} ms", thousandsOfVertices,
                 thousandsOfVertices / 3, hookTime.count());
  std::string memory;
  if (const size_t bytes = ResidentBytes()) memory = Format("System Memory: {0:0.0} Mb", double(bytes) / MEGABYTE);
  if (const size_t bytes = HeapBytes()) {
    memory += Format("{0}Velmor Memory: {1:0.0} Mb", memory.empty() ? "" : "   ", double(bytes) / MEGABYTE);
  }
  return memory.empty() ? text : text + "\n" + memory;
}

}  // namespace Kivo
