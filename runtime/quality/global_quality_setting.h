// Settles the quality level at start-up and keeps it in force afterwards. Lives on the kept-alive object.
#pragma once

#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

class GlobalQualitySetting : public Component {
public:
  static void Init();

private:
  void OnFrame() override;
  void OnPause(bool paused) override;

  static inline Ref<GlobalQualitySetting> s_instance;
};

}  // namespace Kivo
