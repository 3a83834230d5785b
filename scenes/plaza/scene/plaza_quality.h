// The plaza's quality settings, applied whenever the plaza is shown; the quality manager undoes them at the next
// switch of scenes. And a sun that turns and a brightness that falls, holds and rises, on a cycle of 240 s, for a
// light that wants it (the plaza's own sun follows the time of day instead).
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "runtime/namespaces.h"

namespace Kivo {

class StatePlazaQualitySetting : public Component {
public:
  static constexpr char TAG[] = "StatePlazaQualitySetting";
  static constexpr int FpsStatic = 30;
  static constexpr int FpsDynamic = 30;
  static constexpr float ShadowDistance = 30;

protected:
  void OnEnable() override;
  void OnDisable() override;
};

class Skychange : public Component {
public:
  float Getcolorc() const { return colorc; }
  /// One step of the brightness.
  void ChangeLight();

protected:
  void OnFrame() override;

private:
  float ax = 90;
  float colorc = 1;
  float flag = -1;
  float eveningtime = 0;
};

}  // namespace Kivo
