/*
 * Records the GL calls behind a picture that the engine draws, and replays them as a bare loop
 * whose time the engine's frame is compared with. While s_recorder is set, the wrapped GL
 * functions let the Recorder read the current state and append whatever changed since the last
 * recorded call, followed by the call itself. BareDrawing keeps that list and runs it either in
 * the engine's targets or in framebuffers of its own. The calls name GL objects by number, so the
 * engine's programs, buffers and textures have to outlive the BareDrawing, and the context has to
 * be current.
 */
#include "bench/app/bare_drawing.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/render/render_target.h"

namespace Bench {
namespace {

// Only for names that have a single value: glGetIntegerv writes as many as the name has, which is
// why the viewport and the scissor box are read into arrays.
GLint Current(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

/// Turns the state at each draw call into the GL calls that lead there from the one before.
class Recorder {
public:
  // The index pointer is stored as it is, so it must mean the same at replay, as an offset into
  // the vertex array's element buffer does.
  void NoteDraw(GLenum mode, GLsizei count, GLenum type, const void* first, GLsizei instances) {
    NoteProgram();
    calls.emplace_back([=] { glDrawElementsInstanced(mode, count, type, first, instances); });
    // The count belongs to the framebuffer bound at this moment. The last draw's value decides how
    // many samples BareDrawing's own framebuffer gets.
    samples = Current(GL_SAMPLES);
  }

  /// In the engine's own targets: which one a call went to and where, as the engine had bound them.
  void NoteTarget() {
    // Otherwise Draw binds its own framebuffer and viewport once, and replaying the engine's would
    // lead the calls away from it.
    if (!inEngineTargets) return;
    NoteView();
    Keep("framebuffer", glBindFramebuffer, GLenum{GL_DRAW_FRAMEBUFFER}, Current(GL_DRAW_FRAMEBUFFER_BINDING));
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    Keep("viewport", glViewport, viewport[0], viewport[1], viewport[2], viewport[3]);
  }

  // Replays vertices 0 to 2 whatever the wrapped call was given, so it fits passes that cover the
  // target with one triangle.
  void NoteCover() {
    NoteProgram();
    calls.emplace_back([] { glDrawArrays(GL_TRIANGLES, 0, 3); });
  }

  /// What a draw needs: its target, its program with every uniform's value, its vertex array and the fixed functions.
  void NoteProgram() {
    const GLint program = Current(GL_CURRENT_PROGRAM);
    NoteTarget();
    // Has to precede the uniforms, because glUniform calls act on the program in use.
    Keep("program", glUseProgram, program);
    Keep("vertex array", glBindVertexArray, Current(GL_VERTEX_ARRAY_BINDING));
    NoteFixedFunctions();
    GLint uniformCount = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniformCount);
    for (GLint i = 0; i < uniformCount; ++i) NoteUniform(program, i);
  }

  // A clear needs no program, but it obeys the scissor box and the write masks, so these are
  // recorded ahead of it.
  void NoteClear(std::function<void()> clear) {
    NoteTarget();
    NoteFixedFunctions();
    GLboolean mask[4];
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    Keep("colour mask", glColorMask, mask[0], mask[1], mask[2], mask[3]);
    calls.push_back(std::move(clear));
  }

  void NoteBlit(std::function<void()> blit) {
    const GLint read = Current(GL_READ_FRAMEBUFFER_BINDING), draw = Current(GL_DRAW_FRAMEBUFFER_BINDING);
    // The blit's bindings bypass Keep. What Keep remembers of the framebuffer may then be out of
    // date, so the entry is erased below and the next draw or clear binds its target again.
    calls.emplace_back([=] {
      glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
      glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
    });
    calls.push_back(std::move(blit));
    m_lastArguments.erase("framebuffer");
  }

  std::vector<std::function<void()>> calls;
  int samples = 0;
  bool inEngineTargets = false;

private:
  /// Adds the call, unless the last one for this piece of state had the same arguments.
  template <class Function, class... Arguments>
  void Keep(const std::string& piece, Function function, Arguments... arguments) {
    // The arguments are compared as raw bytes, so they have to be plain values without padding.
    // Floats that are equal but differ in their bits, such as 0 and -0, merely cost one more call.
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&arguments), sizeof arguments), ...);
    // A piece that is new has an empty entry, which differs from any arguments, so its first value
    // is recorded. A depth mask of 1, 1, 0 over three draws gives two calls, for the first and the
    // third.
    if (std::exchange(m_lastArguments[piece], bytes) != bytes) calls.emplace_back([=] { function(arguments...); });
  }

  /// The view's block, which the engine fills anew for the shadow map's pass and again for the picture's.
  void NoteView() {
    // The engine's generic binding is borrowed to read the buffer and put back below. Binding
    // point 0 itself is not changed.
    const GLint buffer = Current(GL_UNIFORM_BUFFER_BINDING);
    GLint bound = 0;
    glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 0, &bound);
    if (bound == 0) return;
    glBindBuffer(GL_UNIFORM_BUFFER, bound);
    GLint size = 0;
    glGetBufferParameteriv(GL_UNIFORM_BUFFER, GL_BUFFER_SIZE, &size);
    const void* mapped = size > 0 ? glMapBufferRange(GL_UNIFORM_BUFFER, 0, size, GL_MAP_READ_BIT) : nullptr;
    std::string bytes(static_cast<const char*>(mapped), mapped ? size : 0);
    if (mapped) glUnmapBuffer(GL_UNIFORM_BUFFER);
    glBindBuffer(GL_UNIFORM_BUFFER, buffer);
    // Contents are compared, not just the buffer's number, since the same buffer is filled more
    // than once in a picture.
    if (std::exchange(m_lastArguments["view"], bytes) == bytes) return;
    calls.emplace_back([bound, bytes] {
      // Refilling keeps the buffer's number, so it still serves binding point 0 without being
      // bound there again.
      glBindBuffer(GL_UNIFORM_BUFFER, bound);
      glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), GL_STREAM_DRAW);
    });
  }

  // Only the state listed here is replayed. If the engine starts to vary another piece between
  // draws, it needs an entry too, or the replay draws another picture.
  void NoteFixedFunctions() {
    for (const GLenum capability :
         {GL_CULL_FACE, GL_BLEND, GL_DEPTH_TEST, GL_DITHER, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL}) {
      const auto set = [capability](bool enabled) { enabled ? glEnable(capability) : glDisable(capability); };
      // Each capability has an entry of its own by its number, so switching one does not repeat
      // the others.
      Keep("capability " + std::to_string(capability), set, glIsEnabled(capability));
    }
    Keep("cull face", glCullFace, Current(GL_CULL_FACE_MODE));
    Keep("front face", glFrontFace, Current(GL_FRONT_FACE));
    Keep("depth function", glDepthFunc, Current(GL_DEPTH_FUNC));
    Keep("depth mask", glDepthMask, Current(GL_DEPTH_WRITEMASK));
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    Keep("scissor box", glScissor, box[0], box[1], box[2], box[3]);
    GLfloat factor = 0, units = 0;
    glGetFloatv(GL_POLYGON_OFFSET_FACTOR, &factor);
    glGetFloatv(GL_POLYGON_OFFSET_UNITS, &units);
    Keep("polygon offset", glPolygonOffset, factor, units);
    // One call sets all four factors, so they share an entry: a change in one records all of them.
    Keep("blending", glBlendFuncSeparate, Current(GL_BLEND_SRC_RGB), Current(GL_BLEND_DST_RGB),
         Current(GL_BLEND_SRC_ALPHA), Current(GL_BLEND_DST_ALPHA));
  }

  void NoteUniform(GLuint program, GLuint index) {
    using Numbers = std::array<GLfloat, 16>;
    char name[128];
    GLint arraySize = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, sizeof name, nullptr, &arraySize, &type, name);
    const GLint location = glGetUniformLocation(program, name);
    if (location < 0) return;  // In the view's block, which stays bound.

    // Sixteen floats hold the largest type handled below, a 4 by 4 matrix. Smaller types leave the
    // rest at zero, so that Keep compares defined bytes.
    Numbers numbers{};
    glGetUniformfv(program, location, numbers.data());
    // A sampler's value is the number of its texture unit: with 2 in it, the texture bound to unit
    // 2 is what matters. The program keeps the number itself.
    if (type == GL_SAMPLER_2D) return NoteTexture(static_cast<GLenum>(numbers[0]));
    const auto set = [location, type](const Numbers& values) {
      switch (type) {
        case GL_FLOAT: return glUniform1fv(location, 1, values.data());
        case GL_FLOAT_VEC2: return glUniform2fv(location, 1, values.data());
        case GL_FLOAT_VEC3: return glUniform3fv(location, 1, values.data());
        case GL_FLOAT_VEC4: return glUniform4fv(location, 1, values.data());
        case GL_FLOAT_MAT4: return glUniformMatrix4fv(location, 1, GL_FALSE, values.data());
        // Single integers and booleans end here; they were read as floats and are turned back.
        default: return glUniform1i(location, static_cast<GLint>(values[0]));
      }
    };
    // Uniform values belong to their program, so the same name in two programs needs two entries.
    Keep(std::to_string(program) + name, set, numbers);
  }

  void NoteTexture(GLenum unit) {
    // Selects the unit itself, because glBindTexture acts on the active one and the replay may
    // have left another active.
    const auto bind = [unit](GLint texture) {
      glActiveTexture(GL_TEXTURE0 + unit);
      glBindTexture(GL_TEXTURE_2D, texture);
    };
    glActiveTexture(GL_TEXTURE0 + unit);
    // The query answers for the active unit only, hence the switch before it.
    Keep("texture " + std::to_string(unit), bind, Current(GL_TEXTURE_BINDING_2D));
  }

  // The bytes of the last recorded arguments for each piece of state. It starts empty, so the
  // first draw records all the state it notes and a replay can begin from whatever the previous
  // one left.
  std::map<std::string, std::string> m_lastArguments;
};

// Set only while a constructor of BareDrawing has the picture drawn. Otherwise it is null and the
// wrappers just pass calls on, which keeps a replay from being recorded.
Recorder* s_recorder = nullptr;

/// The context frees it, and its attachments, when the module stops.
GLuint MakeFramebuffer(int width, int height, int samples, bool withDepth) {
  const auto attach = [&](GLenum attachment, GLenum format) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // With 0 samples this gives ordinary storage, which the resolved framebuffer uses.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  // Bound before anything is attached, since attach works on the bound framebuffer. It stays bound
  // on return.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
  if (withDepth) attach(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8);
  return framebuffer;
}

}  // namespace

// The linker sends every call of glDrawElementsInstanced here, and has the real one under the other name.
// NOLINTBEGIN(*-reserved-identifier, readability-identifier-naming)
extern "C" decltype(glDrawElementsInstanced) __real_glDrawElementsInstanced;
extern "C" void __wrap_glDrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* first,
                                               GLsizei instances) {
  // Recorded in both modes, unlike the calls below, which count only in the engine's targets.
  if (s_recorder) s_recorder->NoteDraw(mode, count, type, first, instances);
  __real_glDrawElementsInstanced(mode, count, type, first, instances);
}

// The same for what the passes of post-processing and the clears and resolves of targets call.
extern "C" decltype(glDrawArrays) __real_glDrawArrays;
extern "C" void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
  if (s_recorder && s_recorder->inEngineTargets) s_recorder->NoteCover();
  __real_glDrawArrays(mode, first, count);
}
extern "C" decltype(glClearBufferfv) __real_glClearBufferfv;
extern "C" void __wrap_glClearBufferfv(GLenum buffer, GLint drawBuffer, const GLfloat* value) {
  if (s_recorder && s_recorder->inEngineTargets) {
    // The caller's array may be gone by the time of the replay, so the closure holds the four
    // values itself.
    const std::array<GLfloat, 4> values{value[0], value[1], value[2], value[3]};
    s_recorder->NoteClear([=] { __real_glClearBufferfv(buffer, drawBuffer, values.data()); });
  }
  __real_glClearBufferfv(buffer, drawBuffer, value);
}
extern "C" decltype(glClearBufferfi) __real_glClearBufferfi;
extern "C" void __wrap_glClearBufferfi(GLenum buffer, GLint drawBuffer, GLfloat depth, GLint stencil) {
  if (s_recorder && s_recorder->inEngineTargets) {
    s_recorder->NoteClear([=] { __real_glClearBufferfi(buffer, drawBuffer, depth, stencil); });
  }
  __real_glClearBufferfi(buffer, drawBuffer, depth, stencil);
}
extern "C" decltype(glBlitFramebuffer) __real_glBlitFramebuffer;
extern "C" void __wrap_glBlitFramebuffer(GLint x0, GLint y0, GLint x1, GLint y1, GLint u0, GLint v0, GLint u1, GLint v1,
                                         GLbitfield mask, GLenum filter) {
  if (s_recorder && s_recorder->inEngineTargets) {
    s_recorder->NoteBlit([=] { __real_glBlitFramebuffer(x0, y0, x1, y1, u0, v0, u1, v1, mask, filter); });
  }
  __real_glBlitFramebuffer(x0, y0, x1, y1, u0, v0, u1, v1, mask, filter);
}
// NOLINTEND(*-reserved-identifier, readability-identifier-naming)

BareDrawing::BareDrawing(InEngineTargets, const std::function<void()>& drawPicture) : m_inEngineTargets(true) {
  // Makes no framebuffers: the recorded calls bind the engine's, which have to exist still at
  // every Draw.
  Recorder recorder;
  recorder.inEngineTargets = true;
  s_recorder = &recorder;
  drawPicture();
  s_recorder = nullptr;
  m_calls = std::move(recorder.calls);
}

BareDrawing::BareDrawing(int width, int height, const std::function<void()>& drawPicture)
    : m_width(width), m_height(height) {
  Recorder recorder;
  s_recorder = &recorder;
  drawPicture();
  s_recorder = nullptr;
  m_calls = std::move(recorder.calls);
  // Made after the recording, which is what finds out the number of samples.
  m_drawn = MakeFramebuffer(width, height, recorder.samples, true);
  // glReadPixels cannot read a multisampled framebuffer, so with 2 samples, for example, a second
  // one takes the resolved picture. With 0 or 1 both are the same.
  m_resolved = recorder.samples > 1 ? MakeFramebuffer(width, height, 0, false) : m_drawn;
}

void BareDrawing::Draw() const {
  if (m_inEngineTargets) {
    for (const auto& call : m_calls) call();
    return;
  }
  // Binds for reading as well as drawing. The resolve at the end reads from it, and Read may have
  // left another one bound for reading.
  glBindFramebuffer(GL_FRAMEBUFFER, m_drawn);
  glViewport(0, 0, m_width, m_height);
  // glClear leaves depth alone while the mask is off, and the last replay may have ended that way.
  glDepthMask(true);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  for (const auto& call : m_calls) call();
  if (m_resolved == m_drawn) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolved);
  glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Gives the result of the last Draw, bottom row first as glReadPixels delivers it.
Velmor::Image BareDrawing::Read() const {
  Velmor::Image image{m_width, m_height, std::vector<uint8_t>(size_t{4} * m_width * m_height)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_resolved);
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void BareDrawing::CheckAgainst(const Velmor::Image& picture) const {
  Draw();
  const Velmor::Image own = Read();
  size_t opaquePixels = 0;
  for (size_t y = 0; y < static_cast<size_t>(m_height); ++y) {
    for (size_t x = 0; x < static_cast<size_t>(m_width); ++x) {
      const uint8_t* bare = &own.pixels[4 * (y * m_width + x)];
      // The engine's image starts with the top row: in a height of 100, row 0 here is row 99
      // there.
      const uint8_t* engine = &picture.pixels[4 * ((m_height - 1 - y) * m_width + x)];
      // Skipped only if neither picture is opaque here. If just one is, the alpha values differ
      // and the comparison below fails.
      if (bare[3] < 255 && engine[3] < 255) continue;
      if (!std::equal(bare, bare + 4, engine)) throw std::runtime_error("the bare loop draws another picture");
      ++opaquePixels;
    }
  }
  // Without an opaque pixel nothing has been compared, and two blank pictures would pass.
  if (opaquePixels == 0) throw std::runtime_error("the picture is empty");
}

// The replay went to the engine's targets, so the caller supplies the way to read them. Every byte
// has to match, transparent pixels included.
void BareDrawing::CheckReplay(const std::function<Velmor::Image()>& read, const Velmor::Image& picture) const {
  Draw();
  const Velmor::Image own = read();
  if (own.pixels != picture.pixels) throw std::runtime_error("the bare loop draws another picture");
}

Comparison CompareFrames(benchmark::State& state, const std::function<void()>& step, Velmor::Camera& camera,
                         const BareDrawing& bare) {
  return Compare(
      state,
      [&] {
        // Runs outside the measured time. The bare loop has no such step: it replays the same
        // recorded picture each time.
        step();
        return SecondsOf([&] {
          camera.Render();
          // Waits until the GPU is done; without it the time would cover little more than handing
          // over the commands.
          glFinish();
        });
      },
      [&] {
        return SecondsOf([&] {
          bare.Draw();
          glFinish();
        });
      });
}

Comparison CompareReplayedFrames(benchmark::State& state, const std::function<void()>& step, Velmor::Camera& camera,
                                 int width, int height) {
  camera.SetEnabled(false);
  camera.target =
      std::make_shared<Velmor::RenderTarget>(Velmor::TargetSpec{.width = width, .height = height, .samples = 2});
  camera.Render();
  // Taken before the recording, which renders the picture a second time. The check therefore also
  // needs two renders in a row to be alike.
  const Velmor::Image picture = camera.target->ToImage();
  const BareDrawing bare(BareDrawing::InEngineTargets{}, [&] { camera.Render(); });
  bare.CheckReplay([&] { return camera.target->ToImage(); }, picture);
  // The camera still holds the target whose framebuffers the recorded calls bind, so it must not
  // be given another one during the comparison.
  return CompareFrames(state, step, camera, bare);
}

// For a ratio of 1.5 with 0.003 and 0.002 seconds: "1.50 times: 3.0 ms against 2.0".
std::string Describe(const Comparison& result) {
  return Velmor::Format("{0:0.00} times: {1:0.0} ms against {2:0.0}", result.ratio, result.seconds * 1e3,
                        result.floorSeconds * 1e3);
}

}  // namespace Bench
