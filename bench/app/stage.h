// The whole module, started under the stand-in host, with a light and room for avatars.
#pragma once

#include <vector>

#include "avatar/model/grole.h"
#include "engine/audio/audio_output.h"
#include "engine/render/camera.h"
#include "standin/host/stepped_host.h"

namespace Kivo {

/// Plays what it is given and keeps nothing, as a phone's audio output does; the stand-in's own output keeps the mix
/// for journeys to measure, which is memory of the host's.
class Speaker : public Velmor::AudioOutput {
public:
  void Write(std::span<const float>) override {}
};

class Stage : public Standin::SteppedHost {
public:
  enum Detail { FULL_DETAIL, LOW_DETAIL };

  /// As on a phone; the stand-in's own steps are twice as long.
  static constexpr float SHORT_FRAME = 1.0f / 60;

  Stage();

  /// Strangers in outfits of their own, in rows of five. Each plays one of several motions with an expression, in a
  /// loop, and no two are at the same point of it.
  std::vector<Ref<GRole>> AddCrowd(int count, Detail detail);

  /// A camera that has the first `count` of a crowd in a picture of a phone's size, and draws only when told to.
  Ref<Camera> AddCamera(int count);
};

}  // namespace Kivo
