// A graphic that draws one texture, and tells its subclasses when that changes.
#pragma once

#include <memory>

#include "engine/ui/picture.h"
#include "runtime/namespaces.h"

namespace Pellix::UI {

class CustomRawImage : public TextureView {
public:
  void SetTexture(std::shared_ptr<Texture> texture) override;

  /// What it draws: its texture, else its material's, else plain white.
  std::shared_ptr<Texture> MainTexture() const;

  /// Gives the element a fixed size of one unit for each pixel shown.
  void SetNativeSize();

protected:
  virtual void OnTextureChanged(bool /*haveOldTexture*/) {}

  /// An unloaded texture counts as none.
  bool HasTexture() const { return GetTexture() && GetTexture()->IsLoaded(); }
};

}  // namespace Pellix::UI
