// The double of an avatar that poses for pictures, out of sight, so that the avatar on show never moves for them. Its
// owner makes it, awaits it, photographs it and lets it go; the double dies with its scene too.
//
//   m_shot.Make(m_role->GetAvatarModel(), OUT_OF_SIGHT, root);
//   co_await m_shot.Settled();
//   if (!m_shot.IsUsable()) co_return Fail();
#pragma once

#include <memory>

#include "avatar/model/grole.h"
#include "engine/core/routine.h"

namespace Kivo {

class ShotRole {
public:
  /// Replaces the double made before with one dressed like `model`, at `position` under `parent`, or as a root of the
  /// active scene without one.
  void Make(const GRoleAvatarModel& model, const Vec3& position, const Ref<Node>& parent = nullptr);
  /// The same, dressed in an outfit.
  void Make(const GRoleOOTDModel& outfit, const Vec3& position, const Ref<Node>& parent = nullptr);
  void Destroy();

  /// Ends once the double is ready to pose, or has failed to load, or is gone. A dressing begun on it meanwhile is
  /// waited for too.
  Until Settled() const;
  /// Made, alive, dressed, and never failed to load.
  bool IsUsable() const;
  bool HasFailed() const { return *m_failed; }

  /// Empty when there is none.
  const Ref<GRole>& Role() const { return m_role; }

private:
  void Adopt(Ref<GRole> role, const Vec3& position, const Ref<Node>& parent);

  Ref<GRole> m_role;
  /// Each double has its own, so that a late failure of the one before does not count.
  std::shared_ptr<bool> m_failed = std::make_shared<bool>(false);
};

}  // namespace Kivo
