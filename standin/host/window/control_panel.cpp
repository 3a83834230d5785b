/*
 * Draws the panel anew each frame and turns clicks into calls on the host. Buttons for scenes and
 * for example calls both end in Call, which parses the arguments, adds a callback where one is
 * taken and invokes the module. What follows from a call comes back through the transcript, which
 * ShowEvents reads each frame into a short list of notes.
 */
#include "standin/host/window/control_panel.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

namespace Standin {
namespace {

constexpr size_t EVENTS_KEPT = 200;
constexpr float EVENTS_SHARE = 0.3f;

void Heading(const char* text) { ImGui::TextDisabled("%s", text); }

}  // namespace

ControlPanel::ControlPanel(Host& host) : m_host(host) {}

void ControlPanel::Begin(const std::string& scene) {
  std::vector<SceneEntry>& scenes = m_catalogue.scenes;
  if (scene.empty()) {
    if (!scenes.empty()) Open(scenes.front());
    return;
  }
  const auto known = std::ranges::find(scenes, scene, &SceneEntry::name);
  // A scene missing from the catalogue is added to it, so it can be opened by name and then
  // appears in the chooser.
  Open(known != scenes.end() ? *known : scenes.emplace_back(SceneEntry{scene}));
}

void ControlPanel::Show(float left) {
  const ImVec2 whole = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({left, 0});
  ImGui::SetNextWindowSize({whole.x - left, whole.y});
  ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBringToFrontOnFocus);
  ShowChooser();
  ImGui::Separator();
  // A negative height tells ImGui how much to leave free below: of 1000 pixels, 300 remain for the
  // events.
  ImGui::BeginChild("Calls", {0, -whole.y * EVENTS_SHARE});
  if (m_open) ShowCalls("Calls to this scene", m_open->calls);
  ShowCalls("Calls at any time", m_catalogue.generalCalls);
  ImGui::EndChild();
  ImGui::Separator();
  ShowEvents();
  ImGui::End();
}

void ControlPanel::ShowChooser() {
  Heading("Scene");
  ImGui::SetNextItemWidth(-1);
  if (ImGui::BeginCombo("##scene", m_open ? m_open->name.c_str() : "Choose a scene")) {
    for (SceneEntry& scene : m_catalogue.scenes) {
      // Entries are compared by address, as m_open points into this very list.
      if (ImGui::Selectable(scene.name.c_str(), &scene == m_open)) Open(scene);
    }
    ImGui::EndCombo();
  }
  if (!m_open) return;
  // Unloads the scene and loads it again, now with the data typed into the field beside the
  // button.
  if (ImGui::Button("Reopen with")) Open(*m_open);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(-1);
  ImGui::InputText("##data", &m_open->data);
}

void ControlPanel::ShowCalls(const char* heading, std::vector<CallExample>& calls) {
  if (calls.empty()) return;
  Heading(heading);
  for (CallExample& call : calls) {
    // Every row has a field labelled "##arguments", so the entry's address is what keeps their
    // ImGui ids apart.
    ImGui::PushID(&call);
    if (ImGui::Button(call.name.c_str())) Call(call);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    ImGui::InputText("##arguments", &call.arguments);
    ImGui::PopID();
  }
}

void ControlPanel::ShowEvents() {
  for (const Json& event : m_transcript.ReadOn()) Note(event.Text());
  Heading("What has happened");
  ImGui::BeginChild("Events");
  // The text goes through "%s" because an event may itself contain percent signs.
  for (const std::string& event : m_events) ImGui::TextWrapped("%s", event.c_str());
  // Follows new events only while the list is at its end, so a user who has scrolled up stays
  // there.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

void ControlPanel::Open(SceneEntry& scene) {
  // Building the arguments as Json escapes any quotes in the name. The load is sent without
  // waiting for the answer to this unload.
  if (m_open) Call({"SceneLoader.UnloadScene", Json(Json::Array{m_open->name}).Text(), true});
  Call({"SceneLoader.LoadScene", Json(Json::Array{scene.name, scene.data}).Text(), true});
  // Points into m_catalogue.scenes, so it holds only while that vector does not reallocate.
  m_open = &scene;
}

void ControlPanel::Call(const CallExample& call) {
  // The arguments can be typed by hand, so unreadable ones end up as a note instead of stopping
  // the window.
  try {
    Arguments arguments = AsJava(Json::Parse(call.arguments).AsArray());
    if (call.takesCallback) arguments.emplace_back(m_host.NewCallback(call.name));
    if (!m_host.Invoke(call.name, arguments)) Note("The module refused " + call.name);
  } catch (const JsonError& error) {
    Note("The arguments of " + call.name + " cannot be read: " + error.what());
  }
}

void ControlPanel::Note(std::string event) {
  m_events.push_back(std::move(event));
  if (m_events.size() > EVENTS_KEPT) m_events.pop_front();
}

}  // namespace Standin
