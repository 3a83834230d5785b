// Draws the geometry of surfaces, one call for each batch.
#pragma once

#include "engine/render/gl/device.h"
#include "engine/render/surface.h"

namespace Velmor {

class FlatPainter {
public:
  /// `view` is the one that the device has been given. An overlay lies over everything, whatever the depths.
  void Paint(Gl::Device& device, const Gl::ViewBlock& view, const FlatGeometry& geometry, const Mat4& model,
             bool overlay);

private:
  const Material m_plain{PICTURE_SHADER};
  const PropertyId m_mainTexture{"_MainTex"};
  ShaderValues m_values;
};

}  // namespace Velmor
