// The panel beside the phone: a scene chooser, the host calls that the scene takes, and what has happened lately.
#pragma once

#include <deque>

#include "standin/host/journey/scene_catalogue.h"
#include "standin/host/transcript.h"

namespace Standin {

class ControlPanel {
public:
  explicit ControlPanel(Host& host);

  /// Opens the scene of that name, or for an empty name the first in the catalogue.
  void Begin(const std::string& scene);

  /// Fills the window from `left` on.
  void Show(float left);

private:
  void ShowChooser();
  void ShowCalls(const char* heading, std::vector<CallExample>& calls);
  void ShowEvents();

  /// Closes the scene that is open, as leaving the host's page would.
  void Open(SceneEntry& scene);
  void Call(const CallExample& call);
  void Note(std::string event);

  Host& m_host;
  SceneCatalogue m_catalogue{Journey::ReadAll()};
  SceneEntry* m_open = nullptr;
  Transcript m_transcript{m_host, Transcript::Logs::Errors};
  std::deque<std::string> m_events;
};

}  // namespace Standin
