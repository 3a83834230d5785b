// The plaza follows the device's local clock. This component on the plaza decides the day phase (morning, sunset,
// night), has the scene settings show it, turns the sun to an angle for each stretch of the day and steps the sun's
// shadow through the night. At each boundary hour it animates the change over a few seconds and tells its listeners
// the new phase. One-shot timers aimed at the next boundary are armed from the wall clock, again after each change,
// and anew whenever the component is enabled or the app comes back while the plaza is the active scene.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/newest.h"
#include "engine/core/routine.h"
#include "engine/render/light.h"
#include "scenes/plaza/look/state_plaza_time_type.h"

namespace Kivo {

class GradientBackgourndPersp : public Component {
public:
  static constexpr char Tag[] = "GradientBackgourndPersp";

  /// The open plaza's.
  static Ref<GradientBackgourndPersp> Instance() { return s_instance; }

  /// Hears the phase each time it is settled or changes.
  Event<StatePlazaTimeType> OnChangeNightMode;

  /// Where the shadow stands in its daily cycle, from 0 to 1.
  float AlphaNum() const { return m_alphaNum; }

  /// The sun's node, which is turned.
  Ref<Node> directionalLight;
  /// The sun, which the settings colour.
  Ref<Light> mainLight;

  /// The phase and its time for the scene settings, at a local hour.
  static std::pair<StatePlazaTimeType, float> PhaseAt(int hour);
  /// The sun's angle at a local hour.
  static Vec3 SunAngleAt(int hour);
  /// The shadow's parameter at a local hour.
  static float ShadowAt(int hour);

protected:
  void OnCreate() override { s_instance.Add(this); }
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnPause(bool paused) override;

private:
  void SettlePhase();
  void ArmPhaseTimer();
  void ChangePhase();
  Routine AnimatePhase(float from, float to);

  void SetSunAngle();
  void ArmSunTimer();

  void SetShadow();
  void ArmShadowTimer();
  void ChangeShadow();
  Routine AnimateShadow(float from, float to);

  /// Stops the timers and the sun's turning.
  void Halt();
  bool IsPlazaActive() const;

  static inline Newest<GradientBackgourndPersp> s_instance;

  std::string m_targetSceneName = "StatePlaza";
  static constexpr int m_morningHourTime = 6;
  static constexpr int m_sunsetHourTime = 17;
  static constexpr int m_eveningHourTime = 20;
  /// From each of these hours, the angle of the same index.
  static constexpr std::array<int, 5> m_angleTimeArray{8, 11, 14, 17, 20};
  static constexpr std::array<Vec3, 5> m_angleArray{Vec3(120, -33.082f, 0), Vec3(120, -33.082f, 0),
                                                    Vec3(120, -33.082f, 0), Vec3(120, 20.952f, 0),
                                                    Vec3(120, 52.954f, 0)};
  /// The shadow steps on at each of these hours, by 0.2 each time, round the cycle from 0 at 8 o'clock.
  static constexpr std::array<int, 5> m_alphaTimeArray{2, 5, 8, 20, 23};

  StatePlazaTimeType m_timeType{};
  bool m_isInit = false;
  double m_gradientColorStartTime = 0;
  Vec3 m_targetAngle{0};
  float m_alphaNum = 0;
  double m_alphaNumStartTime = 0;
  /// The changes under way, which settling the phase or the shadow ends.
  RoutineHandle m_phaseAnimation;
  RoutineHandle m_shadowAnimation;
};

}  // namespace Kivo
