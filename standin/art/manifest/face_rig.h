// What can be changed about a face: its blend shapes, its sliders, and the hair that follows the cheeks. The face
// configuration and the presets of the shape parts are made from these.

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Standin::Art {

struct BlendShapeRow {
  std::string_view name;
  std::string_view label;
  // The shape that is set along with it.
  std::string_view association;
};

// What a slider does to one bone, at -100 and at +100.
struct BoneDrive {
  // "position_x", "scale_y", ... Face bones move along x downwards, y forwards and z to the left.
  std::string_view axis;
  std::string bone;
  float min = 0;
  float max = 0;
  float coefficient = 1;
};

struct SliderRow {
  std::string_view tab;
  std::string_view subTab;
  std::string_view name;
  // From where the change is seen best, in degrees.
  float cameraAngle = 0;
  std::vector<BoneDrive> drives;

  std::string Key() const { return std::string(tab) + "_" + std::string(subTab) + "_" + std::string(name); }
};

struct LinkageRow {
  std::string_view bone;
  std::vector<std::string_view> followers;
};

const std::vector<BlendShapeRow>& BlendShapes();
const std::vector<SliderRow>& Sliders();
const std::vector<LinkageRow>& Linkages();

}  // namespace Standin::Art
