// QR codes and short links, which the host makes, scans and resolves. The thread rules are NativeBridge's.
#pragma once

#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "engine/java/value.h"
#include "runtime/bridge/native_callback.h"

namespace Kivo {

class QRCode {
public:
  /// The standard's four levels of error correction, lowest first.
  enum class ErrorLevel : int32_t { L = 0, M = 1, Q = 2, H = 3 };

  /// What a code is for.
  enum class BizType : int32_t { Unknown = 0, OOTD = 1, SmsInvite = 2, TOVEL = 3, AddFriend = 4 };

  /// As the host gave it: nothing says that the sizes agree.
  struct Matrix {
    int32_t width = 0;
    int32_t height = 0;
    /// A byte a module, row by row from the top left. 1 is dark, anything else light.
    Java::Bytes data;
    VELMOR_FIELDS(width, height, data)
  };

  static std::optional<Matrix> Generate(const std::string& content, ErrorLevel errorLevel);

  // Each opens the host's scanner and answers the text of an accepted code, or an empty one when the user gave up.
  static void Scan(const std::string& regular, const NativeCallback<std::string>& callback);
  static void Scan(const std::vector<BizType>& bizTypes, const NativeCallback<std::string>& callback);
  static void Scan(BizType bizType, const NativeCallback<std::string>& callback);

  /// The host is given the parameters, but not the type.
  static void RequestShortLink(BizType bizType, const OrderedMap<std::string, std::string>& parameters,
                               const NativeCallback<std::string>& callback);
  static void RequestLongLink(const std::string& code, const NativeCallback<std::string>& callback);
};

}  // namespace Kivo
