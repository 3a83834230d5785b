/*
 * Puts the context's drawing settings, pixel transfer and bindings back to a fixed starting point,
 * both when the engine takes the context and when it returns it. TakeOver must come before
 * HandBack, which restores the framebuffers and viewport noted there. The resets touch neither of
 * those, so they can run before the restoring.
 */
#include "engine/render/gl/host_state.h"

#include <GLES3/gl3.h>

#include <initializer_list>

namespace Velmor::Gl {
namespace {

/// As many as every device has for one stage.
constexpr GLuint TEXTURE_UNITS = 16;

void ResetDrawing() {
  for (GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL, GL_RASTERIZER_DISCARD,
                            GL_SAMPLE_ALPHA_TO_COVERAGE, GL_SAMPLE_COVERAGE, GL_SCISSOR_TEST, GL_STENCIL_TEST}) {
    glDisable(capability);
  }
  // Unlike the capabilities above, dithering is on in a new context.
  glEnable(GL_DITHER);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  glPolygonOffset(0, 0);
  glDepthRangef(0, 1);
  glDepthFunc(GL_LESS);
  glDepthMask(true);
  glStencilFunc(GL_ALWAYS, 0, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilMask(~0u);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ZERO);
  glColorMask(true, true, true, true);
}

/// Left as a host had them, these would have uploads and read-backs reach beyond their memory.
void ResetPixelTransfer() {
  for (GLenum name : {GL_PACK_ROW_LENGTH, GL_PACK_SKIP_PIXELS, GL_PACK_SKIP_ROWS, GL_UNPACK_ROW_LENGTH,
                      GL_UNPACK_SKIP_PIXELS, GL_UNPACK_SKIP_ROWS}) {
    glPixelStorei(name, 0);
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void ResetBindings() {
  glUseProgram(0);
  glBindVertexArray(0);
  // With a pixel buffer left bound, the pointers given to uploads and read-backs would be taken as
  // offsets into it. The index buffer is not listed because it belongs to the vertex array, which
  // has just been unbound.
  for (GLenum binding : {GL_ARRAY_BUFFER, GL_PIXEL_PACK_BUFFER, GL_PIXEL_UNPACK_BUFFER, GL_UNIFORM_BUFFER}) {
    glBindBuffer(binding, 0);
  }
  // A bound sampler object overrides the filter and wrapping of the texture on its unit.
  for (GLuint unit = 0; unit < TEXTURE_UNITS; ++unit) glBindSampler(unit, 0);
  glActiveTexture(GL_TEXTURE0);
}

void ResetAll() {
  ResetDrawing();
  ResetPixelTransfer();
  ResetBindings();
}

}  // namespace

void HostState::TakeOver() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &m_drawFramebuffer);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &m_readFramebuffer);
  glGetIntegerv(GL_VIEWPORT, m_viewport.data());
  ResetAll();
}

void HostState::HandBack() const {
  ResetAll();
  // Drawing and reading are bound separately, as the host may have had a different framebuffer for
  // each.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_drawFramebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_readFramebuffer);
  const auto [x, y, width, height] = m_viewport;
  glViewport(x, y, width, height);
}

}  // namespace Velmor::Gl
