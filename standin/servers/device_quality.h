// The service that tells a device which image quality it can afford.
#pragma once

#include "standin/servers/gateway.h"

namespace Standin {

/// Judges by memory alone: high definition from 6 GB, standard from 3 GB, fluency below.
void ServeDeviceQuality(Gateway& gateway);

}  // namespace Standin
