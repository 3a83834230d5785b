/*
 * Pins down how C++ values turn into JSON text and back, through structs whose fields are declared
 * with VELMOR_FIELDS. Most tests parse a text with FromJson and compare either the fields or the
 * text that ToJson writes again. The rest cover what is refused, how broken Unicode is repaired,
 * and a caller's context that reads types without declared fields.
 */
#include "engine/io/json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace Velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Travels as its number: Large is written and read as 7.
enum class Size { Small = 1, Large = 7 };

struct Tag {
  std::string text = "none";
  uint8_t weight = 3;
  VELMOR_FIELDS(text, weight)
};

// Has one field of each kind that the tests need. The order in VELMOR_FIELDS is the order of the
// output, and JSON_NAMES gives isDefault the key "default".
struct Outfit {
  uint64_t owner = 0;
  int64_t debt = 0;
  float height = 35;
  Size size = Size::Small;
  bool isDefault = false;
  std::vector<Tag> tags;
  std::optional<int> slot;
  std::shared_ptr<Tag> badge;
  OrderedMap<std::string, float> sliders;
  std::map<int, std::vector<bool>> flags;
  VELMOR_FIELDS(owner, debt, height, size, isDefault, tags, slot, badge, sliders, flags)
  static constexpr JsonName JSON_NAMES[] = {{"isDefault", "default"}};
};

TEST(Json, WritesDeclaredFieldsInOrderWithNulls) {
  EXPECT_EQ(ToJson(Outfit()),
            R"({"owner":0,"debt":0,"height":35.0,"size":1,"default":false,"tags":[],"slot":null,"badge":null,)"
            R"("sliders":{},"flags":{}})");
}

TEST(Json, RoundTripsEveryKindOfFieldExactly) {
  // The integers are the limits of their types and do not fit a double exactly, so they must not
  // pass through one. The float 0.1 must come out in its shortest form, not as the digits of the
  // nearest double.
  const std::string text =
      R"({"owner":18446744073709551615,"debt":-9223372036854775808,"height":0.1,"size":7,"default":true,)"
      R"("tags":[{"text":"帽😀\"\n\u0001","weight":255}],"slot":0,"badge":{"text":"","weight":1},)"
      R"("sliders":{"z":1e-07,"a":-2.5},"flags":{"-4":[true,false]}})";
  EXPECT_EQ(ToJson(FromJson<Outfit>(text)), text);
}

TEST(Json, KeepsDefaultsAndIgnoresUnknownKeys) {
  // The text starts with a UTF-8 byte order mark, which must be skipped.
  const auto outfit = FromJson<Outfit>(
      "\xEF\xBB\xBF"
      R"({"extra":[{}],"height":null,"tags":[{},{"text":null}]})");
  EXPECT_EQ(outfit.height, 35);
  // A missing key keeps the default "none", but an explicit null makes a string empty. For the
  // number height, null keeps the default 35.
  EXPECT_EQ(ToJson(outfit.tags), R"([{"text":"none","weight":3},{"text":"","weight":3}])");
  EXPECT_FALSE(FromJson<std::optional<Tag>>("null"));
}

TEST(Json, ConvertsScalarsWhereNothingIsLost) {
  // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold, so the quoted
  // form must be parsed as an integer.
  const auto outfit = FromJson<Outfit>(R"({"owner":"9007199254740993","debt":-3.0,"default":1,"tags":[{"text":12}]})");
  EXPECT_EQ(outfit.owner, 9007199254740993U);
  EXPECT_EQ(outfit.debt, -3);
  EXPECT_TRUE(outfit.isDefault);
  EXPECT_EQ(outfit.tags[0].text, "12");
  EXPECT_TRUE(std::isnan(FromJson<float>(ToJson(NAN))));
  EXPECT_EQ(FromJson<float>(ToJson(-INFINITY)), -INFINITY);
}

TEST(Json, RefusesWhatDoesNotFit) {
  // 9223372036854775808 is one above the largest int64_t, and "k" cannot be a key of a map from
  // int. The last text has its invalid UTF-8 under an unknown key, so ignored values are checked
  // too.
  for (const char* text : {"", "{", "{} x", "[]", "7", R"({"owner":-1})", R"({"debt":9223372036854775808})",
                           R"({"debt":1.5})", R"({"debt":"1x"})", R"({"debt":1e300})", R"({"tags":{}})",
                           R"({"flags":{"k":[]}})", R"({"height":[]})", "{\"x\":\"\xFF\"}"}) {
    EXPECT_THROW(FromJson<Outfit>(text), JsonError) << text;
  }
  // The message names the path to the value, outermost field first.
  EXPECT_THAT([] { FromJson<Outfit>(R"({"tags":[{"weight":256}]})"); },
              ThrowsMessage<JsonError>(HasSubstr("tags: weight: 256 is out of range")));
}

TEST(Json, RefusesDeepNestingInsteadOfOverflowingTheStack) {
  // A depth of 2 gives "[[]]". MAX_DEPTH itself is still allowed.
  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(Json::Parse(nested(Json::MAX_DEPTH)).Text(), nested(Json::MAX_DEPTH));
  EXPECT_THROW(Json::Parse(nested(1'000'000)), JsonError);
}

// Writing is lenient where reading is strict: the same byte 0xFF in a text to parse is an error.
TEST(Json, ReplacesInvalidUtf8WhenWriting) { EXPECT_EQ(ToJson(std::string("a\xFF")), "\"a\uFFFD\""); }

TEST(Json, ReplacesUnpairedSurrogatesWhenReading) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("a\ud83d")", "a\uFFFD"},
      {R"("\uDE00\ud83d\n")", "\uFFFD\uFFFD\n"},
      {R"("\ud83d\ud83d\ude00")", "\uFFFD\U0001F600"},
      {R"("\\ud83d")", "\\ud83d"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FromJson<std::string>(text), expected);
}

TEST(Json, ReadsMathsTypesByNameOrPosition) {
  // Positions follow the declared order, x, y, z and then w for Quat. Keys may come in any order,
  // and the output returns to the declared one.
  EXPECT_EQ(ToJson(FromJson<Vec3>("[1,2,3]")), R"({"x":1.0,"y":2.0,"z":3.0})");
  EXPECT_EQ(ToJson(FromJson<Quat>("[0,1,0,0]")), R"({"x":0.0,"y":1.0,"z":0.0,"w":0.0})");
  EXPECT_EQ(ToJson(FromJson<Color>(R"({"a":0.5,"r":1,"g":0,"b":0})")), R"({"r":1.0,"g":0.0,"b":0.0,"a":0.5})");
}

// Declares no VELMOR_FIELDS, so reading it depends on the context passed to ReadJson.
struct Link {
  std::string target;
};

struct Chain {
  std::vector<Link> links;
  VELMOR_FIELDS(links)
};

TEST(Json, AContextReadsFieldTypesOfItsOwnAtAnyDepth) {
  struct Targets {
    std::vector<std::string> names{"hip", "knee"};
    // Takes a number as an index into names: 1 gives "knee". ReadJson has to hand the context down
    // through Chain and its vector to get here.
    void Read(const Json& json, Link& link) const { link.target = names.at(json.AsUint64()); }
  };
  Chain chain;
  ReadJson(Json::Parse(R"({"links":[1,0]})"), chain, Targets());
  EXPECT_THAT(chain.links, ElementsAre(testing::Field(&Link::target, "knee"), testing::Field(&Link::target, "hip")));
}

}  // namespace
}  // namespace Velmor
