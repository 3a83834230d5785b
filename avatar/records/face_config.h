// The face configuration: the blend shapes that can be edited, and the sliders with the bones that each one moves.
// It travels as JSON text inside the role configuration; GConfigManager owns the copy in use.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "runtime/namespaces.h"

namespace Kivo {

struct BlendShape {
  std::string name;
  /// What the user reads.
  std::string des;
  /// A second blend shape that is given the same weight; empty for none.
  std::string association;
  std::string ranges;

  VELMOR_FIELDS(name, des, association, ranges)
};

/// What a slider does to one bone on one axis.
struct BaseBoneConfig {
  std::string bone;
  /// The signed offsets at the slider values -100 and 100.
  float min = 0;
  float max = 0;
  /// A factor on the offset; -1 mirrors a right-hand bone.
  float coefficient = 0;
  float data = 0;

  VELMOR_FIELDS(bone, min, max, coefficient, data)
};

/// One slider.
struct BoneConfig {
  std::vector<BaseBoneConfig> position_x, position_y, position_z;
  std::vector<BaseBoneConfig> scale_x, scale_y, scale_z;
  std::vector<BaseBoneConfig> rotation_x, rotation_y, rotation_z;
  /// Where the shape panel turns the camera when the slider is first moved, in degrees.
  float cameraAngle = 0;

  VELMOR_FIELDS(position_x, position_y, position_z, scale_x, scale_y, scale_z, rotation_x, rotation_y, rotation_z,
                cameraAngle)
};

struct FaceBoneSubTabData {
  std::string tabName;
  std::string subTabName;
  /// The sliders by name.
  OrderedMap<std::string, BoneConfig> bones;

  /// What identifies one of these sliders everywhere else: "Shape_脸型_脸宽".
  std::string SliderKey(const std::string& slider) const { return tabName + "_" + subTabName + "_" + slider; }

  VELMOR_FIELDS(tabName, subTabName, bones)
};

struct FaceBoneTabData {
  std::vector<FaceBoneSubTabData> Shape, Eye, Eyebrow, Nose, Mouth;

  /// The sub-tabs of all five, in that order.
  std::vector<FaceBoneSubTabData> GetAllData() const;

  VELMOR_FIELDS(Shape, Eye, Eyebrow, Nose, Mouth)
};

/// The bones that follow the face bone `ori`.
struct Linkage {
  std::string ori;
  std::vector<std::string> linkages;

  VELMOR_FIELDS(ori, linkages)
};

struct FaceConfig {
  /// In the order of display.
  std::vector<BlendShape> bs;
  FaceBoneTabData boneTab;
  std::vector<Linkage> linkage;

  VELMOR_FIELDS(bs, boneTab, linkage)
};

}  // namespace Kivo
