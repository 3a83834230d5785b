/*
 * Ages and moves particles, emits new ones by a clock that runs in cycles, and turns the survivors
 * into a mesh for the renderer. OnFrame drives Simulate, which ages first, then emits, then calls
 * Rebuild. Play and Stop switch emission, while m_playing outlasts m_emitting until the last
 * particle is gone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/to_integer.h"

namespace Velmor {

void ParticleSystem::Play() {
  if (!m_playing || !m_emitting) {
    m_time = 0;
    m_owed = 0;
  }
  m_playing = true;
  m_emitting = true;
}

void ParticleSystem::Stop(bool clear) {
  m_emitting = false;
  if (clear) Clear();
  if (m_particles.empty()) m_playing = false;
}

void ParticleSystem::Clear() {
  m_particles.clear();
  Rebuild();
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (!main.playOnAwake) return;
  // Makes Play restart the clock even when the system was emitting as it was disabled.
  m_playing = false;
  Clear();
  Play();
}

void ParticleSystem::OnFrame() {
  if (IsAlive()) Simulate(Time::Delta());
}

void ParticleSystem::Simulate(float seconds) {
  if (seconds < 0 || !IsAlive()) return;
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    particle.position += particle.velocity * seconds;
  }
  // Removal comes before emission, so the dead make room under maxParticles and new particles
  // start this step at age 0.
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // The cycle's clock, one cycle at a time, so that a long step emits what each cycle owes.
  float left = seconds;
  // The floor keeps a duration of 0 from giving steps of 0, with which a looping system would
  // never leave the loop below.
  const float duration = std::max(main.duration, 1e-3f);
  while (IsEmitting()) {
    const float step = std::min(left, duration - m_time);
    const float from = m_time;
    m_time += step;
    for (const Burst& burst : bursts) {
      // The interval is half open: a burst on the border of two steps fires in the later one
      // alone.
      if (burst.time >= from && burst.time < m_time) Emit(burst.count);
    }
    m_owed += rateOverTime * step;
    // The fraction is carried on: at rate 10, a step of 0.25 owes 2.5 and emits 2; the next owes 3
    // and emits 3.
    const int due = ToInteger<int>(std::floor(m_owed));
    m_owed -= static_cast<float>(due);
    Emit(due);
    left -= step;
    // With duration 5, time 4 and 7 seconds to pass, the steps are 1, 5 and 1, and the clock ends
    // at 1.
    if (m_time < duration) break;
    if (!main.loop) {
      // Looping was switched off: this cycle was the last.
      m_emitting = false;
      break;
    }
    m_time = 0;
    if (left <= 0) break;
  }
  if (!m_emitting && m_particles.empty()) m_playing = false;
  Rebuild();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(m_particles.size()) < main.maxParticles; ++i) {
    Particle& particle = m_particles.emplace_back();
    // Keeps the division by lifetime in Rebuild finite.
    particle.lifetime = std::max(main.startLifetime, 1e-3f);
    particle.size = main.startSize;
    particle.color = main.startColor;
    particle.velocity = {0, main.startSpeed, 0};
  }
}

void ParticleSystem::Rebuild() {
  if (m_particles.empty()) {
    if (GetMesh()) SetMesh(nullptr);
    return;
  }
  // Meshes never change, so each rebuild makes a new one, with four vertices and two triangles for
  // each particle.
  MeshData data;
  data.positions.reserve(4 * m_particles.size());
  data.indices.reserve(6 * m_particles.size());
  for (const Particle& particle : m_particles) {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * (sizeOverLifetime.keys.empty() ? 1 : sizeOverLifetime.Evaluate(life));
    const Color tint = colorOverLifetime.Evaluate(life);
    const Color32 color = Color32::From(
        {particle.color.r * tint.r, particle.color.g * tint.g, particle.color.b * tint.b, particle.color.a * tint.a});
    const float h = size / 2;
    const auto first = static_cast<uint32_t>(data.positions.size());
    // Seen from above: front faces turn clockwise about +y.
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
      data.positions.push_back(particle.position + Vec3(corner.x * h, 0, corner.y * h));
      data.uvs.push_back((corner + Vec2(1)) / 2.0f);
      data.normals.emplace_back(0, 1, 0);
      data.colors.push_back(color);
    }
    data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  SetMesh(std::make_shared<Mesh>(std::move(data)));
}

}  // namespace Velmor
