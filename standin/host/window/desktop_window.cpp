/*
 * Opens an SDL window with an OpenGL ES 3 context and runs Dear ImGui's frames in it. The
 * constructor builds in order of need: window, context, ImGui, font and style, and then the two
 * back ends, which the destructor takes down in reverse. A frame lies between a BeginFrame that
 * returned true and EndFrame, which draws what ImGui has gathered and shows it.
 */
#include "standin/host/window/desktop_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

namespace Standin {
namespace {

constexpr float FONT_SIZE = 22;

[[noreturn]] void ThrowSdlError(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

SDL_Window* OpenWindow(const char* title, int width, int height) {
  // SDL reads this hint when it sets up OpenGL on X11, so it has to come before the window is
  // made.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display");
  // SDL can start with its offscreen driver where there is no display, so a successful start alone
  // does not prove that a window will be seen.
  if (SDL_GetCurrentVideoDriver() == std::string("offscreen")) {
    throw std::runtime_error("there is no display; \"kivo-host tour\" needs none");
  }
  // These attributes apply to windows and contexts made afterwards, so they precede
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) ThrowSdlError("no window can be opened");
  // A window opened at 1600 by 1000 can be shrunk to 1200 by 500.
  SDL_SetWindowMinimumSize(window, width * 3 / 4, height / 2);
  return window;
}

/// The module's toasts and dialogs are in Chinese, which ImGui's own font lacks.
void LoadChineseFont(ImFontAtlas& fonts) {
  using Pattern = std::unique_ptr<FcPattern, void (*)(FcPattern*)>;
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC:lang=zh-cn")), FcPatternDestroy);
  // Fontconfig expects both substitutions before a match: the first applies the user's rules, the
  // second fills in what is still unset.
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result;
  const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  // Without a font file ImGui falls back on its built-in font. The path belongs to `match`, which
  // therefore has to live until the font has been added.
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return;

  ImFontConfig config;
  // One file can hold several fonts, and the index picks the matched one. If the pattern has none,
  // the number keeps its default of 0.
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &config.FontNo);
  config.OversampleH = 2;
  fonts.AddFontFromFileTTF(reinterpret_cast<char*>(file), FONT_SIZE, &config,
                           fonts.GetGlyphRangesChineseSimplifiedCommon());
}

void SetStyle(ImGuiStyle& style) {
  style.WindowBorderSize = 0;
  style.WindowPadding = {16, 14};
  style.FramePadding = {10, 3};
  style.ItemSpacing = {8, 8};
  style.FrameRounding = 5;
  style.Colors[ImGuiCol_ModalWindowDimBg] = {0, 0, 0, 0.45f};
  style.Colors[ImGuiCol_WindowBg] = {0.12f, 0.13f, 0.16f, 1};
}

}  // namespace

DesktopWindow::DesktopWindow(const char* title, int width, int height)
    : m_window(OpenWindow(title, width, height), SDL_DestroyWindow) {
  // SDL also makes the new context current, which the OpenGL back end below relies on.
  const SDL_GLContext context = SDL_GL_CreateContext(m_window.get());
  if (!context) ThrowSdlError("there is no OpenGL ES 3 (install libegl-mesa0 and libgl1-mesa-dri)");
  ImGui::CreateContext();
  // Keeps ImGui from reading or writing a settings file in the working directory.
  ImGui::GetIO().IniFilename = nullptr;
  LoadChineseFont(*ImGui::GetIO().Fonts);
  SetStyle(ImGui::GetStyle());
  ImGui_ImplSDL2_InitForOpenGL(m_window.get(), context);
  if (!ImGui_ImplOpenGL3_Init("#version 300 es")) throw std::runtime_error("Dear ImGui cannot load OpenGL");
}

DesktopWindow::~DesktopWindow() {
  // The back end frees its OpenGL objects, so it goes while the context is still current. The
  // window outlasts the context, as members are destroyed after this body.
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
}

bool DesktopWindow::BeginFrame() {
  // ImGui samples keys and buttons once a frame, so a frame takes in no more than one press or release.
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Returns before any ImGui frame is started, so EndFrame must not follow. Events behind a
    // press stay in SDL's queue for the next frame.
    if (event.type == SDL_QUIT) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) break;
  }
  // Both back ends come before ImGui::NewFrame, which uses the display size, time and input they
  // supply.
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  return true;
}

void DesktopWindow::EndFrame() {
  ImGui::Render();
  // Drawing since the last frame may have left another framebuffer bound, and ImGui's output has
  // to reach the window's own. The clear also wipes anything drawn straight into the window before
  // it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // Debian builds that back end for desktop OpenGL. The errors it leaves under ES must not pass for the module's.
  while (glGetError() != GL_NO_ERROR) {
  }
  SDL_GL_SwapWindow(m_window.get());
}

}  // namespace Standin
