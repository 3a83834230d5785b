// Gives a standing character a new idle motion every 30 s of real time, once its model has loaded. The character
// attaches it to its own node.
#pragma once

#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

class BaseController;

class StatePlazaRandomAnimationConroller : public Component {
public:
  static constexpr float REFRESH_SECONDS = 30;

  void Init(Ref<BaseController> baseController) { _baseController = std::move(baseController); }

protected:
  void OnFrame() override;

private:
  Ref<BaseController> _baseController;
  float _refreshTime = REFRESH_SECONDS;
  /// When the motion last changed, in real seconds since start.
  double time = 0;
};

}  // namespace Kivo
