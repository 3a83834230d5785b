// The module's life from end to end: its start, a long day of opening and closing scenes, and its stop.
#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "app/engine.h"
#include "app/platform.h"
#include "avatar/model/grole_manager.h"
#include "bench/app/heap.h"
#include "bench/app/stage.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/render/gl/device.h"
#include "runtime/net/sso_network.h"
#include "tests/app/scene_rounds.h"

namespace Kivo {
namespace {

using namespace Bench;
using Standin::SteppedHost;

/// The module starts once in a process, so each round of a start or a stop is a child process.
double InChildProcess(double (*round)()) {
  int ends[2];
  if (pipe(ends) != 0) throw Error("no pipe");
  double seconds = 0;
  const pid_t child = fork();
  if (child == 0) {
    seconds = round();
    _exit(write(ends[1], &seconds, sizeof seconds) == sizeof seconds ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  close(ends[1]);
  const bool answered = read(ends[0], &seconds, sizeof seconds) == sizeof seconds;
  close(ends[0]);
  waitpid(child, nullptr, 0);
  if (!answered) throw Error("the round failed");
  return seconds;
}

double TimeToStart() {
  SteppedHost host;
  return SecondsOf([&] {
    host.Launch();
    while (!host.IsReady()) Engine::Frame(SteppedHost::FRAME_SECONDS);
  });
}

void Start(benchmark::State& state) {
  const double seconds = MedianOfRounds(state, [] { return InChildProcess(TimeToStart); });
  AddRow("`Engine.start` to the ready notice", "300 ms", Format("{0:0} ms", seconds * 1e3), seconds <= 0.3);
}
BENCHMARK(Start)->Apply(Rounds<9>);

struct Holdings {
  Census census;
  double residentMb;
  double heapMb;
  double objectMb;
  double heapFreeMb;
  /// Before the C library handed back what it keeps free.
  double untrimmedMb;
};

/// The software driver (Mesa's llvmpipe) rasterizes each flush of drawing as a "scene" on its own threads, and a scene
/// that is done keeps a reference to every target that it drew into and every texture that it read until the driver
/// takes it for a later flush: 32 MB for a share card's picture. It takes the first of its scenes that is done, so
/// those past the first few, which it made when flushes came faster than its threads finished them (in a busy frame,
/// or on a loaded machine), can hold targets and textures that the module deleted rounds before, tens of MB of them,
/// and what they hold at a reading depends on the timing of the last burst that reached them. None of it is the
/// module's. So before a reading every scene is taken once for a flush of nothing: a first flush that keeps the
/// driver's threads busy for a while, then one flush for each of the other scenes that it may have (64 at most), each
/// taken while all before it are still queued, and once they are done one more, for the first scene again.
void TurnOverTheDriversScenes() {
  constexpr int MOST_SCENES = 64;  // MAX_SCENES of llvmpipe.
  constexpr int SIDE = 512;
  constexpr int SLOW_COVERS = 400;
  const Velmor::Gl::DeviceScope scope;
  GLint framebuffer = 0, texture = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  GLuint targets[2], pictures[2];
  glGenFramebuffers(2, targets);
  glGenTextures(2, pictures);
  for (int i = 0; i < 2; ++i) {
    glBindTexture(GL_TEXTURE_2D, pictures[i]);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, i == 0 ? SIDE : 1, i == 0 ? SIDE : 1);
    glBindFramebuffer(GL_FRAMEBUFFER, targets[i]);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictures[i], 0);
  }
  const GLfloat nothing[4] = {};
  glColorMask(true, true, true, true);
  // A clear within a scissor box is drawn, unlike a whole one: these keep the threads busy for tens of milliseconds.
  glBindFramebuffer(GL_FRAMEBUFFER, targets[0]);
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, SIDE - 2, SIDE - 2);
  for (int i = 0; i < SLOW_COVERS; ++i) glClearBufferfv(GL_COLOR, 0, nothing);
  glDisable(GL_SCISSOR_TEST);
  glFlush();
  glBindFramebuffer(GL_FRAMEBUFFER, targets[1]);
  for (int i = 1; i < MOST_SCENES; ++i) {
    glClearBufferfv(GL_COLOR, 0, nothing);
    glFlush();
  }
  glFinish();
  glClearBufferfv(GL_COLOR, 0, nothing);
  glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glBindTexture(GL_TEXTURE_2D, texture);
  glDeleteFramebuffers(2, targets);
  glDeleteTextures(2, pictures);
}

Holdings HoldingsOf(SteppedHost& host) {
  const Census census = TakeCensus(host);
  // A host on a screen draws every frame, and a frame with no scene open lets go of the screen's last picture; the
  // stepped host draws none, so a picture of the empty screen is taken first.
  Graphics::Screenshot();
  TurnOverTheDriversScenes();
  // The C library keeps the pages of freed blocks that lie between live ones, and the amount it keeps moves with how
  // the module's threads happened to share its heaps. A phone's allocator hands such pages back by itself; here they
  // are handed back before each reading, so that what is read is what is held, and what they were is shown beside it.
  const double untrimmedMb = ResidentBytes() / 1e6;
  malloc_trim(0);
  return {census, ResidentBytes() / 1e6, HeapBytes() / 1e6, ObjectBytes() / 1e6, HeapFreeBytes() / 1e6, untrimmedMb};
}

double Growth(const Holdings& settled, const Holdings& last) { return last.residentMb / settled.residentMb - 1; }

/// What one scene leaves once it has closed, at rounds 20 and 200.
std::string Describe(const Holdings& settled, const Holdings& last) {
  const Census& a = settled.census;
  const Census& b = last.census;
  return Format(
      "nodes and components {0} → {1}, bundle requests {2} → {3} with {4} → {5} retains, transfers under way "
      "{6} → {7}, GPU objects {8} → {9} and compiled programs {10} → {11}; resident {12:0} → {13:0} MB ({14:0.0}%), "
      "heap in use {15:0.0} → {16:0.0} MB (C++ objects {17:0.0} → {18:0.0} MB), free in the heap {19:0} → {20:0} MB, "
      "resident before the C library hands back its free pages {21:0} → {22:0} MB",
      a.sceneObjects, b.sceneObjects, a.resourceRequests, b.resourceRequests, a.retains, b.retains, a.transfers,
      b.transfers, a.gpuObjects, b.gpuObjects, a.programs, b.programs, settled.residentMb, last.residentMb,
      Growth(settled, last) * 100, settled.heapMb, last.heapMb, settled.objectMb, last.objectMb, settled.heapFreeMb,
      last.heapFreeMb, settled.untrimmedMb, last.untrimmedMb);
}

/// Everything back where it was, but for programs compiled since, which stay.
bool BackWhereItWas(Census settled, const Census& last) {
  settled.programs = last.programs;
  return settled == last;
}

/// Each round opens every scene in turn, uses it and closes it. What each scene leaves is taken as it closes, in round
/// 20 and in the last round, so that every scene has a row of its own. The sound goes to `output`, or nowhere in a host
/// without one, such as a JVM on a desktop, where nothing is mixed.
void PlaySceneRounds(benchmark::State& state, const std::shared_ptr<AudioOutput>& output, const char* hostNote) {
  constexpr int SETTLED_ROUND = 20;
  constexpr size_t SCENES = std::size(SceneRound::SCENES);
  // By default the C library raises its threshold for giving a block a mapping of its own up to the largest block freed
  // so far. Once the first bundles' textures have gone, large blocks come from the heaps that small ones share, and
  // freed pages stay resident between those. A phone's allocator keeps large blocks apart and returns their pages.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  SteppedHost host;
  host.options.performanceSdk = false;  // The stand-in's keeps a record of every frame.
  host.Start();
  Platform::SetAudioOutput(output);
  const int rounds = static_cast<int>(state.max_iterations);
  int round = 0;
  std::array<Holdings, SCENES> settled{};
  std::array<Holdings, SCENES> last{};
  MedianSeconds(state, [&] {
    ++round;
    for (size_t scene = 0; scene < SCENES; ++scene) {
      SceneRound::SCENES[scene].play(host, round - 1);
      if (round == SETTLED_ROUND) settled[scene] = HoldingsOf(host);
      if (round == rounds) last[scene] = HoldingsOf(host);
    }
    if (const std::vector<std::string> errors = host.UntoleratedErrors(); !errors.empty()) {
      throw Error("the module reported " + errors.front());
    }
    // The host's own records are no memory of the module's.
    host.log.Clear();
    host.answers.Clear();
    host.modules.Calls().Clear();
    host.connection.Commands().Clear();
    host.servers.cdn.Downloads().Clear();
  });

  for (size_t scene = 0; scene < SCENES; ++scene) {
    AddRow(
        Format("200 rounds of opening, using and closing {0}{1}", SceneRound::SCENES[scene].name, hostNote),
        "live nodes, requests, transfers and GPU objects back where they were; resident memory within 5% of round 20",
        Describe(settled[scene], last[scene]),
        BackWhereItWas(settled[scene].census, last[scene].census) && Growth(settled[scene], last[scene]) <= 0.05);
  }
}

void SceneRounds(benchmark::State& state) { PlaySceneRounds(state, std::make_shared<Speaker>(), ""); }
BENCHMARK(SceneRounds)->Apply(Rounds<200>);

void SilentSceneRounds(benchmark::State& state) { PlaySceneRounds(state, nullptr, ", in a host without sound"); }
BENCHMARK(SilentSceneRounds)->Apply(Rounds<200>);

/// A scene has been drawn, strangers wait for their parts, and others for their descriptions.
double TimeToStop() {
  constexpr int STRANGERS = 10;
  SteppedHost host;
  host.Start();
  SceneRound::PlayCompanionViews(host, 0);
  uint64_t user = 50001;
  for (const char* held : {"/*", "Gateway.*"}) {
    host.faults.Hold(held);
    for (int i = 0; i < STRANGERS; ++i) GRoleManager::Instance().CreateGRoleByUin(user++);
    host.Wait(0.5f);
  }
  if (host.servers.cdn.HeldTransfers() == 0) throw Error("nothing is being downloaded");
  if (SSONetwork::UnansweredCount() == 0) throw Error("no server request is waiting");

  const double seconds = SecondsOf([&] { host.Stop(); });
  const size_t lines = host.Logged().size();
  host.faults.Restore();
  if (host.Logged().size() != lines) throw Error("a late answer has reached the module");
  return seconds;
}

void Stop(benchmark::State& state) {
  const double seconds = MedianOfRounds(state, [] { return InChildProcess(TimeToStop); });
  AddRow("`Engine.stop` amid downloads and requests", "1 s; late host answers are harmless",
         Format("{0:0} ms; they are dropped", seconds * 1e3), seconds <= 1);
}
BENCHMARK(Stop)->Apply(Rounds<3>);

}  // namespace
}  // namespace Kivo
