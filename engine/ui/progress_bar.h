// A bar that fills from the left as work goes on: its `fill` element spans the share `Size()` of its own element.
// The fill is a plate, or any element below the bar's node; nothing else about its look is the bar's affair.
#pragma once

#include "engine/ui/element.h"

namespace Velmor {

class ProgressBar : public Component {
public:
  /// From 0, empty, to 1, full; clamped.
  float Size() const { return m_size; }
  void SetSize(float size);

  Ref<Element> fill;

protected:
  void OnCreate() override { SetSize(m_size); }

private:
  float m_size = 0;
};

}  // namespace Velmor
