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
  constexpr uint32_t SKINS[] = {0xfddcc8, 0xf9ccbd, 0xfddcc8, 0xc68f7d, 0xf0c0a3, 0xfddcc8};
  const std::vector<std::string> moods[] = {{"face_smile"},
                                            {},
                                            {"eye_close_L", "face_i"},
                                            {"face_o", "eyebrow_up"},
                                            {"face_smile"},
                                            {"eye_smile", "eyebrow_smile"},
                                            {"face_talk"}};

  std::vector<Image> pictures;
  for (size_t i = 0; i < Outfits().size(); ++i) {
    const Ref<Node> mannequin = studio.Dress(Outfits()[i].gender, Outfits()[i].parts);
    Relax(*mannequin);
    SetSkinColor(*mannequin, Color::Hex(SKINS[i % std::size(SKINS)]));
    Shot shot{.width = 250, .height = 480, .span = 1.62f, .around = 70};
    shot.background = Backdrop(i);
    const Image side = studio.Photograph(shot);
    for (const std::string& blendShape : moods[i % std::size(moods)]) SetExpression(*mannequin, blendShape);
    shot.around = 0;
    pictures.insert(pictures.end(), {studio.Photograph(shot), side});
    mannequin->DestroyNow();
  }
  return ContactSheet(pictures, 8);
}

}  // namespace Standin::Art
