/*
 * Draws one camera's picture into a target, from finding lights to the post effects. Draw guards
 * the state and DrawPicture runs the stages in order, filling m_lights, m_list and m_view for the
 * later ones to read. Feature passes run between the stages and reach the same state through the
 * PassContext overrides near the end. Since that state belongs to one picture at a time, pictures
 * cannot nest. Stages that draw to the target bind it themselves, as an earlier one may have left
 * another bound.
 */
#include "engine/render/pipeline.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/engine_log.h"
#include "engine/core/time.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/render/live.h"
#include "engine/render/post_volume.h"
#include "engine/render/shadow_fit.h"

namespace Velmor {
namespace {

/// Of copy.glsl.
constexpr size_t COPY_PASS = 0;
constexpr size_t GRADE_PASS = 1;
constexpr size_t BLOOM_PREFILTER_PASS = 2;
constexpr size_t BLOOM_DOWN_PASS = 3;
constexpr size_t BLOOM_UP_PASS = 4;
constexpr size_t BLUR_PASS = 5;
constexpr size_t FOCUS_BLEND_PASS = 6;
/// Halvings below the prefilter's half size.
constexpr int BLOOM_LEVELS = 4;
// A share of the threshold: 0.9 hands the shader a knee of 0.45.
constexpr float BLOOM_KNEE = 0.5f;

// Without a light, the light's direction and colour stay at the block's defaults. The camera's
// right and up vectors are scaled to half the view's size at distance 1; an orthographic view of
// aspect 2 gets 1 and 0.5, about 53 degrees from bottom to top.
Gl::ViewBlock BlockFor(const View& view, const Light* light) {
  const Lighting& lighting = Lighting::Active();
  // An orthographic camera sees the sky as one with a moderate lens would.
  const Vec2 spread = view.camera.orthographic ? Vec2(view.aspect, 1) * 0.5f : view.HalfSizeAt(1);
  Gl::ViewBlock block{
      .viewProjection = view.viewProjection,
      .cameraPosition = {view.position, view.camera.orthographic ? 0 : 1},
      .cameraForward = {view.forward, 0},
      .cameraRight = {view.right * spread.x, 0},
      .cameraUp = {view.up * spread.y, 0},
      .time = {Time::Now(), 0, 0, 0},
      .skyLight = (lighting.ambientFromSky ? lighting.skyLight : lighting.ambientColor).ToVec4(),
      .groundLight = (lighting.ambientFromSky ? lighting.groundLight : lighting.ambientColor).ToVec4(),
  };
  if (light) {
    block.lightDirection = {-light->GetNode().Forward(), 0};
    block.lightColor = light->color.ToVec4() * light->intensity;
  }
  return block;
}

// Throws for a missing shader or pass, where plain indexing would read out of range. The reference
// points into the material's shader.
const ShaderPass& PassOf(const Material& material, size_t pass) {
  if (!material.GetShader() || pass >= material.GetShader()->passes.size()) {
    throw GraphicsError("The material " + material.name + " has no pass " + std::to_string(pass));
  }
  return material.GetShader()->passes[pass];
}

}  // namespace

void Pipeline::Draw(const Camera& camera, const std::shared_ptr<RenderTarget>& target, float pixelScale) {
  // m_target doubles as the mark of a picture in progress. The test comes before Finish exists, so
  // a refused call leaves the outer picture's state alone.
  if (m_target) throw GraphicsError("A camera cannot draw in the middle of another picture");
  struct Finish {
    Pipeline& pipeline;
    ~Finish() {
      // Runs when drawing throws, too. Were m_target left set, each later Draw would be refused;
      // were colour writes left off, the next user of the device would draw nothing visible.
      pipeline.m_device.WriteColours(true);
      pipeline.m_target.reset();
      pipeline.temporaryTargets.TakeAllBack();
    }
  } finish{*this};

  m_target = target;
  m_device.WriteColours(camera.drawsColours);
  ++m_picturesDrawn;
  DrawPicture(camera, pixelScale);
}

void Pipeline::FindLights(const Camera& camera) {
  // The active scene's light comes first, then the most intense.
  const Ref<Scene> activeScene = Scenes::Active();
  // Pairs compare the scene first: a light of intensity 1 in the active scene goes before one of 3
  // in another. DrawPicture takes the front light as the main one, which casts the shadows.
  const auto rank = [&](const Ref<Light>& light) {
    return std::pair(light->GetNode().GetScene() == activeScene, light->intensity);
  };
  m_lights.clear();
  Live<Light>().ForEach([&](Light& light) {
    if ((light.layerMask & camera.layerMask) != 0) m_lights.emplace_back(light);
  });
  // Stable, so lights of equal rank keep their order and the main light does not depend on how the
  // sort treats ties.
  std::ranges::stable_sort(m_lights, [&](const Ref<Light>& a, const Ref<Light>& b) { return rank(a) > rank(b); });
}

void Pipeline::DrawPicture(const Camera& camera, float pixelScale) {
  // An overlay camera has no picture of its own, so the target gives the shape.
  View view(camera, static_cast<float>(m_target->Width()) / static_cast<float>(m_target->Height()));
  // Of a part, only what may reach it is drawn (and whatever casts a shadow, which the shadow map still gets whole).
  if (const std::optional<PixelRect>& part = m_device.Part()) {
    view.NarrowTo(*part, m_target->Width(), m_target->Height());
  }
  FindLights(camera);
  m_featurePasses.clear();
  for (const auto& feature : features) feature->AddRenderPasses(m_featurePasses);
  // This stage runs before the objects are gathered and the view is set, so its passes cannot
  // count on either for this picture.
  RunFeatures(RenderStage::BeforeRendering);

  const Light* light = m_lights.empty() ? nullptr : m_lights.front().Get();
  const bool lightCasts = light && light->castsShadows && light->shadowStrength > 0 && camera.drawsShadows;
  m_list.Gather(view, instances, lightCasts ? Quality::Current().Settings().shadowDistance : 0);
  m_device.SetMatrices(m_list.Matrices());

  m_view = BlockFor(view, light);
  m_view.targetSize = {m_target->Width(), m_target->Height(), pixelScale, 0};
  // Has to come before SetView: DrawShadowMap fills in the shadow fields of m_view and leaves the
  // light's view on the device, which the next line replaces with the camera's.
  const bool shadowed = m_list.NeedsShadowMap() && DrawShadowMap(view, *light);
  m_device.SetView(m_view);

  DrawBackground(camera);
  RunFeatures(RenderStage::BeforeOpaque);
  DrawOwnPasses(shadowed);
  RunFeatures(RenderStage::AfterTransparent);
  // Comes after the last feature stage, so what features draw into the target is graded as well.
  if (camera.postProcessing) Grade();
}

// False means that nothing could be fitted; then no map is drawn, and DrawOwnPasses draws without
// shadows.
bool Pipeline::DrawShadowMap(const View& view, const Light& light) {
  const QualityLevel& quality = Quality::Current().Settings();
  const std::optional<ShadowFit> fit = FitShadowMap(view, light.GetNode().Rotation(), m_list.CasterBounds(),
                                                    quality.shadowDistance, quality.shadowResolution);
  if (!fit) return false;
  // Takes clip space, from -1 to 1, to texture space, from 0 to 1: -1 * 0.5 + 0.5 is 0, and 1 *
  // 0.5 + 0.5 is 1.
  m_view.worldToShadow = Compose(Vec3(0.5f), Quat(), Vec3(0.5f)) * fit->viewProjection;
  m_view.shadowParams = {Clamp01(light.shadowStrength), 1.f / static_cast<float>(fit->size), fit->texel,
                         quality.shadowDistance};

  // A copy, so that m_view keeps the camera's matrix for the passes that follow.
  Gl::ViewBlock lightView = m_view;
  lightView.viewProjection = fit->viewProjection;
  m_device.SetView(lightView);
  m_device.BeginShadowMap(fit->size);
  for (const DrawItem& item : m_list.Items()) {
    if (!item.castsShadow) continue;
    // A shader with a shadow pass of its own draws with the item's material and values; the shared
    // caster gets the geometry alone.
    if (const ShaderPass* own = item.material->GetShader()->shadowPass.get()) {
      m_device.Draw(item.geometry, {*item.material, *own, item.values});
    } else {
      m_device.Draw(item.geometry, {m_shadowCaster, PassOf(m_shadowCaster, 0)});
    }
  }
  m_device.EndShadowMap();
  return true;
}

void Pipeline::DrawBackground(const Camera& camera) {
  m_target->Framebuffer().Bind();
  m_device.ClearDepthAndStencil();
  // These cameras draw over the colours that the target already holds, with fresh depth.
  if (camera.clear == Camera::Clear::Depth || camera.renderType == Camera::RenderType::Overlay) return;

  const Material* sky = camera.clear == Camera::Clear::Sky ? Lighting::Active().sky.get() : nullptr;
  if (sky && sky->GetShader()) {
    m_device.Cover({*sky, PassOf(*sky, 0)});
  } else {
    m_device.ClearColor(camera.backgroundColor);
  }
}

void Pipeline::RunFeatures(RenderStage stage) {
  // Within a stage, passes run in the order in which the features added them.
  for (RenderPass* pass : m_featurePasses) {
    if (pass->stage == stage) Contain([&] { pass->Execute(*this); });
  }
}

void Pipeline::DrawOwnPasses(bool shadowed) {
  m_target->Framebuffer().Bind();
  for (const auto& [item, pass] : m_list.OwnSteps()) {
    if (item->flat) {
      flatPainter.Paint(m_device, m_view, *item->flat, item->geometry.model, false);
    } else {
      m_device.Draw(item->geometry, {*item->material, *pass, item->values, shadowed && item->receivesShadows});
    }
  }
}

void Pipeline::Grade() {
  const PostProfile profile = PostVolume::Combined();
  // With nothing to change, no temporary target is borrowed and no pass is drawn.
  if (profile == PostProfile()) return;
  const ColorAdjustments& adjust = profile.colorAdjustments;
  m_copy.SetVector("_ColorFilter", {adjust.colorFilter, 1});
  m_copy.SetFloat("_Contrast", adjust.contrast);
  m_copy.SetFloat("_Saturation", adjust.saturation);
  m_copy.SetFloat("_Vignette", profile.vignette.intensity);
  const Bloom& bloom = profile.bloom;
  m_copy.SetTexture("_BloomTex", bloom.intensity > 0 ? Glow(bloom) : nullptr);
  m_copy.SetVector("_BloomColor", bloom.tint.ToVec4() * bloom.intensity);

  const DepthOfField& focus = profile.depthOfField;
  // The glow above was taken from the sharp picture; the blur replaces just the source of the
  // grading.
  const std::shared_ptr<RenderTarget> source = focus.gaussianMaxRadius > 0 ? Focus(focus) : m_target;

  const TargetSpec& own = m_target->Spec();
  const auto& graded =
      TemporaryTarget({.width = own.width, .height = own.height, .depth = false, .format = own.format});
  // A picture cannot be read and written in one pass, so the result goes to a temporary target and
  // is then copied back.
  Copy(source, *graded, m_copy, GRADE_PASS);
  Copy(graded, *m_target, m_copy, COPY_PASS);
  // m_copy outlives the picture, while the glow's target goes back to the pool at its end.
  m_copy.SetTexture("_BloomTex", nullptr);
}

// Draws the distance of opaque objects, blurs the picture across and then down, and blends sharp
// and blurred by that distance. Splitting the blur takes 9 + 9 taps a pixel at high quality, where
// a square of the same reach would take 81.
std::shared_ptr<RenderTarget> Pipeline::Focus(const DepthOfField& depthOfField) {
  const TargetSpec& own = m_target->Spec();
  const auto borrow = [&](int width, int height, bool depth) {
    return TemporaryTarget({.width = width, .height = height, .depth = depth, .format = own.format});
  };

  // Where nothing is drawn is as far as can be.
  const auto distance = borrow(own.width, own.height, true);
  distance->Framebuffer().Bind();
  m_device.ClearDepthAndStencil();
  m_device.ClearColor(Color::White());
  m_focusDistance.SetVector("_Focus", {depthOfField.gaussianStart, depthOfField.gaussianEnd, 0, 0});
  const ShaderPass& distancePass = PassOf(m_focusDistance, 0);
  for (const DrawItem& item : m_list.Items()) {
    if (item.visible && item.material && !item.IsTransparent()) {
      m_device.Draw(item.geometry, {m_focusDistance, distancePass, item.values});
    }
  }

  const int scale = depthOfField.highQualitySampling ? 1 : 2;
  const int width = std::max(own.width / scale, 1), height = std::max(own.height / scale, 1);
  // Taps to each side of the middle one. With radius 1 and a picture 1080 high, the half-size blur
  // is 540 high, the step is 0.01 * 540 / 2 = 2.7 pixels, and the second tap lies at 5.4, a
  // hundredth of the height. Both directions use the height, so the blur is as wide as it is high.
  const float taps = depthOfField.highQualitySampling ? 4 : 2;
  // The outermost tap lies at the radius.
  const float step = depthOfField.gaussianMaxRadius / 100 * static_cast<float>(height) / taps;
  const auto across = borrow(width, height, false);
  const auto blurred = borrow(width, height, false);
  m_blur.SetTexture("_FocusTex", distance);
  const auto texel = [](const RenderTarget& source) { return Vec4(1.f / source.Width(), 1.f / source.Height(), 0, 0); };
  m_blur.SetVector("_SourceTexel", texel(*m_target));
  m_blur.SetVector("_BlurStep", {step / static_cast<float>(width), 0, taps, 0});
  Copy(m_target, *across, m_blur, BLUR_PASS);
  // The second pass reads the blur's own size, not the picture's, so the texel has to be set
  // again.
  m_blur.SetVector("_SourceTexel", texel(*across));
  m_blur.SetVector("_BlurStep", {0, step / static_cast<float>(height), taps, 0});
  Copy(across, *blurred, m_blur, BLUR_PASS);

  const auto focused = borrow(own.width, own.height, false);
  m_blur.SetTexture("_BlurTex", blurred);
  Copy(m_target, *focused, m_blur, FOCUS_BLEND_PASS);
  m_blur.SetTexture("_BlurTex", nullptr);
  m_blur.SetTexture("_FocusTex", nullptr);
  return focused;
}

// Shrinks the picture level by level, then works back up to the largest. A picture of 1920 x 1080
// gives 960 x 540, 480 x 270, 240 x 135, 120 x 67 and 60 x 33. The result is a borrowed target,
// good until the picture ends.
std::shared_ptr<RenderTarget> Pipeline::Glow(const Bloom& bloom) {
  const TextureFormat format = m_target->Spec().format;
  const auto texel = [](const RenderTarget& source) { return Vec4(1.f / source.Width(), 1.f / source.Height(), 0, 0); };
  m_bloom.SetVector("_Threshold", {bloom.threshold, BLOOM_KNEE * bloom.threshold, 0, 0});
  m_bloom.SetFloat("_Scatter", Clamp01(bloom.scatter));

  std::shared_ptr<RenderTarget> levels[BLOOM_LEVELS + 1];
  int width = m_target->Width(), height = m_target->Height();
  std::shared_ptr<RenderTarget> source = m_target;
  for (int level = 0; level <= BLOOM_LEVELS; ++level) {
    // Keeps a small picture from reaching a size of 0.
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
    levels[level] = TemporaryTarget({.width = width, .height = height, .depth = false, .format = format});
    m_bloom.SetVector("_SourceTexel", texel(*source));
    Copy(source, *levels[level], m_bloom, level == 0 ? BLOOM_PREFILTER_PASS : BLOOM_DOWN_PASS);
    source = levels[level];
  }
  for (int level = BLOOM_LEVELS; level > 0; --level) {
    // Half a texel of the smaller level is one of the larger: 0.5 / 60 is 1 / 120. Copy does not
    // clear, so the larger level still holds its own picture when the pass draws onto it.
    m_bloom.SetVector("_SourceTexel", texel(*levels[level]) * 0.5f);
    Copy(levels[level], *levels[level - 1], m_bloom, BLOOM_UP_PASS);
  }
  return levels[0];
}

// Borrowed for the current picture; Finish in Draw takes all of them back, so a pass must not keep
// one.
const std::shared_ptr<RenderTarget>& Pipeline::TemporaryTarget(const TargetSpec& spec) {
  return temporaryTargets.Borrow(spec);
}

bool Pipeline::SeesAny(const ObjectFilter& filter) const {
  return std::ranges::any_of(m_list.Items(), [&](const DrawItem& item) { return DrawList::Passes(item, filter); });
}

void Pipeline::Clear(RenderTarget& target, const Color& color) {
  target.Framebuffer().Bind();
  m_device.ClearColor(color);
}

// Draws the matching objects with the given material's pass in place of their own, but with each
// object's own values.
void Pipeline::DrawObjects(RenderTarget& target, const ObjectFilter& filter, const Material& material, size_t pass) {
  target.Framebuffer().Bind();
  for (const DrawStep& step : m_list.StepsWith(filter, PassOf(material, pass))) {
    m_device.Draw(step.item->geometry, {material, *step.pass, step.item->values});
  }
}

void Pipeline::Copy(const std::shared_ptr<RenderTarget>& source, RenderTarget& target, const Material& material,
                    size_t pass) {
  // Resolved before it is sampled. The target is bound last, so that Cover draws into it.
  source->Framebuffer().Resolve();
  target.Framebuffer().Bind();
  Cover(source, material, pass);
}

void Pipeline::Show(const std::shared_ptr<RenderTarget>& source) { Cover(source, m_copy, COPY_PASS); }

// The source travels in m_copyValues because the material is const and may be shared. PassOf comes
// first, so that a missing pass throws before the source is set; afterwards the texture is cleared
// so that the member does not hold on to it.
void Pipeline::Cover(const std::shared_ptr<RenderTarget>& source, const Material& material, size_t pass) {
  const ShaderPass& shaderPass = PassOf(material, pass);
  m_copyValues.SetTexture(m_mainTexture, source);
  m_device.Cover({material, shaderPass, &m_copyValues});
  m_copyValues.SetTexture(m_mainTexture, nullptr);
}

}  // namespace Velmor
