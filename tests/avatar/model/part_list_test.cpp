/*
 * Checks the rules that turn worn parts and requested ids into parts to load and slots to empty,
 * for the body and for the face. A small wardrobe supplies the rules, so neither a scene nor
 * assets are needed.
 */
#include "avatar/model/part_list.h"

#include <gmock/gmock.h>

#include <map>

namespace Kivo {
namespace {

/// A part's id is a hundred times its slot and something.
template <class Slot>
struct Wardrobe : PartRules<Slot> {
  Wardrobe(const std::vector<int>& defaultIds, std::map<int, std::vector<Slot>> exclusions) {
    // Whole division drops the rest: 301 and 302 both belong to slot 3, and 1100 to slot 11.
    this->slotOf = [](int id) { return static_cast<Slot>(id / 100); };
    // The lambda keeps its own copy of the map and is mutable because the lookup adds an empty
    // entry for an id without exclusions.
    this->excludedBy = [exclusions](int id) mutable { return exclusions[id]; };
    // InSlots calls slotOf, so the defaults can only be filled after it is set.
    this->defaults = InSlots(defaultIds);
  }

  SlotMap<Slot, int> InSlots(const std::vector<int>& ids) const {
    SlotMap<Slot, int> slots;
    for (const int id : ids) slots.Set(this->slotOf(id), id);
    return slots;
  }
};

TEST(PartList, Body) {
  using enum AvatarPartType;
  constexpr int DRESS = 301, SOCKS = 601, CAP = 701;
  const std::vector<int> plain{100, 300, 400, 1100, 500, 1200};
  const std::vector<int> inDress{100, DRESS, SOCKS, 500, 1200, CAP};
  const Wardrobe<AvatarPartType> rules(plain, {{DRESS, {Bottom}}, {SOCKS, {Foot}}});

  const struct {
    const char* what;
    std::vector<int> worn, requested;
    bool removeOthers;
    std::vector<int> toLoad;
    std::vector<AvatarPartType> toEmpty;
  } cases[] = {
      {"nothing gives the defaults", {}, {}, true, plain},
      {"only the hair is loaded again", plain, {300, 300}, false, {100}},
      {"an excluded slot gets no default", {}, {DRESS, SOCKS}, true, {DRESS, SOCKS, 100, 500, 1200}},
      {"a bottom takes a dress off, and a top comes back", inDress, {401}, false, {100, 300, 401}},
      {"a top takes a dress off, and a bottom comes back", inDress, {302}, false, {100, 400, 302}},
      {"the later of two wins", plain, {302, 303}, false, {100, 303}},
      {"accessories go, and bare feet come back", inDress, {}, true, {100, 1100}, {Sock, Cap}},
      {"an accessory that is asked for again stays", inDress, {CAP, SOCKS}, true, {100}},
  };
  // The order of toLoad counts too. With the dress on, a request for 302 replaces 301 in slot 3;
  // that frees the bottom, so default 400 is loaded, while the socks still keep the default 1100
  // away.
  for (const auto& test : cases) {
    const auto change = getFinalAvatarList(rules, rules.InSlots(test.worn), test.requested, test.removeOthers);
    EXPECT_EQ(change.toLoad, test.toLoad) << test.what;
    EXPECT_EQ(change.toEmpty, test.toEmpty) << test.what;
  }
}

TEST(PartList, AStickerDisplacesTheMakeUpThatExcludesIt) {
  using enum FacePartType;
  const Wardrobe<FacePartType> rules({1000, 200, 100}, {{501, {FaceStickers}}});
  // Make-up 501 excludes stickers, so sticker 601 can only go on if the make-up slot is emptied.
  // Part 200 is worn already and is not loaded again; default 100 is missing and is.
  const auto change = GetFinalFacePartList(rules, rules.InSlots({1000, 200, 501}), {601, 200}, false);
  EXPECT_THAT(change.toLoad, testing::UnorderedElementsAre(601, 100));
  EXPECT_THAT(change.toEmpty, testing::ElementsAre(FaceMakeup));
}

}  // namespace
}  // namespace Kivo
