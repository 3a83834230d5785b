#include "engine/render/frame_drawer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <stdexcept>

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/time.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/live.h"

namespace Velmor {
namespace {

/// How far in front of and behind the screen an overlay may reach, in pixels.
constexpr float OVERLAY_DEPTH = 1e5f;

/// After those of the same rank, and unlike std::stable_sort without allocating.
template <class T, class Rank>
void InsertInOrder(std::vector<Ref<T>>& list, T& item, Rank T::* rank) {
  const auto rankOf = [rank](const Ref<T>& each) { return (*each).*rank; };
  list.insert(std::ranges::upper_bound(list, item.*rank, {}, rankOf), item);
}

/// What the first camera allows.
TargetSpec PictureSpec(const Camera& first) {
  const Screen& screen = Screen::Current();
  const QualityLevel& quality = Quality::Current().Settings();
  const auto scaled = [&](int side) { return std::max(RoundToInt(static_cast<float>(side) * quality.renderScale), 1); };
  return {.width = scaled(screen.Width()),
          .height = scaled(screen.Height()),
          .samples = first.allowMSAA ? quality.samples : 1,
          .format = first.allowHDR ? TextureFormat::Rgba16Float : TextureFormat::Rgba8};
}

}  // namespace

FrameDrawer::FrameDrawer() : m_device(World::Service<Gl::Device>()) {
  World::On(Phase::Loads).Add([this] {
    // Kept until now, so that a screenshot between two frames shows them.
    m_pipeline.instances.batches.clear();
    m_pipeline.instances.matrices.clear();
  });
  World::On(Phase::Draw).Add([this] { DrawFrame(); });
}

void FrameDrawer::JoinFrames() { World::Service<FrameDrawer>(); }

void FrameDrawer::DrawFrame() {
  Lighting::DropThoseOfClosedScenes();
  m_pipeline.temporaryTargets.FreeIdle();
  m_device.Sweep();

  CollectCameras(true);
  for (const Ref<Camera>& camera : m_cameras) {
    if (camera && camera->target) Contain([&] { DrawIntoTarget(*camera); });
  }

  const Screen& screen = Screen::Current();
  if (!screenVisible || screen.viewWidth <= 0 || screen.viewHeight <= 0 || !m_device.HostHasContext()) return;
  const Gl::DeviceScope scope;
  // The host swaps its buffers after every frame, so a frame that is left out shows the last picture again.
  const bool drawn = IsPictureDue() || !m_picture || m_picture->Framebuffer().IsLost();
  if (drawn) DrawScreenCameras();
  m_device.BindHostFramebuffer(screen.viewWidth, screen.viewHeight);
  ComposeScreen();
  if (drawn) EndPicture();
}

bool FrameDrawer::IsPictureDue() {
  const int rate = Quality::Current().targetFrameRate;
  if (rate <= 0) return true;
  const double now = Time::UnscaledNow();
  const double interval = 1.0 / rate;
  // The host's frames jitter, and one that comes a little early must not be lost.
  if (now < m_nextPictureAt - interval / 4) return false;
  m_nextPictureAt = std::max(m_nextPictureAt, now - interval / 4) + interval;
  return true;
}

void FrameDrawer::CollectCameras(bool withTarget) {
  m_cameras.clear();
  Live<Camera>().ForEach([&](Camera& camera) {
    if (camera.renderType == Camera::RenderType::Overlay) return;
    if ((camera.target != nullptr) == withTarget) InsertInOrder(m_cameras, camera, &Camera::depth);
  });
}

void FrameDrawer::DrawIntoTarget(const Camera& camera) {
  const Gl::DeviceScope scope;
  const std::shared_ptr<RenderTarget> target = camera.target;
  DrawWithStack(camera, target, 1);
  target->Framebuffer().Resolve();
}

void FrameDrawer::DrawWithStack(const Camera& camera, const std::shared_ptr<RenderTarget>& target, float pixelScale) {
  m_pipeline.Draw(camera, target, pixelScale);
  for (const Ref<Camera>& overlay : camera.stack) {
    if (overlay && overlay->renderType == Camera::RenderType::Overlay && overlay->IsLive()) {
      Contain([&] { m_pipeline.Draw(*overlay, target, pixelScale); });
    }
  }
}

Image FrameDrawer::Photograph(Camera& camera, const TargetSpec& spec) {
  Image image;
  Photograph(camera, spec, [&](RenderTarget& target) {
    ClearIfKept(camera, target);
    DrawIntoTarget(camera);
    image = target.ToImage();
  });
  return image;
}

void FrameDrawer::Photograph(Camera& camera, const TargetSpec& spec, Image& asHeld) {
  Photograph(camera, spec, [&](RenderTarget& target) {
    ClearIfKept(camera, target);
    DrawIntoTarget(camera);
    target.Framebuffer().ReadAsHeld(asHeld);
  });
}

/// Each part is a picture of its own, of which the device clears and draws that part alone, and only what may reach it:
/// few pixels cost little, whatever the whole picture's size. A pixel depends on nothing but its own fragments, unless
/// post-processing spreads them, so a part drawn after another leaves the other's pixels as they were, and all are read
/// once the last is drawn: the device is waited for once.
void FrameDrawer::Photograph(Camera& camera, const TargetSpec& spec, std::span<const PixelRect> parts,
                             std::span<Image> asHeld) {
  if (parts.size() != asHeld.size()) throw std::invalid_argument("a picture of each part");
  if (camera.postProcessing) throw GraphicsError("Post-processing needs the whole picture");
  if (!std::ranges::all_of(parts, [&spec](const PixelRect& part) { return spec.Holds(part); })) {
    throw GraphicsError("A part of a picture lies outside it");
  }
  Photograph(camera, spec, [&](RenderTarget& target) {
    struct Whole {
      Gl::Device& device;
      ~Whole() { device.SetPart(std::nullopt); }
    } whole{m_device};
    for (const PixelRect& part : parts) {
      m_device.SetPart(part);
      ClearIfKept(camera, target);
      DrawIntoTarget(camera);
    }
    for (size_t part = 0; part < parts.size(); ++part) target.Framebuffer().ReadAsHeld(asHeld[part], parts[part]);
  });
}

void FrameDrawer::Photograph(Camera& camera, const TargetSpec& spec, const std::function<void(RenderTarget&)>& draw) {
  const Gl::DeviceScope scope;
  struct Loan {
    Camera& camera;
    std::shared_ptr<RenderTarget> ownTarget;
    ~Loan() { camera.target = std::move(ownTarget); }
  } loan{camera, std::exchange(camera.target, m_pipeline.temporaryTargets.Borrow(spec))};
  draw(*camera.target);
}

/// A camera that draws over the picture before it must not find an old one there.
void FrameDrawer::ClearIfKept(const Camera& first, RenderTarget& target) {
  if (first.clear != Camera::Clear::Depth) return;
  target.Framebuffer().Bind();
  m_device.ClearColor(Color::Clear());
}

Image FrameDrawer::Screenshot() {
  const Gl::DeviceScope scope;
  Gl::Framebuffer shot({.width = Screen::Current().viewWidth, .height = Screen::Current().viewHeight, .depth = false});
  DrawScreenCameras();
  shot.Bind();
  ComposeScreen();
  EndPicture();
  return shot.Read();
}

Graphics::Statistics FrameDrawer::LastPicture() const {
  const Graphics::Statistics end = m_drawingPicture ? Graphics::GetStatistics() : m_pictureEnd;
  return {.gpuObjects = end.gpuObjects,
          .programs = end.programs,
          .cameras = end.cameras - m_pictureStart.cameras,
          .drawCalls = end.drawCalls - m_pictureStart.drawCalls,
          .instances = end.instances - m_pictureStart.instances,
          .vertices = end.vertices - m_pictureStart.vertices,
          .passChanges = end.passChanges - m_pictureStart.passChanges};
}

void FrameDrawer::EndPicture() {
  m_pictureEnd = Graphics::GetStatistics();
  m_drawingPicture = false;
}

void FrameDrawer::DrawScreenCameras() {
  m_pictureStart = Graphics::GetStatistics();
  m_drawingPicture = true;
  CollectCameras(false);
  if (m_cameras.empty()) {
    m_picture.reset();
    return;
  }

  const TargetSpec spec = PictureSpec(*m_cameras[0]);
  if (!m_picture || m_picture->Spec() != spec) m_picture = std::make_shared<RenderTarget>(spec);
  ClearIfKept(*m_cameras[0], *m_picture);
  const float pixelScale = static_cast<float>(spec.width) / static_cast<float>(Screen::Current().Width());
  for (const Ref<Camera>& camera : m_cameras) {
    if (camera) DrawWithStack(*camera, m_picture, pixelScale);
  }
  m_picture->Framebuffer().Resolve();
}

void FrameDrawer::ComposeScreen() {
  if (m_picture) {
    m_pipeline.Show(m_picture);
  } else {
    m_device.ClearColor(Color::Clear());
  }
  DrawOverlays();
}

void FrameDrawer::DrawOverlays() {
  m_overlays.clear();
  Live<Surface>().ForEach([&](Surface& surface) {
    if (!surface.camera) InsertInOrder(m_overlays, surface, &Surface::sortingOrder);
  });
  if (m_overlays.empty()) return;

  const Screen& screen = Screen::Current();
  const Vec2 size(screen.Width(), screen.Height());
  const Gl::ViewBlock view{
      .viewProjection = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH),
      .targetSize = {screen.viewWidth, screen.viewHeight, static_cast<float>(screen.viewWidth) / size.x, 0},
      .time = {Time::Now(), 0, 0, 0},
  };
  m_device.SetView(view);
  for (const Ref<Surface>& surface : m_overlays) {
    if (!surface) continue;
    const FlatGeometry& geometry = surface->Geometry();
    m_pipeline.flatPainter.Paint(m_device, view, geometry, surface->GetNode().WorldMatrix(), true);
  }
}

}  // namespace Velmor
