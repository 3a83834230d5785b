// The room's music as the engine plays it: a looping source through the mixer's "Music" group, mixed frame by frame at
// 30 frames a second into the output's stereo.
#include <benchmark/benchmark.h>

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

/// Takes the mix and forgets it, as a device's queue would.
class Sink : public AudioOutput {
public:
  void Write(std::span<const float> samples) override { benchmark::DoNotOptimize(samples.data()); }
};

void RoomMusicMix(benchmark::State& state) {
  World world;
  Audio::SetOutput(std::make_shared<Sink>());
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
  const double share = second * 100;
  state.counters["% of a core"] = share;
  Bench::AddRow("mixing the room's music", "under 1% of a core", Format("{0:0.00}%", share), share < 1);
}
BENCHMARK(RoomMusicMix)->Apply(Bench::Rounds<200>);

}  // namespace
}  // namespace Velmor
