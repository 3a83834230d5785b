/*
 * Finds or makes an EGL context to draw with and follows the host from one context to another. A
 * stay covers the time in one context: it begins with a marker shader and ends by deleting that
 * shader and whatever was left behind. Since objects can only be deleted while their context is
 * current, a stay that is over is remembered once more, in case its context returns.
 */
#include "engine/render/gl/context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <string_view>

#include "engine/core/format.h"
#include "engine/render/render_target.h"

namespace Velmor::Gl {
namespace {

constexpr char MARK[] = "// Velmor draws here.";

[[noreturn]] void Fail(const char* step) {
  throw GraphicsError(
      Format("Cannot {0} (EGL error 0x{1:x4}). Drawing needs OpenGL ES 3 through EGL: on Debian, install libegl-mesa0 "
             "and libgl1-mesa-dri.",
             step, eglGetError()));
}

/// Never terminated: the display is the whole process's, and the host may be using it.
EGLDisplay OpenDisplay() {
  // The surfaceless platform needs no window system. The default display is the fallback where it
  // is not offered.
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (!eglInitialize(display, nullptr, nullptr)) Fail("open a display");
  return display;
}

EGLContext CreateContext(EGLDisplay display) {
  const EGLint wanted[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint count = 0;
  if (!eglChooseConfig(display, wanted, &config, 1, &count) || count == 0) Fail("find a configuration");

  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  // eglCreateContext makes a context for whichever API is bound on this thread, so this has to
  // come first.
  eglBindAPI(EGL_OPENGL_ES_API);
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
  if (context == EGL_NO_CONTEXT) Fail("create a context");
  return context;
}

}  // namespace

Context::Stay Context::Stay::Begin() {
  Stay stay{eglGetCurrentContext(), glCreateShader(GL_VERTEX_SHADER)};
  const char* source = MARK;
  glShaderSource(stay.mark, 1, &source, nullptr);
  return stay;
}

// An equal address is not enough, as a new context may reuse that of a destroyed one. Only the
// shader's source text settles it.
bool Context::Stay::IsCurrent() const {
  if (!context || eglGetCurrentContext() != context || !glIsShader(mark)) return false;
  char source[sizeof MARK] = "";
  glGetShaderSource(mark, sizeof source, nullptr, source);
  return std::string_view(source) == MARK;
}

// Needs the stay's own context to be current, because names mean nothing in another.
void Context::Stay::End() {
  for (const Object::Entry& entry : leftBehind) Object::Delete(entry);
  glDeleteShader(mark);
  *this = {};
}

Context::~Context() {
  MoveOut();
  if (!m_own) return;
  if (eglGetCurrentContext() == m_own) eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(m_display, m_own);
}

bool Context::HostHasOne() const {
  EGLContext current = eglGetCurrentContext();
  return current != EGL_NO_CONTEXT && current != m_own;
}

void Context::MakeCurrent() {
  if (eglGetCurrentContext() == EGL_NO_CONTEXT) MakeOwnCurrent();
  if (IsCurrent()) return;

  MoveOut();
  m_stay = Stay::Begin();
  // Once the engine has settled in the host's context, its own is of no use. It is made again on
  // demand.
  if (m_own && m_own != m_stay.context) eglDestroyContext(m_display, std::exchange(m_own, nullptr));
}

// Say the host goes from A to none and back to A. The first move finds A not current and keeps its
// entries in the former stay; the second finds A current again with its mark and deletes them
// there.
void Context::MoveOut() {
  m_stay.leftBehind = Object::DisownAll();
  for (Stay* stay : {&m_stay, &m_formerStay}) {
    if (stay->IsCurrent()) stay->End();
  }
  m_formerStay = std::exchange(m_stay, {});
}

void Context::MakeOwnCurrent() {
  if (!m_display) m_display = OpenDisplay();
  if (!m_own) m_own = CreateContext(m_display);
  if (!eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_own)) Fail("use a context without a surface");
}

}  // namespace Velmor::Gl
