/*
 * Sets the shadow, streaming and detail limits on being enabled, and steps a turning light whose
 * brightness falls, holds and rises as flag goes -1, 0, 1.
 */
#include "scenes/plaza/scene/plaza_quality.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "runtime/log/log.h"
#include "runtime/quality/global_quality_manager.h"

namespace Kivo {

void StatePlazaQualitySetting::OnEnable() {
  Log::i(TAG, "OnEnable");
  GlobalQualityManager& quality = GlobalQualityManager::GetInstance();
  quality.SetShadowDistance(ShadowDistance);
  quality.SetStreamingMemoryBudget(1);
  quality.SetGlobalMaximumLOD(100);
}

void StatePlazaQualitySetting::OnDisable() { Log::i(TAG, "OnDisable"); }

void Skychange::OnFrame() {
  ax += Time::Delta() * 0.4f;
  GetNode().SetLocalEuler({ax * 5, 135, 135});
  ChangeLight();
}

// 0.00444444 * 5 changes the brightness by about 0.0222 a second, so the fall and the rise take 45
// s each, around a hold of 150 s.
void Skychange::ChangeLight() {
  const float delta = Time::Delta();
  colorc += flag * 0.00444444f * delta * 5;
  if (colorc <= 0) {
    flag = 0;
    eveningtime += delta;
    ax = 360;
  } else if (colorc >= 1) {
    flag = -1;
  }
  if (eveningtime >= 150) {
    flag = 1;
    eveningtime = 0;
  }
}

}  // namespace Kivo
