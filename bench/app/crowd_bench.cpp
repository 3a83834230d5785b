// What a plaza asks of the main thread: a frame of 120 avatars, and one more who joins them.
#include <set>
#include <span>
#include <variant>

#include "app/engine.h"
#include "app/platform.h"
#include "avatar/model/grole_manager.h"
#include "bench/app/heap.h"
#include "bench/app/stage.h"
#include "bench/support/measure.h"
#include "bench/support/table.h"
#include "engine/animation/animator.h"
#include "engine/core/large_pages.h"
#include "engine/render/skinned_renderer.h"

namespace Kivo {
namespace {

using namespace Bench;

constexpr int MANY = 120;
constexpr int FEW = 10;

double TimeOfFrame() {
  return SecondsOf([] { Engine::Frame(Stage::SHORT_FRAME); });
}

/// Every node of their skeletons. World matrices are worked out on demand, and here no drawing demands them.
std::vector<Ref<Node>> BonesOf(std::span<const Ref<GRole>> roles) {
  std::vector<Ref<Node>> bones;
  for (const Ref<GRole>& role : roles) role->m_avatar->BoneRoot->Walk([&](Node& bone) { bones.emplace_back(bone); });
  return bones;
}

/// What a frame walks of an avatar's own state, apart from what avatars share: of each of its bones' nodes, the cache
/// line that answers for its world matrix, and its animators with their poses, skeletons and bindings.
size_t FrameBytesOf(GRole& role) {
  constexpr size_t CACHE_LINE = 64;
  size_t bytes = 0;
  role.m_avatar->BoneRoot->Walk([&](Node&) { bytes += CACHE_LINE; });
  for (const Ref<Animator>& animator : role.GetNode().FindComponents<Animator>()) bytes += animator->FrameBytes();
  return bytes;
}

/// Between the frames of an app, drawing passes more than this through the caches. Many times a core's own caches.
constexpr size_t DRAWING_BYTES = 16 << 20;

/// Takes the caches from whatever a frame left in them.
void PassThroughCaches() {
  static std::vector<char> memory(DRAWING_BYTES);
  for (size_t i = 0; i < memory.size(); i += 64) ++memory[i];
  benchmark::ClobberMemory();
}

/// `largePages` off, the engine's pools keep to small pages, as on a phone that grants none: it is set before the
/// module starts, in a process of its own, so that every region is mapped so.
void MeasureCrowd(benchmark::State& state, bool largePages) {
  UseLargePages(largePages);
  constexpr float LONGEST_MOTION = 8;
  constexpr int FRAMES =
      600;  // Ten seconds, in which each motion loops, and the sweep of unused bundles runs and logs once.
  constexpr int FRAMES_AFTER_DRAWING = 60;
  Stage stage;
  // The stand-in's output keeps the last minute of the mix, and grows into it, which a phone's does not.
  Platform::SetAudioOutput(std::make_shared<Speaker>());
  const std::vector<Ref<GRole>> crowd = stage.AddCrowd(MANY, Stage::LOW_DETAIL);

  int mostThatAllocate = 0;
  const auto frameOf = [&](int count, int frameCount, bool afterDrawing) {
    for (int i = 0; i < MANY; ++i) crowd[i]->SetVisible(i < count);
    stage.Wait(LONGEST_MOTION);  // Those who are shown again start their motions over.
    const std::vector<Ref<Node>> bones = BonesOf(std::span(crowd).first(count));
    const auto frameWithMatrices = [&] {
      Engine::Frame(Stage::SHORT_FRAME);
      for (const Ref<Node>& bone : bones) benchmark::DoNotOptimize(bone->WorldMatrix());
    };
    std::vector<double> frames(frameCount);
    int framesThatAllocate = 0;
    for (double& seconds : frames) {
      if (afterDrawing) PassThroughCaches();
      const size_t allocations = AllocationCount();
      seconds = SecondsOf(frameWithMatrices);
      if (AllocationCount() != allocations) ++framesThatAllocate;
    }
    if (!afterDrawing) mostThatAllocate = std::max(mostThatAllocate, framesThatAllocate);
    return Median(frames);
  };
  const Comparison frame =
      Compare(state, [&] { return frameOf(MANY, FRAMES, false); }, [&] { return frameOf(FEW, FRAMES, false); });
  const double growth = frame.ratio * FEW / MANY;

  // The same with the caches taken between frames, as drawing takes them: what grows then is work, not the share of
  // the state that stays in a core's caches from one frame to the next.
  std::vector<double> ratiosAfterDrawing;
  for (int round = 0; round < 5; ++round) {
    const double many = frameOf(MANY, FRAMES_AFTER_DRAWING, true);
    ratiosAfterDrawing.push_back(many / frameOf(FEW, FRAMES_AFTER_DRAWING, true));
  }
  const double growthAfterDrawing = Median(ratiosAfterDrawing) * FEW / MANY;

  state.counters["bones"] = static_cast<double>(BonesOf(crowd).size());
  size_t frameBytes = 0;
  for (const Ref<GRole>& role : crowd) frameBytes += FrameBytesOf(*role);
  const double kilobytesEach = static_cast<double>(frameBytes) / MANY / 1024;
  state.counters["growth after drawing"] = growthAfterDrawing;
  AddRow(largePages ? "one frame of 120 dressed, animated avatars at low detail, drawing left out"
                    : "the same, with the engine's pools on small pages",
         "2 ms, no heap allocation, and at most 1.2 times the cost for each avatar that 10 have",
         Format("{0:0.00} ms, allocations in {1} of {2} frames, {3:0.00} times; "
                "{4:0.00} times with the caches taken between frames, as drawing takes them; "
                "{5:0.0} KB of each avatar's own walked: its bones' nodes and its animator",
                frame.seconds * 1e3, mostThatAllocate, FRAMES, growth, growthAfterDrawing, kilobytesEach),
         frame.seconds <= 2e-3 && mostThatAllocate == 0 && growth <= 1.2);
}

void CrowdFrame(benchmark::State& state) { MeasureCrowd(state, true); }
BENCHMARK(CrowdFrame)->Apply(Rounds<5>);

void CrowdFrameOnSmallPages(benchmark::State& state) { MeasureCrowd(state, false); }
BENCHMARK(CrowdFrameOnSmallPages)->Apply(Rounds<5>);

/// The meshes, textures and clips that an avatar draws and plays.
std::set<const void*> AssetsOf(GRole& role) {
  std::set<const void*> assets;
  for (const Ref<Renderer>& renderer : role.GetNode().FindComponents<Renderer>()) {
    assets.insert(renderer->GetMesh().get());
    for (const auto& material : renderer->SharedMaterials()) {
      for (const auto& [id, value] : material->Entries()) {
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value)) assets.insert(texture->get());
      }
    }
  }
  for (const Ref<Animator>& animator : role.GetNode().FindComponents<Animator>()) {
    if (!animator->Controller()) continue;
    for (const auto& [slot, clip] : animator->Controller()->Slots()) assets.insert(animator->Clip(slot).get());
  }
  assets.erase(nullptr);
  return assets;
}

/// From the call until the avatar shows, less what those frames would have cost without it. It must share every
/// mesh, texture and clip with the avatar that it copies.
double TimeToDress(GRole& original) {
  const GRoleAvatarModel& model = original.GetAvatarModel();
  const double usualFrame = Median({TimeOfFrame(), TimeOfFrame(), TimeOfFrame()});
  bool shown = false;
  Ref<GRole> role;
  double seconds = SecondsOf([&] { role = GRoleManager::Instance().CreateGRoleByModel(model); });
  role->SetSuccessCallback([&] { shown = true; });
  role->SetErrorCallback([] { throw Error("an avatar could not be dressed"); });
  while (!shown) seconds += TimeOfFrame() - usualFrame;
  const std::set<const void*> own = AssetsOf(*role);
  if (own.empty() || !std::ranges::includes(AssetsOf(original), own)) throw Error("an avatar has assets of its own");
  role->Destroy();
  return seconds;
}

/// What each avatar of a second crowd like this one adds to the heap, once it has been animated and drawn.
double OwnBytes(Stage& stage, const std::vector<Ref<GRole>>& crowd) {
  constexpr int SETTLING_PICTURES = 4;  // The driver takes more than one to build up its working memory.
  const Ref<Camera> camera = stage.AddCamera(MANY);
  const auto heapWhenDrawn = [&] {
    stage.Wait(1);
    for (int picture = 0; picture < SETTLING_PICTURES; ++picture) {
      camera->Render();
      camera->target->ToImage();
    }
    stage.log.Clear();
    return HeapBytes();
  };
  const double before = heapWhenDrawn();
  // That memory grows with the triangles in a picture, so the pictures are kept alike.
  for (const Ref<GRole>& role : crowd) role->SetVisible(false);
  stage.AddCrowd(MANY, Stage::LOW_DETAIL);
  return (heapWhenDrawn() - before) / MANY;
}

void Dress(benchmark::State& state) {
  Stage stage;
  const std::vector<Ref<GRole>> crowd = stage.AddCrowd(MANY, Stage::LOW_DETAIL);
  size_t next = 0;
  const double seconds = MedianOfRounds(state, [&] {
    stage.Step();
    return TimeToDress(*crowd[next++ % MANY]);
  });
  const double kilobytes = OwnBytes(stage, crowd) / 1000;
  AddRow("dressing a further avatar from loaded bundles, among 120",
         "2 ms; meshes, textures and clips are shared, under 300 KB of its own",
         Format("{0:0.00} ms, every mesh, texture and clip shared, {1:0} KB", seconds * 1e3, kilobytes),
         seconds <= 2e-3 && kilobytes < 300);
}
BENCHMARK(Dress)->Apply(Rounds<MANY>);

}  // namespace
}  // namespace Kivo
