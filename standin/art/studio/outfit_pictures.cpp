#include "standin/art/studio/outfit_pictures.h"

namespace Standin::Art {

BundleData OutfitIcons(Studio& studio) {
  constexpr int COLUMNS = 4, SIZE = 256;
  const int rows = (static_cast<int>(Outfits().size()) + COLUMNS - 1) / COLUMNS;
  std::vector<Image> icons;
  AtlasData atlas{Resource::Icons(OUTFIT_TAB).name, 0};
  for (int i = 0; const OutfitRow& outfit : Outfits()) {
    const Ref<Node> mannequin = studio.Dress(outfit.gender, outfit.parts);
    Relax(*mannequin);
    icons.push_back(studio.Photograph({.width = SIZE, .height = SIZE, .around = 14}));
    mannequin->DestroyNow();
    const Vec2 corner = Vec2(i % COLUMNS, rows - 1 - i / COLUMNS) * float{SIZE};
    atlas.sprites.push_back({std::to_string(outfit.id), corner.x, corner.y, SIZE, SIZE});
    ++i;
  }

  BundleData bundle{.assets = {{AssetKind::Atlas, 0}}, .atlases = {atlas}};
  bundle.textures.push_back({"T_OutfitIcons", EncodePng(ContactSheet(icons, COLUMNS)), false});
  return bundle;
}

Image OutfitSheet(Studio& studio) {
  constexpr uint32_t BACKDROPS[] = {0xe3effa, 0xfaeedd, 0xfbe6ec, 0xe4f3ec, 0xfdf3d6, 0xece8f8};
  constexpr uint32_t SKINS[] = {0xfddcc8, 0xf9ccbd, 0xfde0d4, 0xf0c0a3, 0xc68f7d};
  std::vector<Image> pictures;
  for (int i = 0; const OutfitRow& outfit : Outfits()) {
    const Ref<Node> mannequin = studio.Dress(outfit.gender, outfit.parts);
    Relax(*mannequin);
    SetSkinColor(*mannequin, Color::Hex(SKINS[i % std::size(SKINS)]));
    const Color backdrop = Color::Hex(BACKDROPS[(i + i / 4) % std::size(BACKDROPS)]);
    for (float around : {0, 70}) {
      pictures.push_back(
          studio.Photograph({.width = 250, .height = 500, .span = 1.62f, .around = around, .background = backdrop}));
    }
    mannequin->DestroyNow();
    ++i;
  }
  return ContactSheet(pictures, 8);
}

}  // namespace Standin::Art
