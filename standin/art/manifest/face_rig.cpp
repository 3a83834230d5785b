#include "standin/art/manifest/face_rig.h"

namespace Standin::Art {
namespace {

using Drives = std::vector<BoneDrive>;

constexpr std::string_view kDown = "position_x", kForward = "position_y", kSideways = "position_z";

Drives operator+(Drives first, const Drives& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

Drives One(std::string_view axis, const std::string& bone, float min, float max, float coefficient = 1) {
  return {{axis, "BN_facAdJ_" + bone, min, max, coefficient}};
}

Drives Both(std::string_view axis, const std::string& pair, float min, float max, float coefficient = 1) {
  return One(axis, pair + "_L", min, max, coefficient) + One(axis, pair + "_R", min, max, coefficient);
}

Drives Mirrored(std::string_view axis, const std::string& pair, float min, float max) {
  return One(axis, pair + "_L", min, max) + One(axis, pair + "_R", min, max, -1);
}

Drives Apart(const std::string& pair, float min, float max) { return Mirrored(kSideways, pair, min, max); }

Drives WholeMouth(std::string_view axis, float min, float max) {
  return One(axis, "mouth_M", min, max) + Both(axis, "mouth", min, max);
}

Drives FaceWidth() {
  return Apart("chin", -0.004f, 0.008f) + Apart("jaw", -0.004f, 0.008f) + Apart("buccinator", -0.004f, 0.008f) +
         Apart("mouth", -0.002f, 0.004f) + Apart("cheek", -0.003f, 0.006f) + Apart("Zygomatic", -0.004f, 0.008f);
}

Drives FaceLength() {
  return One(kDown, "chin_M", -0.006f, 0.014f) + Both(kDown, "chin", -0.006f, 0.013f) +
         Both(kDown, "jaw", -0.004f, 0.01f) + Both(kDown, "buccinator", -0.003f, 0.006f) +
         WholeMouth(kDown, -0.003f, 0.007f) + Both(kDown, "cheek", -0.002f, 0.003f) + Both(kDown, "Zygomatic", 0, 0);
}

Drives PupilSize(std::string_view axis) { return {{axis, "BN_eye_L", -0.5f, 0.01f}, {axis, "BN_eye_R", -0.5f, 0.01f}}; }

}  // namespace

const std::vector<BlendShapeRow>& BlendShapes() {
  static const std::vector<BlendShapeRow> rows = {
      {"eye_smile", "笑眼"},
      {"eye_serious_L", "认真", "eye_serious_R"},
      {"eye_over", "瞪大"},
      {"eye_hide", "紧闭"},
      {"eye_half_L", "半睁", "eye_half_R"},
      {"eye_gaze_L", "凝视", "eye_gaze_R"},
      {"eye_downhalf_L", "眯眼", "eye_downhalf_R"},
      {"eye_close_L", "闭左眼"},
      {"eye_close_R", "闭右眼"},
      {"eye_close_all", "闭眼"},
      {"face_yun", "晕"},
      {"face_upL", "嘴角上扬", "face_upR"},
      {"face_talk", "说话"},
      {"face_surprise", "惊讶"},
      {"face_smile", "大笑"},
      {"face_o", "哦"},
      {"face_i", "咧嘴"},
      {"face_boo", "嘟嘴"},
      {"face_angry_L", "撇嘴", "face_angry_R"},
      {"eyebrow_up", "挑眉"},
      {"eyebrow_angry", "怒眉"},
      {"eyebrow_smile", "笑眉"},
      {"eyebrow_down", "压眉"},
      {"eyebrow_trouble", "愁眉"},
  };
  return rows;
}

const std::vector<SliderRow>& Sliders() {
  static const std::vector<SliderRow> rows = {
      {"Shape", "脸型", "脸宽", 0, FaceWidth()},
      {"Shape", "脸型", "脸长", 0, FaceLength()},
      {"Shape", "颧骨", "上下", 0, Both(kDown, "cheek", 0.014f, -0.014f)},
      {"Shape", "颧骨", "左右", 0, Apart("cheek", -0.008f, 0.008f)},
      {"Shape", "颧骨", "前后", 45, Both(kForward, "cheek", -0.01f, 0.012f)},
      {"Shape", "颞骨", "上下", 0, Both(kDown, "Zygomatic", 0.014f, -0.014f)},
      {"Shape", "颞骨", "左右", 0, Apart("Zygomatic", -0.008f, 0.006f)},
      {"Shape", "颞骨", "前后", 45, Both(kForward, "Zygomatic", -0.01f, 0.008f)},
      {"Shape", "苹果肌", "上下", 0, Both(kDown, "buccinator", 0.01f, -0.008f)},
      {"Shape", "苹果肌", "左右", 0, Apart("buccinator", -0.008f, 0.01f)},
      {"Shape", "苹果肌", "前后", 35, Both(kForward, "buccinator", -0.008f, 0.01f)},
      {"Shape", "下颚", "上下", 0, Both(kDown, "jaw", 0.012f, -0.01f)},
      {"Shape", "下颚", "左右", 0, Apart("jaw", -0.012f, 0.012f)},
      {"Shape", "下颚", "前后", 45, Both(kForward, "jaw", -0.012f, 0.012f)},
      {"Shape", "下巴", "上下", 0, One(kDown, "chin_M", -0.005f, 0.002f) + Both(kDown, "chin", -0.005f, 0.005f)},
      {"Shape", "下巴", "圆润程度", 0, Apart("chin", -0.01f, 0.012f) + One(kDown, "chin_M", 0.003f, 0.001f)},
      {"Shape", "下巴", "前后", 90, Both(kForward, "chin", -0.008f, 0.01f) + One(kForward, "chin_M", -0.01f, 0.012f)},
      {"Eye", "眼型", "眼睛上下", 0, Both(kDown, "eye", 0.008f, -0.008f)},
      {"Eye", "眼型", "眼睛前后", 45, Both(kForward, "eye", -0.006f, 0.005f)},
      {"Eye", "眼型", "眼睛左右", 0, Apart("eye", -0.008f, 0.007f)},
      {"Eye", "眼型", "眼睛左右大小", 0, Both("scale_y", "eye", -0.3f, 0.15f)},
      {"Eye", "眼型", "眼睛上下大小", 0, Both("scale_z", "eye", -0.3f, 0.15f)},
      {"Eye", "瞳孔", "瞳孔大小", 0, PupilSize("scale_z") + PupilSize("scale_y")},
      // The forehead leans back, so a rising brow retreats.
      {"Eyebrow", "默认", "上下", 0,
       Both(kDown, "eyebrow", 0.008f, -0.012f) + Both(kForward, "eyebrow", -0.002f, 0.003f, -1)},
      {"Nose", "默认", "鼻梁上下", 0, One(kDown, "bridge", 0.008f, -0.008f)},
      {"Nose", "默认", "鼻梁前后", 90, One(kForward, "bridge", -0.004f, 0.009f)},
      {"Nose", "默认", "鼻尖上下", 0, One(kDown, "nose", 0.005f, -0.005f)},
      {"Nose", "默认", "鼻尖前后", 90, One(kForward, "nose", -0.004f, 0.008f)},
      {"Nose", "默认", "整体上下", 0, One(kDown, "noseAll", 0.007f, -0.009f)},
      {"Mouth", "默认", "嘴上下", 0, WholeMouth(kDown, 0.007f, -0.007f)},
      {"Mouth", "默认", "嘴前后", 90, WholeMouth(kForward, -0.005f, 0.007f)},
      {"Mouth", "默认", "嘴弧度", 0, One(kDown, "mouth_M", -0.003f, 0.002f) + Mirrored("rotation_y", "mouth", 10, -10)},
      {"Mouth", "默认", "嘴宽", 0, Apart("mouth", -0.007f, 0.009f)},
  };
  return rows;
}

const std::vector<LinkageRow>& Linkages() {
  static const std::vector<LinkageRow> rows = {
      {"BN_facAdJ_buccinator_L", {"Hair_Side_L_01", "Hair_Back_BL_01", "Hair_DoubleTailL_L_01"}},
      {"BN_facAdJ_buccinator_R", {"Hair_Side_R_01", "Hair_Back_BR_01", "Hair_DoubleTailL_R_01"}},
  };
  return rows;
}

}  // namespace Standin::Art
