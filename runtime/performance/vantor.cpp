#include "runtime/performance/vantor.h"

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/time.h"
#include "runtime/bridge/app_setting.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/log/log.h"
#include "runtime/modules/plaza_service.h"
#include "runtime/performance/cadrel_agent.h"

namespace Kivo {
namespace {

constexpr std::string_view TAG = "Vantor";
constexpr int DELTA_SECOND = 1;

/// In Unix milliseconds. It begins long ago, so a finish mark that comes first is always sent.
int64_t s_lastStartTime = 0;

/// Asked once. Every scene switch depends on this, so a host that fails here counts as a real phone.
bool IsSimulator() {
  static const bool isSimulator = NativeBridge::Call<bool>("AppSetting", "isSimulator");
  return isSimulator;
}

std::string CurrentUserId() { return NativeBridge::Call<std::string>("Account", "currentUin"); }

}  // namespace

bool Vantor::RunCheck() {
  if (AppSetting::IsPowerSavingVersion()) return false;
  const Device& device = Device::Current();
  return device.IsAndroid() || (device.IsIPhone() && !IsSimulator());
}

void Vantor::Init(const PerformanceSettings& settings) {
  if (!RunCheck()) return;
  Log::x(TAG, "start init", __func__);
  const std::string userId = CurrentUserId();
  VantorAgent::Configure(settings);
  if (AppSetting::IsDebugVersion()) VantorAgent::EnableDebugMode();
  VantorAgent::InitContext(settings.appId);
  VantorAgent::SetUserId(userId);
  Log::x(TAG, "performance SDK started, appId: {0}, userId: {1}", __func__, settings.appId, userId);
}

void Vantor::MarkSceneStart(const std::string& sceneName) {
  if (!RunCheck()) return;
  // The plaza is the first scene after a login. A host that fails here must not keep it from opening.
  if (sceneName == STATE_PLAZA_SCENE) Contain([] { VantorAgent::SetUserId(CurrentUserId()); });
  s_lastStartTime = WallClock::NowMs();
  VantorAgent::MarkLoadlevel(sceneName, 0);
  Log::x(TAG, "sceneName: {0}, with timestamp: {1}", __func__, sceneName, s_lastStartTime);
}

void Vantor::MarkSceneLoaded() {
  if (!RunCheck()) return;
  VantorAgent::MarkLoadlevelCompleted();
  Log::x(TAG, "", __func__);
}

void Vantor::MarkSceneFinish() {
  if (!RunCheck()) return;
  const int64_t now = WallClock::NowMs();
  const float seconds = static_cast<float>(now - s_lastStartTime) / 1000;
  if (seconds <= DELTA_SECOND) {
    return Log::x(TAG, "delta time: {0} is less than {1}, return", __func__, seconds, DELTA_SECOND);
  }
  VantorAgent::MarkLevelFin();
  Log::x(TAG, "finish with timestamp: {0}", __func__, now);
}

void Vantor::MarkBeginExclude() {
  if (!RunCheck()) return;
  VantorAgent::BeginExclude();
  Log::x(TAG, "", __func__);
}

void Vantor::MarkEndExclude() {
  if (!RunCheck()) return;
  VantorAgent::EndExclude();
  Log::x(TAG, "", __func__);
}

}  // namespace Kivo
