/*
 * Mixes the enabled sources into one stereo buffer in the Sound phase and hands it to the output.
 * Sources join the AudioSystem's list when enabled and leave it when disabled. For each one,
 * MixInto runs Advance on the main voice and on the one-shots, which add to what is already in the
 * buffer, so it has to start at zero and is clamped only after the last source. KeptAudio is an
 * output that stores the latest samples and measures them.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/active_list.h"
#include "engine/core/time.h"
#include "engine/core/to_integer.h"
#include "engine/core/world.h"

namespace Velmor {

class AudioSystem {
public:
  AudioSystem() {
    World::On(Phase::Sound).Add([this] { Mix(); });
  }

  void Mix() {
    // Without an output no time is counted either, so sources stand still and a later output gets
    // no backlog.
    if (!output) return;
    m_owed += Time::UnscaledDelta() * AudioOutput::OUTPUT_RATE;
    const auto frames = static_cast<size_t>(m_owed);
    // The fraction is carried over, so that sound keeps up with real time: 480.48 frames owed mix
    // 480 now and leave 0.48 for the next call.
    m_owed -= static_cast<double>(frames);
    m_mix.assign(frames * AudioOutput::OUTPUT_CHANNELS, 0.0f);
    sources.ForEach([this](AudioSource& source) { source.MixInto(m_mix); });
    for (float& sample : m_mix) sample = std::clamp(sample, -1.0f, 1.0f);
    output->Write(m_mix);
  }

  std::shared_ptr<AudioOutput> output;
  ActiveList<AudioSource> sources;

private:
  double m_owed = 0;
  std::vector<float> m_mix;
};

void Audio::SetOutput(std::shared_ptr<AudioOutput> output) { World::Service<AudioSystem>().output = std::move(output); }

const std::shared_ptr<AudioOutput>& Audio::Output() { return World::Service<AudioSystem>().output; }

void KeptAudio::Write(std::span<const float> samples) {
  m_samples.insert(m_samples.end(), samples.begin(), samples.end());
  // Dropped in large pieces, so that a frame seldom moves what is kept.
  if (m_samples.size() > 2 * m_keptSamples) {
    // With 100 samples to keep, a buffer of 202 loses its first 102. m_dropped grows by as many,
    // so times still count from the first sample written.
    const size_t dropped = m_samples.size() - m_keptSamples;
    m_samples.erase(m_samples.begin(), m_samples.begin() + static_cast<std::ptrdiff_t>(dropped));
    m_dropped += dropped;
  }
}

float KeptAudio::Loudness(double from, double to) const {
  // Gives a moment's index in m_samples, held to what is kept. With 96000 samples dropped, 2 s is
  // sample 192000 and so index 96000, while 0.5 s lies before the kept part and gives 0.
  const auto at = [&](double seconds) {
    const auto sample = ToInteger<size_t>(std::max(seconds, 0.0) * OUTPUT_RATE) * OUTPUT_CHANNELS;
    return std::clamp(sample, m_dropped, m_dropped + m_samples.size()) - m_dropped;
  };
  const size_t begin = at(from), end = at(to);
  if (end <= begin) return 0;
  double sum = 0;
  for (size_t i = begin; i < end; ++i) sum += static_cast<double>(m_samples[i]) * m_samples[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)));
}

void AudioSource::Play() {
  // The voice holds its own pointer, so assigning `clip` during playback changes nothing until the
  // next Play.
  m_voice = {clip, 0, 1};
  m_state = clip ? State::Playing : State::Stopped;
}

void AudioSource::Stop() {
  m_state = State::Stopped;
  m_voice = {};
  m_oneShots.clear();
}

void AudioSource::Pause() {
  if (m_state == State::Playing) m_state = State::Paused;
}

void AudioSource::Resume() {
  if (m_state == State::Paused) m_state = State::Playing;
}

double AudioSource::Time() const {
  return m_voice.clip && m_voice.clip->IsLoaded() ? m_voice.frame / m_voice.clip->Rate() : 0;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float scale) {
  if (sound) m_oneShots.push_back({std::move(sound), 0, scale});
}

void AudioSource::OnStart() {
  if (playOnAwake) Play();
}

void AudioSource::OnEnable() { World::Service<AudioSystem>().sources.Add(this); }

void AudioSource::OnDisable() { World::Service<AudioSystem>().sources.Remove(this); }

void AudioSource::MixInto(std::span<float> mix) {
  const float gain = (output ? output.Gain() : 1) * std::max(volume, 0.0f);
  if (m_state == State::Playing && !Advance(m_voice, mix, gain, loop)) {
    m_state = State::Stopped;
    m_voice = {};
  }
  // One-shots advance whatever m_state is, so Pause does not hold them.
  std::erase_if(m_oneShots, [&](Voice& shot) { return !Advance(shot, mix, gain * shot.scale, false); });
}

bool AudioSource::Advance(Voice& voice, std::span<float> mix, float gain, bool loop) {
  // Ends the voice even when looping; a length of zero would leave fmod and the sample lookups
  // below without a valid result.
  if (!voice.clip || !voice.clip->IsLoaded() || voice.clip->Frames() == 0) return false;
  const AudioClip& clip = *voice.clip;
  const std::span<const float> samples = clip.Samples();
  const int channels = clip.Channels();
  const auto length = static_cast<double>(clip.Frames());
  // Clip frames for each output frame: a clip at 24000 Hz moves on by 0.5, which keeps its pitch.
  const double step = static_cast<double>(clip.Rate()) / AudioOutput::OUTPUT_RATE;
  for (size_t out = 0; out < mix.size(); out += AudioOutput::OUTPUT_CHANNELS) {
    if (voice.frame >= length) {
      if (!loop) return false;
      // Keeps the part beyond the end, so loops stay in time: at length 100, frame 100.5 becomes
      // 0.5.
      voice.frame = std::fmod(voice.frame, length);
    }
    // Between two frames of the clip, linearly; past the last, towards the first when looping, else to silence.
    const auto frame = static_cast<size_t>(voice.frame);
    const auto share = static_cast<float>(voice.frame - static_cast<double>(frame));
    const size_t next = frame + 1 < clip.Frames() ? frame + 1 : loop ? 0 : frame;
    for (int side = 0; side < AudioOutput::OUTPUT_CHANNELS; ++side) {
      // A mono clip plays its one channel on both sides.
      const int channel = std::min(side, channels - 1);
      const float a = samples[frame * channels + channel], b = samples[next * channels + channel];
      mix[out + side] += gain * (a + (b - a) * share);
    }
    voice.frame += step;
  }
  return loop || voice.frame < length;
}

}  // namespace Velmor
