#include "runtime/startup/splash.h"

#include "engine/core/device.h"
#include "engine/java/java.h"
#include "engine/text/font.h"
#include "runtime/bridge/account.h"
#include "runtime/bridge/app_setting.h"
#include "runtime/bridge/network.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/config/united_config.h"
#include "runtime/dispatch/main_handler.h"
#include "runtime/exceptions/exception_reporter.h"
#include "runtime/log/log.h"
#include "runtime/performance/vantor.h"
#include "runtime/push/native_push_service.h"
#include "runtime/quality/global_quality_setting.h"
#include "runtime/scenes/scene_loader.h"

namespace Kivo {
namespace {

constexpr std::string_view TAG = "Splash";
constexpr int FONT_SAMPLING_SIZE = 38;

std::shared_ptr<Font> SystemFont(std::string_view platform) {
  if (platform == "macOS") return std::make_shared<Font>("PingFang SC", "Regular", FONT_SAMPLING_SIZE);
  if (platform == "Windows") return std::make_shared<Font>("Arial", "Black", FONT_SAMPLING_SIZE);
  return std::make_shared<Font>("Noto Sans CJK SC", "Regular", FONT_SAMPLING_SIZE);
}

}  // namespace

void Splash::OnStart() {
  Router::Init(m_plan.modules);
  ExceptionReporter::Init();
  InitializeFonts();
  Log::Init();
  AppSetting::Init();
  MainHandler::Init();
  SceneLoader::Init();
  m_plan.initAvatarBridge();
  UnitedConfig::Init();
  GlobalQualitySetting::Init();
  InitializeBridge();
  OnInitialized();
  InitializeDebugger();
  InitializeTools();
  NativePushService::Init();
}

void Splash::InitializeFonts() { FallbackFonts() = {SystemFont(Device::Current().platform)}; }

void Splash::InitializeBridge() const {
  VelmorBridge::Init();
  VelmorBridge::RegisterModule("SceneLoader", &SceneLoader::Instance());
  m_plan.registerAvatarBridge("AvatarBridge");
  VelmorBridge::RegisterModule("Account", std::make_shared<Account>());
  VelmorBridge::RegisterModule("Network", std::make_shared<Network>());
}

void Splash::OnInitialized() {
  // The notice is the host's affair: whatever goes wrong in it, the pushes are still subscribed to.
  try {
    const auto player = Java::FindClass("com.velmor3d.player.VelmorPlayer").Call<Java::Object>("getInstance");
    if (!player) throw Error("VelmorPlayer.getInstance() is null");
    player.Call("onVelmorInitialized");
  } catch (...) {
    Log::e(TAG, "the ready notice failed, and start-up goes on: {0}", Describe(std::current_exception()).message);
  }
}

void Splash::InitializeDebugger() const {
  const bool isDebug = AppSetting::IsDebugVersion();
  const bool isPowerSaving = AppSetting::IsPowerSavingVersion();
  Log::x(TAG, "isDebug: {0}, isPowerSaving: {1}", __func__, isDebug, isPowerSaving);
  if (isDebug && !isPowerSaving) CallIfSet(m_plan.initDebugConsole);
}

void Splash::InitializeTools() const {
  Log::x(TAG, "InitializeTools", __func__);
  Vantor::Init(m_plan.performance);
}

}  // namespace Kivo
