// How much of the room's look a device can afford: the room camera's switches, shadows, effects, the environment,
// grass, and the effects of its post-processing volume. The host may send its own; the room starts with the default
// for the device's quality level and the time of day.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// The pipeline's sample counts, by their numbers.
enum class MsaaQuality { Disabled = 1, _2x = 2, _4x = 4, _8x = 8 };

struct RoomQualitySettings {
  bool EnableHDR = false;
  bool EnableMSAA = false;
  MsaaQuality MSAAQuality = MsaaQuality::Disabled;
  bool EnableOcclusionCulling = false;
  bool EnableShadow = true;
  bool EnableFX = true;
  bool EnableEnvironment = true;
  bool EnablePostProcessing = true;
  bool EnablePBloom = false;
  bool EnablePVignette = true;
  bool EnablePColorAdjustments = false;
  bool ShowGrass = true;
  VELMOR_FIELDS(EnableHDR, EnableMSAA, MSAAQuality, EnableOcclusionCulling, EnableShadow, EnableFX, EnableEnvironment,
                EnablePostProcessing, EnablePBloom, EnablePVignette, EnablePColorAdjustments, ShowGrass)

  /// By the device's quality level; the middle level also by the time of day.
  static RoomQualitySettings CreateDefaultSetting();

  /// "EnableHDR: True; EnableMSAA: False; MSAAQuality: _2x; ...", for logs.
  std::string ToString() const;

  /// One of the counts that the pipeline knows.
  bool HasKnownSampleCount() const;
};

}  // namespace Kivo
