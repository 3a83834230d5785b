// Particles: flat squares that the system lets out of its node's origin, which live for a while, grow and fade as
// their curves say, and are drawn with the renderer's materials in the node's x-z plane (turn the node to stand them
// up). The system's clock runs through cycles of `main.duration` seconds; within each it emits `rateOverTime` a second
// and its bursts. When `main.loop` is off it emits through one cycle, then lets its particles run out and stops.
//
// Each activation starts it afresh when `main.playOnAwake` is set. Its materials are the renderer's: a float set on a
// shared material reaches every system that draws with it. It steps with the frame's scaled time; main thread only.
#pragma once

#include <vector>

#include "engine/render/curve.h"
#include "engine/render/renderer.h"

namespace Velmor {

class ParticleSystem : public Renderer {
public:
  struct MainModule {
    /// Of one cycle, in seconds.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    /// The side of a particle, in the node's units, before sizeOverLifetime.
    float startSize = 1;
    Color startColor = Color::White();
    /// Along the node's y axis, in units a second.
    float startSpeed = 0;
    /// Beyond this many alive, emission waits.
    int maxParticles = 1000;
  };

  /// So many particles at once, this many seconds into each cycle.
  struct Burst {
    float time = 0;
    int count = 1;
  };

  struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::White();
  };

  MainModule main;
  float rateOverTime = 10;
  std::vector<Burst> bursts;
  /// Factors over the part of its life that a particle has lived, from 0 to 1. Without keys a particle keeps its
  /// start size; the gradient multiplies the start colour.
  Curve sizeOverLifetime;
  Gradient colorOverLifetime;

  /// Starts, or goes on after a pause; a system that has stopped starts a new first cycle.
  void Play();
  /// Stops emitting. With `clear` the particles go too; without, they run out.
  void Stop(bool clear = false);
  void Clear();
  /// Lets `seconds` pass at once, as frames would.
  void Simulate(float seconds);

  /// Emitting, or with particles left.
  bool IsAlive() const { return m_playing || !m_particles.empty(); }
  bool IsEmitting() const { return m_playing && m_emitting; }
  /// Seconds into the current cycle.
  float Time() const { return m_time; }
  const std::vector<Particle>& Particles() const { return m_particles; }

protected:
  void OnEnable() override;
  void OnFrame() override;

private:
  void Emit(int count);
  void Rebuild();

  std::vector<Particle> m_particles;
  bool m_playing = false;
  bool m_emitting = false;
  float m_time = 0;
  /// Emission owed by the rate, in particles.
  float m_owed = 0;
};

}  // namespace Velmor
