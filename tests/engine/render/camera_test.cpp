/*
 * Draws small scenes of coloured squares and checks single pixels of the pictures, to pin down
 * projection, layers, clearing, targets, camera stacks and the effects of a volume. The studio's
 * camera shows x and y from -5 to 5, so in a picture of 100 by 100 a unit is ten pixels, and
 * Picture::At takes such world coordinates. Shoot and Photograph draw into a target, while
 * Screenshot draws the screen and needs the view size to be set first.
 */
#include "engine/core/device.h"
#include "engine/render/post_volume.h"
#include "tests/engine/render/studio.h"

namespace Velmor {
namespace {

using Cameras = Studio;

TEST_F(Cameras, ProjectionsAndRaysAgreeWithThePicture) {
  Screen::Current().viewWidth = 120;
  Screen::Current().viewHeight = 200;
  const Vec3 point(2, 3, 1);
  AddSquare(RED, point, 0.6f);
  // A camera that is moved, turned about three axes and scaled, in a view that is not square, so
  // that leaving any of these out of a conversion would miss the square.
  camera->GetNode().SetPosition({-1, 1, -9});
  camera->GetNode().SetEuler({-5, 12, 20});
  camera->GetNode().SetLocalScale(Vec3(3));

  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 onScreen = camera->WorldToScreenPoint(point);
    const Picture picture{Graphics::Screenshot()};
    EXPECT_THAT(picture.Pixel(RoundToInt(onScreen.x), RoundToInt(onScreen.y)), Shows(RED));
    // The way back needs the depth that WorldToScreenPoint put in the third component; a pixel
    // alone would name a whole ray.
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3);
    const Ray ray = camera->ScreenPointToRay(onScreen);
    // This also needs the ray's direction to have length 1, since At is given a plain distance.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3);
  }
}

TEST_F(Cameras, DrawOnlyEnabledRenderersOfTheirLayers) {
  AddSquare(RED, {-3, 0, 0})->GetNode().SetLayer(9);
  AddSquare(GREEN);
  AddSquare(BLUE, {3, 0, 0})->SetEnabled(false);
  camera->layerMask = ~Layers::Mask(9);
  // The half-transparent background also shows that the picture keeps the alpha it was cleared to.
  camera->backgroundColor = {1, 1, 0, 0.5f};

  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(-3, 0), Shows(camera->backgroundColor));
  EXPECT_THAT(picture.At(0, 0), Shows(GREEN));
  EXPECT_THAT(picture.At(3, 0), Shows(camera->backgroundColor));
}

TEST_F(Cameras, SmoothEdgesOnNothingKeepTheirColour) {
  const Color orange{1, 0.5f, 0, 1};
  // Turned by 17 degrees, the edges cut through pixels at many different coverages.
  AddSquare(orange, {}, 5)->GetNode().SetEuler({0, 0, 17});
  const Picture picture = Shoot({.width = 100, .height = 100, .samples = 8});

  int partlyCovered = 0;
  for (int i = 0; i < 100 * 100; ++i) {
    const Color pixel = picture.Pixel(i % 100, i / 100);
    partlyCovered += pixel.a > 0 && pixel.a < 1;
    // A partly covered pixel has the full orange and only its alpha is lower. Were the colour
    // blended with the empty background, it would be darker towards the edge.
    ASSERT_THAT(pixel, Shows(pixel.a > 0 ? orange.WithAlpha(pixel.a) : NOTHING));
  }
  EXPECT_GT(partlyCovered, 100);
}

TEST_F(Cameras, APhotographReusesItsTargetAndShowsNothingOfTheLast) {
  const TargetSpec spec{.width = 100, .height = 100, .samples = 4};
  const auto square = AddSquare(RED);
  EXPECT_THAT(Picture{Graphics::Photograph(*camera, spec)}.At(0, 0), Shows(RED));
  const size_t objects = Graphics::GetStatistics().gpuObjects;

  square->SetEnabled(false);
  // The camera itself no longer asks for its colours to be cleared, so the red of the last
  // photograph would show if the reused target kept it.
  camera->clear = Camera::Clear::Depth;
  EXPECT_THAT(Picture{Graphics::Photograph(*camera, spec)}.At(0, 0), Shows(NOTHING));
  // An equal count means that the second photograph with the same spec made no new target.
  EXPECT_EQ(Graphics::GetStatistics().gpuObjects, objects);
  // Taking a photograph must not leave its target on the camera.
  EXPECT_EQ(camera->target, nullptr);
}

TEST_F(Cameras, APictureWithoutColoursCoversWhatTheWholeOneCoversAndLeavesTheNextWhole) {
  const TargetSpec spec{.width = 100, .height = 100};
  const auto square = AddSquare(RED, {}, 3);
  const Image whole = Graphics::Photograph(*camera, spec);

  square->SetEnabled(false);
  AddSquare(GREEN, {1, 0, 0}, 3);
  // From here the camera writes coverage, the alpha, but leaves red, green and blue as they are in
  // the target.
  camera->drawsColours = false;
  Image asHeld;
  Graphics::Photograph(*camera, spec, asHeld);
  ASSERT_EQ(asHeld.pixels.size(), whole.pixels.size());
  // As the device holds it, the bottom row first; where the studio's camera shows a point of the world.
  const auto at = [&asHeld](float x, float y) {
    // The point (0.5, 0) becomes column 55 and row 50, so its pixel starts at byte 4 * 5055 =
    // 20220.
    const auto column = static_cast<size_t>((x + 5) * 10), row = static_cast<size_t>((y + 5) * 10);
    return &asHeld.pixels[4 * (row * 100 + column)];
  };
  // The old square covered x from -1.5 to 1.5 and the new one covers -0.5 to 2.5, so -1.2 lies
  // only in the old one and 2.2 only in the new one.
  EXPECT_EQ(at(-1.2f, 0)[3], 0) << "only the new square covers";
  EXPECT_EQ(at(2.2f, 0)[3], 255);
  // The red of the last picture in the same target is still there, under the new square.
  EXPECT_EQ(at(0.5f, 0)[0], 255);
  EXPECT_EQ(at(0.5f, 0)[1], 0);
  EXPECT_EQ(at(0.5f, 0)[3], 255);

  camera->drawsColours = true;
  const Picture next{Graphics::Photograph(*camera, spec)};
  EXPECT_THAT(next.At(0.5f, 0), Shows(GREEN));
  EXPECT_THAT(next.At(-3, 0), Shows(NOTHING));
}

TEST_F(Cameras, ATargetThatCannotBeMadeIsAnOrdinaryFailure) {
  // Empty, negative, far too wide, and too large as a whole: 16000 by 16000 is 256 million pixels.
  for (const auto& [width, height] : {std::pair(0, 10), {10, -1}, {1 << 20, 10}, {16000, 16000}}) {
    EXPECT_THROW(RenderTarget({.width = width, .height = height}), GraphicsError);
  }
  EXPECT_THROW(camera->Render(), GraphicsError);
  // A picture taken after the failures shows that they left the graphics in working order.
  AddSquare(RED);
  EXPECT_THAT(Shoot().At(0, 0), Shows(RED));
}

TEST_F(Cameras, OnlyThoseWithATargetDrawWhileNobodySeesTheScreen) {
  const auto square = AddSquare(RED);
  Step();
  // No view size has been set, so the step neither draws the camera nor makes anything on the GPU
  // for it.
  EXPECT_EQ(Graphics::GetStatistics().cameras, 0u);
  EXPECT_EQ(Graphics::GetStatistics().gpuObjects, 0u);

  const auto second = camera->GetNode().Instantiate()->GetComponent<Camera>();
  second->target = std::make_shared<RenderTarget>(TargetSpec{.width = 10, .height = 10, .samples = 4});
  second->layerMask = Layers::Mask(Layers::DEFAULT);
  Step();
  EXPECT_EQ(Graphics::GetStatistics().cameras, 1u);

  // The square is hidden only after the second camera has drawn it. The red on the monitor can
  // therefore come only from the texture filled during the step.
  square->SetEnabled(false);
  const auto monitor = AddSquare(WHITE, {}, 10);
  monitor->SharedMaterial()->SetTexture("_BaseMap", second->target);
  EXPECT_THAT(Shoot().At(0, 0), Shows(RED));
}

TEST_F(Cameras, ALaterOneCanDrawInFrontOfAnEarlierOne) {
  Screen::Current().viewWidth = Screen::Current().viewHeight = 100;
  AddSquare(RED, {0, 0, -5}, 4);
  AddSquare(GREEN)->GetNode().SetLayer(9);
  const auto earlier = camera->GetNode().Instantiate()->GetComponent<Camera>();
  // The lower depth makes this copy draw first, and the studio's camera then draws over its
  // picture.
  earlier->depth = -1;
  camera->layerMask = Layers::Mask(9);
  // The red square is nearer to the camera than the green one. Without clearing the depth between
  // the two cameras, red would hide green; clearing the colours as well would lose the red around
  // it.
  camera->clear = Camera::Clear::Depth;

  const Picture picture{Graphics::Screenshot()};
  EXPECT_THAT(picture.At(0, 0), Shows(GREEN));
  EXPECT_THAT(picture.At(1.5f, 0), Shows(RED));
}

TEST_F(Cameras, AVolumeGradesThePictureUntilItIsSwitchedOff) {
  AddSquare(RED);
  const auto volume = Node::Create("Volume")->AddComponent<PostVolume>();
  volume->profile.colorAdjustments.saturation = 0;
  const Picture graded = Shoot({.width = 100, .height = 100, .samples = 4});
  // Without saturation pure red becomes the grey of its brightness, 0.3, while pixels that show
  // nothing stay empty.
  EXPECT_THAT(graded.At(0, 0), Shows(Color{0.3f, 0.3f, 0.3f, 1}));
  EXPECT_THAT(graded.At(3, 3), Shows(NOTHING));

  volume->weight = 0.5f;
  // Halfway between red and that grey: (1 + 0.3) / 2 = 0.65 and (0 + 0.3) / 2 = 0.15.
  EXPECT_THAT(Shoot().At(0, 0), Shows(Color{0.65f, 0.15f, 0.15f, 1}));
  volume->SetEnabled(false);
  EXPECT_THAT(Shoot().At(0, 0), Shows(RED));
}

TEST_F(Cameras, AnOverlayStackDrawsOverItsBaseWhereverTheBaseDraws) {
  AddSquare(RED, {-2, 0, 0});
  AddSquare(GREEN, {2, 0, 0})->GetNode().SetLayer(9);
  camera->layerMask = ~Layers::Mask(9);
  camera->backgroundColor = BLUE;
  const auto overlay = camera->GetNode().Instantiate()->GetComponent<Camera>();
  overlay->layerMask = Layers::Mask(9);
  overlay->renderType = Camera::RenderType::Overlay;
  overlay->clear = Camera::Clear::Color;  // Overlays keep what is there whatever they say.
  overlay->backgroundColor = WHITE;
  // The copy is an overlay by now, so it does not take the place of the main camera.
  EXPECT_EQ(Camera::Main(), camera);

  // Red comes from the base, green from the overlay, and blue is the base's background, which the
  // overlay's white must not replace.
  const auto both = [](const Picture& picture) {
    EXPECT_THAT(picture.At(-2, 0), Shows(RED));
    EXPECT_THAT(picture.At(2, 0), Shows(GREEN));
    EXPECT_THAT(picture.At(0, 3), Shows(BLUE));
  };
  EXPECT_THAT(Shoot().At(2, 0), Shows(BLUE)) << "an overlay outside a stack draws nothing";
  camera->stack = {overlay};
  both(Shoot());
  both(Picture{Graphics::Photograph(*camera, {.width = 100, .height = 100})});
  Screen::Current().viewWidth = Screen::Current().viewHeight = 100;
  both(Picture{Graphics::Screenshot()});

  const auto copy = camera->GetNode().Instantiate()->GetComponent<Camera>();
  EXPECT_EQ(copy->stack, camera->stack) << "the stack lies outside the copied subtree";
  overlay->SetEnabled(false);
  // An overlay that is disabled draws nothing even though it is still in the stack.
  EXPECT_THAT(Shoot().At(2, 0), Shows(BLUE));
}

TEST_F(Cameras, BloomSpreadsWhatIsBrightAndEachEffectOfAVolumeHasASwitch) {
  AddSquare(WHITE, {}, 1);
  AddSquare({0.5f, 0.5f, 0.5f, 1}, {-4, -4, 0}, 1);
  const auto volume = Node::Create("Volume")->AddComponent<PostVolume>();
  PostProfile& profile = volume->profile;
  // The threshold lies between the two squares: white at 1 glows, grey at 0.5 does not.
  profile.bloom = {.threshold = 0.7f, .intensity = 1};
  const Picture glowing = Shoot().Keep("bloom");
  // The white square ends at x = 0.5, so light at 0.8 has come from the bloom.
  EXPECT_GT(glowing.At(0.8f, 0).r, 0.05f) << "next to the bright square";
  EXPECT_NEAR(glowing.At(-4, -4).r, 0.5f, 0.04f) << "below the threshold";
  EXPECT_THAT(glowing.At(4, 4), Shows(NOTHING)) << "far away, on nothing";

  profile.bloom.active = false;
  profile.vignette.intensity = 1;
  profile.colorAdjustments.saturation = 0;
  profile.colorAdjustments.colorFilter = {1, 0, 0};
  const Picture adjusted = Shoot();
  EXPECT_THAT(adjusted.At(0.8f, 0), Shows(NOTHING));
  // The filter comes before the saturation: white turns red, and red then turns to grey 0.3. The
  // other way round the square would be red.
  EXPECT_THAT(adjusted.At(0, 0), Shows(Color{0.3f, 0.3f, 0.3f, 1}));
  EXPECT_LT(adjusted.At(-4, -4).r, 0.1f) << "in a dark corner";

  // The values of the effects stay set, so the colours come back through the switches alone.
  profile.colorAdjustments.active = false;
  profile.vignette.active = false;
  EXPECT_THAT(Shoot().At(0, 0), Shows(WHITE));
  EXPECT_THAT(Shoot().At(-4, -4), Shows(Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(Cameras, HdrKeepsWhatIsBeyondWhiteForBloomAndMsaaCanBeRefused) {
  Screen::Current().viewWidth = Screen::Current().viewHeight = 100;
  const auto bright = AddSquare(WHITE, {}, 1);
  bright->SharedMaterial()->SetColor("_BaseColor", {4, 4, 4, 1});
  const auto volume = Node::Create("Volume")->AddComponent<PostVolume>();
  // Only a colour beyond 1 can pass this threshold. The square's 4 does so when the target can
  // hold it, which takes HDR.
  volume->profile.bloom = {.threshold = 1.5f, .intensity = 1};
  const float flat = Picture{Graphics::Screenshot()}.At(0.9f, 0).r;
  camera->allowHDR = true;
  const float beyond = Picture{Graphics::Screenshot()}.Keep("hdr").At(0.9f, 0).r;
  EXPECT_GT(beyond, 0.1f);
  EXPECT_GT(beyond, 4 * flat);

  volume->SetEnabled(false);
  bright->SharedMaterial()->SetColor("_BaseColor", WHITE);
  bright->GetNode().SetEuler({0, 0, 17});
  // Counts the pixels along the turned square's edges that are neither empty nor full. A
  // screenshot is given no spec, so its samples come from the quality settings below.
  const auto partlyCovered = [] {
    const Picture picture{Graphics::Screenshot()};
    int count = 0;
    for (int i = 0; i < 100 * 100; ++i) {
      const float alpha = picture.Pixel(i % 100, i / 100).a;
      count += alpha > 0.01f && alpha < 0.99f;
    }
    return count;
  };
  Quality::Current().Settings().samples = 4;
  camera->allowHDR = false;
  EXPECT_GT(partlyCovered(), 5);
  camera->allowMSAA = false;
  EXPECT_EQ(partlyCovered(), 0);
}

}  // namespace

TEST_F(Cameras, DepthOfFieldBlursOnlyWhatIsFarAndHasASwitch) {
  // The camera stands 10 in front of z = 0, so the red square is 10 away and the green one, at z =
  // 40, is 50 away.
  AddSquare(RED, {-2.5f, 0, 0});
  AddSquare(GREEN, {2.5f, 0, 40});
  const auto volume = Node::Create("Volume")->AddComponent<PostVolume>();
  DepthOfField& focus = volume->profile.depthOfField;
  focus = {.gaussianStart = 15, .gaussianEnd = 30, .gaussianMaxRadius = 8};
  // Beside each square, on nothing.
  const auto bleed = [](const Picture& picture) {
    // Each square reaches 1 to either side, so these points lie 0.4 outside the right edges, where
    // any alpha is blur that has spread.
    return std::pair(picture.At(-2.5f + 1.4f, 0).a, picture.At(2.5f + 1.4f, 0).a);
  };

  for (const bool highQuality : {false, true}) {
    focus.highQualitySampling = highQuality;
    const Picture blurred = Shoot().Keep(highQuality ? "depth-of-field-high" : "depth-of-field");
    const auto [nearBleed, farBleed] = bleed(blurred);
    EXPECT_LT(nearBleed, 0.02f) << "10 m away, before the blur starts";
    EXPECT_GT(farBleed, 0.04f) << "50 m away, beyond its end";
    EXPECT_THAT(blurred.At(2.5f, 0), Shows(GREEN)) << "the middle of what is blurred keeps its colour";
    EXPECT_THAT(blurred.At(-1.6f, 0), Shows(RED)) << "what is sharp keeps its edge";
  }

  // At a distance of 50 the green square now comes before the start of the blur.
  focus.gaussianStart = 60;
  focus.gaussianEnd = 80;
  EXPECT_LT(bleed(Shoot()).second, 0.02f) << "the far square is now in focus";
  focus.gaussianStart = 15;
  focus.gaussianEnd = 30;
  volume->weight = 0.25f;
  const float faded = bleed(Shoot()).second;
  volume->weight = 1;
  // A weight of a quarter has to weaken the blur, not just switch it on or off.
  EXPECT_LT(faded, bleed(Shoot()).second) << "a lighter volume blurs less";
  focus.active = false;
  EXPECT_LT(bleed(Shoot()).second, 0.02f);
}

}  // namespace Velmor
