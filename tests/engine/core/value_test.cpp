// Maths, colours, formatting, the ordered map and the list of active items.
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/active_list.h"
#include "engine/core/color.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"
#include "engine/core/to_integer.h"

namespace Velmor {
namespace {

TEST(Math, EulerAnglesTurnLeftHandedAboutZThenXThenY) {
  EXPECT_TRUE(NearlyEqual(FromEuler(0, 90, 0) * AXIS_Z, AXIS_X));
  EXPECT_TRUE(NearlyEqual(FromEuler(90, 0, 0) * AXIS_Z, -AXIS_Y));
  // Z turns X to Y, then X turns Y to Z, then Y turns Z back to X. Another order would end on
  // another axis.
  EXPECT_TRUE(NearlyEqual(FromEuler(90, 90, 90) * AXIS_X, AXIS_X));

  // Angles are read back within 0 to 360, so -10 becomes 350. At an x of 90 the y and z turns
  // share one axis and only their difference remains: 50 - 20 is read as y = 30 with z = 0.
  const std::pair<Vec3, Vec3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -90, 360}, {350, 270, 0}}, {{90, 50, 20}, {90, 30, 0}}};
  for (const auto& [given, read] : cases) EXPECT_LT(glm::distance(ToEuler(FromEuler(given)), read), 1e-2f) << given.x;
}

// Along the up axis, up and direction have no cross product to build a frame from, and from Z to
// -Z no single axis of turning is given. Both need a case of their own.
TEST(Math, FacingWorksAlongTheUpAxisToo) {
  for (const Vec3& direction : {Vec3(1, 2, -3), AXIS_Y, -AXIS_Y, -AXIS_Z}) {
    EXPECT_TRUE(NearlyEqual(FacingRotation(direction) * AXIS_Z, Normalized(direction)));
    EXPECT_TRUE(NearlyEqual(RotationBetween(AXIS_Z, direction) * AXIS_Z, Normalized(direction)));
  }
  // Halves go to the even neighbour, so 2.5 falls and 3.5 rises.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
}

// A plain cast of a float outside the target's range is undefined behaviour, so the limits are
// tested for several widths and signs. Values in range are cut towards zero: -2.9 gives -2.
TEST(Math, AFloatBecomesAnIntegerThatSaturatesAndNaNBecomesZero) {
  constexpr double HUGE_TURN = 1e30;
  const std::pair<double, int> ints[] = {{2.9, 2},
                                         {-2.9, -2},
                                         {HUGE_TURN, INT_MAX},
                                         {-HUGE_TURN, INT_MIN},
                                         {INFINITY, INT_MAX},
                                         {NAN, 0},
                                         {2147483647.5, INT_MAX}};
  for (const auto& [value, expected] : ints) EXPECT_EQ(ToInteger<int>(value), expected) << value;
  // This lies just above 2^63, about 9.22e18, whereas the next value is exactly the lowest int64_t
  // and must pass unchanged.
  EXPECT_EQ(ToInteger<int64_t>(9.3e18), INT64_MAX);
  EXPECT_EQ(ToInteger<int64_t>(-0x1p63), INT64_MIN);
  EXPECT_EQ(ToInteger<size_t>(-1), 0u);
  EXPECT_EQ(ToInteger<uint8_t>(300), 255);
  EXPECT_EQ(RoundToInt(-HUGE_TURN), INT_MIN);
}

TEST(Random, PointsInTheUnitDiscFillItEvenly) {
  Random::Seed(7);
  constexpr int COUNT = 40000;
  int inner = 0;
  std::array<int, 4> quadrants{};
  for (int i = 0; i < COUNT; ++i) {
    const Vec2 point = Random::InsideUnitCircle();
    ASSERT_LE(glm::length(point), 1.0001f);
    if (glm::length(point) < std::sqrt(0.5f)) ++inner;
    // The index has bit 0 set for a negative x and bit 1 for a negative y, so (-, +) counts in 1
    // and (-, -) in 3.
    ++quadrants[(point.x < 0 ? 1 : 0) + (point.y < 0 ? 2 : 0)];
  }
  // Half the area lies within a radius of the square root of one half.
  EXPECT_NEAR(inner / double(COUNT), 0.5, 0.01);
  for (const int count : quadrants) EXPECT_NEAR(count / double(COUNT), 0.25, 0.01);
}

TEST(Color, ParsesWholeHexadecimalTextsAndTheWebsNames) {
  EXPECT_EQ(Color::Parse("#ff8000"), Color::Hex(0xff8000));
  // In the short form each digit is doubled, and the fourth is the alpha: F, 0, 0, 0 becomes ff,
  // 00, 00, 00.
  EXPECT_EQ(Color::Parse("#F000"), Color::Hex(0xff0000, 0));
  EXPECT_EQ(Color::Parse("SkyBlue"), Color::Hex(0x87ceeb));
  EXPECT_EQ(Color::Parse("aliceblue"), Color::Hex(0xf0f8ff)) << "the first";
  EXPECT_EQ(Color::Parse("YELLOWGREEN"), Color::Hex(0x9acd32)) << "the last";
  EXPECT_EQ(Color::Parse("grey"), Color::Parse("gray"));
  EXPECT_EQ(Color::Parse("transparent"), Color::Clear());
  for (const char* text :
       {"", "#", "ff8000", "#ff800", "#ff80zz", "#-f8000", "#red", "re d", "reds", "lightgoldenrodyellowish"}) {
    // A text must match as a whole: a sign that common number parsers accept, a wrong count of
    // digits, or a name with letters missing or added yields no colour.
    EXPECT_FALSE(Color::Parse(text)) << text;
  }
}

// Hue is a fraction of a full turn and wraps, so -0.25 equals 0.75. For (0.75, 0.5, 0.8) the
// lowest channel is 0.8 * (1 - 0.5) = 0.4, and six times the hue is 4.5, halfway from blue to
// magenta, which puts red at 0.6.
TEST(Color, ComesFromHueSaturationAndValue) {
  const std::pair<Color, Color> cases[] = {
      {Color::FromHsv(0, 1, 1), Color{1, 0, 0, 1}},
      {Color::FromHsv(1.0f / 6, 1, 1), Color{1, 1, 0, 1}},
      {Color::FromHsv(1.0f / 3, 1, 1), Color{0, 1, 0, 1}},
      {Color::FromHsv(0.5f, 1, 1), Color{0, 1, 1, 1}},
      {Color::FromHsv(2.0f / 3, 1, 1), Color{0, 0, 1, 1}},
      {Color::FromHsv(0.75f, 0.5f, 0.8f, 0.3f), Color{0.6f, 0.4f, 0.8f, 0.3f}},
      {Color::FromHsv(951.0f / 952, 1, 1), Color{1, 0, 6.0f / 952, 1}},
      {Color::FromHsv(1, 1, 1), Color{1, 0, 0, 1}},
      {Color::FromHsv(-0.25f, 1, 0.5f), Color{0.25f, 0, 0.5f, 1}},
      {Color::FromHsv(0.4f, 0, 0.7f), Color{0.7f, 0.7f, 0.7f, 1}},
  };
  for (const auto& [made, expected] : cases) {
    EXPECT_LT(glm::distance(made.ToVec4(), expected.ToVec4()), 1e-5f) << made.r << " " << made.g << " " << made.b;
  }
}

enum class Fruit { Apple, Pear = 20 };

// Doubled braces shrink to one only when there are arguments; without any the text stays as it is.
// Places without an argument and unclosed ones are kept literally. An enum value without a name
// prints as its number, and null or an empty optional prints nothing.
TEST(Format, FillsPlaces) {
  const std::pair<std::string, std::string> cases[] = {
      {Format("{1} {0} {{0}}", "a", true), "True a {0}"},
      {Format("{{0}}"), "{{0}}"},
      {Format("{0} {1} {x", 7), "7 {1} {x"},
      {Format("{0:0.0} {0:F2} {0:0.###} {0}", 2.26f), "2.3 2.26 2.26 2.26"},
      {Format("{0:x2} {0:D3} {0:00} {1}", 10, 35.0), "0a 010 10 35"},
      {Format("{0} {1}", Fruit::Pear, static_cast<Fruit>(3)), "Pear 3"},
      {Format("[{0}{1}] {2}", nullptr, std::optional<int>(), UINT64_MAX), "[] 18446744073709551615"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Format, AppendsToTextOfTheCallers) {
  std::string text = "1.0";
  const std::string word = "pear";
  const std::optional<std::string> none;
  FormatTo(text, " {0} {1:0.#} {2}|{3}", word, 2.0, std::string_view("x"), none);
  EXPECT_EQ(text, "1.0 pear 2 x|");
  FormatTo(text, " {0}");
  EXPECT_EQ(text, "1.0 pear 2 x| {0}");
  EXPECT_EQ(Join(std::vector<std::string>{"a", "b"}, ", "), "a, b");
}

TEST(OrderedMap, KeepsInsertionOrderAcrossErasing) {
  using testing::Pair;
  // Erasing 3 and adding it again moves it to the end, while assigning to the existing 2 leaves it
  // in place.
  OrderedMap<int, char> map{{3, 'a'}, {1, 'b'}, {2, 'c'}};
  map.erase(3);
  map[3] = 'd';
  map[2] = 'e';
  EXPECT_THAT(map, testing::ElementsAre(Pair(1, 'b'), Pair(2, 'e'), Pair(3, 'd')));
}

TEST(ActiveList, LooksAheadAtWhatItWillVisitAndAtNothingElse) {
  std::vector<int> items{0, 1, 2, 3, 4, 5};
  ActiveList<int> list;
  for (int& item : items) list.Add(&item);
  list.Remove(&items[2]);
  std::vector<std::pair<int, int>> seen;  // (item, distance), 0 for a visit.
  const auto visit = [&](int& item) {
    seen.emplace_back(item, 0);
    if (item == 1) list.Remove(&items[4]);  // It is visited no more, nor looked at.
  };
  list.ForEach<2>(visit, [&](const int& item, int distance) { seen.emplace_back(item, distance); });
  // Before a visit the items two and one ahead are shown, farthest first. Item 2 left before the
  // loop and leaves no gap, so 3 is two from 0. Item 4 leaves during it and its slot still counts:
  // 5 is at distance 2 from item 3, then at 1 from the empty slot.
  const std::vector<std::pair<int, int>> expected{{3, 2}, {1, 1}, {0, 0}, {4, 2}, {3, 1},
                                                  {1, 0}, {5, 2}, {3, 0}, {5, 1}, {5, 0}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace Velmor
