/*
 * Keeps the rules newest first under one mutex, so that the first rule that fits and still has
 * times left decides. Whatever changes the list wakes the waiting threads, which then look again.
 */
#include "standin/servers/faults.h"

#include <algorithm>

#include "standin/servers/history.h"

namespace Standin {
namespace {

auto FindRule(auto& rules, const std::string& name) {
  return std::ranges::find_if(rules, [&](const auto& rule) { return rule.times != 0 && Matches(rule.pattern, name); });
}

}  // namespace

void Faults::Add(Rule rule) {
  const std::lock_guard lock(m_mutex);
  m_rules.insert(m_rules.begin(), std::move(rule));
  // A newer rule of another kind also ends a hold on the names it fits, so waiters must look again
  // here too.
  m_changed.notify_all();
}

void Faults::Restore(const std::string& pattern) {
  const std::lock_guard lock(m_mutex);
  std::erase_if(m_rules, [&](const Rule& rule) { return rule.pattern == pattern || Matches(pattern, rule.pattern); });
  m_changed.notify_all();
}

Fault Faults::Take(const std::string& name) {
  std::optional<Coded> coded;
  return Take(name, coded);
}

Fault Faults::Take(const std::string& name, std::optional<Coded>& coded) {
  const std::lock_guard lock(m_mutex);
  const auto rule = FindRule(m_rules, name);
  if (rule == m_rules.end()) return Fault::None;
  // A rule added with 2 times goes to 1, then to 0, where FindRule passes over it; ALWAYS is
  // negative and never counts down.
  if (rule->times > 0) --rule->times;
  coded = rule->coded;
  return rule->fault;
}

bool Faults::Holds(const std::string& name) const {
  const std::lock_guard lock(m_mutex);
  return HoldsLocked(name);
}

void Faults::WaitWhileHeld(const std::string& name) const {
  std::unique_lock lock(m_mutex);
  m_changed.wait(lock, [&] { return !HoldsLocked(name); });
}

bool Faults::HoldsLocked(const std::string& name) const {
  const auto rule = FindRule(m_rules, name);
  return rule != m_rules.end() && rule->fault == Fault::Hold;
}

}  // namespace Standin
