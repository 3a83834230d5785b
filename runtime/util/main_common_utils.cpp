#include "runtime/util/main_common_utils.h"

#include <algorithm>

#include "engine/core/device.h"
#include "runtime/log/log.h"

namespace Kivo::MainCommonUtils {

void ResolveResolution(float minSale) {
  Screen& screen = Screen::Current();
  const auto width = static_cast<float>(screen.viewWidth);
  const auto height = static_cast<float>(screen.viewHeight);
  const float scale = std::max(minSale, std::min({1.0f, maxWidth / width, maxHeight / height}));
  const float finalWidth = scale * width;
  const float finalHeight = scale * height;
  Log::i("AppSettingUtil", "Set resolution, finalScale:{0} finalW:{1} finalH:{2} fullRes:{3} ,{4}", scale, finalWidth,
         finalHeight, screen.viewWidth, screen.viewHeight);
  screen.SetResolution(static_cast<int>(finalWidth), static_cast<int>(finalHeight));
}

}  // namespace Kivo::MainCommonUtils
