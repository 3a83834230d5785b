/*
 * Checks how the image components fit, crop and round a texture, and how a camera is fitted to the
 * design's size. Most checks use the four-coloured texture of the fixture, with red and green
 * above blue and black, so that a pixel's colour tells which part of the texture landed there.
 * Others read the fit from the material, where it stands as scale and offset for x and then for y.
 */
#include "kit/images/border_radius.h"
#include "kit/images/camera_fitter.h"
#include "kit/images/image_view.h"
#include "kit/images/sprite_crop_helper.h"
#include "kit/shaders.h"
#include "tests/engine/ui/screen_fixture.h"

namespace Kivo {
namespace {

using Common::Assets::CustomSprite::SpriteCropHelper;
using Pellix::UI::ImageView;
using enum ImageView::ScaleType;

constexpr Color BLACK = Color::Black();

class Images : public ScreenFixture {
protected:
  Images() { Shader::Register(KitShaders()); }

  Ref<ImageView> AddView(const Place& place, ImageView::ScaleType scaleType = FitXY) {
    const auto view = Ui::Add<ImageView>(canvas, "View", place);
    view->scaleType = scaleType;
    view->SetTexture(Quadrants(8, 8));
    return view;
  }

  // A texture coordinate is multiplied by the scale and then moved by the offset: 0.5 and 0.25
  // show the middle half, while 2 and -0.5 shrink the texture to the middle half of the rectangle.
  static Vec4 FitOf(const Ref<ImageView>& view) { return view->GetMaterial()->GetVector("_FitParams"); }
};

TEST_F(Images, EachScaleTypeFitsASquareIntoWideAndTallRectangles) {
  const std::tuple<ImageView::ScaleType, Vec4, Vec4> cases[] = {
      {FitX, {1, 0, 0.5, 0.25}, {1, 0, 2, -0.5}},
      {FitY, {2, -0.5, 1, 0}, {0.5, 0.25, 1, 0}},
      {FitXY, {1, 0, 1, 0}, {1, 0, 1, 0}},
      {FitCenter, {2, -0.5, 1, 0}, {1, 0, 2, -0.5}},
      {FitStart, {2, -1, 1, 0}, {1, 0, 2, -1}},
      {FitEnd, {2, 0, 1, 0}, {1, 0, 2, 0}},
      {CenterCrop, {1, 0, 0.5, 0.25}, {0.5, 0.25, 1, 0}},
  };
  for (const auto& [scaleType, wideFit, tallFit] : cases) {
    // Each type has a row of its own, 170 high, which leaves room for the tall view's 150.
    const float bottom = 170 * static_cast<float>(scaleType) + 20;
    const auto wide = AddView(Box(20, bottom, 200, 100), scaleType);
    const auto tall = AddView(Box(300, bottom, 75, 150), scaleType);
    wide->radius = tall->radius = 20;
    Step();
    EXPECT_EQ(FitOf(wide), wideFit) << static_cast<int>(scaleType);
    EXPECT_EQ(FitOf(tall), tallFit) << static_cast<int>(scaleType);
  }
  const Picture picture = Look().Keep("scale_types");
  const int centred = 170 * static_cast<int>(FitCenter) + 20;
  // The wide view spans 20 to 220 and the square is 100 wide, so it covers 70 to 170: 65 is just
  // outside it and 75 just inside.
  EXPECT_THAT(picture.Pixel(65, centred + 75), Shows(WHITE)) << "empty beside the texture";
  EXPECT_THAT(picture.Pixel(75, centred + 75), Shows(RED));
}

TEST_F(Images, CornersAreRoundedAllAlikeOrOneByOne) {
  // A radius of 500 is cut down to 50, half the shorter side. Pixel 12, 12 is about 54 from the
  // corner's centre at 50, 50, and 17, 17 about 47.
  AddView(Box(0, 0, 200, 100))->radius = 500;
  const auto single = AddView(Box(0, 200, 200, 100));
  single->radius = 40;
  // Once one corner has a radius of its own, the common 40 no longer applies: the three corners
  // left at 0 stay square. The second value is the top right corner.
  single->cornerRadius = {0, 40, 0, 0};
  // This part of the texture is red throughout, so white can only come from a cut corner.
  single->SetUvRect({0, 0.5f, 0.4f, 0.5f});
  Step();
  const Picture picture = Look();
  EXPECT_THAT(picture.Pixel(12, 12), Shows(WHITE));
  EXPECT_THAT(picture.Pixel(17, 17), Shows(BLUE));
  EXPECT_NEAR(picture.Pixel(185, 14).r, 0.7, 0.2) << "a smooth edge";
  EXPECT_THAT(picture.Pixel(195, 295), Shows(WHITE));
  for (const auto& [x, y] : {std::pair(1, 201), {1, 298}, {198, 201}}) EXPECT_THAT(picture.Pixel(x, y), Shows(RED));
}

TEST_F(Images, TheFitCatchesUpWithARectangleThatFollowsTheTexture) {
  const auto view = AddView(Box(0, 0, 100, 100), FitY);
  Step();
  view->SetTexture(Quadrants(4, 2));
  // The rectangle's proportion over the texture's: 1 / 2, set without waiting for a step.
  EXPECT_EQ(FitOf(view).x, 0.5f);
  view->GetElement().SetWidth(400);
  Step();
  // 4 / 2, once the step has passed on the new width.
  EXPECT_EQ(FitOf(view).x, 2);

  view->GetNode().SetActive(false);
  view->SetTexture(Quadrants(8, 2));
  view->GetElement().SetWidth(100);
  view->GetNode().SetActive(true);
  // Changes made while the view is inactive count as soon as it is active again: 1 / 4.
  EXPECT_EQ(FitOf(view).x, 0.25f);

  // The copy must have a material of its own, or its square texture would change the original's
  // fit to 1.
  view->GetNode().Instantiate(canvas->GetNode())->GetComponent<ImageView>()->SetTexture(Quadrants());
  view->GetElement().SetHeight(0);
  view->SetTexture(Quadrants());
  EXPECT_EQ(FitOf(view).x, 0.25f) << "neither a copy nor an empty rectangle changes it";
}

TEST_F(Images, NativeSizeIsThePixelsShown) {
  const auto view = AddView(Ui::Fill());
  view->SetTexture(Quadrants(5, 7));
  view->SetUvRect({0, 0, 0.5f, 0.5f});
  view->SetNativeSize();
  // Half of 5 x 7 is 2.5 x 3.5, and halves are rounded to the even number, giving 2 x 4.
  EXPECT_EQ(view->GetElement().Size(), Vec2(2, 4));
}

TEST_F(Images, BorderRadiusCutsTheChosenCornersOfASpriteFromAnAtlas) {
  const auto image = Ui::Add<BorderRadius>(canvas, "Image", Box(0, 0, 200, 100));
  // The sprite is the upper half of the atlas, red on the left and green on the right, so blue or
  // black would mean that its rectangle was ignored.
  image->SetSprite(std::make_shared<Sprite>(Quadrants(20, 20), Rect{0, 10, 20, 10}));
  image->radius = 80;
  image->leftBottom = false;
  const Picture picture = Look().Keep("border_radius");
  for (const auto& [x, y] : {std::pair(12, 87), {187, 87}, {187, 12}}) EXPECT_THAT(picture.Pixel(x, y), Shows(WHITE));
  for (const auto& [x, y] : {std::pair(1, 1), {17, 82}, {90, 50}}) EXPECT_THAT(picture.Pixel(x, y), Shows(RED));
  for (const auto& [x, y] : {std::pair(182, 82), {182, 17}, {110, 50}}) EXPECT_THAT(picture.Pixel(x, y), Shows(GREEN));

  // With a negative radius, no triangles and no sprite, a plain rectangle in the image's colour
  // remains, filled up to its corners.
  image->radius = -3;
  image->triangleCount = 0;
  image->SetSprite(nullptr);
  image->SetColor(BLUE);
  EXPECT_THAT(Look().Pixel(199, 99), Shows(BLUE));
}

TEST_F(Images, APhotographIsTurnedUprightAndCropped) {
  const Ref<Node> node = Node::Create("Photo");
  node->AddComponent<SpriteRenderer>();
  const auto helper = node->AddComponent<SpriteCropHelper>();
  helper->SetMaterial();
  const auto photo = std::make_shared<Sprite>(Quadrants(800, 400));

  helper->SetSprite(photo, {1, 1}, 3);
  // With 3 the photograph stands as it was drawn, red at the top left.
  EXPECT_THAT(Shoot().At(-1, 1), Shows(RED));
  const auto material = node->GetComponent<SpriteRenderer>()->SharedMaterial();
  // It is twice as wide as high, so a square shows the middle half of its width.
  EXPECT_EQ(material->GetVector("_FitParams"), Vec4(0.5, 0.25, 1, 0));

  helper->SetSprite(photo, {1, 1}, 6);
  const Picture turned = Shoot();
  // With 6 it makes a quarter turn clockwise: red moves to the top right and black to the bottom
  // left. It is now twice as high as wide, so the crop moves to the other axis, in the same
  // material.
  EXPECT_THAT(turned.At(1, 1), Shows(RED));
  EXPECT_THAT(turned.At(-1, -1), Shows(BLACK));
  EXPECT_EQ(material->GetVector("_FitParams"), Vec4(1, 0, 0.5, 0.25));

  helper->SetSprite(std::make_shared<Sprite>(nullptr), {1, 1}, 1);
  EXPECT_THAT(Shoot().At(1, 1), Shows(WHITE));
}

TEST_F(Images, ACameraIsFittedToTheDesignsHeightOrWidth) {
  camera->GetNode().AddComponent<CameraFitter>();
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.75f);

  // The fitter acts as soon as it is added to an active camera, so the camera is put to sleep
  // until the policy is set.
  camera->GetNode().SetActive(false);
  camera->GetNode().AddComponent<CameraFitter>()->resolutionPolicy = CameraFitter::ResolutionPolicy::FixedWidth;
  camera->GetNode().SetActive(true);
  // At fixed width the right edge of the view lies at x = 8.12, whatever height follows from the
  // screen.
  EXPECT_NEAR(camera->WorldToViewportPoint({8.12f, 0, 0}).x, 1, 1e-5);
}

}  // namespace
}  // namespace Kivo
