// Decodes whatever libFuzzer makes up as the sound of a bundle, which is Ogg Vorbis. A refusal is fine; any other
// exception, a crash, a report of the sanitizers, or a clip whose layout is not one a mix can take or whose samples
// are not numbers within [-1, 1] is a finding.
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/error.h"

using namespace Velmor;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // As long as a bundle's sounds may be in all, so that a made-up length cannot fill the memory.
  constexpr size_t MAX_SAMPLES = size_t{60} * 48000 * 2;
  std::shared_ptr<AudioClip> clip;
  try {
    clip = AudioClip::FromOggVorbis({reinterpret_cast<const char*>(data), size}, MAX_SAMPLES);
  } catch (const Error&) {
    return 0;
  }
  if (clip->Channels() < 1 || clip->Channels() > 2 || clip->Rate() <= 0) std::abort();
  for (const float sample : clip->Samples()) {
    if (!(std::abs(sample) <= 1)) std::abort();  // NaN fails too, and would silence every other sound of the mix
  }
  return 0;
}
