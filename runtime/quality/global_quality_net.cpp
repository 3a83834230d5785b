/*
 * Describes the device by platform, model, memory, processor speed and graphics name in one
 * request, and passes both callbacks on to the network layer, which reports the outcome through
 * them.
 */
#include "runtime/quality/global_quality_net.h"

#include "engine/core/device.h"
#include "engine/render/graphics.h"
#include "kivo/usersetting/usersetting.pb.h"
#include "runtime/log/log.h"

namespace Kivo::GlobalQualityNet {

namespace usersetting = naxel::kivo::usersetting;

void GetQualityLevel(OnSuccess<usersetting::QueryDeviceImageQualityRsp> onSuccess, OnError onError) {
  Log::i("GlobalQualityManager", "GlobalQualityManager GetQualityLevel");
  Graphics::Identify();
  const Device& device = Device::Current();
  usersetting::QueryDeviceImageQualityReq request;
  // On a platform that is neither of these two, the device type stays unset and the request is
  // still sent.
  if (device.IsAndroid()) request.set_device_type(usersetting::EDEVICE_TYPE_ANDRIOD);
  if (device.IsIPhone()) request.set_device_type(usersetting::EDEVICE_TYPE_IOS);
  request.set_device_model(device.model);
  // The message carries numbers as decimal text, so 6144 megabytes goes out as "6144".
  request.set_system_memory_size(std::to_string(device.memoryMb));
  request.set_processor_frequency(std::to_string(device.processorMhz));
  request.set_graphics_device_name(device.graphicsName);
  BaseNetwork::SendRequest<usersetting::QueryDeviceImageQualityRsp>("Gateway.UserSetting_QueryDeviceImageQuality",
                                                                    request, std::move(onSuccess), std::move(onError));
}

}  // namespace Kivo::GlobalQualityNet
