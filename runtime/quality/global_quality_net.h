// Asks the server which image quality this device can afford.
#pragma once

#include "runtime/net/base_network.h"

namespace naxel::kivo::usersetting {
class QueryDeviceImageQualityRsp;
}

namespace Kivo::GlobalQualityNet {

/// From the main thread, on which it also answers.
void GetQualityLevel(OnSuccess<naxel::kivo::usersetting::QueryDeviceImageQualityRsp> onSuccess, OnError onError);

}  // namespace Kivo::GlobalQualityNet
