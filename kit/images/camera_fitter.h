// When it is created, sizes the orthographic camera on its node to show the height or the width of a design that is
// drawn at 100 pixels to the metre.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "runtime/namespaces.h"

namespace Kivo {

class CameraFitter : public Component {
public:
  enum class ResolutionPolicy { FixedHeight, FixedWidth };

  Vec2 designResolution{1624, 750};
  ResolutionPolicy resolutionPolicy = ResolutionPolicy::FixedHeight;

protected:
  void OnCreate() override;

private:
  float OrthographicSize() const;
};

}  // namespace Kivo
