// The scenes that the window offers, and the host calls that each takes. They are read off the journeys, so there is no
// second list to keep, and every example is known to work.
#pragma once

#include "standin/host/journey/journey.h"

namespace Standin {

struct CallExample {
  std::string name;
  /// A JSON array, without the callback.
  std::string arguments;
  bool takesCallback = false;

  bool operator==(const CallExample&) const = default;
};

struct SceneEntry {
  std::string name;
  /// What the first journey that opens the scene gives it.
  std::string data;
  std::vector<CallExample> calls;
};

struct SceneCatalogue {
  explicit SceneCatalogue(const std::vector<Journey>& journeys);

  std::vector<SceneEntry> scenes;
  /// The calls that journeys make while no scene is open.
  std::vector<CallExample> generalCalls;
};

}  // namespace Standin
