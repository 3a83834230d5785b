/*
 * Starts the host with a single shadowless light, then fills the scene with avatars on a grid and
 * aims a camera at them. The crowd and the camera share one placement function, so the count given
 * to the camera should be one the crowd has filled.
 */
#include "bench/app/stage.h"

#include <algorithm>
#include <array>

#include "avatar/model/grole_manager.h"
#include "engine/render/light.h"

namespace Kivo {
namespace {

constexpr int FIRST_STRANGER = 40001;
constexpr int ROW_LENGTH = 5;
// Across and up, by column and row: index 7 is column 2 of row 1, at x 1.6 and y 1.6.
const Vec2 SPACING{0.8f, 1.6f};
constexpr std::array MOTIONS{100001, 100005, 100046, 100039, 100040, 100043, 100045};

/// The rows are stacked, so that nobody hides anybody.
Vec3 PlaceInCrowd(int index) { return {Vec2(index % ROW_LENGTH, index / ROW_LENGTH) * SPACING, 0}; }

}  // namespace

Stage::Stage() {
  options.performanceSdk = false;  // The stand-in's keeps a record of every frame.
  Start();
  const Ref<Node> sun = Node::Create("Sun");
  sun->SetEuler({35, 160, 0});
  sun->AddComponent<Light>()->castsShadows = false;
}

std::vector<Ref<GRole>> Stage::AddCrowd(int count, Detail detail) {
  std::vector<Ref<GRole>> crowd;
  for (int i = 0; i < count; ++i) {
    crowd.push_back(GRoleManager::Instance().CreateGRoleByUin(FIRST_STRANGER + i));
    crowd[i]->GetNode().SetPosition(PlaceInCrowd(i));
  }
  // All are requested before this one wait, and an empty crowd passes at once.
  StepUntil([&] { return std::ranges::all_of(crowd, &GRole::isReady); }, "the crowd");
  Step();

  for (int i = 0; i < count; ++i) {
    crowd[i]->ForceLod(detail);
    crowd[i]->RefreshLod(true);
    // From 0 up to but not including 1: four avatars start at 0, 0.25, 0.5 and 0.75.
    const float start = static_cast<float>(i) / static_cast<float>(count);
    crowd[i]->animator->PlayAnimation(MOTIONS[i % MOTIONS.size()], Pellix::LOOP_FOREVER, start);
  }
  const auto isPlaying = [](const Ref<GRole>& role) { return role->animator->IsPlaying(); };
  StepUntil([&] { return std::ranges::all_of(crowd, isPlaying); }, "the crowd's motions");
  return crowd;
}

Ref<Camera> Stage::AddCamera(int count) {
  const Vec3 last = PlaceInCrowd(count - 1);
  // Half a row is added because positions mark each row's lower edge: for ten, last is (3.2, 1.6)
  // and the middle (1.6, 1.6).
  const Vec3 middle = last / 2.0f + AXIS_Y * SPACING.y / 2.0f;
  const Ref<Camera> camera = Node::Create("Camera")->AddComponent<Camera>();
  camera->SetEnabled(false);
  camera->clear = Camera::Clear::Color;
  camera->fieldOfView = 30;
  camera->target = std::make_shared<RenderTarget>(TargetSpec{options.width, options.height});
  camera->GetNode().SetPosition(middle + AXIS_Z * (last.y + SPACING.y) * 2.4f);
  camera->GetNode().LookAt(middle);
  return camera;
}

}  // namespace Kivo
