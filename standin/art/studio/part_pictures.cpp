/*
 * Makes the icon atlas of one mall tab: the tab's parts become sitters, each wearing that single
 * part and framed for its slot, and IconAtlas dresses and photographs them.
 */
#include "standin/art/studio/part_pictures.h"

namespace Standin::Art {
namespace {

/// Close on the part, a little from the side, as a shop shows it.
Shot ShotOf(Slot slot) {
  // These angles hold for each slot that sets none of its own. A slot without a case also keeps
  // the target and span that Shot starts with.
  Shot shot{.around = 18, .above = 8};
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
  std::vector<Sitter> sitters;
  for (const PartRow& row : Parts()) {
    if (row.underCap || TabOf(row.slot) != tab) continue;
    // A gender other than Male, whatever it is, goes on the female mannequin, since Dress needs
    // one body to choose limbs and face for.
    const Gender wearer = row.gender == Gender::Male ? Gender::Male : Gender::Female;
    sitters.push_back({.id = row.id, .gender = wearer, .parts = {row.id}, .shot = ShotOf(row.slot)});
  }
  return IconAtlas(studio, sitters, Resource::Icons(tab).name, "T_MallIcons" + std::to_string(tab), 6);
}

}  // namespace Standin::Art
