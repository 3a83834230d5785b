#include "standin/art/sound/music.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin {
namespace {

constexpr float TAU = 2 * std::numbers::pi_v<float>;

/// A note's frequency, counted in semitones from A4.
float Hertz(int semitones) { return 440.0f * std::pow(2.0f, static_cast<float>(semitones) / 12); }

/// A string plucked once: a burst of noise that a delay line's averaging turns into a note that fades.
void Pluck(std::vector<float>& out, size_t at, float hertz, float level, unsigned& seed) {
  const auto period = static_cast<size_t>(MUSIC_RATE / hertz);
  std::vector<float> line(period);
  for (float& sample : line) {
    seed = seed * 1664525u + 1013904223u;
    sample = static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2 - 1;
  }
  const size_t length = std::min(out.size() - at, static_cast<size_t>(MUSIC_RATE * 2.5f));
  for (size_t i = 0; i < length; ++i) {
    const size_t here = i % period, next = (i + 1) % period;
    const float sample = line[here];
    line[here] = 0.996f * 0.5f * (line[here] + line[next]);
    out[at + i] += level * sample;
  }
}

/// An electric piano's note: two sines, the upper one fading faster, under a soft attack.
void Tine(std::vector<float>& out, size_t at, float hertz, float level) {
  const size_t length = std::min(out.size() - at, static_cast<size_t>(MUSIC_RATE * 2.0f));
  for (size_t i = 0; i < length; ++i) {
    const float t = static_cast<float>(i) / MUSIC_RATE;
    const float attack = std::min(1.0f, t / 0.01f);
    const float body = std::sin(TAU * hertz * t) * std::exp(-t * 1.6f);
    const float bell = 0.35f * std::sin(TAU * hertz * 2 * t) * std::exp(-t * 5.0f);
    out[at + i] += level * attack * (body + bell);
  }
}

}  // namespace

std::vector<float> RoomMusic(std::string_view design) {
  const bool night = design.ends_with("night");
  const bool camping = design.starts_with("camping");
  // Four bars of four beats over C, A minor, F and G; the night's are slower and a fourth lower.
  const float beat = night ? 0.6f : 0.45f;
  const int shift = night ? -5 : 0;
  constexpr int CHORDS[4][3] = {{-9, -5, -2}, {-12, -9, -5}, {-16, -12, -9}, {-14, -10, -7}};
  constexpr int ROOTS[4] = {-21, -24, -28, -26};
  const auto beatFrames = static_cast<size_t>(beat * MUSIC_RATE);
  std::vector<float> music(beatFrames * 16 + MUSIC_RATE * 3);
  unsigned seed = camping ? 7 : 11;
  for (int bar = 0; bar < 4; ++bar) {
    for (int step = 0; step < 8; ++step) {
      const size_t at = (bar * 4) * beatFrames + step * beatFrames / 2;
      // Up and down the chord, with the root on each first beat.
      constexpr int ORDER[8] = {0, 1, 2, 1, 0, 1, 2, 1};
      const int note = CHORDS[bar][ORDER[step]] + shift + (step >= 4 && step % 2 == 0 ? 12 : 0);
      if (camping) {
        Pluck(music, at, Hertz(note), 0.22f, seed);
        if (step % 4 == 0) Pluck(music, at, Hertz(ROOTS[bar] + shift), 0.3f, seed);
      } else {
        Tine(music, at, Hertz(note + 12), 0.12f);
        if (step % 4 == 0) Tine(music, at, Hertz(ROOTS[bar] + shift + 12), 0.16f);
      }
    }
  }
  // The tails of the last notes wrap round onto the start, so that the loop has no seam.
  const size_t loop = beatFrames * 16;
  for (size_t i = loop; i < music.size(); ++i) music[i - loop] += music[i];
  music.resize(loop);
  const float peak = std::ranges::max(music, {}, [](float sample) { return std::abs(sample); });
  for (float& sample : music) sample *= 0.5f / std::max(std::abs(peak), 1e-6f);
  return music;
}

}  // namespace Standin
