// Reshapes a body once, when it starts, by a JSON text of offsets and scales for bones:
//
//   {"OffsetY": 0.03, "AdjuestBones": [{"BoneName": "pelvis", "Translation": [0, 0.02, 0], "Scale": [1, 1.1, 1]}]}
//
// It finds the bones below each child or grandchild named "root". Nothing is undone, so two styles add up.
#pragma once

#include <memory>

#include "engine/assets/text_asset.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "runtime/namespaces.h"

namespace Kivo {

class AvatarBodyStyle : public Component {
public:
  std::shared_ptr<TextAsset> jsonAsset;
  VELMOR_FIELDS(jsonAsset)

protected:
  void OnStart() override;
};

}  // namespace Kivo
