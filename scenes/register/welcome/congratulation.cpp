/*
 * Draws the title textures, builds the titles and the confetti as quads under the camera, and
 * animates them whenever their node is switched on. AddCongratulation fills the component's lists
 * while the node is hidden; showing it later starts OnEnable, which fits the plane to the screen
 * and then starts a tween for each piece. All tweens are timed to be over after TITLE_SECONDS,
 * when the scene hides the node again.
 */
#include "scenes/register/welcome/congratulation.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "kit/look/widgets.h"

namespace Kivo {
namespace {

using namespace Theme;

const Vec2 TITLE_SIZE{700, 140};
const Vec2 SUBTITLE_SIZE{470, 68};
constexpr float SHARPNESS = 1.5f;
constexpr Color GOLD = Color::Hex(0xffd45e);

std::shared_ptr<Texture> DrawTitle(std::string_view text, const Color& ink, const Color& edge) {
  Sketch sketch(TITLE_SIZE, SHARPNESS);
  const auto write = [&](Vec2 offset, const Color& color) {
    sketch.Write(text, {.size = 84, .bold = true}, Rect::Between(offset, offset + TITLE_SIZE), color);
  };
  // The edge is the text itself, written all the way round, and heavier below.
  constexpr float STAMPS = 32;
  for (float stamp = 0; stamp < STAMPS; ++stamp) {
    const float angle = 2 * PI * stamp / STAMPS;
    // The ring is lowered by 2, so the stamps reach 7 units up, 11 down and 7 to either side.
    write({7 * std::cos(angle), 9 * std::sin(angle) - 2}, edge);
  }
  // Written last, so that it covers the middle of the stamps.
  write({0, 0}, ink);
  return sketch.ToTexture();
}

std::shared_ptr<Texture> DrawSubtitle(std::string_view text, Icon icon, const Color& ink, const Color& paper) {
  const TextStyle style{.size = 30, .bold = true};
  constexpr float ICON_ROOM = 48;
  const Rect box = Rect::Between({0, 0}, SUBTITLE_SIZE);
  Sketch sketch(SUBTITLE_SIZE, SHARPNESS);
  sketch.Fill(Shape::RoundedBox(box, box.height / 2), paper);
  // Icon and text are centred as a pair. For a text 360 wide, the icon's centre lies at 235 - 180
  // - 6 = 49, while the text's box moves 24 to the right to make room.
  const Vec2 iconCenter = box.Center() - Vec2(PreferredTextWidth(text, style) / 2 + 6, 0);
  sketch.Fill(IconShape(icon, iconCenter, 36), Color::Hex(0xffb62e));
  sketch.Write(text, style, {ICON_ROOM / 2, 0, box.width, box.height}, ink);
  return sketch.ToTexture();
}

/// Sits on a child of the camera, and makes that a plane on which the screen is 750 units wide, as on a canvas.
class Congratulation : public Component {
public:
  std::vector<Ref<Node>> titles;
  std::vector<Ref<Node>> confetti;

protected:
  void OnEnable() override {
    // Measured on every showing, because the result depends on the camera as it is now.
    FitScreen();
    for (float delay = 0; const Ref<Node>& title : titles) {
      Pop(title, delay);
      delay += 0.1f;
    }
    for (const Ref<Node>& piece : confetti) Throw(piece);
  }

private:
  void FitScreen() {
    const Camera& camera = *GetNode().FindComponentAbove<Camera>();
    const Vec3 anchor = camera.ViewportToWorldPoint({0.5f, 0.8f, 1});
    GetNode().SetPosition(anchor);
    // The world distance from the middle of the screen to its right edge is shared among 375
    // units. If it is 0.3, the scale becomes 0.0008.
    GetNode().SetLocalScale(
        Vec3(glm::distance(anchor, camera.ViewportToWorldPoint({1, 0.8f, 1})) / (SCREEN_WIDTH / 2)));
  }

  // The 0.42 is the 0.3 of growing plus the 0.12 of shrinking. With a delay of 0.1 the wait is
  // 0.78, and 0.1 + 0.3 + 0.78 + 0.12 gives 1.3 again, so the titles vanish together however late
  // they came.
  static void Pop(const Ref<Node>& title, float delay) {
    title->SetLocalScale(Vec3(0));
    Tween::Sequence(title)
        .Then(Tween::Scale(title, Vec3(1), 0.3f).Eased(Ease::OutBack).Delayed(delay))
        .Wait(RegisterEnterScene::TITLE_SECONDS - 0.42f - delay)
        .Then(Tween::Scale(title, Vec3(0), 0.12f).Eased(Ease::InQuad));
  }

  static void Throw(const Ref<Node>& piece) {
    const Vec3 reach(Random::Float(-400, 400), Random::Float(-260, 300), 0);
    const Vec3 spin(Random::Float(-500, 500), Random::Float(-500, 500), Random::Float(-400, 400));
    // The burst is at its full reach by t = 0.5, while the fall grows with the square of t. The
    // size stays whole until t = 0.8 and then shrinks to nothing at 1.
    Tween::Progress(piece, RegisterEnterScene::TITLE_SECONDS, [=](float t) {
      piece->SetLocalPosition(reach * Eased(Ease::OutCubic, Clamp01(2 * t)) + Vec3(0, -260 * t * t, 20));
      piece->SetLocalEuler(spin * t);
      piece->SetLocalScale(Vec3(Clamp01(5 * (1 - t))));
    }).Eased(Ease::Linear);
  }
};

/// A picture below a node of its own, which is free to be scaled.
Ref<MeshRenderer> AddQuad(Node& parent, std::string name, Vec2 size, std::shared_ptr<Texture> texture) {
  const auto quad = parent.AddChild(std::move(name))->AddChild("Picture")->AddComponent<MeshRenderer>();
  quad->GetNode().SetLocalScale(Vec3(size, 1));
  quad->SetMesh(Mesh::Quad());
  quad->SetSharedMaterials({std::make_shared<Material>(PICTURE_SHADER)});
  quad->SharedMaterial()->SetTexture("_MainTex", std::move(texture));
  quad->castsShadows = false;
  return quad;
}

}  // namespace

// Needs scene.baseCamera to be set already, as everything here hangs below it.
void AddCongratulation(RegisterEnterScene& scene) {
  Node& root = *(scene.congratulationAnimation = Ui::Hidden(scene.baseCamera->GetNode().AddChild("Congratulation")));
  Congratulation& animation = *root.AddComponent<Congratulation>();

  scene.congratulationTitle = AddQuad(root, "Title", TITLE_SIZE, DrawTitle("欢迎来到 Kivo", PAPER, ACCENT));
  scene.eveningTitleTex = DrawTitle("欢迎来到 Kivo", Color::Hex(0xfff0b8), Color::Hex(0x5a45d8));
  // Has no texture until ShowCongratulation picks one of the two below.
  scene.congratulationSubTitle = AddQuad(root, "Subtitle", SUBTITLE_SIZE, nullptr);
  scene.dayTimeSubTitleTex = DrawSubtitle("阳光正好，去广场逛逛吧", Icon::Sun, TEXT, PAPER);
  scene.eveningSubTitleTex = DrawSubtitle("夜色正美，去广场逛逛吧", Icon::Moon, PAPER, Color::Hex(0x4636ad));
  for (const auto& title : {scene.congratulationTitle, scene.congratulationSubTitle}) {
    title->sortingOrder = 1;
    // The parent is what gets tweened: the picture's own scale holds its size, such as 700 by 140,
    // and would be lost.
    animation.titles.push_back(title->GetNode().Parent());
  }
  // The last one in is the subtitle, which goes below the title.
  animation.titles.back()->SetLocalPosition({0, -116, 0});

  // Ten rounds of four colours make 40 pieces. AddQuad gives each its own material, so colouring
  // one leaves the others alone.
  for (int round = 0; round < 10; ++round) {
    for (const Color& color : {ACCENT, FEMALE, GOLD, PAPER}) {
      const auto piece = AddQuad(root, "Confetti", {12, 22}, nullptr);
      piece->SharedMaterial()->SetColor("_Color", color);
      animation.confetti.push_back(piece->GetNode().Parent());
    }
  }
}

}  // namespace Kivo
