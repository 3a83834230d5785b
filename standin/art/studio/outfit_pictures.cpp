/*
 * Photographs the manifest's outfits on mannequins that the studio dresses, once as icons and once
 * as a sheet to look through. The icons leave dressing, posing and layout to IconAtlas, while the
 * sheet does this itself, one mannequin at a time.
 */
#include "standin/art/studio/outfit_pictures.h"

namespace Standin::Art {

BundleData OutfitIcons(Studio& studio) {
  std::vector<Sitter> sitters;
  for (const OutfitRow& outfit : Outfits()) {
    sitters.push_back({.id = outfit.id, .gender = outfit.gender, .parts = outfit.parts, .shot = {.around = 14}});
  }
  return IconAtlas(studio, sitters, Resource::Icons(OUTFIT_TAB).name, "T_OutfitIcons", 4);
}

Image OutfitSheet(Studio& studio) {
  // The lists differ in length so that the pairings shift: outfit 7 starts the moods and backdrops
  // again, but on the second skin.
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
    // Taken before the expression is set, so the side view keeps a neutral face.
    const Image side = studio.Photograph(shot);
    for (const std::string& blendShape : moods[i % std::size(moods)]) SetExpression(*mannequin, blendShape);
    shot.around = 0;
    // Two pictures an outfit, front first, so eight columns hold four outfits.
    pictures.insert(pictures.end(), {studio.Photograph(shot), side});
    mannequin->DestroyNow();
  }
  return ContactSheet(pictures, 8);
}

}  // namespace Standin::Art
