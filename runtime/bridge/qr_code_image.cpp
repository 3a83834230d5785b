/*
 * Turns a text into a texture with one pixel for each module of the code. SetContent asks the host
 * for the matrix, has it checked and converted, and passes the texture to Show, which sets
 * material, image and alpha together. Initialize creates the material and then shows either the
 * texture it already has or the text in content.
 */
#include "runtime/bridge/qr_code_image.h"

#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr const char* TAG = "QRCodeImage";
constexpr Color32 DARK{0, 0, 0, 255};
constexpr Color32 LIGHT{255, 255, 255, 255};

// A matrix of 21 by 21 needs at least 441 bytes; surplus bytes are accepted and not read. The
// sides are checked first, so a zero or negative one never reaches the product.
bool IsWhole(const QRCode::Matrix& matrix) {
  const auto isSide = [](int32_t length) { return length > 0 && length <= Image::MAX_SIDE; };
  return isSide(matrix.width) && isSide(matrix.height) && std::ssize(matrix.data.data) >= matrix.width * matrix.height;
}

std::shared_ptr<Texture> MakeTexture(const QRCode::Matrix& matrix) {
  auto texture = std::make_shared<Texture>(matrix.width, matrix.height);
  for (int row = 0; row < matrix.height; ++row) {
    for (int column = 0; column < matrix.width; ++column) {
      const bool isDark = matrix.data.data[row * matrix.width + column] == 1;
      // Turns the rows upside down: with a height of 21, matrix row 0 goes to y 20 and row 20 to y
      // 0.
      texture->SetPixel(column, matrix.height - 1 - row, isDark ? DARK : LIGHT);
    }
  }
  return texture;
}

}  // namespace

void QRCodeImage::Initialize() {
  Log::d(TAG, "Initialize content: {0}", content);
  // A copy of an image that shows a code shows the same one, and does not ask the host again.
  const std::shared_ptr<Texture> copied = GetTexture();
  // Each image makes its own material, because Show writes the texture and size of this one code
  // into it.
  SetMaterial(std::make_shared<Material>("Kivo/QRCode"));
  if (copied) return Show(copied);
  // SetContent returns early on an empty text, so the image has to be hidden before that call.
  Show(nullptr);
  SetContent(content);
}

void QRCodeImage::SetContent(const std::string& text) {
  if (text.empty()) return;
  Log::d(TAG, "set content: {0}", text);
  content = text;
  // Without a material the text just stays in content, where Initialize picks it up.
  if (!GetMaterial()) return;

  // The old code must not stand for the new text, whatever the host does.
  Show(nullptr);
  const std::optional<QRCode::Matrix> matrix = QRCode::Generate(content, level);
  if (matrix && IsWhole(*matrix)) return Show(MakeTexture(*matrix));
  Log::e(TAG, "the host gave no usable matrix for: {0}", content);
}

void QRCodeImage::Show(const std::shared_ptr<Texture>& codeTexture) {
  if (codeTexture) GetMaterial()->SetFloat("_Size", static_cast<float>(codeTexture->Width()));
  GetMaterial()->SetTexture("_MainTex", codeTexture);
  SetTexture(codeTexture);
  SetAlpha(codeTexture ? 1 : 0);
}

}  // namespace Kivo
