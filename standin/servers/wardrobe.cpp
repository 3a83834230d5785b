#include "standin/servers/wardrobe.h"

#include <array>
#include <string>
#include <vector>

#include "standin/servers/avatar_server.h"
#include "standin/servers/catalogue.h"
#include "standin/servers/cdn.h"
#include "standin/servers/outfit_server.h"

namespace Standin {
namespace {

constexpr int64_t HOUR = 3600;
/// The journeys' day, 2024-05-20, begins; the savers saved the outfits the day before.
constexpr int64_t JOURNEY_DAY = 1716163200;
constexpr int64_t DAY = 24 * HOUR;
/// A top that costs something, which no favourite of an expired designer may keep.
constexpr int PRICED_TOP = 9201;

struct Saver {
  uint64_t uid;
  const char* name;
  const char* photo;
};

constexpr std::array SAVERS = {Saver{20002, "小雨", "/photos/picnic.jpg"}, Saver{20004, "阿杰", "/photos/seaside.jpg"},
                               Saver{20006, "Mia", "/photos/kitten.webp"}, Saver{20008, "可可", ""},
                               Saver{20010, "Leo", "/photos/picnic.jpg"}};

/// The goods whose icons and parts the official designers' outfits have.
constexpr int64_t OFFICIAL_GOODS[] = {90001, 90006, 90008, 90054};

struct Kept {
  uint64_t author;
  const char* name;
  /// From when the list is first read; 0 never expires.
  int64_t expiresIn = 0;
  bool official = false;
  bool pricedPart = false;
};

}  // namespace

void SeedWardrobe(OutfitServer& outfits, AvatarServer& avatars, const Catalogue& catalogue, const Cdn& cdn) {
  using naxel::kivo::useravatar::OOTD;
  // The list shows the last one kept first, so they are kept from the end.
  std::vector<std::string> kept;

  // The user's own outfits, shared that many times of five.
  constexpr int USED[] = {2, 5, 0, 1, 3, 4};
  for (int i = 0; i < std::ssize(USED); ++i) {
    OOTD& outfit = outfits.Create(WARDROBE_USER, avatars.AvatarOf(40001 + 2 * static_cast<uint64_t>(i)));
    for (int n = 0; n < USED[i]; ++n) {
      const Saver& saver = SAVERS[n];
      outfits.AddToFavourites(saver.uid, outfit.ootd_id());
      auto& record = outfits.SaversOf(outfit.ootd_id()).back();
      record.set_name(saver.name);
      record.set_display_id(std::to_string(saver.uid));
      if (*saver.photo != 0) record.set_photo_url(cdn.Url(saver.photo));
      record.set_saved_at(JOURNEY_DAY - (n + 1) * 5 * HOUR);
    }
    kept.push_back(outfit.ootd_id());
  }

  const Kept others[] = {
      {20002, "小雨", 0},
      {10003, "晴天", DAY + 5 * HOUR + 59 * 60},
      {20012, "橘子汽水", 40 * 60},
      {10005, "北岛", -2 * HOUR, false, true},
      {20014, "Lulu", 3 * DAY},
      {10007, "木木", 0},
      {20016, "一颗桃", 12 * HOUR},
      {10011, "Zed", -DAY},
      {20018, "今天也要穿好看", 6 * DAY + 2 * HOUR},
      {10013, "阿泽", 0},
      {20020, "奶盖", 0},
      {10015, "山风", 2 * DAY},
      {900001, "Kivo", 0, true},
      {900002, "Kivo", 0, true},
      {900003, "Kivo", 5 * DAY, true},
      {900004, "Kivo", 0, true},
      {20022, "小鹿", 0},
      {10017, "明川", 20 * HOUR},
      {20024, "豆豆", 0},
  };
  int officials = 0;
  for (const Kept& other : others) {
    OOTD& outfit = outfits.Create(other.author, avatars.AvatarOf(other.author));
    outfit.mutable_author()->set_name(other.name);
    outfit.mutable_author()->set_is_official(other.official);
    if (other.official) {
      const int64_t good = OFFICIAL_GOODS[officials++ % std::ssize(OFFICIAL_GOODS)];
      outfit.set_icon_id(good);
      for (const auto& listed : catalogue.goods.goods()) {
        if (listed.good_id() != good) continue;
        outfit.clear_dresses();
        for (const int64_t part : listed.parts()) outfit.add_dresses()->set_part_id(part);
      }
    }
    if (other.pricedPart) outfit.add_dresses()->set_part_id(PRICED_TOP);
    if (other.expiresIn != 0) outfits.ExpireAfterListed(outfit.ootd_id(), other.expiresIn);
    kept.push_back(outfit.ootd_id());
  }
  for (auto id = kept.rbegin(); id != kept.rend(); ++id) outfits.AddToFavourites(WARDROBE_USER, *id);
}

}  // namespace Standin
