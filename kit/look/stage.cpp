/*
 * Builds the cameras, light and scenery around an avatar at the origin. AddStageCamera makes the
 * camera that renders, while AddView and AddFramedView make virtual cameras for its director to
 * glide between. FramedView works out its pose anew in OnLateFrame, so it follows a change in the
 * screen's shape. The backdrop hangs near the far plane, so a camera's farClip has to be set
 * before AddFarCanvas reads it.
 */
#include "kit/look/stage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/device.h"
#include "kit/look/solids.h"
#include "kit/look/widgets.h"

namespace Kivo::Theme {

using namespace Ui;

namespace {

class FramedView : public VirtualCamera {
public:
  FramedView(float coveredAbove, float coveredBelow, const Framing& framing)
      : VirtualCamera(26), m_coveredAbove(coveredAbove), m_coveredBelow(coveredBelow), m_framing(framing) {}

protected:
  void OnLateFrame() override {
    const Screen& screen = Screen::Current();
    const float screenHeight = SCREEN_WIDTH * static_cast<float>(screen.Height()) / static_cast<float>(screen.Width());
    // At least a quarter of the screen, so that tall covers cannot bring the scale down to zero or
    // below.
    const float room = std::max(screenHeight - m_coveredAbove - m_coveredBelow, screenHeight / 4);
    float unitsToAMetre = room / (m_framing.top - m_framing.bottom);
    if (m_framing.mostUnitsToAMetre > 0) unitsToAMetre = std::min(unitsToAMetre, m_framing.mostUnitsToAMetre);
    // On a screen 1334 units high with 152 covered above and 332 below, a span from -0.22 to 1.48
    // gets 850 / 1.7 = 500 units to a metre. The free part's middle lies 90 units above the
    // screen's, so the camera aims 0.18 m below the span's middle, at 0.45.
    const float aim = (m_framing.top + m_framing.bottom) / 2 - (m_coveredBelow - m_coveredAbove) / 2 / unitsToAMetre;
    // Half the screen's height in metres over the tangent of half the angle: in that example 1.334
    // / tan(13 degrees), about 5.8 m.
    const float distance = screenHeight / 2 / unitsToAMetre / std::tan(glm::radians(fieldOfView / 2));
    GetNode().SetEuler({m_framing.pitch, 180, 0});
    // Backs away from the aim point along the view direction, so the rotation must be set first.
    GetNode().SetPosition(Vec3(0, aim, 0) - GetNode().Forward() * distance);
  }

private:
  float m_coveredAbove;
  float m_coveredBelow;
  Framing m_framing;
};

/// A round step with a rounded edge.
void AddTier(Solids& podium, float radius, float top, float height, const Color& color) {
  constexpr float EDGE = 0.016f;
  // The bend's middle point, 0.3 of EDGE in from both faces, lies close to a quarter circle. The
  // point at 2 * EDGE has flat top on both sides, so its normal is upright and the rounded shading
  // ends there instead of spreading to the centre.
  const std::vector<Vec2> outline{{radius, -height},  {radius, -EDGE},        {radius - 0.3f * EDGE, -0.3f * EDGE},
                                  {radius - EDGE, 0}, {radius - 2 * EDGE, 0}, {0, 0}};
  podium.Lathe({0, top, 0}, outline, color, 72);
}

}  // namespace

Ref<Camera> AddStageCamera(Node& parent, const Color& background, float glideSeconds) {
  const auto camera = parent.AddChild("Camera")->AddComponent<Camera>();
  camera->isMain = true;
  camera->clear = Camera::Clear::Color;
  camera->backgroundColor = background;
  camera->farClip = 60;
  const auto director = Attach<CameraDirector>(camera);
  director->blendSeconds = glideSeconds;
  director->blendEase = Ease::InOutCubic;
  return camera;
}

Ref<VirtualCamera> AddView(Node& parent, std::string name, const Vec3& from, const Vec3& towards, float fieldOfView) {
  const Ref<Node> view = parent.AddChild(std::move(name));
  view->SetPosition(from);
  view->LookAt(towards);
  return view->AddComponent<VirtualCamera>(fieldOfView);
}

// From a little below the podium to a little above the tallest hat.
Ref<VirtualCamera> AddFullLengthView(Node& parent, std::string name, float coveredAbove, float coveredBelow) {
  return AddFramedView(parent, std::move(name), coveredAbove, coveredBelow,
                       {.bottom = -0.22f, .top = 1.48f, .pitch = 8, .mostUnitsToAMetre = 540});
}

Ref<VirtualCamera> AddFramedView(Node& parent, std::string name, float coveredAbove, float coveredBelow,
                                 const Framing& framing) {
  return parent.AddChild(std::move(name))->AddComponent<FramedView>(coveredAbove, coveredBelow, framing);
}

Ref<Light> AddKeyLight(Node& parent, std::string name) {
  const auto light = parent.AddChild(std::move(name))->AddComponent<Light>();
  // Framed views look along a yaw of 180, so the light falls from 22 degrees to one side of them.
  light->GetNode().SetEuler({30, 202, 0});
  light->intensity = 0.75f;
  return light;
}

Ref<Canvas> AddFarCanvas(Node& parent, std::string name, const Ref<Camera>& camera) {
  const auto canvas = AddCanvas(parent, std::move(name), camera);
  // With the stage camera's far plane at 60 the canvas stands at 54, short of where it would be
  // clipped.
  canvas->planeDistance = 0.9f * camera->farClip;
  canvas->sortingOrder = -1;
  return canvas;
}

Ref<Node> AddBackdrop(Node& parent, const Ref<Camera>& camera) {
  const auto canvas = AddFarCanvas(parent, "Backdrop", camera);
  AddGradient(canvas, "Wash", Fill(), BACKDROP_TOP, BACKDROP_BOTTOM);
  AddGlow(canvas, "Warmth", At(Right, {-420, 60}, {900, 900}), FEMALE.WithAlpha(0.13f));
  AddGlow(canvas, "Coolness", At(Left, {-440, 260}, {900, 900}), MALE.WithAlpha(0.13f));
  AddGlow(canvas, "Halo", At(Center, {0, 130}, {980, 1100}), PAPER.WithAlpha(0.8f));

  struct Sparkle {
    Vec2 place;
    float side;
  };
  for (const auto& [place, side] : {Sparkle{{-262, 330}, 52},
                                    {{-214, 276}, 26},
                                    {{270, 210}, 38},
                                    {{-280, 20}, 28},
                                    {{236, 384}, 22},
                                    {{292, -30}, 24}}) {
    AddIcon(canvas, "Sparkle", At(Center, place, Vec2(side)), Icon::Sparkle, PAPER);
  }
  return canvas->GetNode();
}

Ref<Node> AddPodium(Node& parent) {
  Solids podium;
  AddTier(podium, 0.39f, 0, 0.05f, Color::Hex(0xe9e5ff));
  // Starts at -0.05, where the upper tier ends, and reaches 0.06 further out, which leaves a ledge
  // all round.
  AddTier(podium, 0.45f, -0.05f, 0.03f, Color::Hex(0xb9b0ff));
  const auto renderer = podium.AddTo(parent, "Podium");
  renderer->castsShadows = false;
  return renderer->GetNode();
}

}  // namespace Kivo::Theme
