/*
 * Runs the avatar edits one at a time through a single routine. Edit queues a step behind the
 * change under way, or clears everything for a whole look and starts a new run. The generation
 * number tells an older run that it has been replaced.
 */
#include "scenes/mall/grole_mall_friend_go.h"

#include <vector>

#include "avatar/model/face/gface.h"

namespace Kivo {

bool GRoleMallFriendGo::IsWhole(const GRole& role) {
  if (role.IsDressing() || (role.face && role.face->IsChanging())) return false;
  // One that failed keeps the look before it; one whose description has not come has none yet.
  return role.isReady() || !role.GetAvatarIdList().empty();
}

void GRoleMallFriendGo::Edit(MallEdit edit) {
  const bool replaces = edit.replaces;
  if (replaces) {
    // Collected first and called after the queue is cleared, so a callback that calls Edit finds a
    // consistent state.
    std::vector<std::function<void()>> dropped;
    if (m_applied) dropped.push_back(std::move(m_applied->dropped));
    for (MallEdit& waiting : m_waiting) dropped.push_back(std::move(waiting.dropped));
    m_applied.reset();
    m_waiting.clear();
    m_edits.Stop();
    for (const auto& drop : dropped) CallIfSet(drop);
  }
  m_waiting.push_back(std::move(edit));
  if (replaces || !m_edits.IsRunning()) m_edits = StartRoutine(RunEdits(++m_generation));
}

Routine GRoleMallFriendGo::RunEdits(int generation) {
  while (!m_waiting.empty()) {
    m_applied = std::move(m_waiting.front());
    m_waiting.pop_front();
    const Ref<GRole> role = m_applied->role;
    // A vanished avatar counts as whole, or the wait would never end.
    const auto whole = [role] { return !role || IsWhole(*role); };
    if (!m_applied->replaces) co_await Until{whole};
    if (!role) {
      m_applied.reset();
      continue;
    }
    // A copy, since the call may itself start a replacing edit, which resets m_applied.
    const std::function<void()> apply = m_applied->apply;
    CallIfSet(apply);
    // From here m_applied would belong to the newer run.
    if (generation != m_generation) co_return;
    co_await NextFrame{};  // A face starts its change on its own runner.
    co_await Until{whole};
    // Emptied before the callback, so a replacing edit made inside it does not also report this
    // one as dropped.
    const std::function<void()> settled = std::exchange(m_applied, std::nullopt)->settled;
    if (role) CallIfSet(settled);
    if (generation != m_generation) co_return;
  }
}

}  // namespace Kivo
