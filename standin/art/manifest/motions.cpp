#include <algorithm>

#include "standin/art/manifest/manifest.h"

namespace Standin::Art {
namespace {

/// Two motions of which each gender plays its own, whichever is asked for.
struct Twins {
  int male;
  int female;
  std::string_view maleDesign;
  std::string_view femaleDesign = maleDesign;
  bool mirrored = false;
};

constexpr Twins TWINS[] = {
    // Standing about.
    {100001, 100002, "look around"},
    {100005, 100007, "stretch", "hum"},
    {100006, 100008, "phone", "balloon"},
    // A state's one character, on a sign.
    {100190, 100191, "sign"},

    // Poses: for outfits, for portraits, for sharing and for the QR card.
    {100046, 100031, "cheer", "peace"},
    {100039, 100032, "arms folded", "curtsy"},
    {100040, 100033, "thumbs up", "blossom"},
    {100043, 100035, "hero", "twirl"},
    {100045, 100035, "disco", "twirl"},
    {100059, 100057, "salute", "dream"},
    {100060, 100058, "ponder", "peek"},
    {100133, 100132, "double peace", "cat paws"},
    {100135, 100134, "present", "welcome"},

    // Trying things on.
    {200051, 100054, "admire clothes"},
    {100051, 100054, "admire clothes"},
    {100052, 100055, "admire hair"},
    {100053, 100056, "admire shoes"},

    // The chat window: the left seat, then the right one.
    {100164, 100162, "poke", "poke", true},
    {100165, 100163, "poke"},
    {100168, 100166, "sit", "sit", true},
    {100169, 100167, "sit"},
    {100172, 100170, "type", "type", true},
    {100173, 100171, "type"},
    {100176, 100174, "sleep", "sleep", true},
    {100177, 100175, "sleep"},
    {200060, 200061, "wave"},

    // The profile page.
    {100178, 100179, "show off"},
    {100180, 100181, "lie"},
    {100182, 100183, "greet"},
    {100184, 100185, "lie down"},
    {100186, 100187, "get up"},
};

/// What the developers' avatar test scenes play, on either gender.
constexpr MotionRow TEST_MOTIONS[] = {
    {10005, Gender::NoGender, 0, "look around"},
    {10025, Gender::NoGender, 0, "stretch"},
    {10026, Gender::NoGender, 0, "hum"},
    {10032, Gender::NoGender, 0, "phone"},
    {10044, Gender::NoGender, 0, "wave"},
    {10033, Gender::NoGender, 0, "cheer"},
    {10029, Gender::NoGender, 0, "peace"},
    {10118, Gender::NoGender, 0, "twirl"},
    {10109, Gender::NoGender, 0, "thumbs up"},
    {10101, Gender::NoGender, 0, "hero"},
    {10097, Gender::NoGender, 0, "disco"},
    {10093, Gender::NoGender, 0, "salute"},
    {10091, Gender::NoGender, 0, "admire clothes"},
};

/// A motion that is twin to several takes the first as its own.
std::vector<MotionRow> MotionRows() {
  std::vector<MotionRow> rows;
  const auto add = [&](const MotionRow& row) {
    if (std::ranges::count(rows, row.id, &MotionRow::id) == 0) rows.push_back(row);
  };
  for (const Twins& twins : TWINS) {
    add({twins.male, Gender::Male, twins.female, twins.maleDesign, twins.mirrored});
    add({twins.female, Gender::Female, twins.male, twins.femaleDesign, twins.mirrored});
  }
  for (const MotionRow& row : TEST_MOTIONS) add(row);
  return rows;
}

}  // namespace

const std::vector<MotionRow>& Motions() {
  static const std::vector<MotionRow> rows = MotionRows();
  return rows;
}

const std::vector<RoomRow>& Rooms() {
  static const std::vector<RoomRow> rows = {
      {31001, "sunny"},
      {31002, "starry"},
      {41001, "sunny", true},
      // The two-person room's themes, by day and by night.
      {11001, "camping-day", true, true},
      {21001, "camping-night", true, true},
      {11002, "cafe-day", true, true},
      {21002, "cafe-night", true, true},
  };
  return rows;
}

}  // namespace Standin::Art
