// Bare legs and hands, and the socks and gloves that are worn in their place.

#include <algorithm>

#include "standin/art/wardrobe/tailor.h"

namespace Standin::Art {
namespace {

/// The height at which each section of the bare leg begins.
constexpr float SECTION_FLOORS[LEG_SECTIONS] = {-1, 0.08f, 0.13f, 0.18f, 0.26f, 0.33f, 0.4f, 0.46f, 0.53f};

Garment Legs(Gender) {
  Shape leg = BareLeg();
  for (int section = 0; section < LEG_SECTIONS; ++section) {
    leg.Fill({.area = 1, .slot = section}, Above(SECTION_FLOORS[section]));
  }
  return {leg.Mirror().Bind(LegWeights)};
}

Garment Socks(float top) {
  Shape leg = BareLeg().Fill(MAIN, Below(top));
  leg.Fill(TRIM, Above(top - 0.034f) & Below(top - 0.026f)).Fill(TRIM, Above(top - 0.02f) & Below(top - 0.012f));
  return {leg.Mirror().Bind(LegWeights)};
}

Garment CrewSocks(Gender) { return Socks(0.195f); }
Garment KneeSocks(Gender) { return Socks(0.275f); }
Garment Tights(Gender) { return {BareLeg().Fill(MAIN).Mirror().Bind(LegWeights)}; }

Garment Hands(Gender) { return {BareHand().Mirror().Bind(HandWeights)}; }

Garment GlovesTo(float reach, float cuffRadius) {
  Shape glove = BareHand().Inflate(0.001f);
  glove.Fill(MAIN.Outlined(0.6f), Beyond(SHOULDER + ARM_DIRECTION * reach, -ARM_DIRECTION));
  Shape cuff = Band({-0.303f, cuffRadius}, 0.024f, 14);
  return {glove.Add(OntoArm(cuff).Fill(TRIM)).Mirror().Bind(HandWeights)};
}

Garment Gloves(Gender) { return GlovesTo(1, 0.036f); }
Garment FingerlessGloves(Gender) { return GlovesTo(0.358f, 0.029f); }

}  // namespace

int SectionsAbove(float hem) {
  // A little leg stays inside the hem, where one can look up it.
  return std::ranges::count_if(SECTION_FLOORS, [&](float floor) { return floor > hem + 0.02f; });
}

const Designs& LimbDesigns() {
  static const Designs designs = {{"legs", Legs},
                                  {"crew socks", CrewSocks},
                                  {"knee socks", KneeSocks},
                                  {"tights", Tights},
                                  {"hands", Hands},
                                  {"gloves", Gloves},
                                  {"fingerless gloves", FingerlessGloves}};
  return designs;
}

}  // namespace Standin::Art
