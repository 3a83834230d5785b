// A good of the servers' goods list: what the mall offers, at what price, and whether the user holds it.
// GConfigManager shares one record for each good with the mall, which writes the user's bag into it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "avatar/records/avatar_types.h"

namespace naxel::kivo::useravatar {
class GoodV2;
}

namespace Pellix {

struct PriceInfo {
  bool isFree = false;

  std::string ToString() const;
};

struct ActivityInfo {
  uint32_t bizType = 0;
  /// The page that tells how to get the good.
  std::string jumpURL;

  std::string ToString() const;
};

}  // namespace Pellix

namespace Kivo {

struct RoleGood {
  int64_t goodId = 0;
  std::vector<int> parts;
  int64_t version = 0;
  /// The end and the start of the sale, in Unix seconds.
  int64_t offlineTs = 0;
  int64_t onlineTs = 0;
  std::string name;
  int64_t iconId = 0;
  int tabType = 0;
  Gender gender{};
  std::vector<std::string> labels;
  PriceInfo priceInfo;
  /// When the user got it; 0 while it is not in the bag.
  uint64_t getTs = 0;
  uint64_t validSeconds = 0;
  uint64_t balance = 0;
  std::optional<ActivityInfo> activityInfo;
  /// An empty cell that fills a list of the mall.
  bool isPlaceholder = false;

  /// Takes over what the goods list says. A good that comes without a price is not free.
  void ConfigWithRsp(const naxel::kivo::useravatar::GoodV2& good);
  std::string ToString() const;
};

}  // namespace Kivo
