#include "standin/art/studio/face_pictures.h"

namespace Standin::Art {
namespace {

constexpr int COLUMNS = 6, SIZE = 256;

/// The eyes, brows and make-up close; the mouth and nose a little lower, the nose from the side, where its shape
/// shows; the face's shape whole.
Shot ShotOf(FaceSlot slot) {
  Shot shot{.width = SIZE, .height = SIZE, .target = {0, 1.1f, 0}, .span = 0.22f, .around = 12, .above = 2};
  switch (slot) {
    case FaceSlot::NoseShape: shot.target = {-0.04f, 1.05f, 0.1f}, shot.around = 40; break;
    case FaceSlot::MouthShape: shot.target.y = 1.04f; break;
    case FaceSlot::FaceShape:
    case FaceSlot::FaceMakeup:
    case FaceSlot::FaceStickers: shot.target.y = 1.08f, shot.span = 0.34f; break;
    default: break;
  }
  return shot;
}

}  // namespace

BundleData FaceIcons(Studio& studio, int tab) {
  std::vector<const FaceRow*> rows;
  for (const FaceRow& row : FaceParts()) {
    if (TabOf(row.slot) == tab) rows.push_back(&row);
  }
  const int lines = std::max(1, (static_cast<int>(rows.size()) + COLUMNS - 1) / COLUMNS);
  std::vector<Image> icons;
  AtlasData atlas{Resource::Icons(tab).name, 0};
  for (int i = 0; const FaceRow* row : rows) {
    const Gender wearer = row->gender == Gender::Male ? Gender::Male : Gender::Female;
    const Ref<Node> mannequin = studio.Dress(wearer, {}, {row->id});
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
