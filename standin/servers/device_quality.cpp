/*
 * Answers a device's quality query by sorting the memory it reports, a decimal text in megabytes,
 * into one of three levels.
 */
#include "standin/servers/device_quality.h"

#include <cstdlib>

#include "kivo/usersetting/usersetting.pb.h"

namespace Standin {
namespace {

using namespace naxel::kivo::usersetting;

EImageQualityType QualityFor(long memoryMb) {
  if (memoryMb >= 6 * 1024) return EINMAGE_QUALITY_TYPE_HIGH_DEFINITION;
  return memoryMb >= 3 * 1024 ? EINMAGE_QUALITY_TYPE_STANDARD : EINMAGE_QUALITY_TYPE_FLUENCY;
}

}  // namespace

void ServeDeviceQuality(Gateway& gateway) {
  gateway.On<QueryDeviceImageQualityReq>("Gateway.UserSetting_QueryDeviceImageQuality", [](const auto& request) {
    QueryDeviceImageQualityRsp reply;
    // Text that does not start with a number reads as 0 and so gets fluency, while "4096" gets
    // standard.
    reply.set_image_quality(QualityFor(std::strtol(request.system_memory_size().c_str(), nullptr, 10)));
    return reply;
  });
}

}  // namespace Standin
