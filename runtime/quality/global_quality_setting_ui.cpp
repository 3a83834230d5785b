/*
 * Lets the user pick a level with three toggles and logs the device and the resulting settings. A
 * toggle's event leads to Choose, which applies the level through the manager and then redraws all
 * the toggles from the engine's actual level.
 */
#include "runtime/quality/global_quality_setting_ui.h"

#include <thread>

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/render/graphics.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr std::string_view TAG = "GlobalQualitySettingUI";

void PrintDevice() {
  const auto print = [](std::string_view name, const auto& value) {
    EngineLog::Info(Format("{0}, {1} = {2}", TAG, name, value));
  };
  Graphics::Identify();
  const Device& device = Device::Current();
  print("deviceModel", device.model);
  print("deviceType", device.platform);
  print("processorCount", std::thread::hardware_concurrency());
  print("processorFrequency", device.processorMhz);
  print("systemMemorySize", device.memoryMb);
  print("graphicsDeviceVendor", device.graphicsVendor);
  print("graphicsDeviceName", device.graphicsName);
  print("graphicsDeviceType", device.graphicsVersion);
}

}  // namespace

void GlobalQualitySettingUI::OnCreate() {
  PrintDevice();
  // The group must be ordered low, mid, high, since ShowCurrentLevel uses the position as the
  // engine's level index.
  const auto& [low, mid, high] = m_toggleGroup;
  low->onValueChanged.Add(this, [this](bool isOn) { SetLowQualityLevel(isOn); });
  mid->onValueChanged.Add(this, [this](bool isOn) { SetMidQualityLevel(isOn); });
  high->onValueChanged.Add(this, [this](bool isOn) { SetHightQualityLevel(isOn); });
}

void GlobalQualitySettingUI::OnEnable() {
  Log::d(TAG, "OnEnable()");
  ShowCurrentLevel();
}

void GlobalQualitySettingUI::OnPause(bool paused) { Log::d(TAG, "OnPause() paused={0}", paused); }

void GlobalQualitySettingUI::Choose(bool isOn, GlobalQualityLevel level, const char* handler) {
  // ShowCurrentLevel sets the toggles itself; without this check, the events from that would count
  // as choices and call it again.
  if (m_isShowingLevel) return;
  if (isOn) {
    GlobalQualityManager::GetInstance().SetQualityLevel(level);
    Log::d(TAG, "{0}()", handler);
    StartRoutine(PrintLater());
  }
  // Runs for a switch-off too, so turning off the current level's toggle puts it back on.
  ShowCurrentLevel();
}

void GlobalQualitySettingUI::ShowCurrentLevel() {
  m_isShowingLevel = true;
  for (int level = 0; level < std::ssize(m_toggleGroup); ++level) {
    m_toggleGroup[level]->SetOn(level == Quality::Current().Level());
  }
  m_isShowingLevel = false;
}

Routine GlobalQualitySettingUI::PrintLater() {
  co_await Seconds{1};
  GlobalQualityManager::GetInstance().PrintQualityConfig();
}

}  // namespace Kivo
