// The window's sound: the module's mix, queued for the desktop's audio device through SDL2.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/audio/audio_output.h"

namespace Standin {

class Speaker : public Velmor::AudioOutput {
public:
  /// Null, after a line on the standard error, when the desktop has no sound.
  static std::shared_ptr<Speaker> Open();
  ~Speaker() override;

  void Write(std::span<const float> samples) override;

private:
  explicit Speaker(SDL_AudioDeviceID device) : m_device(device) {}

  SDL_AudioDeviceID m_device;
};

}  // namespace Standin
