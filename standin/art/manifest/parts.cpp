#include <algorithm>

#include "standin/art/manifest/manifest.h"

namespace Standin::Art {
namespace {

using enum Slot;
using enum Gender;

// One palette for the whole wardrobe, so that any parts go together.
constexpr uint32_t kSnow = 0xfbf8f4, kCream = 0xf8ebd2, kOat = 0xdcc5a2, kMist = 0xc9cfdc, kInk = 0x3d3a4b;
constexpr uint32_t kNavy = 0x41507f, kDenim = 0x648bbd, kSky = 0x9fd0ee, kMint = 0x9edbc3, kTeal = 0x45a5a2;
constexpr uint32_t kMoss = 0x85986a, kPine = 0x41775f, kButter = 0xfbdf8a, kHoney = 0xf5b649, kCoral = 0xf58a70;
constexpr uint32_t kCherry = 0xd9505b, kRose = 0xf9b7c4, kLilac = 0xc3b0ec, kToffee = 0xb57d50, kCocoa = 0x73503f;

constexpr uint32_t kRaven = 0x45405a, kEspresso = 0x5e4238, kChestnut = 0x96603f, kGinger = 0xe08a4c;
constexpr uint32_t kFlaxen = 0xf3d08e, kSilver = 0xd4d7ea, kCandy = 0xf7a9bd, kMidnight = 0x4c5c8f;

std::vector<PartRow> Rows() {
  return {
      {203, Foot, Female, "裸腿", "legs"},
      {204, Hand, Female, "裸手", "hands"},
      {208, Foot, Male, "裸腿", "legs"},
      {209, Hand, Male, "裸手", "hands"},

      {9001, Hair, Male, "蘑菇头", "mop", {kRaven}, {}, 90041},
      {9013, Hair, Male, "清爽短发", "tousled", {kChestnut}},
      {9022, Hair, Male, "侧分", "side part", {kRaven}},
      {9033, Hair, Male, "刺猬头", "spiky", {kGinger}},
      {9066, Hair, Male, "羊毛卷", "curls", {kEspresso}},
      {9070, Hair, Male, "中分", "curtains", {kFlaxen}},
      {9074, Hair, Male, "狼尾", "wolf", {kSilver}},
      {9008, Hair, Female, "波波头", "bob", {kChestnut}},
      {9018, Hair, Female, "长直发", "long", {kEspresso}},
      {9043, Hair, Female, "双马尾", "twin tails", {kMidnight, kCherry}},
      {9048, Hair, Female, "栗色短发", "bob", {kGinger}},
      {9053, Hair, Female, "丸子头", "buns", {kCandy, kButter}},
      {9059, Hair, Female, "麻花辫", "braids", {kEspresso, kCherry}},
      {9085, Hair, Female, "高马尾", "pony tail", {kFlaxen, kTeal}},
      {9091, Hair, Female, "公主卷", "waves", {kSilver, kLilac}},

      {9002, Top, Male, "连帽卫衣", "hoodie", {kHoney, kSnow}},
      {9014, Top, Male, "星星T恤", "tee", {kSnow, kTeal, kHoney}},
      {9023, Top, Male, "学院西装", "blazer", {kNavy, kSnow, kCherry}},
      {9034, Top, Male, "棒球夹克", "varsity", {kCherry, kCream, kInk}},
      {9067, Top, Male, "海岛衬衫", "camp shirt", {kTeal, kSnow, kButter}},
      {9071, Top, Male, "条纹毛衣", "sweater", {kCream, kPine, kCoral}},
      {9075, Top, Male, "羽绒服", "puffer", {kDenim, kSnow, kHoney}},
      {9009, Top, Female, "娃娃领衬衫", "blouse", {kButter, kSnow, kCoral}},
      {9019, Top, Female, "雏菊连衣裙", "sundress", {kSky, kSnow, kButter}, {Bottom}},
      {9044, Top, Female, "水手服", "sailor", {kSnow, kNavy, kCherry}},
      {9049, Top, Female, "针织开衫", "cardigan", {kCream, kSnow, kPine}},
      {9054, Top, Female, "背带衫", "dungarees", {kDenim, kSnow, kCoral}},
      {9060, Top, Female, "斗篷大衣", "cape coat", {kCherry, kSnow, kHoney}},
      {9086, Top, Female, "薄荷卫衣", "hoodie", {kMint, kSnow}},
      {9092, Top, Female, "星夜礼服", "gown", {kLilac, kSnow, kButter}, {Bottom}},

      {9003, Bottom, Male, "工装短裤", "cargo shorts", {kNavy}},
      {9015, Bottom, Male, "牛仔裤", "jeans", {kDenim, kMist}},
      {9024, Bottom, Male, "卡其裤", "trousers", {kOat}},
      {9035, Bottom, Male, "运动裤", "joggers", {kInk, kSnow}},
      {9068, Bottom, Male, "沙滩短裤", "shorts", {kCream, kCoral}},
      {9072, Bottom, Male, "灯芯绒裤", "jeans", {kCocoa, kOat}},
      {9076, Bottom, Male, "雪地裤", "joggers", {kMist, kHoney}},
      {9010, Bottom, Female, "牛仔裙", "flared skirt", {kDenim, kSnow}},
      {9045, Bottom, Female, "百褶裙", "pleated skirt", {kNavy, kSnow}},
      {9050, Bottom, Female, "格纹裙", "plaid skirt", {kMoss, kCream}},
      {9055, Bottom, Female, "牛仔短裤", "shorts", {kDenim, kMist}},
      {9061, Bottom, Female, "呢子裙", "flared skirt", {kInk, kSnow}},
      {9087, Bottom, Female, "运动短裤", "shorts", {kSnow, kCoral}},

      {9004, Shoes, Male, "高帮帆布鞋", "high tops", {kCherry, kSnow}},
      {9016, Shoes, Male, "小白鞋", "sneakers", {kSnow, kTeal}},
      {9025, Shoes, Male, "乐福鞋", "loafers", {kCocoa}},
      {9036, Shoes, Male, "球鞋", "sneakers", {kSnow, kCherry}},
      {9069, Shoes, Male, "甲板鞋", "loafers", {kCoral}},
      {9073, Shoes, Male, "森林板鞋", "sneakers", {kPine, kCream}},
      {9077, Shoes, Male, "登山靴", "boots", {kHoney, kCocoa}},
      {9011, Shoes, Female, "珊瑚板鞋", "sneakers", {kCoral, kSnow}},
      {9021, Shoes, Female, "白色玛丽珍", "mary janes", {kSnow}},
      {9046, Shoes, Female, "制服鞋", "loafers", {kCocoa}},
      {9051, Shoes, Female, "焦糖玛丽珍", "mary janes", {kToffee}},
      {9056, Shoes, Female, "奶黄帆布鞋", "high tops", {kButter, kSnow}},
      {9062, Shoes, Female, "雪地靴", "boots", {kToffee, kSnow}},
      {9088, Shoes, Female, "跑鞋", "sneakers", {kSnow, kCoral}},
      {9093, Shoes, Female, "舞会鞋", "mary janes", {kLilac}},

      {9037, Sock, Male, "运动袜", "crew socks", {kSnow, kCherry}},
      {9041, Sock, Male, "条纹袜", "crew socks", {kSnow, kHoney}},
      {9047, Sock, Female, "及膝袜", "knee socks", {kSnow, kNavy}},
      {9052, Sock, Female, "奶油短袜", "crew socks", {kCream, kPine}},
      {9057, Sock, Female, "糖果袜", "knee socks", {kRose, kSnow}},
      {9063, Sock, Female, "连裤袜", "tights", {kCream}},

      {9038, Cap, NoGender, "棒球帽", "baseball cap", {kCherry, kCream}},
      {9065, Cap, NoGender, "小熊帽", "bear hat", {kCream, kRose}},
      {9078, Cap, NoGender, "毛线帽", "beanie", {kHoney, kSnow}},
      {9133, Cap, NoGender, "贝雷帽", "beret", {kPine, kButter}},
      {9026, Glasses, NoGender, "方框眼镜", "square glasses", {kCocoa}},
      {9058, Glasses, NoGender, "圆框眼镜", "round glasses", {kHoney}},
      {9039, Glove, NoGender, "露指手套", "fingerless gloves", {kInk, kCherry}},
      {9064, Glove, NoGender, "绒毛手套", "gloves", {kCream, kSnow}},
      {9079, Glove, NoGender, "滑雪手套", "gloves", {kHoney, kInk}},
      {9042, Bag, NoGender, "双肩包", "backpack", {kTeal, kCream}},
      {9089, Bag, NoGender, "珊瑚书包", "backpack", {kCoral, kButter}},
      {9094, RING, NoGender, "星星耳环", "star earrings", {kButter}},
  };
}

// What a slot takes the place of, whatever its design.
std::vector<Slot> ImpliedExclusions(Slot slot) {
  switch (slot) {
    case Sock: return {Foot};
    case Glove: return {Hand};
    case NPC: return {Foot, Hand, Head};
    default: return {};
  }
}

std::vector<PartRow> Completed(std::vector<PartRow> rows) {
  constexpr int kCapVariantBase = 80000;
  std::vector<PartRow> variants;
  for (PartRow& row : rows) {
    for (Slot slot : ImpliedExclusions(row.slot)) row.excludes.push_back(slot);
    if (row.slot != Hair) continue;
    if (row.capVariant == 0) row.capVariant = kCapVariantBase + row.id;
    PartRow& variant = variants.emplace_back(row);
    variant.id = row.capVariant;
    variant.capVariant = 0;
    variant.underCap = true;
  }
  rows.insert(rows.end(), variants.begin(), variants.end());
  std::ranges::sort(rows, {}, &PartRow::id);
  return rows;
}

}  // namespace

const std::vector<PartRow>& Parts() {
  static const std::vector<PartRow> rows = Completed(Rows());
  return rows;
}

const std::vector<OutfitRow>& Outfits() {
  static const std::vector<OutfitRow> rows = {
      {90050, Female, "海风学园", {9043, 9044, 9045, 9046, 9047}},
      {90051, Female, "秋日画家", {9048, 9049, 9050, 9051, 9052, 9133}},
      {90052, Female, "糖果周末", {9053, 9054, 9055, 9056, 9057, 9058}},
      {90053, Female, "初雪小熊", {9059, 9060, 9061, 9062, 9063, 9064, 9065}},
      {90101, Female, "薄荷晨跑", {9085, 9086, 9087, 9088, 9089}},
      {90102, Female, "星夜舞会", {9091, 9092, 9093}},
      {90001, Male, "放学路上", {9013, 9002, 9003, 9004, 9041, 9042}},
      {90006, Male, "优等生", {9022, 9023, 9024, 9025, 9026}},
      {90008, Male, "全垒打", {9033, 9034, 9035, 9036, 9037, 9038, 9039}},
      {90054, Male, "海岛假期", {9066, 9067, 9068, 9069}},
      {90055, Male, "暖冬咖啡", {9070, 9071, 9072, 9073}},
      {90056, Male, "雪山之巅", {9074, 9075, 9076, 9077, 9078, 9079}},
  };
  return rows;
}

}  // namespace Standin::Art
