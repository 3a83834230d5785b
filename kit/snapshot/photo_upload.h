// Hands pictures of the user's avatar to the host's upload service. Call these on the main thread, where they also
// answer: with the picture's URL, or with an empty text when the upload has failed.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/bridge/native_callback.h"

namespace Kivo {

void UploadPhotoByPath(const std::string& photoPath, const NativeCallback<std::string>& callback);

/// `version` is that of the saved avatar which the picture shows.
void UploadSharePhotoByPath(const std::string& photoPath, int64_t version, const NativeCallback<std::string>& callback);

}  // namespace Kivo
