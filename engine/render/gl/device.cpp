/*
 * Turns geometry and shading into OpenGL ES calls and keeps the GPU objects that all drawing
 * shares. Work happens inside scopes: the outermost one makes the context current, takes over the
 * host's state and hands it back at the end. Each draw goes through Prepare, which settles the
 * render state, picks or builds a program variant, and binds both. The last render state is
 * remembered to skip needless calls, so whatever may change it elsewhere has to reset that memory.
 */
#include "engine/render/gl/device.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "engine/core/device.h"
#include "engine/core/world.h"
#include "engine/render/gl/mesh_copy.h"

namespace Velmor::Gl {
namespace {

/// As skinning.glsl has it.
constexpr int MATRICES_PER_ROW = 256;

/// The low bits of a program's key. The shader's keywords follow.
constexpr std::array ENGINE_DEFINES = {"SKINNED", "INSTANCED", "SHADOWS", "TRANSPARENT"};

// Reads the bits in the order in which ProgramFor sets them, lowest first. Bits of 5 give SKINNED
// and SHADOWS.
std::string DefinesOf(uint32_t bits, const Shader& shader) {
  std::string defines;
  const auto takeBit = [&](const std::string& name) {
    if (bits & 1) defines += "#define " + name + "\n";
    bits >>= 1;
  };
  for (const char* name : ENGINE_DEFINES) takeBit(name);
  for (const PropertyId keyword : shader.keywords) takeBit(keyword.Name());
  return defines;
}

RenderState StateFor(const Shading& shading) {
  RenderState state = shading.pass.state;
  if (shading.material.doubleSided && state.cull == RenderState::Cull::Back) state.cull = RenderState::Cull::Off;
  // The shadow pass is known by its address. It keeps its blending off even for a transparent
  // material, so that it still writes depth as it asks to.
  const bool isShadow = &shading.pass == shading.material.GetShader()->shadowPass.get();
  if (shading.material.transparent && state.blend == RenderState::Blend::Off && !isShadow) {
    state.blend = RenderState::Blend::Over;
    // Relies on the order of the Depth values: a mode below Test is raised to it, and one beyond
    // it stays.
    state.depth = std::max(state.depth, RenderState::Depth::Test);
  }
  if (shading.ignoresDepth) state.depth = RenderState::Depth::Off;
  return state;
}

void SetEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

/// Where all of the engine's drawing differs from a new context.
void SetFixedState() {
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // What a mesh without colours or texture coordinates reads.
  glVertexAttrib4f(COLOR, 1, 1, 1, 1);
  glVertexAttrib2f(UV, 0, 0);
}

void SetTextureParameters(std::initializer_list<std::pair<GLenum, GLint>> parameters) {
  for (const auto& [name, value] : parameters) glTexParameteri(GL_TEXTURE_2D, name, value);
}

}  // namespace

DeviceScope::DeviceScope() : m_device(World::Service<Device>()) { m_device.Enter(); }

// Scopes nest, and only the first does the costly part. The context must be current before
// anything else, since every later step calls OpenGL.
void Device::Enter() {
  if (m_scopes == 0) {
    m_context.MakeCurrent();
    m_host.TakeOver();
    Object::DeleteAbandoned();
    SetFixedState();
    if (!m_viewBuffer) CreateSharedObjects();
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_viewBuffer.Name());
    m_globals = &GlobalShaderValues();
    m_lastPass = {};
  }
  // Even an inner scope forgets the state, so the next draw sets all of it again.
  m_state.reset();
  ++m_scopes;
}

void Device::Leave() {
  m_state.reset();
  if (--m_scopes == 0) m_host.HandBack();
}

// Runs for the first context and again after a move. Programs of the old context are dropped, and
// sizes of zero make the matrix texture and shadow map be created anew when next needed.
void Device::CreateSharedObjects() {
  Velmor::Device& facts = Velmor::Device::Current();
  facts.graphicsName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  facts.graphicsVendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
  facts.graphicsVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  m_programs.clear();
  m_matrixRows = 0;
  m_shadowSize = 0;
  m_viewBuffer = Object(Kind::Buffer);
  m_emptyVertexArray = Object(Kind::VertexArray);
  SetView({});
}

// Never switches contexts just to clean up. If the engine's is not current, the objects wait for
// the next outermost scope.
void Device::Sweep() {
  if (Object::AnyAbandoned() && m_context.IsCurrent()) Object::DeleteAbandoned();
}

void Device::BindHostFramebuffer(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_host.DrawFramebuffer());
  glViewport(0, 0, width, height);
}

void Device::ClearColor(const Color& color) {
  // A clear obeys the write masks, so the default state goes in first. It obeys the scissor too,
  // which keeps it within the current part.
  SetState({});
  // Half-transparent red is stored as (0.5, 0, 0, 0.5), which suits the blending in SetState.
  const GLfloat premultiplied[] = {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
  glClearBufferfv(GL_COLOR, 0, premultiplied);
}

void Device::ClearDepthAndStencil() {
  SetState({});
  glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);
}

void Device::WriteColours(bool colours) {
  // This flag is not part of RenderState, so without the reset an equal state would be skipped and
  // the old colour mask would stay.
  if (std::exchange(m_writesColours, colours) != colours) m_state.reset();
}

// A clip can only narrow the part. A clip over x 10 to 60 and a part over 40 to 140 leave 40 to
// 60; if they do not meet, the size is zero and nothing is drawn.
void Device::SetClip(const std::optional<PixelRect>& clip) {
  if (!clip || !m_part) return Scissor(clip ? clip : m_part);
  const int left = std::max(clip->x, m_part->x), bottom = std::max(clip->y, m_part->y);
  const int right = std::min(clip->x + clip->width, m_part->x + m_part->width);
  const int top = std::min(clip->y + clip->height, m_part->y + m_part->height);
  Scissor(PixelRect{left, bottom, std::max(right - left, 0), std::max(top - bottom, 0)});
}

void Device::SetPart(const std::optional<PixelRect>& part) {
  m_part = part;
  Scissor(part);
}

void Device::Scissor(const std::optional<PixelRect>& rect) {
  SetEnabled(GL_SCISSOR_TEST, rect.has_value());
  if (rect) glScissor(rect->x, rect->y, rect->width, rect->height);
}

void Device::SetView(const ViewBlock& view) {
  glBindBuffer(GL_UNIFORM_BUFFER, m_viewBuffer.Name());
  glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
}

void Device::SetMatrices(std::span<const MatrixRows> matrices) {
  if (matrices.empty()) return;
  const int wholeRows = static_cast<int>(matrices.size() / MATRICES_PER_ROW);
  const int rest = static_cast<int>(matrices.size() % MATRICES_PER_ROW);

  glActiveTexture(GL_TEXTURE0 + MATRICES_UNIT);
  // One row beyond the whole ones is always there, so the second upload stays inside even when it
  // is empty. For 600 matrices there are 2 whole rows and 88 left over, and the texture gets 4
  // rows. Its storage cannot be resized, hence the new object.
  if (m_matrixRows <= wholeRows) {
    m_matrixRows = static_cast<int>(std::bit_ceil(wholeRows + 1u));
    m_matrices = Object(Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_matrices.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA32F, MATRICES_PER_ROW * 3, m_matrixRows);
    SetTextureParameters({{GL_TEXTURE_MIN_FILTER, GL_NEAREST}, {GL_TEXTURE_MAG_FILTER, GL_NEAREST}});
  }
  glBindTexture(GL_TEXTURE_2D, m_matrices.Name());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, MATRICES_PER_ROW * 3, wholeRows, GL_RGBA, GL_FLOAT, matrices.data());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, wholeRows, rest * 3, 1, GL_RGBA, GL_FLOAT, matrices.last(rest).data());
}

void Device::BeginShadowMap(int size) {
  if (m_shadowSize != size) {
    m_shadowSize = size;
    m_shadowMap = Object(Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
    glBindTexture(GL_TEXTURE_2D, m_shadowMap.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetTextureParameters({{GL_TEXTURE_MIN_FILTER, GL_LINEAR},
                          {GL_TEXTURE_MAG_FILTER, GL_LINEAR},
                          {GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE},
                          {GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE},
                          {GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE}});
    m_shadowFramebuffer = Object(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowMap.Name(), 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFramebuffer.Name());
  glViewport(0, 0, size, size);
  // Goes past SetClip on purpose: the map is cleared whole, whatever part of the picture is being
  // drawn.
  Scissor(std::nullopt);
  ClearDepthAndStencil();
  // The rim stays clear, because every place outside the map reads it.
  Scissor(PixelRect{1, 1, size - 2, size - 2});
  // Pushes casters slightly away from the light, so that surfaces do not shadow themselves through
  // rounding.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2, 4);
}

// Brings back the clip to the current part, but leaves the map's framebuffer and viewport bound.
// The caller binds its own target before drawing on.
void Device::EndShadowMap() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  SetClip(std::nullopt);
  glActiveTexture(GL_TEXTURE0 + SHADOW_UNIT);
  glBindTexture(GL_TEXTURE_2D, m_shadowMap.Name());
}

void Device::SetState(const RenderState& state) {
  if (m_state == state) return;
  m_state = state;

  SetEnabled(GL_CULL_FACE, state.cull != RenderState::Cull::Off);
  glCullFace(state.cull == RenderState::Cull::Front ? GL_FRONT : GL_BACK);

  SetEnabled(GL_BLEND, state.blend != RenderState::Blend::Off);
  // Colours arrive already multiplied by alpha, so the source counts in full. At alpha 0.25, Over
  // keeps 0.75 of what is there and Add keeps all of it.
  const GLenum kept = state.blend == RenderState::Blend::Add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(GL_ONE, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  SetEnabled(GL_DEPTH_TEST, state.depth != RenderState::Depth::Off);
  glDepthMask(state.depth == RenderState::Depth::Write);

  const bool marks = state.stencil == RenderState::Stencil::Mark;
  SetEnabled(GL_STENCIL_TEST, state.stencil != RenderState::Stencil::Off);
  // Mark writes 1 wherever it draws, touching neither colour nor alpha. Any other stencil mode
  // draws only where there is no 1.
  glStencilFunc(marks ? GL_ALWAYS : GL_NOTEQUAL, 1, 0xff);
  glStencilOp(GL_KEEP, GL_KEEP, marks ? GL_REPLACE : GL_KEEP);
  const bool colours = !marks && m_writesColours;
  glColorMask(colours, colours, colours, !marks);
}

// The order of the bits must match ENGINE_DEFINES and then the shader's keywords. With 32 bits, 28
// are left for keywords.
const Program& Device::ProgramFor(const Geometry& geometry, const Shading& shading, const RenderState& state) {
  uint32_t bits = 0;
  int nextBit = 0;
  const auto addBit = [&](bool set) { bits |= static_cast<uint32_t>(set) << nextBit++; };
  addBit(geometry.placing == Geometry::Placing::Skinned);
  addBit(geometry.placing == Geometry::Placing::Instanced);
  addBit(shading.inShadows && shading.pass.showsShadows);
  addBit(state.blend != RenderState::Blend::Off);
  const Shader& shader = *shading.material.GetShader();
  for (const PropertyId keyword : shader.keywords) {
    addBit(shading.material.HasKeyword(keyword) || m_globals->HasKeyword(keyword));
  }

  const std::pair key(&shading.pass, bits);
  auto found = m_programs.find(key);
  if (found == m_programs.end())
    found = m_programs.try_emplace(key, shader, shading.pass, DefinesOf(bits, shader)).first;
  return found->second;
}

bool Device::Prepare(const Geometry& geometry, const Shading& shading) {
  // Comes before the program, because blending decides whether the TRANSPARENT variant is used.
  const RenderState state = StateFor(shading);
  const Program& program = ProgramFor(geometry, shading, state);
  if (!program.IsUsable()) return false;

  const Material& material = shading.material;
  program.Use({shading.values, &material, m_globals, &material.GetShader()->defaults}, geometry.model,
              geometry.firstMatrix);
  SetState(state);
  glFrontFace(geometry.mirrored ? GL_CCW : GL_CW);
  glBindVertexArray(geometry.vertexArray);
  ++m_drawCalls;
  m_instances += geometry.instances;
  m_vertices += size_t{geometry.indexCount} * geometry.instances;
  const std::pair<const void*, const void*> pass(&material, &shading.pass);
  // Counts switches, not passes: drawing A, A, B, A in one scope adds 3.
  if (std::exchange(m_lastPass, pass) != pass) ++m_passChanges;
  return true;
}

void Device::Draw(const Geometry& geometry, const Shading& shading) {
  if (!Prepare(geometry, shading)) return;
  // With an index buffer bound, this pointer is an offset in bytes: index 6 starts at byte 24.
  const auto* first = reinterpret_cast<const void*>(geometry.firstIndex * sizeof(uint32_t));  // NOLINT(*-int-to-ptr)
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(geometry.indexCount), GL_UNSIGNED_INT, first,
                          geometry.instances);
}

// Draws one triangle without any vertex data, so the shader has to place its corners by vertex
// number.
void Device::Cover(const Shading& shading) {
  if (Prepare({.vertexArray = m_emptyVertexArray.Name()}, shading)) glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace Velmor::Gl
