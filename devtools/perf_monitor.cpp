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
#include "engine/ui/build.h"
#include "engine/ui/immediate.h"

namespace Kivo {
namespace {

// In pixels, from the top left corner.
const Vec2 POSITION{10, 1400};
const Vec2 SIZE{330, 235};

// Above the debug options too, which leave it visible at the screen's foot.
constexpr int ABOVE_EVERY_SCENE = ImmediatePanel::SORTING_ORDER + 1;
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

void PerfMonitor::EnableStatus(bool enable) {
  m_background->GetNode().SetActive(enable);
  // Shown again, it tells at once rather than at the next update.
  if (enable) m_lastUpdateTime = -UPDATE_DELTA;
}

void PerfMonitor::OnCreate() {
  using namespace Ui;
  const auto canvas = AddCanvas(GetNode(), "PerfMonitor");
  canvas->referenceWidth = 0;
  canvas->sortingOrder = ABOVE_EVERY_SCENE;
  m_background = AddPlate(canvas, "Background", At(TopLeft, POSITION, SIZE), Color{0, 0, 0, 0.8f});
  m_background->takesHits = false;
  m_statsText = AddLabel(m_background, "Stats", Fill(), "",
                         {.size = 25, .bold = true, .alignment = Left, .lineSpacing = 1.12f}, Color::White());
  PlaceOnScreen();
}

void PerfMonitor::OnFrame() {
  SampleFrameRate();
  if (!m_statsText->IsLive() || !Time::HasReached(m_lastUpdateTime + UPDATE_DELTA)) return;
  m_lastUpdateTime = Time::Now();
  m_statsText->SetText(StatsText(Graphics::LastPicture()));
  PlaceOnScreen();
}

void PerfMonitor::SampleFrameRate() {
  const float rate = 1 / Time::UnscaledDelta();
  m_fpsSamples[m_indexSample] = std::isinf(rate) ? 0 : std::lrint(std::min(rate, float{INT16_MAX}));
  m_indexSample = (m_indexSample + 1) % std::ssize(m_fpsSamples);
  if (m_fpsSamplesCount < std::ssize(m_fpsSamples)) ++m_fpsSamplesCount;
}

int PerfMonitor::MeanFrameRate() const {
  return std::accumulate(m_fpsSamples.begin(), m_fpsSamples.end(), 0) / m_fpsSamplesCount;
}

std::string PerfMonitor::StatsText(const Graphics::Statistics& picture) const {
  const double thousandsOfVertices = double(picture.vertices) / 1000;
  std::string text = Format(" FPS: {0}\n", MeanFrameRate());
  text += Format(" SetPass Calls: {0}\n", picture.passChanges);
  text += Format(" Draw Calls: {0}\n", picture.drawCalls);
  text += Format(" Vertices: {0:0.0} k\n", thousandsOfVertices);
  text += Format(" Triangles: {0:0.0} k\n", thousandsOfVertices / 3);
  if (const size_t bytes = ResidentBytes()) text += Format(" System Memory: {0:0.0} Mb\n", double(bytes) / MEGABYTE);
  if (const size_t bytes = HeapBytes()) text += Format(" Velmor Memory: {0:0.0} Mb\n", double(bytes) / MEGABYTE);
  const std::chrono::duration<double, std::milli> hookTime = World::Service<Scheduler>().FrameHookTime();
  return text + Format(" Update: {0:0.0} ms", hookTime.count());
}

void PerfMonitor::PlaceOnScreen() const {
  // A short screen has it at its bottom edge instead.
  const float lowest = static_cast<float>(Screen::Current().Height()) - SIZE.y - POSITION.x;
  m_background->GetElement().SetAnchoredPosition({POSITION.x, -std::min(POSITION.y, lowest)});
}

}  // namespace Kivo
