// Small components for the developers' avatar test scenes: an avatar in a given outfit that plays a random motion, a
// maker of further test avatars, the user's own avatar, and a drag that moves a node. Bundles may carry them too.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "avatar/assets/res_manager.h"
#include "engine/core/fields.h"
#include "engine/core/node.h"
#include "engine/input/pointer.h"
#include "runtime/namespaces.h"

namespace Kivo {

/// Shows one avatar, as a child of its node, in the outfit of `AvatarIdList`, playing one of its motions for ever.
class RoleTestCom : public Component {
public:
  static constexpr std::array<int, 13> animateIdLIst = {10005, 10025, 10026, 10032, 10044, 10033, 10029,
                                                        10118, 10109, 10101, 10097, 10093, 10091};

  std::vector<int> AvatarIdList;
  VELMOR_FIELDS(AvatarIdList)

protected:
  void OnStart() override { StartRoutine(Show()); }

private:
  Routine Show();
};

/// Entry points for a test scene's controls, which add avatars in the test outfit.
class RoleTestScene : public Component {
public:
  static constexpr std::array<int, 3> TEST_OUTFIT = {1020, 1021, 1022};

  /// Switched on by OnOpenRoleGo.
  Ref<Node> RolesGo;
  VELMOR_FIELDS(RolesGo)

  void OnOpenRoleGo();
  /// A further avatar at the scene's origin.
  void OnAddRole();
  /// The same; the bone physics stays off, as it is for every avatar.
  void OnAddRolePhysics();

  /// Once the user's own avatar is ready, a further one every 2 seconds, somewhere on 4 by 4 metres of the ground.
  Routine loadRole();
  /// Makes an instance of what the request loads, once it has.
  Routine loadReq(ResourceRequestPtr<Template> req);
};

/// Makes the user's own avatar when its scene starts.
class TestGrole : public Component {
protected:
  void OnStart() override;
};

/// Moves `GoTarget` as a finger drags over its node: across the screen by x, and down the screen by y.
class MoveMain : public Component, public DragHandler, public ClickHandler {
public:
  Ref<Node> GoTarget;
  /// World units for each pixel of the drag.
  float MoveScale = 0.01f;
  VELMOR_FIELDS(GoTarget, MoveScale)

  void OnDrag(const PointerEvent& event) override;
  void OnClick(const PointerEvent& /*event*/) override {}
};

void RegisterAvatarTestComponents();

}  // namespace Kivo
