/*
 * Lights a white wall and checks the picture at points worked out from the geometry: shadows,
 * clipping, normals, the active scene's lighting, pictures of parts, and what a render pass is
 * told about the lights. The fixture's wall and light are shared by the tests, which add casters
 * or change settings and then shoot again. Since the light falls at 45 degrees, a shadow moves
 * sideways by as much as the caster is in front of the wall.
 */
#include <algorithm>
#include <array>

#include "engine/core/device.h"
#include "engine/render/skinned_renderer.h"
#include "tests/engine/render/studio.h"

namespace Velmor {
namespace {

// On the white wall a place in full shadow shows exactly this colour, so tests compare with it
// directly.
constexpr Color AMBIENT{0.3f, 0.3f, 0.3f, 1};

/// A white wall at z = 2, lit from the left at 45 degrees: what is at z = 0 throws its shadow 2 to the right.
class Lights : public Studio {
protected:
  Lights() { Lighting::Active().ambientColor = AMBIENT; }

  Ref<MeshRenderer> wall = Add(Mesh::Quad(), {Paint(WHITE, LIT_SHADER)}, {0, 0, 2}, {10, 10, 1});
  Ref<Light> light = AddLight({0, 45, 0});
};

TEST_F(Lights, AShadowFallsWhereItShouldAndCanBeTurnedOffInEveryWay) {
  const auto caster = AddSquare(RED, {}, 1);
  const Picture picture = Shoot();
  const Color lit = picture.At(-2, 0);
  EXPECT_GT(lit.r, 0.7f);
  EXPECT_THAT(picture.At(2, 0), Shows(AMBIENT));
  // This row is two units off the middle, clear of the square and its shadow, so it must be evenly
  // lit from end to end.
  for (int x = 0; x < 100; ++x) ASSERT_THAT(picture.Pixel(x, 70), Shows(lit)) << "the wall shadows itself";

  // Each switch is turned off by itself and then back on, so every one of the four has to remove
  // the shadow alone.
  for (bool* enabled : {&light->castsShadows, &caster->castsShadows, &wall->receivesShadows, &camera->drawsShadows}) {
    *enabled = false;
    EXPECT_THAT(Shoot().At(2, 0), Shows(lit));
    *enabled = true;
  }
  light->shadowStrength = 0.5f;
  EXPECT_THAT(Shoot().At(2, 0).r, testing::AllOf(testing::Gt(AMBIENT.r + 0.1f), testing::Lt(lit.r - 0.1f)));
  // The wall is 12 from the camera, at z = 2 seen from z = -10, and so just beyond this distance.
  Quality::Current().Settings().shadowDistance = 11;
  EXPECT_THAT(Shoot().At(2, 0), Shows(lit));
}

TEST_F(Lights, PartsOfAPictureAreAsTheWholeOneHasThemShadowsAndSmoothEdgesTooAndDrawOnlyWhatReachesThem) {
  AddSquare(RED, {}, 1)->GetNode().SetEuler({0, 0, 17});
  // Pictures of parts are refused while post-processing is on, as the last check of this test
  // shows.
  camera->postProcessing = false;
  const TargetSpec spec{.width = 100, .height = 100, .samples = 4};
  Image whole;
  Graphics::Photograph(*camera, spec, whole);

  // A row through the square and its shadow, a column through the shadow, and a block on the shadow's edge.
  const std::array<PixelRect, 3> parts{{{0, 50, 100, 1}, {70, 0, 1, 100}, {60, 38, 15, 20}}};
  std::array<Image, 3> pictures;
  Graphics::Photograph(*camera, spec, parts, pictures);
  for (size_t part = 0; part < parts.size(); ++part) {
    const auto [left, bottom, width, height] = parts[part];
    ASSERT_EQ(pictures[part].width, width);
    ASSERT_EQ(pictures[part].height, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const uint8_t* own = &pictures[part].pixels[4 * (y * width + x)];
        // The part is offset into the whole row by row: the first pixel of the block at (60, 38)
        // is pixel 3860 of the whole.
        const uint8_t* inWhole = &whole.pixels[4 * ((bottom + y) * 100 + left + x)];
        ASSERT_TRUE(std::equal(own, own + 4, inWhole)) << "part " << part << " at " << x << ", " << y;
      }
    }
  }
  const auto shadowed = [&](const Image& picture, size_t pixel) { return picture.pixels[4 * pixel] < 128; };
  // Pixel 50 of a column one pixel wide is its middle row, and column 70 is x = 2, the middle of
  // the shadow.
  EXPECT_TRUE(shadowed(pictures[1], 50)) << "the column crosses the shadow";

  // The column's picture leaves out the square, which cannot reach it, but not the square's shadow.
  const auto drawsOf = [&](const PixelRect& part) {
    // The count keeps growing from picture to picture, so the draws of one are the difference.
    const size_t before = Graphics::GetStatistics().drawCalls;
    std::array<Image, 1> one;
    Graphics::Photograph(*camera, spec, std::array{part}, one);
    return Graphics::GetStatistics().drawCalls - before;
  };
  EXPECT_LT(drawsOf(parts[1]), drawsOf(parts[0]));

  std::array<Image, 1> one;
  // 95 + 6 = 101 reaches one pixel past the right edge.
  EXPECT_THROW(Graphics::Photograph(*camera, spec, std::array{PixelRect{95, 0, 6, 1}}, one), GraphicsError);
  camera->postProcessing = true;
  EXPECT_THROW(Graphics::Photograph(*camera, spec, std::array{PixelRect{0, 0, 1, 1}}, one), GraphicsError);
}

TEST_F(Lights, ASkinOutOfSightStillThrowsItsShadowOnACatcher) {
  MeshData data = Mesh::Quad()->Data();
  data.bindPoses.resize(1);
  // The quad's four corners hang fully on the one bone, so moving the bone moves the whole skin.
  data.boneWeights.assign(4, {.weights = {1}});
  const auto skin = Add<SkinnedRenderer>(std::make_shared<Mesh>(data), {Paint(RED)});
  skin->bones = {Node::Create("Bone")};
  // At x = -6 the skin is outside the view, which ends at -5, but its shadow falls 2 further
  // right, at -4.
  skin->bones[0]->SetPosition({-6, 1, 0});
  wall->SetSharedMaterials({std::make_shared<Material>(SHADOW_CATCHER_SHADER)});

  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(-4, 1), Shows(Color{0, 0, 0, 0.35f}));
  // Where no shadow falls, the catcher leaves the picture empty.
  EXPECT_THAT(picture.At(-4, -1), Shows(NOTHING));
}

TEST_F(Lights, ClippedTexelsLetTheLightThrough) {
  const auto material = AddSquare(WHITE, {0, 0, -1})->SharedMaterial();
  // One red texel is opaque and the other fully transparent; the opaque one ends up in the upper
  // half of the square.
  material->SetTexture("_BaseMap", std::make_shared<Texture>(Image{1, 2, {255, 0, 0, 255, 255, 0, 0, 0}}));
  material->SetKeyword("_ALPHA_CLIP", true);
  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(0, 0.5f), Shows(RED));
  // The square is 3 in front of the wall, so its shadow lies 3 to the right. The clipped lower
  // half must leave the wall as bright as in a far corner.
  EXPECT_THAT(picture.At(3, 0.5f), Shows(AMBIENT));
  EXPECT_THAT(picture.At(0, -0.5f), Shows(picture.At(-4, 4)));
  EXPECT_THAT(picture.At(3, -0.5f), Shows(picture.At(-4, 4)));
}

TEST_F(Lights, NormalsStayUprightUnderUnevenScale) {
  const Color flat = Shoot().At(0, 0);
  // A ball pressed almost flat faces the camera nearly everywhere, like the wall. Normals scaled
  // in the same way as the points would tip sideways and change the shading.
  Add(std::make_shared<Mesh>(BallData()), {wall->SharedMaterial()}, {}, {8, 8, 0.01f});
  EXPECT_THAT(Shoot().At(3, 0), Shows(flat));
}

TEST_F(Lights, TheActiveSceneSuppliesTheLightAndTheSky) {
  const auto request = Scenes::Load("Night", [](Scene& scene) {
    AddLight({})->color = BLUE;
    Lighting::Of(scene).ambientColor = Color::Black();
    Lighting::Of(scene).sky = std::make_shared<Material>(SKY_SHADER);
    Lighting::Of(scene).sky->SetColor("_Tint", RED);
  });
  Step();
  // Smaller, the wall leaves the corners of the picture free for the sky.
  wall->GetNode().SetLocalScale(Vec3(2));
  // The new scene is loaded but not active, so neither its blue light nor its sky has any effect
  // yet.
  EXPECT_GT(Shoot().At(0, 0).r, 0.7f);
  EXPECT_THAT(Shoot().At(4, 4), Shows(NOTHING));

  Scenes::SetActive(*request->scene);
  const Picture picture = Shoot();
  // Only the blue light is left: the first scene's light no longer counts and the ambient colour
  // is black.
  EXPECT_THAT(picture.At(0, 0), Shows(BLUE));
  EXPECT_GT(picture.At(4, 4).r, 0.3f);
  EXPECT_EQ(picture.At(4, 4).b, 0);
}

TEST_F(Lights, AStillLifeIsShadedAndGrounded) {
  Lighting::Active().sky = std::make_shared<Material>(SKY_SHADER);
  Lighting::Active().ambientFromSky = true;
  Lighting::Active().UpdateFromSky();
  wall->GetNode().SetPosition({});
  // Tipped over, the wall serves as the floor under the ball.
  wall->GetNode().SetEuler({90, 0, 0});
  wall->SharedMaterial()->SetColor("_BaseColor", Color::Hex(0xd8d0c0));
  light->GetNode().SetEuler({45, 60, 0});
  const auto glossy = Paint(Color::Hex(0xe05a47), LIT_SHADER);
  glossy->SetFloat("_Smoothness", 0.7f);
  Add(std::make_shared<Mesh>(BallData()), {glossy}, {0, 0.5f, 0});
  camera->orthographic = false;
  camera->fieldOfView = 40;
  camera->GetNode().SetPosition({0, 1.2f, -3.5f});
  camera->GetNode().LookAt({0, 0.5f, 0});

  const Picture picture = Shoot({.width = 600, .height = 600, .samples = 4}).Keep("still_life");
  // The view gets the picture's size, so that WorldToScreenPoint answers in pixels of that
  // picture.
  Screen::Current().viewWidth = Screen::Current().viewHeight = 600;
  const auto redAt = [&](const Vec3& point) {
    const Vec3 pixel = camera->WorldToScreenPoint(point);
    return picture.Pixel(RoundToInt(pixel.x), RoundToInt(pixel.y)).r;
  };
  // The light comes from the upper left: the ball is brighter on that side, and its shadow darkens
  // the floor on the right.
  EXPECT_GT(redAt({-0.3f, 0.8f, -0.26f}), redAt({0.3f, 0.3f, -0.35f}) + 0.2f);
  EXPECT_GT(redAt({-0.7f, 0, 0.1f}), redAt({0.7f, 0, 0.1f}) + 0.2f);
}

/// Notes, before each picture, which lights it sees.
class LightRecorder : public RenderFeature, RenderPass {
public:
  LightRecorder() : RenderPass(RenderStage::BeforeRendering) {}

  void Create() override {}
  // The feature is its own single pass, so it hands itself over.
  void AddRenderPasses(std::vector<RenderPass*>& passes) override { passes.push_back(this); }
  void Execute(PassContext& context) override {
    // Replaces the list of the picture before, so a test reads the lights of the latest one.
    seen.assign(context.VisibleLights().begin(), context.VisibleLights().end());
  }

  std::vector<Ref<Light>> seen;
};

TEST_F(Lights, PassesSeeTheCamerasLightsTheOneThatLightsThePictureFirst) {
  const auto recorder = std::make_shared<LightRecorder>();
  Graphics::AddFeature(recorder);
  camera->layerMask = ~Layers::Mask(9);
  const auto brighter = AddLight({0, -45, 0});
  brighter->intensity = 2;
  brighter->color = RED;
  const auto elsewhere = AddLight({0, 0, 0});
  // The camera leaves out layer 9, so this light is not seen although it is the strongest.
  elsewhere->layerMask = Layers::Mask(9);
  elsewhere->intensity = 3;
  const auto off = AddLight({0, 0, 0});
  off->SetEnabled(false);

  EXPECT_LT(Shoot().At(-2, 0).g, 0.5f) << "the picture is lit by the first one";
  // The stronger light comes first, though it was added later.
  EXPECT_THAT(recorder->seen, testing::ElementsAre(brighter, light));
  brighter->SetEnabled(false);
  EXPECT_GT(Shoot().At(-2, 0).g, 0.7f);
  EXPECT_THAT(recorder->seen, testing::ElementsAre(light));

  camera->layerMask = Layers::Mask(9);
  Shoot();
  EXPECT_THAT(recorder->seen, testing::ElementsAre(elsewhere, light)) << "whose mask has every layer";
  // Graphics holds features outside the fixture's world, so the recorder is taken out by hand.
  Graphics::RemoveFeature(recorder);
}

}  // namespace
}  // namespace Velmor
