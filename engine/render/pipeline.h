// Draws one camera's picture: the shadow map, the background, the features' first stage, opaque and transparent
// objects, the features' second stage, depth of field and the grading.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/flat_painter.h"
#include "engine/render/light.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_feature.h"
#include "engine/render/target_pool.h"

namespace Velmor {

class Pipeline final : private PassContext {
public:
  explicit Pipeline(Gl::Device& device) : m_device(device) {}

  /// Needs a DeviceScope. `pixelScale` is the number of the target's pixels to one of the finished picture.
  void Draw(const Camera& camera, const std::shared_ptr<RenderTarget>& target, float pixelScale);
  /// Covers what is bound for drawing. `source` has been resolved.
  void Show(const std::shared_ptr<RenderTarget>& source);

  size_t PicturesDrawn() const { return m_picturesDrawn; }

  std::vector<std::shared_ptr<RenderFeature>> features;
  InstanceQueue instances;
  TargetPool temporaryTargets;
  FlatPainter flatPainter;

private:
  RenderTarget& CameraTarget() override { return *m_target; }
  std::span<const Ref<Light>> VisibleLights() const override { return m_lights; }
  const std::shared_ptr<RenderTarget>& TemporaryTarget(const TargetSpec& spec) override;
  bool SeesAny(const ObjectFilter& filter) const override;
  void Clear(RenderTarget& target, const Color& color) override;
  void DrawObjects(RenderTarget& target, const ObjectFilter& filter, const Material& material, size_t pass) override;
  void Copy(const std::shared_ptr<RenderTarget>& source, RenderTarget& target, const Material& material,
            size_t pass) override;

  void DrawPicture(const Camera& camera, float pixelScale);
  void FindLights(const Camera& camera);
  bool DrawShadowMap(const View& view, const Light& light);
  void DrawBackground(const Camera& camera);
  void RunFeatures(RenderStage stage);
  void DrawOwnPasses(bool shadowed);
  void Grade();
  /// The glow, at half the picture's size.
  std::shared_ptr<RenderTarget> Glow(const Bloom& bloom);
  /// The picture with what is out of focus blurred.
  std::shared_ptr<RenderTarget> Focus(const DepthOfField& depthOfField);
  void Cover(const std::shared_ptr<RenderTarget>& source, const Material& material, size_t pass);

  Gl::Device& m_device;
  /// Set while a picture is being drawn.
  std::shared_ptr<RenderTarget> m_target;
  Gl::ViewBlock m_view;
  DrawList m_list;
  std::vector<RenderPass*> m_featurePasses;
  std::vector<Ref<Light>> m_lights;
  size_t m_picturesDrawn = 0;

  const Material m_shadowCaster{"Velmor/Shadow Caster"};
  Material m_copy{"Velmor/Copy"};
  Material m_bloom{"Velmor/Copy"};
  Material m_blur{"Velmor/Copy"};
  Material m_focusDistance{"Velmor/Focus Distance"};
  const PropertyId m_mainTexture{"_MainTex"};
  ShaderValues m_copyValues;
};

}  // namespace Velmor
