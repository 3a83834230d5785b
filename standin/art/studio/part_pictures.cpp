#include "standin/art/studio/part_pictures.h"

namespace Standin::Art {
namespace {

constexpr int COLUMNS = 6, SIZE = 256;

/// Close on the part, a little from the side, as a shop shows it.
Shot ShotOf(Slot slot) {
  Shot shot{.width = SIZE, .height = SIZE, .around = 18, .above = 8};
  switch (slot) {
    case Slot::Hair:
    case Slot::Cap: shot.target = {0, 1.2f, 0}, shot.span = 0.66f; break;
    case Slot::Glasses: shot.target = {0, 1.1f, 0}, shot.span = 0.46f; break;
    case Slot::RING: shot.target = {0, 0.97f, 0}, shot.span = 0.2f, shot.around = 80; break;
    case Slot::Top: shot.target = {0, 0.86f, 0}, shot.span = 0.62f; break;
    case Slot::Bag: shot.target = {0, 0.84f, 0}, shot.span = 0.7f, shot.around = 150; break;
    case Slot::Glove: shot.target = {0, 0.6f, 0}, shot.span = 0.36f, shot.around = 90; break;
    case Slot::Bottom: shot.target = {0, 0.46f, 0}, shot.span = 0.62f; break;
    case Slot::Sock: shot.target = {0, 0.16f, 0}, shot.span = 0.4f; break;
    case Slot::Shoes: shot.target = {0, 0.08f, 0}, shot.span = 0.3f, shot.around = 35; break;
    default: break;
  }
  return shot;
}

}  // namespace

BundleData PartIcons(Studio& studio, int tab) {
  std::vector<const PartRow*> rows;
  for (const PartRow& row : Parts()) {
    if (!row.underCap && TabOf(row.slot) == tab) rows.push_back(&row);
  }
  const int lines = (static_cast<int>(rows.size()) + COLUMNS - 1) / COLUMNS;
  std::vector<Image> icons;
  AtlasData atlas{Resource::Icons(tab).name, 0};
  for (int i = 0; const PartRow* row : rows) {
    const Gender wearer = row->gender == Gender::Male ? Gender::Male : Gender::Female;
    const Ref<Node> mannequin = studio.Dress(wearer, {row->id});
    Relax(*mannequin);
    icons.push_back(studio.Photograph(ShotOf(row->slot)));
    mannequin->DestroyNow();
    const Vec2 corner = Vec2(i % COLUMNS, lines - 1 - i / COLUMNS) * float{SIZE};
    atlas.sprites.push_back({std::to_string(row->id), corner.x, corner.y, SIZE, SIZE});
    ++i;
  }

  BundleData bundle{.assets = {{AssetKind::Atlas, 0}}, .atlases = {atlas}};
  bundle.textures.push_back({"T_MallIcons" + std::to_string(tab), EncodePng(ContactSheet(icons, COLUMNS)), false});
  return bundle;
}

}  // namespace Standin::Art
