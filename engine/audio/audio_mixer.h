// Groups that sounds play into, each with its level in decibels, and each inside the one before it down to the first,
// the master. The levels that a mixer exposes are set and read by their parameters' names:
//
//   mixer->SetLevel("MusicVolume", -6);  // half the amplitude
//
// 0 dB is full level; at MIN_DECIBELS and below a group is silent.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/mixer_data.h"
#include "engine/core/asset.h"

namespace Velmor {

class AudioMixer;

/// A group of a mixer, or none.
class AudioMixerGroup {
public:
  AudioMixerGroup() = default;

  explicit operator bool() const { return m_mixer != nullptr; }
  bool operator==(const AudioMixerGroup&) const = default;

  const std::string& Name() const;
  /// "Master/Music": the names from the master down.
  std::string Path() const;
  const std::shared_ptr<AudioMixer>& Mixer() const { return m_mixer; }
  /// The factor that a sound played into it is heard with, through every group on its way.
  float Gain() const;

private:
  friend class AudioMixer;
  AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index) : m_mixer(std::move(mixer)), m_index(index) {}

  std::shared_ptr<AudioMixer> m_mixer;
  int m_index = -1;
};

class AudioMixer : public Asset, public std::enable_shared_from_this<AudioMixer> {
public:
  static constexpr float MIN_DECIBELS = -80;
  static constexpr float MAX_DECIBELS = 20;

  /// Throws Error without groups, for a parent that does not come before its group, and for two groups or two
  /// parameters of one name.
  static std::shared_ptr<AudioMixer> Make(const MixerData& data);

  static float GainOf(float decibels);

  AudioMixerGroup Master() { return {shared_from_this(), 0}; }
  /// The groups whose path is `path` or ends with "/" + `path`, in their order.
  std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view path);

  /// Sets an exposed level, within MIN_DECIBELS and MAX_DECIBELS; false when the mixer exposes no such parameter.
  bool SetLevel(std::string_view parameter, float decibels);
  /// Empty when the mixer exposes no such parameter.
  std::optional<float> Level(std::string_view parameter) const;

private:
  friend class AudioMixerGroup;
  struct Group {
    MixerGroupData data;
    int parent = -1;
  };

  AudioMixer() = default;
  template <class Self>
  static auto* Exposing(Self& self, std::string_view parameter) {
    const auto found =
        std::ranges::find(self.m_groups, parameter, [](const Group& group) { return group.data.exposed; });
    return found == self.m_groups.end() || parameter.empty() ? nullptr : &*found;
  }

  std::vector<Group> m_groups;
};

}  // namespace Velmor
