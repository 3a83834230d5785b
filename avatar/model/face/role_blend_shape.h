// Sets the blend shapes of the face mesh beside it by name, and remembers what it was told: also for shapes that
// only another mesh of the face has.
#pragma once

#include "avatar/records/face_data.h"
#include "engine/core/component.h"

namespace Kivo {

using BlendShapeWeights = OrderedMap<std::string, FaceBsData>;

class RoleBlendShape : public Component {
public:
  void UpdateBlendShape(const BlendShapeWeights& weights);
  void UpdateSingleBlendShape(const std::string& name, float weight);
  const BlendShapeWeights& GetFaceBsDatas() const { return m_bsDatas; }

private:
  BlendShapeWeights m_bsDatas;
};

}  // namespace Kivo
