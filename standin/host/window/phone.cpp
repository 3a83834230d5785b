#include "standin/host/window/phone.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "app/engine.h"
#include "engine/io/encoding.h"

namespace Standin {
namespace {

using Kivo::Engine;

/// What the host's page looks like, for the scenes that are see-through.
constexpr ImU32 PAGE_COLOR = IM_COL32(238, 239, 243, 255);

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
}

void ForwardKeys() {
  const ImGuiIO& io = ImGui::GetIO();
  if (io.WantTextInput) return;
  std::u32string typed(io.InputQueueCharacters.begin(), io.InputQueueCharacters.end());
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Backspace))) typed += U'\b';
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter))) typed += U'\n';
  if (!typed.empty()) Engine::Text(Velmor::ToUtf8(typed));
}

}  // namespace

Phone::Phone(int width, int height) : m_width(width), m_height(height) {
  glGenTextures(1, &m_texture);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glGenFramebuffers(1, &m_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
}

Phone::~Phone() {
  glDeleteFramebuffers(1, &m_framebuffer);
  glDeleteTextures(1, &m_texture);
}

void Phone::RunFrame(float seconds) const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  Engine::Frame(seconds);
}

ImVec2 Phone::Show(ImVec2 room) const {
  const float scale = std::max(std::min(room.x / m_width, room.y / m_height), 0.1f);
  const ImVec2 size(m_width * scale, m_height * scale);
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(size);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, PAGE_COLOR);
  ImGui::Begin("Phone", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBringToFrontOnFocus);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();

  const auto texture = reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(m_texture));
  ImGui::GetWindowDrawList()->AddImage(texture, {0, 0}, size, {0, 1}, {1, 0});
  ImGui::InvisibleButton("Screen", size);
  ForwardMouse(scale);
  ForwardKeys();
  ImGui::End();
  return size;
}

}  // namespace Standin
