// Opens whatever libFuzzer makes up as a bundle, and uses what opens. A refusal is fine; any other
// exception, a crash, a hang or a great appetite for memory is a finding.
#include <cstring>

#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/assets/format/glb.h"
#include "engine/core/engine_log.h"
#include "engine/core/world.h"
#include "engine/render/graphics.h"
#include "tests/engine/assets/arm_bundle.h"

using namespace Velmor;

namespace {

void Use(const Bundle& bundle, World& world) {
  const AnimationLayer layer{.states = {{.name = "Play", .slot = "clip", .loop = true}}};
  const auto viewer = std::make_shared<AnimationController>("Viewer", std::vector{layer});
  Ref<Animator> animator;
  for (const auto& asset : bundle.Assets()) {
    if (const auto* recipe = dynamic_cast<Template*>(asset.get())) {
      animator = recipe->Instantiate()->AddComponent<Animator>();
      animator->SetController(viewer);
    } else if (const auto clip = std::dynamic_pointer_cast<AnimationClip>(asset); clip && animator) {
      animator->SetClip("clip", clip);
    }
  }
  for (const std::string& scene : bundle.SceneNames()) bundle.LoadScene(scene);
  for (const float seconds : {0.0f, 0.3f, 5.0f}) world.Frame(seconds);
}

std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EngineLog::Listen([](const std::string&, const std::string&, LogKind) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  World world;
  Graphics::SetScreenVisible(false);
  std::shared_ptr<Bundle> bundle;
  try {
    bundle = Bundle::Open(Text(data, size));
  } catch (const BundleError&) {
    return 0;
  }
  Use(*bundle, world);
  bundle->Unload();
  world.Frame(0.1f);
  return 0;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// Blind changes rarely get past the container and the JSON syntax, so most changes are made to one
/// chunk, and many of those swap one number for an awkward one. What is no file becomes a sound one.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  static const std::string SOUND = WriteBundle(ArmBundle());
  static constexpr const char* NUMBERS[] = {"0",    "1",    "2",     "3",          "4",          "7",
                                            "-1",   "255",  "65536", "2147483647", "4294967295", "1e-40",
                                            "1e12", "1e39", "null",  "5121",       "5123"};
  const unsigned strategy = seed % 8;
  if (strategy == 0) return LLVMFuzzerMutate(data, size, maxSize);

  GlbChunks chunks;
  try {
    chunks = SplitGlb(Text(data, size));
  } catch (const BundleError&) {
    chunks = SplitGlb(SOUND);
  }
  std::string json(chunks.json);
  std::string binary(chunks.binary);
  const size_t number = json.find_first_of("0123456789", seed / 256 % (json.size() + 1));
  if (strategy > 3 && number != json.npos) {
    json.replace(number, json.find_first_not_of("0123456789.e-", number) - number,
                 NUMBERS[seed / 8 % std::size(NUMBERS)]);
  } else {
    std::string& chunk = strategy == 1 ? binary : json;
    const size_t length = chunk.size();
    chunk.resize(length + 64);
    chunk.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(chunk.data()), length, chunk.size()));
  }
  const std::string file = JoinGlb({json, binary}).substr(0, maxSize);
  std::memcpy(data, file.data(), file.size());
  return file.size();
}
