#include <qrcodegen/qrcodegen.hpp>

#include "engine/io/encoding.h"
#include "standin/host/modules/modules.h"

namespace Standin {
namespace {

using qrcodegen::QrCode;
using std::string;

constexpr char SHORT_LINK[] = "https://kivo.example/s/";
constexpr char LONG_LINK[] = "https://kivo.example/open?";

struct Matrix {
  int width = 0;
  int height = 0;
  std::vector<int> data;
  VELMOR_FIELDS(width, height, data)
};

/// Null for a level that does not exist, or a text that no code can hold.
Java::Object Generate(const string& content, int level) {
  constexpr QrCode::Ecc LEVELS[] = {QrCode::Ecc::LOW, QrCode::Ecc::MEDIUM, QrCode::Ecc::QUARTILE, QrCode::Ecc::HIGH};
  if (level < 0 || level >= std::ssize(LEVELS)) return {};
  try {
    const QrCode code = QrCode::encodeText(content.c_str(), LEVELS[level]);
    Matrix matrix{code.getSize(), code.getSize()};
    for (int row = 0; row < matrix.height; ++row) {
      for (int column = 0; column < matrix.width; ++column) matrix.data.push_back(code.getModule(column, row));
    }
    return JavaRecord(matrix);
  } catch (const qrcodegen::data_too_long&) {
    return {};
  }
}

}  // namespace

void DefineQrCodeModule(Host& host) {
  host.modules.Define("QRCode.generate", Generate);
  // There is no camera: a scan is answered like a dialog, by whoever drives the host.
  host.modules.Define<string, Callback>("QRCode.scan");
  host.modules.Define<string, Callback>("QRCode.bizScan");
  // The code of a short link is its parameters in base64, so that nothing has to be stored.
  host.modules.Define("QRCode.requestShortLink",
                      [](const string& parameters, Callback answer) { answer(SHORT_LINK + ToBase64(parameters)); });
  host.modules.Define("QRCode.requestLongLink",
                      [](const string& code, Callback answer) { answer(LONG_LINK + FromBase64(code).value_or("")); });
}

}  // namespace Standin
