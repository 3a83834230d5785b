// The state's detail on the plaza: a sheet that rises below the friend in close-up, with the friend's name, the state's
// text and what it shows, likes and comments, and a field to comment in. It goes when the host goes back.
#include "standin/host/pages/host_pages.h"

namespace Standin {
namespace {

using namespace Velmor;
using namespace Ui;

constexpr float MARGIN = 40;
/// The reference screen's height, in canvas units.
constexpr float SCREEN = 1334;
/// Between the friend's feet and the sheet.
constexpr float GAP = 36;

class StateDetailSheet : public CallFollower {
public:
  Ref<Element> sheet;
  Ref<Label> name;
  Ref<Label> text;
  Ref<Label> media;
  Ref<Label> counts;
  Ref<Plate> icon;

  void Follow(const std::string& call, const Json::Array& arguments) override {
    const bool record = !arguments.empty() && arguments[0].IsString() && arguments[0].AsString().starts_with("{");
    // What the page shows comes with the host's page, or as the answer to the host's own focus.
    if ((call == "StatePost.showStateDetail" || call == "answer:StatePlazaNativeBridge.FocusPlayer") && record) {
      Fill(Json::Parse(arguments[0].AsString()));
    } else if (call == "StatePlazaNativeBridge.SetAvatarPos" && !arguments.empty()) {
      const float feet = static_cast<float>(arguments[0].AsDouble()) * SCREEN;
      sheet->SetSizeDelta({sheet->SizeDelta().x, feet - GAP});
      sheet->GetNode().SetActive(true);
    } else if (call == "StatePlazaNativeBridge.BackToStatePlaza" || call == "StatePost.goPublish") {
      sheet->GetNode().SetActive(false);
    }
  }

private:
  void Fill(const Json& record) {
    const auto field = [&record](const char* key) {
      const Json* value = record.Find(key);
      return value && value->IsString() ? value->AsString() : std::string();
    };
    name->SetText(field("userName"));
    const std::string said = field("stateText");
    text->SetText(said.empty() ? "还没有发过状态" : said);
    const Json* pictures = record.Find("stateImageThumbUrls");
    const size_t count = pictures && pictures->IsArray() ? pictures->AsArray().size() : 0;
    media->SetText(count > 0 ? "[" + std::to_string(count) + " 张图片]" : "");
    const Json* likes = record.Find("likeCount");
    const Json* comments = record.Find("commentCount");
    counts->SetText("赞 " + std::to_string(likes ? likes->AsInt64() : 0) + "    评论 " +
                    std::to_string(comments ? comments->AsInt64() : 0));
    icon->SetColor(
        Color::FromHsv(static_cast<float>(std::hash<std::string>{}(field("userId")) % 360) / 360, 0.35f, 0.95f));
  }
};

}  // namespace

void BuildStateDetailPage(Node& root) {
  const auto canvas = AddCanvas(root, "Canvas");
  canvas->sortingOrder = 200;
  const auto page = root.AddComponent<StateDetailSheet>();
  const auto sheet = AddPlate(canvas, "DetailSheet", BottomBand(600, -44), Color::White(), 44);
  AddGrip(sheet);
  page->icon = AddPlate(sheet, "Icon", At(TopLeft, {MARGIN, 48}, {84, 84}), PALE, Plate::ROUND);
  page->name = AddLabel(sheet, "Name", At(TopLeft, {MARGIN + 108, 50}, {420, 44}), "",
                        {.size = 32, .bold = true, .alignment = Left});
  AddLabel(sheet, "Time", At(TopLeft, {MARGIN + 108, 96}, {420, 34}), "1 小时前", {.size = 24, .alignment = Left},
           GREY);
  page->text = AddLabel(sheet, "Text", TopBand(96, 160, MARGIN), "", {.size = 36, .alignment = TopLeft});
  page->media = AddLabel(sheet, "Media", TopBand(40, 262, MARGIN), "", {.size = 26, .alignment = Left}, ACCENT);
  page->counts = AddLabel(sheet, "Counts", TopBand(40, 316, MARGIN), "", {.size = 26, .alignment = Left}, GREY);
  const auto field = AddPlate(sheet, "Comment", TopBand(84, 380, MARGIN), PALE, Plate::ROUND);
  AddLabel(field, "Hint", Fill(32, 0, 32, 0), "说点什么…", {.size = 28, .alignment = Left}, GREY);
  page->sheet = ElementOf(sheet);
  page->sheet->GetNode().SetActive(false);
}

}  // namespace Standin
