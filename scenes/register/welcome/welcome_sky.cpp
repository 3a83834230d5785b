/*
 * Builds what surrounds the plaza map: a day sky and an evening sky on a far canvas, and a skyline
 * of hedge, houses and hills. Both skies are always made, and WelcomeSky shows one of them by the
 * local clock, tinting the windows, the sun and the ambient light to match. The whole hangs below
 * one hidden node, which the scene switches on together with the plaza.
 */
#include "scenes/register/welcome/welcome_sky.h"

#include <cmath>

#include "kit/look/solids.h"
#include "kit/look/stage.h"
#include "kit/look/widgets.h"
#include "scenes/register/welcome/register_enter_scene.h"

namespace Kivo {
namespace {

using namespace Ui;
using namespace Theme;

constexpr Color MOONLIGHT = Color::Hex(0xfff3c4);

class WelcomeSky : public Component {
public:
  Ref<Node> day;
  Ref<Node> evening;
  Ref<Light> sun;
  Ref<MeshRenderer> windows;

protected:
  // Uses all four references unchecked. AddWelcomeSky fills them after adding the component, so
  // this has to run later than that, when the hidden root is first shown.
  void OnCreate() override {
    const bool daytime = RegisterEnterScene::IsDaytime();
    day->SetActive(daytime);
    evening->SetActive(!daytime);
    windows->OwnMaterial()->SetColor("_BaseColor", daytime ? Color::Hex(0x8dbbe8) : Color::Hex(0xffe08a));
    sun->color = daytime ? Color::Hex(0xfff6e6) : Color::Hex(0xffe9cf);
    sun->intensity = daytime ? 0.85f : 0.92f;
    // Applies to the whole scene, the avatar included.
    Lighting::Of(GetNode().GetScene()).ambientColor = daytime ? Color::Hex(0xd2d4de) : Color::Hex(0x4c549c);
  }
};

std::shared_ptr<Sprite> DrawCloud() {
  Sketch sketch({200, 96}, 1.5f);
  sketch.Fill(Shape::RoundedBox({4, 4, 192, 44}, 22) + Shape::Disc({74, 50}, 42) + Shape::Disc({130, 44}, 31), PAPER);
  return sketch.ToSprite();
}

Ref<Node> AddDaySky(const Parent& canvas) {
  const auto sky = AddElement(canvas, "Day", Fill());
  AddGradient(sky, "Air", {{0, 0.5f}, {1, 1}, {}, {}, Vec2(0)}, Color::Hex(0x6db8ff), Color::Hex(0xe9f7ff));
  // One sprite serves all three clouds, which differ in size, place and opacity.
  const auto cloud = DrawCloud();
  AddPicture(sky, "Cloud", At(TopLeft, {-30, 70}, {220, 106}), cloud)->SetAlpha(0.75f);
  AddPicture(sky, "Cloud", At(TopRight, {50, 50}, {130, 62}), cloud)->SetAlpha(0.55f);
  AddPicture(sky, "Cloud", At(TopRight, {-60, 440}, {240, 115}), cloud)->SetAlpha(0.85f);
  return sky->GetNode();
}

/// Over the camera's black.
Ref<Node> AddEveningSky(const Parent& canvas) {
  const auto sky = AddElement(canvas, "Evening", Fill());
  // One end is fully transparent, so the dusk fades into the black behind it.
  AddGradient(sky, "Dusk", {{0, 0.5f}, {1, 1}, {}, {}, Vec2(0)}, Color::Hex(0x1c1a5c, 0), Color::Hex(0x6a4fb8));
  for (float star = 1; star <= 36; ++star) {
    // Steps that never repeat spread them evenly, without chance.
    const Vec2 place = glm::fract(star * Vec2(0.7549f, 0.5698f)) * Vec2(SCREEN_WIDTH, 640);
    // Squaring it below keeps most stars small, and the larger ones are also brighter. Star 1
    // lands at about (566, 365) with 0.618 here, which makes it 14.9 units wide with an opacity of
    // 0.61.
    const float size = std::fmod(star * 0.618f, 1.0f);
    AddIcon(sky, "Star", At(TopLeft, place, Vec2(8 + 18 * size * size)), Icon::Sparkle,
            PAPER.WithAlpha(0.3f + 0.5f * size));
  }
  const auto glow = AddGlow(sky, "Moonshine", At(TopRight, {-10, -10}, {260, 260}), MOONLIGHT.WithAlpha(0.2f));
  // A child of the glow, so the two stay centred on each other.
  AddIcon(glow, "Moon", Sized(88, 88), Icon::Moon, MOONLIGHT);
  return sky->GetNode();
}

// The x and z give the middle of the house on the ground, and `front` its width and its height up
// to the eaves, without the gable.
struct House {
  float x;
  float z;
  Vec2 front;
  uint32_t walls;
  uint32_t roof;
};

constexpr float HOUSE_DEPTH = 1.2f;

void AddHouse(Solids& town, Solids& windows, const House& house) {
  const Vec3 foot(house.x, 0, house.z);
  const Vec2 front = house.front;
  town.Box(foot + Vec3(0, front.y / 2, 0), Vec3(front, HOUSE_DEPTH), Color::Hex(house.walls));

  // The gable is a box that stands on an edge, and the roof lies on its upper faces.
  const float slope = front.x / std::sqrt(2.0f);
  const Vec3 eaves = foot + Vec3(0, front.y, 0);
  // A square with side width / √2 has the width as its diagonal. At 1.35 wide and 2.05 high, the
  // ridge comes to 2.05 + 0.675 = 2.725. The lower half is sunk in the walls, and being 0.01 less
  // deep keeps its faces from flickering against theirs.
  town.Box(eaves, {slope, slope, HOUSE_DEPTH - 0.01f}, Color::Hex(house.walls), AngleAxis(45, AXIS_Z));
  for (const float side : {-1.0f, 1.0f}) {
    const Quat pitch = AngleAxis(side * 45, AXIS_Z);
    // The slab is 0.1 thick and its middle lies 0.04 above the gable's face, so it sinks in by
    // 0.01 and leaves no gap. The shift along the slope makes it overhang by 0.16 at the eaves,
    // but by 0.08 at the ridge.
    town.Box(eaves + pitch * Vec3(-side * 0.04f, slope / 2 + 0.04f, 0), {slope + 0.24f, 0.1f, HOUSE_DEPTH + 0.2f},
             Color::Hex(house.roof), pitch);
    // One window on each side per row: a front 2.05 high gets rows at 0.62, 1.17 and 1.72, one 1.5
    // high only the first two.
    for (float y = 0.62f; y < front.y; y += 0.55f) {
      // White, so that the colour WelcomeSky gives the material shows unchanged.
      windows.Box(foot + Vec3(side * front.x / 5, y, HOUSE_DEPTH / 2), {0.22f, 0.3f, 0.02f}, Color::White());
    }
  }
}

/// A hedge hides the far edge of the map, and houses and hills stand beyond. Returns the windows.
Ref<MeshRenderer> AddSkyline(Node& parent) {
  Solids town;
  // Kept apart from the town to have a material of their own, which can be recoloured without
  // touching the walls.
  Solids windows;
  town.Box({0, -0.1f, -19}, {60, 0.1f, 22}, Color::Hex(0xa9dc8f));
  for (float x = -9; x <= 9; x += 0.6f) town.Ball({x, 0.05f, -9}, {0.45f, 0.4f, 0.35f}, Color::Hex(0x74c58a));
  for (const House& house : {House{0, -13, {1.35f, 2.05f}, 0xf0e2cb, 0xff9a8b},
                             {1.6f, -13.4f, {1.25f, 1.5f}, 0xeecbd6, 0x8f82f5},
                             {-1.65f, -13.4f, {1.3f, 1.5f}, 0xc8daef, 0x6fb0f0},
                             {3.3f, -13, {1.35f, 2.05f}, 0xd3ccf0, 0xffb866},
                             {-3.3f, -13, {1.25f, 2.05f}, 0xeeddae, 0x8f82f5}}) {
    AddHouse(town, windows, house);
  }
  // The hills are centred below the ground, so only their rounded tops show.
  town.Ball({-6.5f, -1, -20}, {8, 3.9f, 4}, Color::Hex(0x84bd93), 64);
  town.Ball({7, -1, -22}, {9, 4.3f, 4}, Color::Hex(0x8dc1a6), 64);
  town.AddTo(parent, "Town")->castsShadows = false;
  // Unlit, so the panes keep their colour in the dim evening light.
  const auto panes = windows.AddTo(parent, "Windows", UNLIT_SHADER);
  panes->castsShadows = false;
  return panes;
}

}  // namespace

Ref<Node> AddWelcomeSky(Node& parent, const Ref<Camera>& camera, const Ref<Light>& sun) {
  const Ref<Node> root = Hidden(parent.AddChild("Surroundings"));
  const auto sky = root->AddComponent<WelcomeSky>();
  const auto canvas = AddFarCanvas(*root, "Sky", camera);
  sky->day = AddDaySky(canvas);
  sky->evening = AddEveningSky(canvas);
  sky->sun = sun;
  sky->windows = AddSkyline(*root);
  return root;
}

}  // namespace Kivo
