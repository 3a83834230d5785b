/*
 * Writes the face rig's blend shapes, bone sliders and linkages as one JSON text. The sliders are
 * nested by cutting their flat list into runs: tabs hold sub-tabs, these hold sliders, and a
 * slider's drives are grouped by axis. The rows therefore have to be sorted so that equal keys are
 * neighbours.
 */
#include <algorithm>

#include "engine/io/json_value.h"
#include "standin/art/manifest/face_rig.h"
#include "standin/art/tables/tables.h"

namespace Standin::Art {
namespace {

using Velmor::Json;

// Calls `make` for each run of neighbours with the same `key`, and lists what it returns.
template <class List, class Rows, class Key, class Make>
List ForEachRun(const Rows& rows, Key key, Make make) {
  // Keys a, a, b, a give three runs, not two, and in an object the name `a` would then appear
  // twice. A run has at least one row, which is why the makers below may read their first element;
  // an empty list gives no runs.
  List list;
  for (auto first = rows.begin(); first != rows.end();) {
    const auto last = std::find_if(first, rows.end(), [&](const auto& row) { return row.*key != (*first).*key; });
    list.push_back(make(Rows(first, last)));
    first = last;
  }
  return list;
}

Json::Member Axis(const std::vector<BoneDrive>& drives) {
  Json::Array bones;
  for (const BoneDrive& drive : drives) {
    bones.push_back(
        Json::Object{{"bone", drive.bone}, {"min", drive.min}, {"max", drive.max}, {"coefficient", drive.coefficient}});
  }
  return {std::string(drives[0].axis), bones};
}

Json SubTab(const std::vector<SliderRow>& sliders) {
  Json::Object bones;
  for (const SliderRow& slider : sliders) {
    auto axes = ForEachRun<Json::Object>(slider.drives, &BoneDrive::axis, Axis);
    // The camera angle is a member beside the axes, in the same object.
    axes.push_back({"cameraAngle", slider.cameraAngle});
    bones.push_back({std::string(slider.name), axes});
  }
  return Json::Object{
      {"tabName", std::string(sliders[0].tab)}, {"subTabName", std::string(sliders[0].subTab)}, {"bones", bones}};
}

Json::Member Tab(const std::vector<SliderRow>& sliders) {
  return {std::string(sliders[0].tab), ForEachRun<Json::Array>(sliders, &SliderRow::subTab, SubTab)};
}

}  // namespace

std::string FaceConfigText() {
  Json::Array shapes;
  for (const BlendShapeRow& row : BlendShapes()) {
    shapes.push_back(Json::Object{{"name", std::string(row.name)},
                                  {"des", std::string(row.label)},
                                  {"association", std::string(row.association)},
                                  {"ranges", "0:100"}});
  }
  Json::Array linkages;
  for (const LinkageRow& row : Linkages()) {
    Json::Array followers;
    for (std::string_view follower : row.followers) followers.push_back(std::string(follower));
    linkages.push_back(Json::Object{{"ori", std::string(row.bone)}, {"linkages", followers}});
  }
  const auto tabs = ForEachRun<Json::Object>(Sliders(), &SliderRow::tab, Tab);
  return Json(Json::Object{{"bs", shapes}, {"boneTab", tabs}, {"linkage", linkages}}).Text();
}

}  // namespace Standin::Art
