/*
 * Turns each request into a call of the host's module QRCode. Generate waits for its matrix and
 * returns it, while scans and link requests answer through the callback they pass along.
 */
#include "runtime/bridge/qr_code.h"

#include "runtime/bridge/native_bridge.h"

namespace Kivo {
namespace {

constexpr std::string_view MODULE = "QRCode";

}  // namespace

std::optional<QRCode::Matrix> QRCode::Generate(const std::string& content, ErrorLevel errorLevel) {
  // Asking for an optional makes a missing module, a failed call and an answer that does not read
  // as a Matrix all come back as nothing. The level goes as its number, H as 3.
  return NativeBridge::Call<std::optional<Matrix>>(MODULE, "generate", content, errorLevel);
}

void QRCode::Scan(const std::string& regular, const NativeCallback<std::string>& callback) {
  NativeBridge::Call(MODULE, "scan", regular, callback);
}

void QRCode::Scan(const std::vector<BizType>& bizTypes, const NativeCallback<std::string>& callback) {
  NativeBridge::Call(MODULE, "bizScan", bizTypes, callback);
}

void QRCode::Scan(BizType bizType, const NativeCallback<std::string>& callback) {
  // A single type travels as a list of one, so the host needs only bizScan for both forms.
  Scan(std::vector{bizType}, callback);
}

void QRCode::RequestShortLink(BizType, const OrderedMap<std::string, std::string>& parameters,
                              const NativeCallback<std::string>& callback) {
  NativeBridge::Call(MODULE, "requestShortLink", parameters, callback);
}

void QRCode::RequestLongLink(const std::string& code, const NativeCallback<std::string>& callback) {
  NativeBridge::Call(MODULE, "requestLongLink", code, callback);
}

}  // namespace Kivo
