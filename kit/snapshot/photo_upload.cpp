#include "kit/snapshot/photo_upload.h"

#include "engine/core/format.h"
#include "runtime/bridge/account.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/util/time_utility.h"

namespace Kivo {
namespace {

std::string UploadKey(std::string_view pattern) {
  return Format(pattern, Account::CurrentUin(), TimeUtility::GetTimestampMilliseconds());
}

}  // namespace

void UploadPhotoByPath(const std::string& photoPath, const NativeCallback<std::string>& callback) {
  // A host without the service answers nothing; so that whoever waits goes on, the upload then has failed.
  if (!NativeBridge::Call("UploadService", "upload", photoPath, UploadKey("kivoavatar/{0}_{1}"), callback)) {
    CallIfSet(callback, std::string());
  }
}

void UploadSharePhotoByPath(const std::string& photoPath, int64_t version,
                            const NativeCallback<std::string>& callback) {
  if (!NativeBridge::Call("UploadService", "uploadShareImage", photoPath, UploadKey("kivoavatar/share_{0}_{1}"),
                          version, callback)) {
    CallIfSet(callback, std::string());
  }
}

}  // namespace Kivo
