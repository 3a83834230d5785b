#include "standin/art/studio/face_pictures.h"

namespace Standin::Art {
namespace {

/// The eyes, brows and make-up close; the mouth and nose a little lower, the nose from the side, where its shape
/// shows; the face's shape whole.
Shot ShotOf(FaceSlot slot) {
  Shot shot{.target = {0, 1.1f, 0}, .span = 0.22f, .around = 12, .above = 2};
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
  std::vector<Sitter> sitters;
  for (const FaceRow& row : FaceParts()) {
    if (TabOf(row.slot) != tab) continue;
    const Gender wearer = row.gender == Gender::Male ? Gender::Male : Gender::Female;
    sitters.push_back({.id = row.id, .gender = wearer, .faceParts = {row.id}, .shot = ShotOf(row.slot)});
  }
  return IconAtlas(studio, sitters, Resource::Icons(tab).name, "T_MallIcons" + std::to_string(tab), 6);
}

}  // namespace Standin::Art
