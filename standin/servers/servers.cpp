#include "standin/servers/servers.h"

#include "standin/servers/device_quality.h"

namespace Standin {

Servers::Servers(Faults& faults) : cdn(KIVO_CDN_FOLDER, faults) { ServeDeviceQuality(gateway); }

}  // namespace Standin
