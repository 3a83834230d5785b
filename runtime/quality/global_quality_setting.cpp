/*
 * Creates one kept-alive component whose frame and pause events drive the quality manager.
 */
#include "runtime/quality/global_quality_setting.h"

#include "runtime/log/log.h"
#include "runtime/objects/alive_factory.h"
#include "runtime/quality/global_quality_manager.h"

namespace Kivo {

void GlobalQualitySetting::Init() {
  if (s_instance) return;
  s_instance = AliveFactory::KeepAlive<GlobalQualitySetting>();
  // Stores a level first, because the next call may fall back on it.
  GlobalQualityManager::GetInstance().InitFirstQualityLevel();
  GlobalQualityManager::GetInstance().InitCurrentQualityLevel();
}

void GlobalQualitySetting::OnFrame() { GlobalQualityManager::GetInstance().FollowScreen(); }

void GlobalQualitySetting::OnPause(bool paused) {
  // Only a resume matters: the engine's level is then compared with the stored one.
  if (paused) return;
  Log::i("GlobalQualitySetting", "the app has resumed, RefreshQualitySetting()");
  GlobalQualityManager::GetInstance().RefreshQualitySetting();
}

}  // namespace Kivo
