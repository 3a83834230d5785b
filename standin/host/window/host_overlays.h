// The host's own interface over the phone's screen: the toasts, dialogs and action sheets that the module asks for,
// and the picture files that it answers with.
#pragma once

#include <imgui.h>

#include <deque>

#include "standin/host/host.h"
#include "standin/host/window/screen_texture.h"

namespace Standin {

class HostOverlays {
public:
  explicit HostOverlays(const Host& host) : m_host(host) {}

  /// `screen` is the size of the phone's screen, which begins at the window's corner.
  void Show(ImVec2 screen);

private:
  struct Choice {
    std::string label;
    int answer = 0;
    bool isRed = false;
  };

  struct Question {
    std::string text;
    std::vector<Choice> choices;
    Callback answer;
  };

  void Take(const HostCall& call);
  void Take(const Answer& answer);
  void ShowPicture(ImVec2 screen);
  void ShowToast(ImVec2 screen) const;
  void ShowQuestion(ImVec2 screen);

  const Host& m_host;
  size_t m_callsRead = 0;
  size_t m_answersRead = 0;
  std::optional<ScreenTexture> m_picture;
  bool m_pictureIsClosed = false;
  std::string m_toast;
  double m_toastEnd = 0;
  std::deque<Question> m_questions;
};

}  // namespace Standin
