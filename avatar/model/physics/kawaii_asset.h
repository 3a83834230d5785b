// What a part brings for the native bone physics. It sits beside the part's component, and comes from its bundle.
#pragma once

#include <memory>

#include "engine/assets/text_asset.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/mesh.h"
#include "runtime/namespaces.h"

namespace Kivo {

class KawaiiAsset : public Component {
public:
  /// Only the library understands it.
  std::shared_ptr<TextAsset> kawaiiSettings;
  /// Of a top: the surface that skin-driven bones are pinned to. Its bones are those of the top's first main renderer.
  std::shared_ptr<Mesh> meshObj;
  /// The settings pin bones to the top, and so need one that has a `meshObj`.
  bool isSkinDriveBone = false;
  VELMOR_FIELDS(kawaiiSettings, meshObj)

  void refreshIsSkinDrive() {
    if (kawaiiSettings) isSkinDriveBone = kawaiiSettings->text.find("skinDrivenBone") != std::string::npos;
  }

protected:
  void OnCreate() override { refreshIsSkinDrive(); }
};

}  // namespace Kivo
