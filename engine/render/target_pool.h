// Temporary render targets. They are lent for one camera's picture, and freed once there has been no use for them
// for a few seconds.
#pragma once

#include <list>
#include <memory>

#include "engine/render/render_target.h"

namespace Velmor {

class TargetPool {
public:
  const std::shared_ptr<RenderTarget>& Borrow(const TargetSpec& spec);
  void TakeAllBack();
  void FreeIdle();

private:
  struct Entry {
    std::shared_ptr<RenderTarget> target;
    bool lent = false;
    /// Unscaled time.
    double lastLent = 0;
  };

  std::list<Entry> m_entries;
};

}  // namespace Velmor
