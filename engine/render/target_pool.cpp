/*
 * Lends out a free render target whose spec matches, or makes one, and marks it as lent until
 * TakeAllBack.
 */
#include "engine/render/target_pool.h"

#include <algorithm>

#include "engine/core/time.h"

namespace Velmor {
namespace {

/// Long enough to bridge the dressing between two snapshots of a series.
constexpr double IDLE_SECONDS = 2;

}  // namespace

const std::shared_ptr<RenderTarget>& TargetPool::Borrow(const TargetSpec& spec) {
  auto entry =
      std::ranges::find_if(m_entries, [&](const Entry& each) { return !each.lent && each.target->Spec() == spec; });
  // A list keeps its elements in place, so references handed out earlier survive this insertion.
  if (entry == m_entries.end()) entry = m_entries.insert(entry, {std::make_shared<RenderTarget>(spec)});
  entry->lent = true;
  entry->lastLent = Time::UnscaledNow();
  return entry->target;
}

void TargetPool::TakeAllBack() {
  for (Entry& entry : m_entries) entry.lent = false;
}

void TargetPool::FreeIdle() {
  // The time runs from the loan, not from the return: a target lent at 10 s still stays at 12 s
  // and goes after that.
  m_entries.remove_if([](const Entry& entry) { return Time::UnscaledNow() - entry.lastLent > IDLE_SECONDS; });
}

}  // namespace Velmor
