// Where one layer of an animator stands: the state it is in, and those it is still fading out of.
// It knows times and weights, and nothing of clips or nodes.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/data/state_machine.h"
#include "engine/core/large_pages.h"

namespace Velmor {

class LayerPlayer {
public:
  using Triggers = std::set<std::string, std::less<>>;

  /// One run of a state.
  struct Playback {
    const AnimationState* state;
    /// In lengths of the state; it goes on counting past the end.
    double time = 0;
    /// Events up to this time have been sent, or lie before the start.
    double eventsSent = 0;
    /// How far it has faded in over those before it, and by how much a second.
    float fade = 1;
    float fadeRate = 0;
    /// Its share of the layer's pose.
    float weight = 1;
  };

  /// Forgives the rounding that summing frames brings, in lengths of a state.
  static constexpr double SLACK = 1e-5;

  /// `layer` must outlive the player.
  explicit LayerPlayer(const AnimationLayer& layer);

  /// In the layer's first state again, as when it was made.
  void Restart();
  /// False when the layer has no such state.
  bool Play(std::string_view state, double normalizedTime);
  /// Takes the first transition that is due, if any, and returns it.
  const Transition* FollowTransition(const Triggers& triggers);
  /// Moves the fades on, drops what has faded out, and works out the weights.
  void Fade(float seconds);

  /// The oldest first. Empty only for a layer without states.
  std::span<Playback> Playbacks() { return m_playbacks; }
  std::span<const Playback> Playbacks() const { return m_playbacks; }
  /// Counts the calls of Play that found their state.
  uint32_t PlayCount() const { return m_playCount; }

private:
  const AnimationState* FindState(std::string_view name) const;
  bool IsDue(const Transition& transition, const Triggers& triggers) const;
  void Enter(const AnimationState& state, double normalizedTime, float fadeSeconds);

  const AnimationLayer* m_layer;
  FrameList<Playback> m_playbacks;
  uint32_t m_playCount = 0;
};

}  // namespace Velmor
