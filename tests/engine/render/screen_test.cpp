/*
 * Checks what reaches the screen: overlays and their clipping, resolutions, and frames drawn into
 * an OpenGL context that belongs to a host. The fixture makes the view 100 x 100, so a world unit
 * is 10 pixels and (3, 3) lies at pixel (80, 80). Pictures come from Shoot or Screenshot, while
 * HostView reads back what Step has drawn into its own surface. A HostView is current from
 * construction on, and the tests pause, resume or replace it to see that the engine follows.
 */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "engine/core/device.h"
#include "engine/render/surface.h"
#include "tests/engine/render/studio.h"

namespace Velmor {
namespace {

class Panel : public Surface {
public:
  void Fill(const Rect& rect, const Color& color, const FlatStyle& style = {}) {
    std::vector<FlatVertex> vertices;
    // The quad's texture coordinates run from 0 to 1 and so serve as corners of the rectangle too.
    // The indices start at 0 in each call, relative to the vertices given with them.
    for (const Vec2& corner : Mesh::Quad()->Data().uvs) {
      vertices.push_back({Vec3(rect.Min() + corner * rect.Size(), 0), corner, Color32::From(color)});
    }
    geometry.Add(style, vertices, Mesh::Quad()->Data().indices);
  }

  const FlatGeometry& Geometry() override { return geometry; }

  FlatGeometry geometry;
};

/// A context and a surface of 100 x 100 pixels, current for as long as it lives, as a host's view would have.
class HostView {
public:
  HostView() {
    eglInitialize(m_display, nullptr, nullptr);
    // The surface type has to be asked for, since EGL looks for window surfaces by default.
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, 100, EGL_HEIGHT, 100, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(m_display, wanted, &config, 1, &count);
    m_context = eglCreateContext(m_display, config, EGL_NO_CONTEXT, version);
    m_surface = eglCreatePbufferSurface(m_display, config, size);
    Resume();
  }

  ~HostView() {
    // Errors can only be read while the context is current. It is released before it is destroyed,
    // because EGL puts off destroying a current one.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    Pause();
    eglDestroySurface(m_display, m_surface);
    eglDestroyContext(m_display, m_context);
  }

  /// The context is kept, with all that is in it.
  void Pause() const { eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }
  void Resume() const { EXPECT_TRUE(eglMakeCurrent(m_display, m_surface, m_surface, m_context)); }

  Color Pixel(int x, int y) const {
    Color32 pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel.ToColor();
  }

private:
  EGLDisplay m_display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLContext m_context;
  EGLSurface m_surface;
};

/// Makes buffers of the host's, and leaves the last one bound.
void MakeBuffers(GLenum binding, int count) {
  for (int i = 0; i < count; ++i) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // A generated name becomes a buffer only when it is first bound, and glIsBuffer does not count
    // it before.
    glBindBuffer(binding, buffer);
  }
}

int CountBuffers() {
  int count = 0;
  for (GLuint name = 1; name < 1000; ++name) count += glIsBuffer(name);
  return count;
}

class Screens : public Studio {
protected:
  Screens() { Screen::Current().viewWidth = Screen::Current().viewHeight = 100; }

  static Ref<Panel> AddPanel() { return Node::Create("Panel")->AddComponent<Panel>(); }
  static Picture Screenshot() { return {Graphics::Screenshot()}; }
};

TEST_F(Screens, OverlaysAreOrderedBatchedAndClipped) {
  AddSquare(WHITE, {0, 0, -9}, 10);
  const auto top = AddPanel();
  top->sortingOrder = 1;
  top->GetNode().SetPosition({10, 0, 0});
  // The clip moves with the node: 0 to 10 becomes 10 to 20, so pixel 19 is the last blue one. This
  // panel was added first and is on top only by its sorting order.
  top->Fill({0, 0, 50, 50}, BLUE, {.clip = Rect{0, 0, 10, 10}});
  const auto bottom = AddPanel();
  bottom->Fill({0, 0, 50, 50}, RED);
  bottom->Fill({40, 40, 20, 20}, GREEN.WithAlpha(0.5f));
  EXPECT_EQ(bottom->geometry.Batches().size(), 1u);

  const Picture picture = Screenshot();
  EXPECT_THAT(picture.Pixel(19, 9), Shows(BLUE));
  EXPECT_THAT(picture.Pixel(20, 9), Shows(RED));
  EXPECT_THAT(picture.Pixel(45, 45), Shows(Color{0.5f, 0.5f, 0, 1}));
  EXPECT_THAT(picture.Pixel(70, 70), Shows(WHITE));

  bottom->geometry.Clear();
  bottom->Fill({60, 60, 20, 20}, GREEN);
  EXPECT_THAT(Screenshot().Pixel(70, 70), Shows(GREEN));
  EXPECT_THAT(Screenshot().Pixel(30, 30), Shows(WHITE));
}

TEST_F(Screens, ASurfaceOfACameraIsPartOfThatCamerasWorldOnly) {
  const auto backdrop = AddPanel();
  backdrop->camera = camera;
  backdrop->GetNode().SetPosition({0, 0, 5});
  // The clip ends at y = -5 + 8 = 3, between the two heights probed below.
  backdrop->Fill({-5, -5, 10, 10}, BLUE, {.clip = Rect{-5, -5, 10, 8}});
  AddSquare(RED);

  const Picture picture = Shoot();
  EXPECT_THAT(picture.At(0, 0), Shows(RED));
  EXPECT_THAT(picture.At(0, 2.9f), Shows(BLUE));
  EXPECT_THAT(picture.At(0, 3.1f), Shows(NOTHING));
  // Shoot uses the fixture's camera, which is now a copy; the panel still belongs to the first
  // one.
  camera = camera->GetNode().Instantiate()->GetComponent<Camera>();
  EXPECT_THAT(Shoot().At(0, 2.9f), Shows(NOTHING));
}

TEST_F(Screens, PicturesFadeWithoutAFringeAndGlyphsCanBeAddedLater) {
  const auto fading = std::make_shared<Texture>(Image{2, 1, {255, 255, 255, 255, 0, 0, 0, 0}});
  const auto glyphs = std::make_shared<Texture>(1, 2, TextureFormat::Alpha8, Sampling{.filter = TextureFilter::Point});
  const auto panel = AddPanel();
  panel->Fill({0, 0, 100, 50}, WHITE, {fading});
  panel->Fill({0, 50, 100, 50}, RED, {glyphs});
  // The centre of pixel 50 lies 0.51 of the way from the white texel to the clear one, which
  // leaves an alpha of 0.49. The colour must stay white; mixing in the black of the clear texel
  // would darken it.
  EXPECT_THAT(Screenshot().Pixel(50, 25), Shows(WHITE.WithAlpha(0.49f)));

  // The texture has been drawn once by now, so the change has to reach a copy already on the
  // device. Row 1 covers pixels 75 to 99, which is why 60 stays empty.
  glyphs->SetPixel(0, 1, {.a = 128});
  const Picture picture = Screenshot();
  EXPECT_THAT(picture.Pixel(50, 90), Shows(RED.WithAlpha(0.5f)));
  EXPECT_THAT(picture.Pixel(50, 60), Shows(NOTHING));
}

TEST_F(Screens, ALowerResolutionFillsTheSameView) {
  Screen::Current().SetResolution(50, 50);
  Quality::Current().Settings().renderScale = 0.5f;
  AddSquare(RED, {3, 3, 0});
  // Panels are measured in the resolution that was set: 10 of 50 units are 20 of the picture's 100
  // pixels.
  AddPanel()->Fill({0, 0, 50, 50}, BLUE, {.clip = Rect{0, 0, 10, 10}});
  const Picture picture = Screenshot();
  EXPECT_THAT(picture.At(3, 3), Shows(RED));
  EXPECT_THAT(picture.Pixel(19, 19), Shows(BLUE));
  EXPECT_THAT(picture.Pixel(20, 20), Shows(NOTHING));
}

TEST_F(Screens, TheResolutionsEndWithTheViewsOwn) {
  Screen& screen = Screen::Current();
  screen.viewWidth = 1080;
  screen.viewHeight = 2400;
  EXPECT_THAT(screen.Resolutions(),
              testing::ElementsAre(Resolution{540, 1200}, Resolution{810, 1800}, Resolution{1080, 2400}));
  screen.viewWidth = 1;
  screen.viewHeight = 2;
  // Half of 1 x 2 is raised to a width of 1, and a size that comes out twice is listed once.
  EXPECT_THAT(screen.Resolutions(), testing::ElementsAre(Resolution{1, 1}, Resolution{1, 2}));
}

TEST_F(Screens, FramesDrawIntoTheHostsContextWhileItIsVisible) {
  const auto square = AddSquare(RED);
  AddPanel()->Fill({0, 0, 10, 10}, BLUE);
  Shoot();  // What the engine's own context holds has to be made again in the host's.

  const HostView host;
  glEnable(GL_SCISSOR_TEST);
  // Left in force, the host's scissor would confine the frame to a single pixel.
  glScissor(0, 0, 1, 1);
  Step();
  // A picture taken between the frame and the reading must neither draw over the host's surface
  // nor leave another framebuffer bound.
  Shoot();
  EXPECT_THAT(host.Pixel(50, 50), Shows(RED));
  EXPECT_THAT(host.Pixel(5, 5), Shows(BLUE));

  square->SharedMaterial()->SetColor("_BaseColor", GREEN);
  Graphics::SetScreenVisible(false);
  Step();
  EXPECT_THAT(host.Pixel(50, 50), Shows(RED));
  Graphics::SetScreenVisible(true);
  Step();
  EXPECT_THAT(host.Pixel(50, 50), Shows(GREEN));
}

TEST_F(Screens, TheHostsStateSpoilsNoPictureAndNoPictureItsViewport) {
  AddSquare(WHITE)->SharedMaterial()->SetTexture("_BaseMap", std::make_shared<Texture>(Image{1, 1, {255, 0, 0, 255}}));
  const HostView host;
  // Each setting would spoil a step of its own: a bound pack or unpack buffer redirects reading
  // and uploading, the skips shift them, and the discard drops all triangles. The texture is first
  // uploaded under these settings.
  MakeBuffers(GL_PIXEL_PACK_BUFFER, 1);
  MakeBuffers(GL_PIXEL_UNPACK_BUFFER, 1);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 5);
  glPixelStorei(GL_PACK_SKIP_PIXELS, 30);
  glEnable(GL_RASTERIZER_DISCARD);
  glViewport(1, 2, 3, 4);
  EXPECT_THAT(Shoot().At(0, 0), Shows(RED));

  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_THAT(viewport, testing::ElementsAre(1, 2, 3, 4));
  GLint frontFace = 0;
  glGetIntegerv(GL_FRONT_FACE, &frontFace);
  EXPECT_EQ(frontFace, GL_CCW);
}

TEST_F(Screens, EverythingComesBackAtOnceInTheContextThatReplacesALostOne) {
  AddSquare(RED);
  const Mat4 aside[] = {Compose({3, 3, 0}, Quat(), Vec3(1))};
  // Instances last one frame, so they are handed over again in each.
  World::On(Phase::Tweens).Add([&] { Graphics::DrawInstanced(Mesh::Quad(), 0, Paint(GREEN), aside); });
  // At one frame a second, a short Step would not be due for a new picture; a new context has to
  // get one all the same.
  Quality::Current().targetFrameRate = 1;
  // A new context tends to get the address of the last, and the host's objects the names that the engine's had.
  for (int context = 0; context < 8; ++context) {
    const HostView host;
    // The growing count shifts the names in use, so that names kept from the lost context meet
    // buffers of the host's.
    MakeBuffers(GL_ARRAY_BUFFER, 3 * context);
    Step();
    EXPECT_THAT(host.Pixel(50, 50), Shows(RED)) << context;
    EXPECT_THAT(host.Pixel(80, 80), Shows(GREEN)) << context;
  }
}

TEST_F(Screens, DrawingDuringAPauseLeavesNothingBehindInTheHostsContext) {
  AddSquare(RED);
  const HostView host;
  MakeBuffers(GL_ARRAY_BUFFER, 3);
  Step();
  const int buffers = CountBuffers();

  host.Pause();
  EXPECT_THAT(Shoot().At(0, 0), Shows(RED));
  host.Resume();
  Step();
  EXPECT_THAT(host.Pixel(50, 50), Shows(RED));
  // A higher count would mean something was left behind, a lower one that a buffer was deleted by
  // a name from another context.
  EXPECT_EQ(CountBuffers(), buffers);
}

TEST_F(Screens, AtALowerFrameRateTheLastPictureIsShownAgain) {
  const HostView host;
  AddSquare(RED);
  Quality::Current().targetFrameRate = 30;
  for (int frame = 0; frame < 60; ++frame) {
    // Wipes the surface, so a frame that merely skips drawing would fail; the last picture has to
    // be put there again.
    glClear(GL_COLOR_BUFFER_BIT);
    // Twenty steps of 0.016 and forty of 0.017 make exactly 1 s, which at 30 a second means about
    // 30 pictures by the camera.
    Step(frame % 3 == 0 ? 0.016f : 0.017f);
    ASSERT_THAT(host.Pixel(50, 50), Shows(RED));
  }
  EXPECT_NEAR(Graphics::GetStatistics().cameras, 30, 1);
}

TEST(GraphicsDeathTest, WithoutEglTheErrorSaysWhatToInstall) {
  // This style runs the test in a freshly started process, so no EGL driver loaded by an earlier
  // test is still there when the variable is set.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto shootWithoutADriver = [] {
    setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nowhere.json", 1);
    const World world;
    Contain([] { Graphics::Screenshot(); });
    std::_Exit(0);
  };
  EXPECT_EXIT(shootWithoutADriver(), testing::ExitedWithCode(0), "install libegl-mesa0");
}

}  // namespace
}  // namespace Velmor
