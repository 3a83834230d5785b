#include "standin/host/window/speaker.h"

#include <iostream>

namespace Standin {
namespace {

/// What may wait in the queue. Frames come irregularly, so a little is kept ahead; more would be heard late.
constexpr double MOST_QUEUED_SECONDS = 0.25;

}  // namespace

std::shared_ptr<Speaker> Speaker::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "No sound: " << SDL_GetError() << "\n";
    return nullptr;
  }
  const SDL_AudioSpec wanted{.freq = OUTPUT_RATE, .format = AUDIO_F32SYS, .channels = OUTPUT_CHANNELS, .samples = 1024};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    std::cerr << "No sound: " << SDL_GetError() << "\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device, 0);
  return std::shared_ptr<Speaker>(new Speaker(device));
}

Speaker::~Speaker() {
  SDL_CloseAudioDevice(m_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Write(std::span<const float> samples) {
  constexpr auto MOST_QUEUED = static_cast<Uint32>(MOST_QUEUED_SECONDS * OUTPUT_RATE * OUTPUT_CHANNELS * sizeof(float));
  // After a long frame the queue is full: what is past it is dropped, rather than heard ever later.
  if (SDL_GetQueuedAudioSize(m_device) > MOST_QUEUED) return;
  SDL_QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace Standin
