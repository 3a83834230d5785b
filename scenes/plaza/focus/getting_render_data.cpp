/*
 * Owns one render pass that takes the first visible light as the main one and then runs the hook.
 */
#include "scenes/plaza/focus/getting_render_data.h"

namespace Kivo {

void GettingRenderData::Create() { m_pass = std::make_unique<GetRenderDataPass>(); }

void GettingRenderData::AddRenderPasses(std::vector<RenderPass*>& passes) {
  if (m_pass) passes.push_back(m_pass.get());
}

void GettingRenderData::GetRenderDataPass::Execute(PassContext& context) {
  const std::span<const Ref<Light>> lights = context.VisibleLights();
  // With no visible light, MainLight keeps its earlier value.
  if (!lights.empty()) RenderContext::MainLight = lights.front();
  // A copy, since the hook may replace itself.
  const RenderContext::SetRenderData hook = RenderContext::SetRenderDataBeforeRendering;
  if (hook) hook();
}

}  // namespace Kivo
