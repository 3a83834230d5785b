/*
 * Sets up the window, host, phone, panel and overlays, launches the host, and then loops until the
 * window closes. Each pass exchanges with the host, runs one module frame for the time that really
 * passed, and lays out the phone first, because the overlays and the panel are placed by the size
 * that it took.
 */
#include "standin/host/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "app/platform.h"
#include "standin/host/pages/host_pages.h"
#include "standin/host/window/control_panel.h"
#include "standin/host/window/desktop_window.h"
#include "standin/host/window/host_overlays.h"
#include "standin/host/window/phone.h"
#include "standin/host/window/speaker.h"

namespace Standin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int PHONE_HEIGHT = 800;
constexpr int PANEL_WIDTH = 480;
constexpr std::chrono::milliseconds SHORTEST_FRAME(16);

}  // namespace

void RunWindow(const std::string& scene) {
  // Read from default options, because the window must exist before the host does and its width
  // follows the phone's shape.
  const Options phoneSize;
  // The window comes first and goes last: the module draws with its context.
  DesktopWindow window("Kivo", PHONE_HEIGHT * phoneSize.width / phoneSize.height + PANEL_WIDTH, PHONE_HEIGHT);
  Host host;
  Phone phone(host.options.width, host.options.height);
  ControlPanel panel(host);
  HostOverlays overlays(host);

  host.Launch();
  Kivo::Platform::SetAudioOutput(Speaker::Open());
  Kivo::Platform::OnCopied([](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
  phone.RunFrame(0);
  ShowHostPages(host);
  panel.Begin(scene);

  for (Clock::time_point last = Clock::now(); window.BeginFrame();) {
    const Clock::time_point now = Clock::now();
    host.Exchange();
    phone.RunFrame(std::chrono::duration<float>(now - last).count());
    last = now;

    const ImVec2 whole = ImGui::GetIO().DisplaySize;
    const ImVec2 screen = phone.Show({whole.x - PANEL_WIDTH, whole.y});
    overlays.Show(screen);
    panel.Show(screen.x);
    window.EndFrame();
    // Counted from the start of the frame: after 10 ms of work it sleeps 6 more, after 20 ms not
    // at all.
    std::this_thread::sleep_until(now + SHORTEST_FRAME);
  }
}

}  // namespace Standin
