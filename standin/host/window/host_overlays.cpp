/*
 * Shows what a phone's own interface would: toasts, dialogs, action sheets and pictures. Each
 * frame Show first reads the new host calls and answers, which Take turns into a toast, a queued
 * question or a picture, and then draws whatever is current. A choice goes back to the module
 * through the answer function that came with the call.
 */
#include "standin/host/window/host_overlays.h"

#include <utility>

#include "engine/io/files.h"
#include "engine/io/image.h"

namespace Standin {
namespace {

constexpr double TOAST_SECONDS = 2.5;
constexpr float WIDTH_SHARE = 0.8f;
constexpr ImGuiWindowFlags OVERLAY = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize;
constexpr ImU32 RED = IM_COL32(200, 60, 60, 255);
constexpr int DIALOG_LEFT = 1;
constexpr int DIALOG_RIGHT = 2;
constexpr int NO_ROW = -1;

struct Dialog {
  std::string title;
  std::string content;
  std::string leftButton;
  std::string rightButton;
  VELMOR_FIELDS(title, content, leftButton, rightButton)
};

struct SheetRow {
  std::string content;
  bool isRed = false;
  VELMOR_FIELDS(content, isRed)
};

}  // namespace

void HostOverlays::Show(ImVec2 screen) {
  // Carries out a close from the frame before, and clears the flag in the same step.
  if (std::exchange(m_pictureIsClosed, false)) m_picture.reset();
  for (const HostCall& call : m_host.modules.Calls().ReadOn(m_callsRead)) Take(call);
  for (const Answer& answer : m_host.answers.ReadOn(m_answersRead)) Take(answer);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 12);
  if (m_picture) ShowPicture(screen);
  if (ImGui::GetTime() < m_toastEnd) ShowToast(screen);
  // Only the question at the front is shown, and later ones wait their turn in the queue.
  if (!m_questions.empty()) ShowQuestion(screen);
  ImGui::PopStyleVar();
}

void HostOverlays::Take(const HostCall& call) {
  // A null first argument is read as empty text, so such a toast is shown without words.
  const auto text = [&] { return call.arguments[0].IsNull() ? std::string() : call.arguments[0].AsString(); };
  if (call.name == "CommonUI.showToast") {
    m_toast = text();
    // There is room for one toast: a new one replaces the text and starts the 2.5 seconds again.
    m_toastEnd = ImGui::GetTime() + TOAST_SECONDS;
  } else if (call.name == "CommonUI.showDialog") {
    const auto dialog = FromJson<Dialog>(text());
    const std::vector<Choice> choices{{dialog.leftButton, DIALOG_LEFT}, {dialog.rightButton, DIALOG_RIGHT}};
    m_questions.push_back({dialog.title + "\n" + dialog.content, choices, call.answer});
  } else if (call.name == "CommonUI.showActionSheet") {
    std::vector<Choice> choices;
    for (const SheetRow& row : FromJson<std::vector<SheetRow>>(text())) {
      // The size is taken before the row is added, so it equals the row's index: the first row
      // answers 0, the second 1.
      choices.push_back({row.content, static_cast<int>(choices.size()), row.isRed});
    }
    // The cancel button comes last and answers -1, which no row can have.
    choices.push_back({"取消", NO_ROW});
    m_questions.push_back({"", choices, call.answer});
  }
}

void HostOverlays::Take(const Answer& answer) {
  // Any answer whose text ends in ".png" is tried as a file path. If the file cannot be read, the
  // answer is passed over and a picture already open stays.
  const std::optional<std::string> png = answer.text.ends_with(".png") ? ReadFile(answer.text) : std::nullopt;
  if (!png) return;
  const Image image = DecodeImage(*png);
  m_picture.emplace(image.width, image.height, image.pixels.data());
}

void HostOverlays::ShowPicture(ImVec2 screen) {
  ImGui::SetNextWindowPos({screen.x / 2, screen.y / 2}, ImGuiCond_Always, {0.5f, 0.5f});
  ImGui::Begin("Picture", nullptr, OVERLAY);
  // The same share bounds width and height, so the picture has at most 0.8 of the screen either
  // way.
  ImGui::Image(m_picture->Id(), m_picture->FittedInto({screen.x * WIDTH_SHARE, screen.y * WIDTH_SHARE}));
  // Not at once: this frame is still to draw the texture.
  m_pictureIsClosed = ImGui::Button("Close", {-1, 0});
  ImGui::End();
}

void HostOverlays::ShowToast(ImVec2 screen) const {
  ImGui::SetNextWindowPos({screen.x / 2, screen.y / 4}, ImGuiCond_Always, {0.5f, 0.5f});
  // The toast takes no input or focus, so clicks reach what lies beneath it.
  ImGui::Begin("Toast", nullptr, OVERLAY | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing);
  ImGui::PushTextWrapPos(screen.x * WIDTH_SHARE);
  ImGui::TextUnformatted(m_toast.c_str());
  ImGui::PopTextWrapPos();
  ImGui::End();
}

void HostOverlays::ShowQuestion(ImVec2 screen) {
  // A copy, because a click removes the entry from the queue while the loop below is still going
  // through its choices.
  const Question question = m_questions.front();
  // Asked for in every frame with a question waiting, so the next one in the queue opens after a
  // popup has closed.
  ImGui::OpenPopup("Question");
  ImGui::SetNextWindowPos({screen.x / 2, screen.y / 2}, ImGuiCond_Always, {0.5f, 0.5f});
  ImGui::SetNextWindowSize({screen.x * WIDTH_SHARE, 0});
  // ImGui wants EndPopup only after a begin that returned true, so this way out skips it.
  if (!ImGui::BeginPopupModal("Question", nullptr, OVERLAY)) return;
  if (!question.text.empty()) ImGui::TextWrapped("%s", question.text.c_str());
  for (const Choice& choice : question.choices) {
    // Two labels may be alike, but the answers within a question differ, so they serve as ids.
    ImGui::PushID(choice.answer);
    // A colour is pushed for plain buttons too, the style's own, so that the pop below always has
    // its match.
    ImGui::PushStyleColor(ImGuiCol_Button, choice.isRed ? RED : ImGui::GetColorU32(ImGuiCol_Button));
    if (ImGui::Button(choice.label.c_str(), {-1, ImGui::GetFontSize() * 1.8f})) {
      question.answer(choice.answer);
      m_questions.pop_front();
      ImGui::CloseCurrentPopup();
    }
    ImGui::PopStyleColor();
    ImGui::PopID();
  }
  ImGui::EndPopup();
}

}  // namespace Standin
