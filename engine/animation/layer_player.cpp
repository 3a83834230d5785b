/*
 * Keeps a layer's playbacks as a stack, where the last is the current state and those before it
 * are what it fades over. Play and FollowTransition push through Enter, which clears the stack for
 * a cut, and Fade shares out the weights and trims it. Times are only read here: the caller moves
 * them on through Playbacks(). A new playback carries weight 1 until Fade runs, so Fade must come
 * before weights are read.
 */
#include "engine/animation/layer_player.h"

#include <algorithm>
#include <ranges>

namespace Velmor {
namespace {

/// Fades that interrupt each other pile up; beyond this many, the oldest hardly shows.
constexpr size_t MAX_PLAYBACKS = 4;

}  // namespace

LayerPlayer::LayerPlayer(const AnimationLayer& layer) : m_layer(&layer) { Restart(); }

void LayerPlayer::Restart() {
  m_playCount = 0;
  m_playbacks.clear();
  if (!m_layer->states.empty()) Enter(m_layer->states.front(), 0, 0);
}

bool LayerPlayer::Play(std::string_view state, double normalizedTime) {
  const AnimationState* found = FindState(state);
  if (!found) return false;
  Enter(*found, normalizedTime, 0);
  ++m_playCount;
  return true;
}

const Transition* LayerPlayer::FollowTransition(const Triggers& triggers) {
  if (m_playbacks.empty()) return nullptr;
  const AnimationState* current = m_playbacks.back().state;
  for (const std::vector<Transition>* transitions : {&m_layer->transitions, &current->transitions}) {
    for (const Transition& transition : *transitions) {
      // A due transition to a state that the layer lacks is passed over, and its trigger is not
      // reported as spent.
      const AnimationState* next = IsDue(transition, triggers) ? FindState(transition.to) : nullptr;
      if (!next) continue;
      // A transition from every state does not restart the one it leads to, but it does spend its trigger.
      const bool alreadyThere = next == current && transitions == &m_layer->transitions;
      // Returning it would report the same transition at every call and keep the state's own from
      // being tried.
      if (alreadyThere && transition.trigger.empty()) continue;
      if (!alreadyThere) Enter(*next, 0, transition.duration);
      return &transition;
    }
  }
  return nullptr;
}

void LayerPlayer::Fade(float seconds) {
  float remaining = 1;
  for (Playback& playback : std::views::reverse(m_playbacks)) {
    // The oldest has nothing beneath it, so it takes all that remains and the weights sum to 1:
    // fades of 0.5 over 0.5 over the oldest give 0.5, 0.25 and 0.25.
    playback.fade = &playback == &m_playbacks.front() ? 1 : std::min(playback.fade + playback.fadeRate * seconds, 1.0f);
    playback.weight = remaining * playback.fade;
    remaining -= playback.weight;
  }
  const auto covering = std::ranges::find(std::views::reverse(m_playbacks), 1.0f, &Playback::fade);
  if (covering != m_playbacks.rend()) m_playbacks.erase(m_playbacks.begin(), std::prev(covering.base()));
}

const AnimationState* LayerPlayer::FindState(std::string_view name) const {
  const auto found = std::ranges::find(m_layer->states, name, &AnimationState::name);
  return found == m_layer->states.end() ? nullptr : &*found;
}

bool LayerPlayer::IsDue(const Transition& transition, const Triggers& triggers) const {
  const bool hasTrigger = !transition.trigger.empty();
  if (hasTrigger && !triggers.contains(transition.trigger)) return false;
  if (transition.exitTime < 0 && hasTrigger) return true;
  // Time counts on through loops, so an exit time of 2.5 waits for two and a half lengths.
  return m_playbacks.back().time + SLACK >= (transition.exitTime < 0 ? 1 : transition.exitTime);
}

void LayerPlayer::Enter(const AnimationState& state, double normalizedTime, float fadeSeconds) {
  const bool fades = fadeSeconds > SLACK;
  if (!fades) m_playbacks.clear();
  if (m_playbacks.size() == MAX_PLAYBACKS) m_playbacks.erase(m_playbacks.begin());
  // Events start just before the entry time, so that one lying exactly there is still sent.
  m_playbacks.push_back({.state = &state,
                         .time = normalizedTime,
                         .eventsSent = normalizedTime - SLACK,
                         .fade = fades ? 0.0f : 1.0f,
                         .fadeRate = fades ? 1 / fadeSeconds : 0});
}

}  // namespace Velmor
