/*
 * Builds a mixer's tree of groups and works out paths and gains in it. The groups lie in one
 * vector, each with the index of its parent, which comes earlier; Path and Gain climb these
 * indices until they meet the master's -1. An AudioMixerGroup is just a shared mixer and an index,
 * so a level changed by SetLevel shows in the next Gain of handles already given out.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace Velmor {

const std::string& AudioMixerGroup::Name() const { return m_mixer->m_groups[m_index].data.name; }

std::string AudioMixerGroup::Path() const {
  std::string path = Name();
  for (int at = m_mixer->m_groups[m_index].parent; at >= 0; at = m_mixer->m_groups[at].parent)
    path = m_mixer->m_groups[at].data.name + "/" + path;
  return path;
}

float AudioMixerGroup::Gain() const {
  // An empty handle is silent here, so AudioSource tests for one first and plays at full level
  // instead.
  if (!m_mixer || !m_mixer->IsLoaded()) return 0;
  float gain = 1;
  // Factors multiply along the way: a group at -20 dB inside a master at -20 dB gives 0.1 * 0.1 =
  // 0.01, and one silent group silences all inside it.
  for (int at = m_index; at >= 0; at = m_mixer->m_groups[at].parent)
    gain *= AudioMixer::GainOf(m_mixer->m_groups[at].data.decibels);
  return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Make(const MixerData& data) {
  if (data.groups.empty()) throw Error("the mixer \"" + data.name + "\" has no groups");
  std::shared_ptr<AudioMixer> mixer(new AudioMixer());
  mixer->name = data.name;
  for (const MixerGroupData& group : data.groups) {
    const auto named = [&](std::string_view name) {
      return std::ranges::find(mixer->m_groups, name, [](const Group& made) { return made.data.name; });
    };
    if (named(group.name) != mixer->m_groups.end())
      throw Error("the mixer \"" + data.name + "\" has two groups named \"" + group.name + "\"");
    if (!group.exposed.empty() && Exposing(*mixer, group.exposed))
      throw Error("the mixer \"" + data.name + "\" exposes \"" + group.exposed + "\" twice");
    int parent = -1;
    if (!mixer->m_groups.empty()) {
      // Only groups already made are searched, so a group cannot play into itself or form a cycle.
      // The first group skips this and is the master, whatever its `parent` says.
      const auto found = named(group.parent);
      if (found == mixer->m_groups.end())
        throw Error("the group \"" + group.name + "\" plays into no group that comes before it");
      parent = static_cast<int>(found - mixer->m_groups.begin());
    }
    mixer->m_groups.push_back({group, parent});
    mixer->m_groups.back().data.decibels = std::clamp(group.decibels, MIN_DECIBELS, MAX_DECIBELS);
  }
  return mixer;
}

float AudioMixer::GainOf(float decibels) {
  // The lowest level is cut to exact silence, where the formula would still give 0.0001. -20 dB
  // gives 0.1, and anything above 20 dB is held at 10.
  return decibels <= MIN_DECIBELS ? 0 : std::pow(10.0f, std::min(decibels, MAX_DECIBELS) / 20);
}

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view path) {
  std::vector<AudioMixerGroup> found;
  for (int i = 0; i < static_cast<int>(m_groups.size()); ++i) {
    const AudioMixerGroup group(shared_from_this(), i);
    const std::string full = group.Path();
    // Only whole names match: "Music" finds "Master/Music" but not "Master/GameMusic". The size
    // test also keeps the index of the separator from wrapping below zero.
    if (!path.empty() && (full == path || (full.size() > path.size() && full.ends_with(path) &&
                                           full[full.size() - path.size() - 1] == '/')))
      found.push_back(group);
  }
  return found;
}

bool AudioMixer::SetLevel(std::string_view parameter, float decibels) {
  Group* group = Exposing(*this, parameter);
  // NaN would pass through clamp unchanged and spoil every gain computed from this group, so it is
  // refused before it is stored.
  if (!group || !std::isfinite(decibels)) return false;
  group->data.decibels = std::clamp(decibels, MIN_DECIBELS, MAX_DECIBELS);
  return true;
}

std::optional<float> AudioMixer::Level(std::string_view parameter) const {
  const Group* group = Exposing(*this, parameter);
  return group ? std::optional(group->data.decibels) : std::nullopt;
}

}  // namespace Velmor
