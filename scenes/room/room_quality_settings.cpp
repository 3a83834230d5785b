/*
 * Chooses the room's default switches from the device's quality level and the hour, and offers the
 * text and the sample-count check that RoomScene uses when it applies settings.
 */
#include "scenes/room/room_quality_settings.h"

#include "avatar/assets/room_utils.h"
#include "engine/core/format.h"
#include "runtime/quality/global_quality_manager.h"

namespace Kivo {

RoomQualitySettings RoomQualitySettings::CreateDefaultSetting() {
  const GlobalQualityLevel level = GlobalQualityManager::GetInstance().GetCurrentQualityLevel();
  if (level == GlobalQualityLevel::Low) {
    // Fields not named keep the header's defaults, so the low level still has the environment and
    // post-processing on.
    return {.EnableShadow = false, .EnableFX = false, .EnablePVignette = false, .ShowGrass = false};
  }
  if (level == GlobalQualityLevel::High) {
    return {.EnableHDR = true, .EnableMSAA = true, .MSAAQuality = MsaaQuality::_2x, .EnablePBloom = true};
  }
  // Any level other than low and high lands here; HDR and bloom then go on together, at night
  // only.
  const bool night = !RoomUtils::IsDayTime(WallClock::LocalNow());
  return {.EnableHDR = night,
          .EnableMSAA = true,
          .MSAAQuality = MsaaQuality::_2x,
          .EnableShadow = false,
          .EnablePBloom = night,
          .EnablePVignette = false};
}

std::string RoomQualitySettings::ToString() const {
  std::string text;
  // Goes by the list in VELMOR_FIELDS, so a new field appears in the log only once it is added
  // there.
  VisitFields([&text](std::string_view name, const auto& value) { text += Format("{0}: {1}; ", name, value); });
  return text;
}

bool RoomQualitySettings::HasKnownSampleCount() const {
  switch (MSAAQuality) {
    case MsaaQuality::Disabled:
    case MsaaQuality::_2x:
    case MsaaQuality::_4x:
    case MsaaQuality::_8x: return true;
  }
  return false;
}

}  // namespace Kivo
