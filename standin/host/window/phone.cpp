#include "standin/host/window/phone.h"

#include <GLES3/gl3.h>

#include "app/engine.h"
#include "app/platform.h"
#include "engine/io/encoding.h"

namespace Standin {
namespace {

using Kivo::Engine;

/// What the host's page looks like, for the scenes that are see-through.
constexpr ImU32 PAGE_COLOR = IM_COL32(238, 239, 243, 255);

/// The module's colours are premultiplied, and its bottom row comes first.
void DrawPremultiplied(const ScreenTexture& screen, ImVec2 size) {
  ImDrawList& list = *ImGui::GetWindowDrawList();
  list.AddCallback([](const ImDrawList*, const ImDrawCmd*) { glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); }, nullptr);
  list.AddImage(screen.Id(), {0, 0}, size, {0, 1}, {1, 0});
  list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

/// For the item just submitted, which shows `scale` window pixels for each of the phone's.
void ForwardMouse(float scale) {
  const ImGuiIO& io = ImGui::GetIO();
  const auto touch = [&](Engine::Phase phase) {
    Engine::Touch(0, phase, io.MousePos.x / scale, io.MousePos.y / scale);
  };
  if (ImGui::IsItemActivated()) {
    touch(Engine::BEGAN);
  } else if (ImGui::IsItemDeactivated()) {
    touch(ImGui::IsMousePosValid() ? Engine::ENDED : Engine::CANCELLED);
  } else if (ImGui::IsItemActive() && (io.MouseDelta.x != 0 || io.MouseDelta.y != 0)) {
    touch(Engine::MOVED);
  }
  if (ImGui::IsItemHovered() && (io.MouseWheel != 0 || io.MouseWheelH != 0)) {
    // The window's wheel: a tilt to the right is positive here, and negative in the window.
    Engine::Scroll(io.MousePos.x / scale, io.MousePos.y / scale, -io.MouseWheelH, io.MouseWheel);
  }
}

void ForwardKeys() {
  const ImGuiIO& io = ImGui::GetIO();
  if (io.WantTextInput) return;
  std::u32string typed(io.InputQueueCharacters.begin(), io.InputQueueCharacters.end());
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Backspace))) typed += U'\b';
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter))) typed += U'\n';
  if (!typed.empty()) Engine::Text(Velmor::ToUtf8(typed));
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Space))) Kivo::Platform::ReportKey(Velmor::Key::Space);
}

/// A desktop has no gyroscope: the arrow keys turn the phone, left and right about its vertical axis and up and down
/// about its horizontal one, at a radian a second, while the phone has the keyboard. Each frame reports, so that the
/// phone is still again as soon as the keys are let go or the keyboard goes elsewhere.
void ForwardTilt(bool hasKeyboard) {
  const auto held = [&](ImGuiKey key) {
    return hasKeyboard && ImGui::IsKeyDown(ImGui::GetKeyIndex(key)) ? 1.0f : 0.0f;
  };
  const float up = held(ImGuiKey_UpArrow) - held(ImGuiKey_DownArrow);
  const float left = held(ImGuiKey_LeftArrow) - held(ImGuiKey_RightArrow);
  Kivo::Platform::ReportRotationRate(up, left, 0);
}

}  // namespace

Phone::Phone(int width, int height) : m_screen(width, height) {
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_screen.Name(), 0);
}

Phone::~Phone() { glDeleteFramebuffers(1, &m_framebuffer); }

void Phone::RunFrame(float seconds) const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  Engine::Frame(seconds);
}

ImVec2 Phone::Show(ImVec2 room) const {
  const ImVec2 size = m_screen.FittedInto(room);
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(size);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, PAGE_COLOR);
  ImGui::Begin("Phone", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBringToFrontOnFocus);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();

  DrawPremultiplied(m_screen, size);
  ImGui::InvisibleButton("Screen", size);
  ForwardMouse(size.x / m_screen.Size().x);
  ForwardKeys();
  ForwardTilt(ImGui::IsWindowFocused() && !ImGui::GetIO().WantTextInput);
  ImGui::End();
  return size;
}

}  // namespace Standin
