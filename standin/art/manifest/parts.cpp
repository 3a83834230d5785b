/*
 * Holds the wardrobe as two tables, the parts and the outfits made of them. Rows has the parts as
 * written by hand; Completed adds what each slot implies, gives each hairstyle a second row for
 * wear under a cap, and sorts the lot by id. Parts and Outfits each build their table on the first
 * call and hand out the same one from then on. Outfits name their parts by id alone, so the ids
 * tie the two tables together.
 */
#include <algorithm>

#include "standin/art/manifest/manifest.h"

namespace Standin::Art {
namespace {

using enum Slot;
using enum Gender;

/// One palette for the whole wardrobe, so that any parts go together.
constexpr uint32_t SNOW = 0xfbf8f4, CREAM = 0xf8ebd2, OAT = 0xdcc5a2, MIST = 0xc9cfdc, INK = 0x3d3a4b;
constexpr uint32_t NAVY = 0x41507f, DENIM = 0x648bbd, SKY = 0x9fd0ee, MINT = 0x9edbc3, TEAL = 0x45a5a2;
constexpr uint32_t MOSS = 0x85986a, PINE = 0x41775f, BUTTER = 0xfbdf8a, HONEY = 0xf5b649, CORAL = 0xf58a70;
constexpr uint32_t CHERRY = 0xd9505b, ROSE = 0xf9b7c4, LILAC = 0xc3b0ec, TOFFEE = 0xb57d50, COCOA = 0x73503f;

// These colour hair and nothing else in the table. Where a hairstyle has a second colour, it comes
// from the wardrobe's palette above, as in 9043's MIDNIGHT and CHERRY. The test hairstyle, 1020,
// takes both of its colours from there.
constexpr uint32_t RAVEN = 0x45405a, ESPRESSO = 0x5e4238, CHESTNUT = 0x96603f, GINGER = 0xe08a4c;
constexpr uint32_t FLAXEN = 0xf3d08e, SILVER = 0xd4d7ea, CANDY = 0xf7a9bd, MIDNIGHT = 0x4c5c8f;

// Most rows are filled in by position: id, slot, gender, name, design, colours, then the slots
// that the part excludes and the id of its cap variant. Parts may share a design and differ in
// colour, as the bobs 9008 and 9048 do. A one-piece has to list Bottom itself, as 9019, 9092 and
// 9211 do, because ImpliedExclusions sees only the slot and a Top implies nothing. The order of
// the rows is free, since Completed sorts them, but each id must be used once.
std::vector<PartRow> Rows() {
  return {
      {203, Foot, Female, "裸腿", "legs"},
      {204, Hand, Female, "裸手", "hands"},
      {208, Foot, Male, "裸腿", "legs"},
      {209, Hand, Male, "裸手", "hands"},

      {9001, Hair, Male, "蘑菇头", "mop", {RAVEN}, {}, 90041},
      {9013, Hair, Male, "清爽短发", "tousled", {CHESTNUT}},
      {9022, Hair, Male, "侧分", "side part", {RAVEN}},
      {9033, Hair, Male, "刺猬头", "spiky", {GINGER}},
      {9066, Hair, Male, "羊毛卷", "curls", {ESPRESSO}},
      {9070, Hair, Male, "中分", "curtains", {FLAXEN}},
      {9074, Hair, Male, "狼尾", "wolf", {SILVER}},
      {9008, Hair, Female, "波波头", "bob", {CHESTNUT}},
      {9018, Hair, Female, "长直发", "long", {ESPRESSO}},
      {9043, Hair, Female, "双马尾", "twin tails", {MIDNIGHT, CHERRY}},
      {9048, Hair, Female, "栗色短发", "bob", {GINGER}},
      {9053, Hair, Female, "丸子头", "buns", {CANDY, BUTTER}},
      {9059, Hair, Female, "麻花辫", "braids", {ESPRESSO, CHERRY}},
      {9085, Hair, Female, "高马尾", "pony tail", {FLAXEN, TEAL}},
      {9091, Hair, Female, "公主卷", "waves", {SILVER, LILAC}},

      {9002, Top, Male, "连帽卫衣", "hoodie", {HONEY, SNOW}},
      {9014, Top, Male, "星星T恤", "tee", {SNOW, TEAL, HONEY}},
      {9023, Top, Male, "学院西装", "blazer", {NAVY, SNOW, CHERRY}},
      {9034, Top, Male, "棒球夹克", "varsity", {CHERRY, CREAM, INK}},
      {9067, Top, Male, "海岛衬衫", "camp shirt", {TEAL, SNOW, BUTTER}},
      {9071, Top, Male, "条纹毛衣", "sweater", {CREAM, PINE, CORAL}},
      {9075, Top, Male, "羽绒服", "puffer", {DENIM, SNOW, HONEY}},
      {9009, Top, Female, "娃娃领衬衫", "blouse", {BUTTER, SNOW, CORAL}},
      {9019, Top, Female, "雏菊连衣裙", "sundress", {SKY, SNOW, BUTTER}, {Bottom}},
      {9044, Top, Female, "水手服", "sailor", {SNOW, NAVY, CHERRY}},
      {9049, Top, Female, "针织开衫", "cardigan", {CREAM, SNOW, PINE}},
      {9054, Top, Female, "背带衫", "dungarees", {DENIM, SNOW, CORAL}},
      {9060, Top, Female, "斗篷大衣", "cape coat", {CHERRY, SNOW, HONEY}},
      {9086, Top, Female, "薄荷卫衣", "hoodie", {MINT, SNOW}},
      {9092, Top, Female, "星夜礼服", "gown", {LILAC, SNOW, BUTTER}, {Bottom}},

      // Tops that the mall sells in other ways than for nothing; tables.cpp says how.
      {9201, Top, Male, "金色羽绒服", "puffer", {BUTTER, INK, HONEY}},
      {9202, Top, Male, "森林衬衫", "camp shirt", {PINE, CREAM, HONEY}},
      {9203, Top, Male, "音乐节卫衣", "hoodie", {LILAC, SNOW}},
      {9204, Top, Male, "旧款T恤", "tee", {MIST, INK, CORAL}},
      {.id = 9205,
       .slot = Top,
       .gender = Male,
       .name = "停售毛衣",
       .design = "sweater",
       .colors = {OAT, COCOA, SNOW},
       .withdrawn = true},
      {9211, Top, Female, "珍珠礼服", "gown", {SNOW, ROSE, BUTTER}, {Bottom}},
      {9212, Top, Female, "柠檬衬衫", "blouse", {BUTTER, SNOW, TEAL}},
      {9213, Top, Female, "樱花卫衣", "hoodie", {ROSE, SNOW}},
      {9214, Top, Female, "旧款水手服", "sailor", {MIST, INK, CORAL}},
      {9215, Top, Female, "停售开衫", "cardigan", {OAT, COCOA, SNOW}, {}, 0, false, true},

      {9003, Bottom, Male, "工装短裤", "cargo shorts", {NAVY}},
      {9015, Bottom, Male, "牛仔裤", "jeans", {DENIM, MIST}},
      {9024, Bottom, Male, "卡其裤", "trousers", {OAT}},
      {9035, Bottom, Male, "运动裤", "joggers", {INK, SNOW}},
      {9068, Bottom, Male, "沙滩短裤", "shorts", {CREAM, CORAL}},
      {9072, Bottom, Male, "灯芯绒裤", "jeans", {COCOA, OAT}},
      {9076, Bottom, Male, "雪地裤", "joggers", {MIST, HONEY}},
      {9010, Bottom, Female, "牛仔裙", "flared skirt", {DENIM, SNOW}},
      {9020, Bottom, Female, "九分裤", "jeans", {SKY, SNOW}},
      {9045, Bottom, Female, "百褶裙", "pleated skirt", {NAVY, SNOW}},
      {9050, Bottom, Female, "格纹裙", "plaid skirt", {MOSS, CREAM}},
      {9055, Bottom, Female, "牛仔短裤", "shorts", {DENIM, MIST}},
      {9061, Bottom, Female, "呢子裙", "flared skirt", {INK, SNOW}},
      {9087, Bottom, Female, "运动短裤", "shorts", {SNOW, CORAL}},
      {9090, Bottom, Female, "短裤配打底裤", "shorts over leggings", {OAT, NAVY}},

      {9004, Shoes, Male, "高帮帆布鞋", "high tops", {CHERRY, SNOW}},
      {9016, Shoes, Male, "小白鞋", "sneakers", {SNOW, TEAL}},
      {9025, Shoes, Male, "乐福鞋", "loafers", {COCOA}},
      {9036, Shoes, Male, "球鞋", "sneakers", {SNOW, CHERRY}},
      {9069, Shoes, Male, "甲板鞋", "loafers", {CORAL}},
      {9073, Shoes, Male, "森林板鞋", "sneakers", {PINE, CREAM}},
      {9077, Shoes, Male, "登山靴", "boots", {HONEY, COCOA}},
      {9011, Shoes, Female, "珊瑚板鞋", "sneakers", {CORAL, SNOW}},
      {9021, Shoes, Female, "白色玛丽珍", "mary janes", {SNOW}},
      {9046, Shoes, Female, "制服鞋", "loafers", {COCOA}},
      {9051, Shoes, Female, "焦糖玛丽珍", "mary janes", {TOFFEE}},
      {9056, Shoes, Female, "奶黄帆布鞋", "high tops", {BUTTER, SNOW}},
      {9062, Shoes, Female, "雪地靴", "boots", {TOFFEE, SNOW}},
      {9088, Shoes, Female, "跑鞋", "sneakers", {SNOW, CORAL}},
      {9093, Shoes, Female, "舞会鞋", "mary janes", {LILAC}},

      {9037, Sock, Male, "运动袜", "crew socks", {SNOW, CHERRY}},
      {9041, Sock, Male, "条纹袜", "crew socks", {SNOW, HONEY}},
      {9047, Sock, Female, "及膝袜", "knee socks", {SNOW, NAVY}},
      {9052, Sock, Female, "奶油短袜", "crew socks", {CREAM, PINE}},
      {9057, Sock, Female, "糖果袜", "knee socks", {ROSE, SNOW}},
      {9063, Sock, Female, "连裤袜", "tights", {CREAM}},

      {9038, Cap, NoGender, "棒球帽", "baseball cap", {CHERRY, CREAM}},
      {9065, Cap, NoGender, "小熊帽", "bear hat", {CREAM, ROSE}},
      {9078, Cap, NoGender, "毛线帽", "beanie", {HONEY, SNOW}},
      {9133, Cap, NoGender, "贝雷帽", "beret", {PINE, BUTTER}},
      {9026, Glasses, NoGender, "方框眼镜", "square glasses", {COCOA}},
      {9058, Glasses, NoGender, "圆框眼镜", "round glasses", {HONEY}},
      {9039, Glove, NoGender, "露指手套", "fingerless gloves", {INK, CHERRY}},
      {9064, Glove, NoGender, "绒毛手套", "gloves", {CREAM, SNOW}},
      {9079, Glove, NoGender, "滑雪手套", "gloves", {HONEY, INK}},
      {9042, Bag, NoGender, "双肩包", "backpack", {TEAL, CREAM}},
      {9089, Bag, NoGender, "珊瑚书包", "backpack", {CORAL, BUTTER}},
      {9094, RING, NoGender, "星星耳环", "star earrings", {BUTTER}},

      // The developers' test outfit.
      {1020, Hair, Female, "测试发型", "pony tail", {CHERRY, BUTTER}, {}, 0, false, false},
      {1021, Top, Female, "测试上衣", "hoodie", {LILAC, SNOW}, {}, 0, false, false},
      {1022, Bottom, Female, "测试短裤", "shorts", {INK, SNOW}, {}, 0, false, false},

      {100001, NPC, NoGender, "小熊猫", "mascot"},
      {100002, NPC, NoGender, "机器人", "robot"},
      // The plaza's mission mascot.
      {.id = 100003, .slot = NPC, .gender = NoGender, .name = "图维克", .design = "tuvik"},
  };
}

/// What a slot takes the place of, whatever its design.
std::vector<Slot> ImpliedExclusions(Slot slot) {
  // A slot without a case adds nothing, so a new slot that takes the place of another needs a case
  // here or an exclusion in each of its rows.
  switch (slot) {
    // The bare legs, 203 and 208, are themselves parts, in the Foot slot. Socks and tights replace
    // them.
    case Sock: return {Foot};
    case Glove: return {Hand};
    case NPC: return {Foot, Hand, Head};
    default: return {};
  }
}

// Hairstyle 9013 goes in as one row and comes out as two: 9013 with capVariant 89013, and 89013
// with underCap set and capVariant 0.
std::vector<PartRow> Completed(std::vector<PartRow> rows) {
  // Lifts the variants clear of the other ids. Hair runs from 1020 to 9091, so these variants fall
  // between 81020 and 89091, above the clothes, which end at 9215, and below the NPCs, which start
  // at 100001.
  constexpr int CAP_VARIANT_BASE = 80000;
  // Variants wait in a vector of their own, because adding to `rows` inside the loop could move
  // its elements and leave `row` and the loop's iterator dangling.
  std::vector<PartRow> variants;
  for (PartRow& row : rows) {
    // Appends to what the row already lists, so a part's own exclusions stay. It comes before the
    // copy below, so a variant excludes whatever its hairstyle does.
    for (Slot slot : ImpliedExclusions(row.slot)) row.excludes.push_back(slot);
    if (row.slot != Hair) continue;
    // 0 means that the row names no variant. 9001 names 90041 and keeps it. The id must be settled
    // before the copy, which takes it as its own.
    if (row.capVariant == 0) row.capVariant = CAP_VARIANT_BASE + row.id;
    PartRow& variant = variants.emplace_back(row);
    variant.id = row.capVariant;
    // The copy brought its own id along as capVariant, and would otherwise point to itself.
    variant.capVariant = 0;
    variant.underCap = true;
  }
  rows.insert(rows.end(), variants.begin(), variants.end());
  // The rows are not written in order of id: the test parts 1020 to 1022 come after the 9000s, and
  // the variants were added at the end. This sort does not keep equal ids in their order, so a
  // repeated id would have no settled place.
  std::ranges::sort(rows, {}, &PartRow::id);
  return rows;
}

}  // namespace

// The table is static, so the reference and any pointers to its rows stay good until the program
// ends.
const std::vector<PartRow>& Parts() {
  static const std::vector<PartRow> rows = Completed(Rows());
  return rows;
}

// Unlike Parts, these rows stay in the order written, 90102 before 90001, so a lookup cannot count
// on sorted ids. A part renumbered in Rows must be renumbered here too. An outfit with a cap still
// lists the plain hairstyle: 90008 has 9033 beside the cap 9038, not the variant 89033. 90102 has
// no bottom, because its gown, 9092, excludes that slot.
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
