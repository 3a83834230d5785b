/*
 * Plays a controller's states on a node. In each animation phase the system passes over the
 * enabled animators, and each follows its transitions, moves its playbacks' time, writes the pose
 * and sends the events that came due, in that order. The playbacks are what these steps share:
 * their time counts lengths of the clip, not seconds, and is turned into seconds only for
 * sampling. Slots and parameters are reached by the indices that the controller stored in its
 * states, so SetController must fill both lists in the controller's order.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/active_list.h"
#include "engine/core/engine_log.h"
#include "engine/core/prefetch.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace Velmor {
namespace {

/// After a very long frame, or with a very short clip, only the events of this many last loops are sent.
constexpr int MAX_LOOPS_AT_ONCE = 8;

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

}  // namespace

class AnimationSystem {
public:
  AnimationSystem() {
    World::On(Phase::Animation).Add([this] {
      // Taken once for the whole frame, before the loop, so that all animators on the fixed step
      // move by the same amount.
      const float steppedDelta = TakeWholeSteps();
      // Among many animators each would begin with a wait for its memory.
      animators.ForEach<4>(
          [steppedDelta](Animator& animator) {
            animator.AdvanceFrame(animator.followsFixedStep ? steppedDelta : Time::Delta());
          },
          [](const Animator& animator, int distance) { animator.Prefetch(distance); });
    });
  }

  ActiveList<Animator> animators;

private:
  // Hands out whole fixed steps and keeps the rest. With 0.4 of a step left over and a frame of
  // 1.8 steps, the sum is 2.2: two steps are returned and 0.2 is kept. A frame that completes no
  // step returns 0.
  float TakeWholeSteps() {
    m_leftOver += Time::Delta();
    const float whole = std::floor(m_leftOver / Time::FIXED_STEP) * Time::FIXED_STEP;
    m_leftOver -= whole;
    return whole;
  }

  float m_leftOver = 0;
};

void Animator::OnEnable() { World::Service<AnimationSystem>().animators.Add(this); }

void Animator::OnDisable() { World::Service<AnimationSystem>().animators.Remove(this); }

size_t Animator::FrameBytes() const {
  size_t bytes = sizeof(Animator) + m_pose.FrameBytes() + m_slots.size() * sizeof(Slot);
  for (const Slot& slot : m_slots) {
    bytes += m_pose.FrameBytes(slot.binding);
  }
  return bytes;
}

// Works in stages, the farthest first, since each stage reads memory that an earlier one asked
// for: the animator itself, then its lists, then the playbacks, then what the playing slots point
// to.
void Animator::Prefetch(int distance) const {
  if (distance >= 4) return PrefetchBytes(this, sizeof *this);
  if (distance == 3) {
    Velmor::Prefetch(std::span(m_layers));
    Velmor::Prefetch(std::span(m_slots));
    return m_pose.Prefetch();
  }
  if (distance == 2) {
    for (const LayerPlayer& layer : m_layers) Velmor::Prefetch(layer.Playbacks());
    return m_pose.PrefetchTargets();
  }
  // The bindings and events of the slots that play.
  for (const LayerPlayer& layer : m_layers) {
    for (const LayerPlayer::Playback& playback : layer.Playbacks()) {
      const Mix mix = MixOf(*playback.state);
      for (const Slot* slot : {mix.main, mix.other}) {
        Velmor::Prefetch(std::span(slot->binding.channels));
        Velmor::Prefetch(std::span(slot->binding.cursors));
        Velmor::Prefetch(std::span(slot->events));
      }
    }
  }
}

void Animator::SetController(std::shared_ptr<AnimationController> controller) {
  m_controller = std::move(controller);
  m_slots.clear();
  m_layers.clear();
  m_parameters.clear();
  if (m_controller) {
    // Read from m_floats, which is not cleared, so a value set before this controller came, or
    // under the last one, still counts.
    for (const std::string& parameter : m_controller->Parameters()) m_parameters.push_back(GetFloat(parameter));
    // In the map's order, which is what SlotIndex counts by. Events, looping and clips set on the
    // old slots are gone.
    for (const auto& [slot, clip] : m_controller->Slots()) m_slots.push_back({.clip = clip});
    for (const AnimationLayer& layer : m_controller->Layers()) m_layers.emplace_back(layer);
  }
  Restart();
}

void Animator::Rebind() {
  Restart();
  WritePose();
}

void Animator::Restart() {
  m_pose.Reset();
  for (Slot& slot : m_slots) {
    if (slot.clip) m_pose.Bind(*slot.clip, slot.binding);
  }
  m_triggers.clear();
  for (LayerPlayer& layer : m_layers) layer.Restart();
  // Tells a SendEvents that is under way, further up the stack, to drop the rest of its list.
  ++m_restartCount;
}

Animator::Slot* Animator::FindSlot(std::string_view slot) {
  const int index = SlotIndex(slot);
  return index < 0 ? nullptr : &m_slots[index];
}

std::shared_ptr<AnimationClip> Animator::Clip(std::string_view slot) const {
  const int index = SlotIndex(slot);
  return index < 0 ? nullptr : m_slots[index].clip;
}

void Animator::SetClip(std::string_view slot, std::shared_ptr<AnimationClip> clip) {
  Slot* found = FindSlot(slot);
  if (!found || found->clip == clip) return;
  // Bound before the move below empties `clip`. The playback's time is left alone, so a state half
  // way through the old clip goes on half way through the new one.
  if (clip) m_pose.Bind(*clip, found->binding);
  found->clip = std::move(clip);
}

void Animator::SetLooping(std::string_view slot, bool looping) {
  if (Slot* found = FindSlot(slot)) found->looping = looping;
}

void Animator::AddEvent(std::string_view slot, AnimationEvent event) {
  if (Slot* found = FindSlot(slot)) {
    const float time = event.time;
    // The slot owns the event and the list of due events only watches it, so ClearEvents called by
    // a receiver also cancels those still waiting.
    found->events.push_back({time, std::make_shared<AnimationEvent>(std::move(event))});
  }
}

void Animator::ClearEvents(std::string_view slot) {
  if (Slot* found = FindSlot(slot)) found->events.clear();
}

void Animator::ClearEvents() {
  for (Slot& slot : m_slots) slot.events.clear();
}

bool Animator::Play(std::string_view state, float normalizedTime, int layer) {
  for (int i = 0; i < std::ssize(m_layers); ++i) {
    if ((layer == ANY_LAYER || layer == i) && m_layers[i].Play(state, FiniteOrZero(normalizedTime))) return true;
  }
  return false;
}

const LayerPlayer::Playback* Animator::Current(int layer) const {
  if (layer < 0 || layer >= std::ssize(m_layers) || m_layers[layer].Playbacks().empty()) return nullptr;
  return &m_layers[layer].Playbacks().back();
}

std::string_view Animator::CurrentState(int layer) const {
  const LayerPlayer::Playback* current = Current(layer);
  return current ? current->state->name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
  const LayerPlayer::Playback* current = Current(layer);
  return current ? static_cast<float>(current->time) : 0;
}

void Animator::ResetTrigger(std::string_view trigger) { m_triggers.erase(std::string(trigger)); }

float Animator::GetFloat(std::string_view parameter) const {
  const auto found = m_floats.find(parameter);
  return found == m_floats.end() ? 0 : found->second;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  const float finite = FiniteOrZero(value);
  m_floats[std::string(parameter)] = finite;
  // The value is kept twice: by name, to outlast the controller, and by index, for the reads of
  // each frame.
  if (const int index = m_controller ? m_controller->ParameterIndex(parameter) : -1; index >= 0) {
    m_parameters[index] = finite;
  }
}

void Animator::Advance(float seconds) {
  FollowTransitions();
  MoveTime(seconds);
  WritePose();
  SendEvents();
}

void Animator::AdvanceFrame(float seconds) {
  FollowTransitions();
  MoveTime(seconds);
  // Only the pose is skipped when unseen. Time, transitions and events go on, so the right pose is
  // written once the node is seen again.
  if (culling == AnimatorCulling::Never || IsSeen()) WritePose();
  SendEvents();
}

bool Animator::IsSeen() {
  // The renderers are searched for again only when the node's structure version has changed.
  if (const uint64_t version = GetNode().StructureVersion(); std::exchange(m_renderersVersion, version) != version) {
    m_renderers = GetNode().FindComponents<Renderer>();
  }
  return std::ranges::any_of(m_renderers, [](const Ref<Renderer>& renderer) {
    // Drawn in this frame or the one before: in frame 100, a renderer last drawn in 99 counts and
    // one last drawn in 98 does not.
    return renderer && renderer->drawnInFrame + 1 >= Time::FrameCount();
  });
}

/// Transitions are taken before time moves, not after, so a state's last pose shows and its last
/// events are sent even when one frame carries it past its exit time.
void Animator::FollowTransitions() {
  // A trigger is spent only once every layer has seen it.
  std::vector<std::string_view> spent;
  for (LayerPlayer& layer : m_layers) {
    const Transition* taken = layer.FollowTransition(m_triggers);
    if (taken && !taken->trigger.empty()) spent.push_back(taken->trigger);
  }
  for (std::string_view trigger : spent) ResetTrigger(trigger);
}

/// A state with nothing to play still has to reach its exit time.
float Animator::Slot::Length() const { return clip ? std::max(clip->Length(), 1e-3f) : 1; }

// Picks the two stops around the parameter, the heavier as main. With thresholds 0, 2 and 6, a
// value of 3 gives a share of 0.25, so main is the stop at 2; a value of 5 gives 0.75, so main is
// the stop at 6 and the other keeps 0.25. Below the first threshold, or from the last one on, one
// stop plays alone. Thresholds must ascend for the search to work.
Animator::Mix Animator::MixOf(const AnimationState& state) const {
  const auto slotOf = [this](const BlendStop& stop) {
    static const Slot EMPTY;
    return stop.slotIndex < 0 ? &EMPTY : &m_slots[stop.slotIndex];
  };
  const float value = state.blend.size() > 1 ? Parameter(state.blendParameterIndex) : 0;
  const auto above = std::ranges::upper_bound(state.blend, value, {}, &BlendStop::threshold);
  if (above == state.blend.begin() || above == state.blend.end()) {
    const Slot* only = slotOf(above == state.blend.begin() ? state.blend.front() : state.blend.back());
    return {only, only, 0};
  }
  const BlendStop& below = *std::prev(above);
  const float share = (value - below.threshold) / (above->threshold - below.threshold);
  return share <= 0.5f ? Mix{slotOf(below), slotOf(*above), share} : Mix{slotOf(*above), slotOf(below), 1 - share};
}

void Animator::MoveTime(float seconds) {
  const float step = FiniteOrZero(seconds * speed);
  for (LayerPlayer& layer : m_layers) {
    // The size of the step, so that fades still progress when speed is negative.
    layer.Fade(std::abs(step));
    for (LayerPlayer::Playback& playback : layer.Playbacks()) {
      const AnimationState& state = *playback.state;
      const Mix mix = MixOf(state);
      const double rate = state.speedParameter.empty() ? 1 : Parameter(state.speedParameterIndex);
      // Both clips share one time, so they stay in phase, and it runs at their mixed length:
      // lengths of 1 and 2 seconds with a share of 0.25 give 1.25, and a step of 0.1 seconds then
      // adds 0.08.
      playback.time += step * rate / std::lerp(mix.main->Length(), mix.other->Length(), mix.otherShare);
    }
  }
}

void Animator::WritePose() {
  m_pose.Begin(GetNode());
  for (const LayerPlayer& layer : m_layers) {
    for (const LayerPlayer::Playback& playback : layer.Playbacks()) {
      const Mix mix = MixOf(*playback.state);
      const double time = playback.time;
      // Main decides for both clips. Looping, 2.25 becomes 0.25 and -0.25 becomes 0.75; otherwise
      // the time stops at either end and that pose holds.
      const double phase = Loops(*playback.state, *mix.main) ? time - std::floor(time) : std::clamp(time, 0.0, 1.0);
      const auto add = [&](const Slot& slot, float weight) {
        // A state with a single clip has it as main and as other with a share of 0; the weight
        // test keeps it from being added twice.
        if (!slot.clip || weight <= 0) return;
        m_pose.Add(*slot.clip, slot.binding, static_cast<float>(phase) * slot.clip->Length(), weight);
      };
      add(*mix.main, playback.weight * (1 - mix.otherShare));
      add(*mix.other, playback.weight * mix.otherShare);
    }
    m_pose.EndLayer();
  }
  m_pose.Write();
}

void Animator::CollectEvents(size_t layer, LayerPlayer::Playback& playback, FrameList<DueEvent>& due) const {
  const double to = playback.time + LayerPlayer::SLACK;
  // Moved on even when the slot has no events, so that one added later is not sent for time
  // already played. Played backwards, `from` lies after `to` and nothing is sent.
  const double from = std::exchange(playback.eventsSent, to);
  const Slot& slot = *MixOf(*playback.state).main;
  if (slot.events.empty()) return;

  const bool loops = Loops(*playback.state, slot);
  const size_t first = due.size();
  for (int back = loops ? MAX_LOOPS_AT_ONCE - 1 : 0; back >= 0; --back) {
    const double loopStart = loops ? std::floor(to) - back : 0;
    for (const SlotEvent& event : slot.events) {
      // From 1.9 to 2.2 in a loop, an event at 0.95 of the clip falls due at 1.95 and one at 0.1
      // at 2.1. An event set past the clip's end is clamped to the end.
      const double time = loopStart + std::clamp(event.time / slot.Length(), 0.0f, 1.0f);
      if (loopStart < 0 || time <= from || time > to) continue;
      // Sorted by time within this playback alone; of equal times, the one found first stays
      // first.
      const auto later = std::ranges::upper_bound(due.begin() + first, due.end(), time, {}, &DueEvent::time);
      due.insert(later, {event.event, layer, m_layers[layer].PlayCount(), time});
    }
  }
}

void Animator::SendEvents() {
  if (!IsLive()) return;
  // Collected before any is sent: a receiver may change everything here, or advance this animator again, in which
  // case that inner call finds the lists taken and starts new ones.
  Lists lists = std::move(static_cast<Lists&>(m_lists));
  lists.due.clear();
  for (size_t layer = 0; layer < m_layers.size(); ++layer) {
    for (LayerPlayer::Playback& playback : m_layers[layer].Playbacks()) CollectEvents(layer, playback, lists.due);
  }

  const uint32_t restartCount = m_restartCount;
  for (const DueEvent& entry : lists.due) {
    // Checked before m_layers is indexed below, since a receiver may have set a controller with
    // fewer layers.
    if (!IsLive() || m_restartCount != restartCount) break;
    const auto event = entry.event.lock();
    // Skips events that were cleared meanwhile, and those of a layer whose play count has changed
    // since they were collected.
    if (!event || m_layers[entry.layer].PlayCount() != entry.playCount) continue;
    lists.receivers.clear();
    // Gathered anew for each event, because the receivers of the last one may have changed the
    // node's components.
    GetNode().AppendComponents(lists.receivers);
    for (const auto& receiver : lists.receivers) {
      if (receiver) Contain([&] { receiver->OnAnimationEvent(*event); });
    }
  }
  // The memory of a destroyed animator lasts until the frame ends.
  static_cast<Lists&>(m_lists) = std::move(lists);
}

}  // namespace Velmor
