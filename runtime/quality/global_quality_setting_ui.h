// The panel on which the quality level is switched by hand: three toggles, of which one is on.
#pragma once

#include "engine/ui/control.h"
#include "runtime/quality/global_quality_manager.h"

namespace Kivo {

class GlobalQualitySettingUI : public Component {
public:
  // Each acts only for the toggle that has come on.
  void SetHightQualityLevel(bool isOn) { Choose(isOn, GlobalQualityLevel::High, __func__); }
  void SetMidQualityLevel(bool isOn) { Choose(isOn, GlobalQualityLevel::Mid, __func__); }
  void SetLowQualityLevel(bool isOn) { Choose(isOn, GlobalQualityLevel::Low, __func__); }

  /// By level.
  std::array<Ref<Toggle>, 3> m_toggleGroup;

private:
  void OnCreate() override;
  void OnEnable() override;
  void OnPause(bool paused) override;

  void Choose(bool isOn, GlobalQualityLevel level, const char* handler);
  void ShowCurrentLevel();
  static Routine PrintLater();

  bool m_isShowingLevel = false;
};

}  // namespace Kivo
