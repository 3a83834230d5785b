// How an outline looks and what it goes round. The feature and both its passes share one of these.
#pragma once

#include "engine/core/color.h"
#include "engine/render/render_feature.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct OutlineStyle {
  Velmor::Color Color{0.2f, 0.4f, 1, 1};
  /// In pixels of the finished picture.
  float Width = 5;
  Velmor::LayerMask LayerMask = 0;
  /// Before the opaque objects the outline lies behind everything; after the transparent ones, in front.
  RenderStage RenderPassEvent = RenderStage::AfterTransparent;
  DrawOrder SortingCriteria = DrawOrder::Transparent;
};

}  // namespace Kivo
