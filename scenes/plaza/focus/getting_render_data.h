// A render feature that, before each camera draws, notes the light that lights its picture as RenderContext's
// MainLight, and then calls RenderContext's hook. The plaza adds it while it is open; nothing sets the hook yet.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/render_feature.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct RenderContext {
  using SetRenderData = std::function<void()>;

  static inline Ref<Light> MainLight;
  static inline SetRenderData SetRenderDataBeforeRendering = [] {};
};

class GettingRenderData : public RenderFeature {
public:
  void Create() override;
  void AddRenderPasses(std::vector<RenderPass*>& passes) override;

private:
  class GetRenderDataPass : public RenderPass {
  public:
    GetRenderDataPass() : RenderPass(RenderStage::BeforeRendering) {}
    void Execute(PassContext& context) override;
  };

  std::unique_ptr<GetRenderDataPass> m_pass;
};

}  // namespace Kivo
