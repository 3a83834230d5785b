/*
 * Draws a red square on the outlined layer and measures the white outline that the feature adds
 * around it, in shots and in screenshots. Features are registered with Graphics and stay there
 * until removed, so tests that compare several outlines remove one before they add the next.
 * Further tests cover the order of drawing, the cost and the release of buffers, and the blending
 * at smooth edges.
 */
#include "engine/core/device.h"
#include "kit/outline/outline_feature.h"
#include "kit/shaders.h"
#include "tests/engine/render/studio.h"

namespace Kivo {
namespace {

constexpr int OUTLINED = 9;

class Outlines : public Studio {
protected:
  // The square already exists here, since member initializers run before the constructor's body.
  Outlines() {
    Shader::Register(KitShaders());
    Screen::Current().viewWidth = Screen::Current().viewHeight = 100;
    square->GetNode().SetLayer(OUTLINED);
  }

  static std::shared_ptr<OutlineFeature> AddOutline(float width, RenderStage stage = RenderStage::BeforeOpaque) {
    const auto feature = std::make_shared<OutlineFeature>();
    feature->OutlineSettings = std::make_shared<OutlineFeature::Settings>(WHITE, width, Layers::Mask(OUTLINED), stage);
    Graphics::AddFeature(feature);
    return feature;
  }

  /// How many pixels of outline lie on a line from the middle of the picture to its edge.
  static float WidthAlong(const Picture& picture, int stepX, int stepY) {
    float width = 0;
    for (int i = 0; i < 50; ++i) {
      const Color pixel = picture.Pixel(50 + i * stepX, 50 + i * stepY);
      // Red has no green and white has it in full, so the square adds nothing and a whole outline
      // pixel adds 1. A pixel covered by half adds 0.5, which is how fractional widths can be
      // measured.
      width += pixel.g * pixel.a;
    }
    return width;
  }

  /// Pixels 40 to 59.
  Ref<MeshRenderer> square = AddSquare(RED);
};

TEST_F(Outlines, AreAsWideAsAskedInAShotAndOnTheScreen) {
  // Pairs of the width asked for and the width drawn: zero and less draw nothing, a positive width
  // under 1 is raised to 1, and fractions above that are kept.
  const std::pair<float, float> widths[] = {{-3, 0}, {0, 0}, {0.5f, 1}, {1, 1},  {2.5f, 2.5f},
                                            {6, 6},  {7, 7}, {8, 8},    {20, 20}};
  for (const RenderStage stage : {RenderStage::BeforeOpaque, RenderStage::AfterTransparent}) {
    for (const auto& [asked, drawn] : widths) {
      const auto feature = AddOutline(asked, stage);
      for (const Picture& picture : {Shoot(), Shoot({100, 100, 8}), Picture{Graphics::Screenshot()}}) {
        for (const auto& [x, y] : {std::pair(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
          ASSERT_NEAR(WidthAlong(picture, x, y), drawn, 0.05f) << asked;
        }
        // The outermost pixel of the square stays red, so the outline lies wholly outside it.
        ASSERT_THAT(picture.Pixel(59, 59), Shows(RED));
      }
      Graphics::RemoveFeature(feature);
    }
  }
  // The last outline has been removed, so none may be left over.
  EXPECT_EQ(WidthAlong(Shoot(), 1, 0), 0);
}

TEST_F(Outlines, KeepTheirWidthAtALowerRenderScaleAndRoundTheirCorners) {
  AddOutline(10);
  const Picture picture = Shoot();
  // The square ends at 60. The middle of pixel 66 is 6.5 * 1.41 = 9.2 from its corner, inside a
  // radius of 10; that of pixel 67 is 10.6 away. An outline with square corners would cover both.
  EXPECT_THAT(picture.Pixel(66, 66), Shows(WHITE));
  EXPECT_THAT(picture.Pixel(67, 67), Shows(NOTHING));

  Quality::Current().Settings().renderScale = 0.5f;
  EXPECT_NEAR(WidthAlong(Picture{Graphics::Screenshot()}, 1, 0), 10, 0.1f);
}

TEST_F(Outlines, LieBehindOrInFrontOfOtherLayersByTheirStage) {
  AddSquare(BLUE, {2, 0, 1});
  const auto behind = AddOutline(6);
  // At ten pixels a unit the outline reaches from x = 1 to 1.6, where the blue square lies as
  // well, so 1.3 tells which of them was drawn last. At 3.3 an outline of the blue square would
  // show, but that one is not on the layer.
  EXPECT_THAT(Shoot().At(1.3f, 0), Shows(BLUE));
  EXPECT_THAT(Shoot().At(3.3f, 0), Shows(NOTHING));
  Graphics::RemoveFeature(behind);
  AddOutline(6, RenderStage::AfterTransparent);
  EXPECT_THAT(Shoot().At(1.3f, 0), Shows(WHITE));
}

TEST_F(Outlines, CostNothingWithoutSettingsOrWithoutAnythingOnTheLayer) {
  Graphics::AddFeature(std::make_shared<OutlineFeature>());
  AddOutline(6);
  square->GetNode().SetLayer(Layers::DEFAULT);
  EXPECT_EQ(WidthAlong(Shoot(), 1, 0), 0);
  // The one call is the square itself; neither feature adds a draw call.
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1u);
}

TEST_F(Outlines, GiveTheirBuffersBack) {
  const auto feature = AddOutline(6);
  Shoot();
  const size_t withBuffers = Graphics::GetStatistics().gpuObjects;
  Shoot();
  EXPECT_EQ(Graphics::GetStatistics().gpuObjects, withBuffers);
  Graphics::RemoveFeature(feature);
  // Buffers may be kept for a while after their last use, so the test runs many frames before it
  // counts.
  for (int frame = 0; frame < 200; ++frame) Step();
  EXPECT_LT(Graphics::GetStatistics().gpuObjects, withBuffers);
}

TEST_F(Outlines, LeaveNoSeamAroundSmoothEdges) {
  square->SetEnabled(false);
  AddLight({30, 30, 0});
  const auto ball = std::make_shared<Mesh>(BallData());
  for (const Vec4& place : {Vec4(0, -1, 0, 5), Vec4(-2, 1.8f, 0, 2.5f), Vec4(2.4f, 1.4f, 0, 2)}) {
    Add(ball, {Paint(RED, LIT_SHADER)}, place, Vec3(place.w))->GetNode().SetLayer(OUTLINED);
  }
  camera->backgroundColor = BLUE;
  AddOutline(6);

  // Red and white have no more blue than green, so any more is the background showing through.
  const Picture picture = Shoot({400, 400, 8}).Keep("outline");
  for (float degrees = 180; degrees < 360; degrees += 1) {
    for (float radius = 95; radius < 103; radius += 1) {
      // The centre (0, -1), at 40 pixels a unit, falls on (200, 160). Only the lower half of the
      // circle is followed, as the other two balls sit above.
      const Vec3 at = Vec3(200, 160, 0) + AngleAxis(degrees, AXIS_Z) * AXIS_X * radius;
      const Color pixel = picture.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
      ASSERT_NEAR(pixel.b, pixel.g, 0.01f) << degrees << ", " << radius;
    }
  }
}

}  // namespace
}  // namespace Kivo
