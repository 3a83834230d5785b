// An image that shows a text as a QR code, which the host generates. The code fills the rectangle, so leave a light
// margin around it. The image is invisible while it has no code to show; a copy shows the code of its original.
#pragma once

#include "engine/ui/picture.h"
#include "runtime/bridge/qr_code.h"

namespace Kivo {

class QRCodeImage : public TextureView {
public:
  /// An empty text is ignored. Before the image is first active, the text only waits for that.
  void SetContent(const std::string& text);

  /// What is shown on creation, if set beforehand.
  std::string content;
  QRCode::ErrorLevel level = QRCode::ErrorLevel::M;

private:
  void OnCreate() override { Initialize(); }
  void Initialize();

  /// Null hides the image.
  void Show(const std::shared_ptr<Texture>& codeTexture);
};

}  // namespace Kivo
