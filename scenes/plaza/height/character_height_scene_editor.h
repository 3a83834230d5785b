// A developer's tool for the table of motion sizes: two avatars in the default outfits, a woman and a man, stand at
// the origin; a tool picks one, plays a motion on it and hears back one and two frames after the motion has started,
// when the pose can be measured. As the host module "CharacterHeightSceneEditor" it answers with the box that the
// picked avatar fills in the second frame: its length x, height y above the ground and width z. Main thread only.
#pragma once

#include <functional>
#include <vector>

#include "avatar/model/grole.h"
#include "runtime/bridge/host_methods.h"
#include "runtime/bridge/velmor_callback.h"
#include "scenes/plaza/scene/player_model.h"

namespace Kivo {

class CharacterHeightSceneEditor : public Component {
public:
  static constexpr char TAG[] = "CharacterHeightSceneEditor";
  static constexpr char MODULE[] = "CharacterHeightSceneEditor";
  static const std::vector<int> MALE_PARTS;
  static const std::vector<int> FEMALE_PARTS;

  Ref<GRole> playerRoleMale;
  Ref<GRole> playerRoleFemale;
  /// The one picked last; none until then.
  Ref<GRole> curPlayerRole;

  static void Expose(HostMethods<CharacterHeightSceneEditor>& methods);

  /// Stands a new avatar at the origin; a man or a woman is dressed in the default outfit and kept.
  Ref<GRole> CreateAvatar(Gender gender);
  /// Shows the one of that gender, hides the other and makes it current. Any other gender does nothing.
  void SelectGRole(Gender gender);
  /// Once the current avatar is ready, loops the motion on it and calls back at the end of the frame in which it
  /// started, then of the next. An id of 0 or less, or no avatar picked, calls neither.
  void PlayerAnim(int animID, std::function<void(int)> callBack, std::function<void(int)> callBackSecond);
  /// The box that the current avatar fills now.
  PlayerAnimationSize Measure(int animID) const;

  // The host's calls: a gender of 1 or 2, and a motion whose measure comes back once, empty when it is not measured:
  // for an id of 0 or less, before a pick, for an avatar that cannot be dressed or has no animator, and when the
  // scene closes first.
  void SelectGender(int gender) { SelectGRole(static_cast<Gender>(gender)); }
  void MeasureMotion(int animID, VelmorCallback<PlayerAnimationSize> callback);

protected:
  void OnStart() override;
  void OnDestroy() override;

private:
  Routine PlayAndReport(int animID, std::function<void(int)> callBack, std::function<void(int)> callBackSecond);

  /// Those whose dressing failed: they never get ready.
  std::vector<Ref<GRole>> m_undressed;
};

}  // namespace Kivo
