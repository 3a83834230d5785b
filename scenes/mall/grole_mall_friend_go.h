// The mall's runner of routines, on a node of its own under the mall's root. Its panels and cells start their waits
// on it, so that these go on while their page is hidden; they end with the mall.
//
// It also keeps the order of the mall's edits. An edit is applied to the look that the avatar will have once what is
// loading has come, never to a half-dressed avatar: a step (a tap on a good, a colour, a slider) waits for the change
// under way and then decides on the look that has come, and a whole look (undo, redo, a reset, an outfit, a sex
// switch) replaces what loads and what waits. Each edit's outcome (the history, the edit flags, the marks of the
// pages) is taken once the avatar is whole again. Main thread only.
#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "avatar/model/grole.h"
#include "engine/core/component.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct MallEdit {
  /// The avatar edited. An edit whose avatar has gone is dropped quietly.
  Ref<GRole> role;
  /// Changes the avatar. A step's is called once the avatar is whole, so that it decides on the look that has come.
  std::function<void()> apply;
  /// Once the avatar is whole again, whether the change came or failed.
  std::function<void()> settled;
  /// When a whole look replaced the edit before it settled.
  std::function<void()> dropped;
  /// A whole look, applied at once.
  bool replaces = false;
};

class GRoleMallFriendGo : public Component {
public:
  void Edit(MallEdit edit);
  /// An edit waits or loads.
  bool IsEditing() const { return m_applied || !m_waiting.empty(); }
  /// Nothing of the avatar is on its way: it has a look, and neither its dressing nor its face is changing.
  static bool IsWhole(const GRole& role);

private:
  Routine RunEdits(int generation);

  std::deque<MallEdit> m_waiting;
  /// The edit whose change is loading.
  std::optional<MallEdit> m_applied;
  RoutineHandle m_edits;
  /// Moves on with each whole look, so that a run that it replaced ends at its next step.
  int m_generation = 0;
};

}  // namespace Kivo
