// The running engine. There is one World at a time, and the thread that makes it is the main thread. It runs the
// frame, whose order is written down in World::Frame, and owns the engine's systems as services. Destroying it
// destroys every node, joins the task pool, and then destroys the services, newest first.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/event.h"

namespace Velmor {

/// The points of a frame at which the systems above the core do their work, in order.
enum class Phase { Loads, Input, Tweens, Animation, Cameras, Cloth, Layout, Draw, Sound };

class World {
public:
  /// Begins with one empty scene, which is active.
  explicit World(std::string firstScene = "Start");
  World(const World&) = delete;
  ~World();

  static bool Exists() { return s_current != nullptr; }

  void Frame(float seconds);

  /// Tells the components, when that is a change.
  void SetPaused(bool paused);

  /// The world's one T, made on first use. For the main thread. A service that uses another in its destructor asks
  /// for that one in its constructor too, so that it is the older of the two.
  template <class T>
  static T& Service() {
    if (!s_service<T>) [[unlikely]] {
      VELMOR_ASSERT(s_current);
      s_service<T> = new T();
      s_current->m_serviceEnds.push_back([] {
        delete s_service<T>;
        s_service<T> = nullptr;
      });
    }
    return *s_service<T>;
  }

  /// Null when nobody has needed that service yet, or when it has ended.
  template <class T>
  static T* FindService() {
    return s_service<T>;
  }

  /// Raised once a frame. A service joins in its constructor: `World::On(Phase::Cloth).Add([this] { Step(); })`.
  static Event<>& On(Phase phase);

private:
  void Run(Phase phase);

  std::array<Event<>, static_cast<size_t>(Phase::Sound) + 1> m_phases;
  std::vector<void (*)()> m_serviceEnds;
  bool m_paused = false;

  static inline World* s_current = nullptr;
  template <class T>
  static inline T* s_service = nullptr;
};

}  // namespace Velmor
