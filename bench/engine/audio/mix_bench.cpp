// The room's music as the engine plays it: a looping source through the mixer's "Music" group, mixed frame by frame at
// 30 frames a second into the output's stereo.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/format.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "standin/art/sound/music.h"
#include "standin/art/sound/ogg_vorbis.h"

namespace Velmor {
namespace {

/// Takes the mix and forgets it, as a device's queue would. Once told to listen, it keeps the loudest sample.
class Sink : public AudioOutput {
public:
  void Write(std::span<const float> samples) override {
    benchmark::DoNotOptimize(samples.data());
    if (!listening) return;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  }

  bool listening = false;
  float loudest = 0;
};

void RoomMusicMix(benchmark::State& state) {
  World world;
  const auto sink = std::make_shared<Sink>();
  Audio::SetOutput(sink);
  const auto mixer = AudioMixer::Make({.name = "RoomAudioMixer",
                                       .groups = {{.name = "Master", .exposed = "MasterVolume"},
                                                  {.name = "Music", .parent = "Master", .exposed = "MusicVolume"}}});
  const Ref<AudioSource> source = Node::Create("AudioSource")->AddComponent<AudioSource>();
  source->clip = AudioClip::FromOggVorbis(
      Standin::EncodeOggVorbis(Standin::RoomMusic("camping-day"), 1, Standin::MUSIC_RATE, 0.3f));
  source->output = mixer->FindMatchingGroups("Music").front();
  source->loop = true;
  source->Play();

  constexpr int FRAMES = 30;  // one second of sound
  const double second = Bench::MedianOfRounds(state, [&] {
    return Bench::SecondsOf([&] {
      for (int frame = 0; frame < FRAMES; ++frame) world.Frame(1.0f / FRAMES);
    });
  });
  // A mix that nobody hears would cost nothing too. One more second, untimed, is listened to.
  sink->listening = true;
  for (int frame = 0; frame < FRAMES; ++frame) world.Frame(1.0f / FRAMES);
  if (sink->loudest < 0.01f) throw std::runtime_error("the music is not heard in the mix");
  const double share = second * 100;
  state.counters["% of a core"] = share;
  Bench::AddRow("mixing the room's music", "under 1% of a core", Format("{0:0.00}%", share), share < 1);
}
BENCHMARK(RoomMusicMix)->Apply(Bench::Rounds<200>);

}  // namespace
}  // namespace Velmor
