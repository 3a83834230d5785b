/*
 * Checks how rich text is split into runs and how such text stands in a scene. The parser is
 * tested alone against a table of runs. The scene tests render a WorldText through a small
 * orthographic camera, then find by the alpha of the pixels which columns have ink. The text must
 * be set before the picture is taken, since each picture shows the state of that moment.
 */
#include "engine/text/world_text.h"

#include <gmock/gmock.h>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace Velmor {
namespace {

struct RunCase {
  std::string_view text;
  std::vector<TextRun> runs;
};

TEST(RichText, TagsChangeWhatFollowsThemUntilTheyClose) {
  const Color white = Color::White();
  const Color orange = Color::Hex(0xff8800);
  // The base is size 10 in white. Signed sizes add to the size around them: -4 gives 6, +2 inside
  // it gives 8, and closing returns to 6. 10 - 30 is held at 1. Unknown or malformed tags stay as
  // text, while a stray </size> vanishes. A line break starts a new run whose last flag is set.
  const std::vector<RunCase> cases = {
      {"plain", {{"plain", 10, false, white}}},
      {"<size=+6>27</size> 年", {{"27", 16, false, white}, {" 年", 10, false, white}}},
      {"<size=-4>a<size=+2>b</size>c</size>", {{"a", 6, false, white}, {"b", 8, false, white}, {"c", 6, false, white}}},
      {"<size=40>big", {{"big", 40, false, white}}},
      {"<size=-30>tiny", {{"tiny", 1, false, white}}},
      {"<b>bold</b><color=#ff8800>warm", {{"bold", 10, true, white}, {"warm", 10, false, orange}}},
      {"a < b <i>x</i>", {{"a < b <i>x</i>", 10, false, white}}},
      {"<size=+x>y</size>", {{"<size=+x>y", 10, false, white}}},
      {"one\ntwo", {{"one", 10, false, white}, {"two", 10, false, white, true}}},
      {"", {}},
  };
  for (const RunCase& each : cases) EXPECT_EQ(ParseRichText(each.text, 10, white), each.runs) << each.text;
}

class WorldTexts : public testing::Test {
protected:
  /// A 200 x 100 picture of the metre in front of the camera at z = -1.
  Image Shoot() {
    camera->target = std::make_shared<RenderTarget>(TargetSpec{.width = 200, .height = 100});
    camera->Render();
    return std::exchange(camera->target, nullptr)->ToImage();
  }

  /// The columns of the picture that show ink.
  static std::pair<int, int> InkedColumns(const Image& image, int fromRow, int toRow) {
    // Without ink the result is {width, -1}, so last comes before first. toRow itself is not
    // searched.
    int first = image.width, last = -1;
    for (int y = fromRow; y < toRow; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.pixels[(size_t{4} * (y * image.width + x)) + 3] > 128) first = std::min(first, x), last = x;
      }
    }
    return {first, last};
  }

  World world;
  Ref<Camera> camera = [] {
    const auto eye = Node::Create("Camera")->AddComponent<Camera>();
    eye->GetNode().SetPosition({0, 0, -1});
    eye->orthographic = true;
    // Half the height: the view is 0.5 high and, at 200 x 100, 1 wide. One unit is 200 pixels and
    // x = 0 falls on column 100.
    eye->orthographicSize = 0.25f;
    eye->clear = Camera::Clear::Color;
    return eye;
  }();
};

TEST_F(WorldTexts, StandInTheSceneCentredOnTheirNodeAndGrowWithTheirSizeTags) {
  const auto text = Node::Create("Sign")->AddComponent<WorldText>();
  text->fontSize = 10;
  text->SetText("88");
  const Vec2 plain = text->Size();
  EXPECT_NEAR(plain.y, 0.12f, 0.01f);
  const Image image = Shoot();
  const auto [first, last] = InkedColumns(image, 0, image.height);
  EXPECT_NEAR((first + last) / 2.0f, 100, 3) << "centred";
  EXPECT_GT(last - first, 10);

  text->SetText("<size=+10>88</size>88");
  // The first pair is twice as wide at size 20, so the whole should be about three times plain;
  // 2.6 leaves a margin.
  EXPECT_GT(text->Size().x, 2.6f * plain.x);
  EXPECT_NEAR(text->Size().y, 0.24f, 0.02f) << "the taller run sets the line";

  text->alignment = Alignment::Left;
  text->SetText("");
  EXPECT_EQ(text->Size(), Vec2(0));
  // Empty text has no mesh at all, and the next SetText must build one again.
  EXPECT_FALSE(text->GetMesh());
  text->SetText("8");
  const auto [leftEdge, rightEdge] = InkedColumns(Shoot(), 0, 100);
  EXPECT_NEAR(leftEdge, 100, 4) << "starts on the node";

  const Ref<WorldText> copy = text->GetNode().Instantiate()->GetComponent<WorldText>();
  EXPECT_EQ(copy->Text(), "8");
  // The copy shares the mesh instead of building its own.
  EXPECT_EQ(copy->GetMesh(), text->GetMesh());
}

}  // namespace
}  // namespace Velmor
