/*
 * Describes how a face can be changed, as data that other code applies. One, Both, Opposed and
 * WholeMouth produce lists of bone drives, which operator+ joins; Down, Forward and Sideways then
 * assign a list to an axis, and the tab functions gather the sliders. FaceRig assembles the tabs,
 * the blend shapes and the hair links once. FacePreset refers to the same sliders by name.
 */
#include "standin/art/manifest/face_rig.h"

#include <map>

namespace Standin::Art {
namespace {

using namespace Kivo;

/// A slider is a sum of drives: what it does to some bones at -100 and at +100.
using Drives = std::vector<BaseBoneConfig>;

Drives operator+(Drives first, const Drives& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Adds the prefix that the adjustable bones share. The pupils lack it, which is why EyeTab spells
// their names out.
Drives One(const std::string& bone, float min, float max, float coefficient = 1) {
  return {{"BN_facAdJ_" + bone, min, max, coefficient}};
}

Drives Both(const std::string& pair, float min, float max, float coefficient = 1) {
  return One(pair + "_L", min, max, coefficient) + One(pair + "_R", min, max, coefficient);
}

// Both sides get the same limits, but the right one a coefficient of -1, so the pair moves apart
// or together instead of shifting to one side.
Drives Opposed(const std::string& pair, float min, float max) {
  return One(pair + "_L", min, max) + One(pair + "_R", min, max, -1);
}

Drives WholeMouth(float min, float max) { return One("mouth_M", min, max) + Both("mouth", min, max); }

// The bones' x axis points down. A slider that raises something at +100 therefore has its negative
// limit second.
BoneConfig Down(Drives drives) { return {.position_x = drives}; }
BoneConfig Forward(Drives drives, float cameraAngle) { return {.position_y = drives, .cameraAngle = cameraAngle}; }
BoneConfig Sideways(Drives drives) { return {.position_z = drives}; }

/// The three sliders that move a pair of bones about, by up to `reach`.
FaceBoneSubTabData Movable(const std::string& subTab, const std::string& pair, float reach, float cameraAngle) {
  // Travel is shorter outwards and forwards than inwards and back. For the cheek's reach of 0.016
  // that makes 0.0112 out and 0.0128 forward, against 0.016 the other way.
  return {"Shape",
          subTab,
          {{"上下", Down(Both(pair, reach, -reach))},
           {"左右", Sideways(Opposed(pair, -reach, reach * 0.7f))},
           {"前后", Forward(Both(pair, -reach, reach * 0.8f), cameraAngle)}}};
}

std::vector<FaceBoneSubTabData> ShapeTab() {
  // Widening goes twice as far as narrowing for each pair, so keep that ratio when a bone is
  // added.
  const Drives width = Opposed("chin", -0.004f, 0.008f) + Opposed("jaw", -0.004f, 0.008f) +
                       Opposed("buccinator", -0.004f, 0.008f) + Opposed("mouth", -0.002f, 0.004f) +
                       Opposed("cheek", -0.003f, 0.006f) + Opposed("Zygomatic", -0.004f, 0.008f);
  // The stretch fades from the chin upwards: 0.014 at the chin's middle, 0.003 at the cheeks and
  // nothing at the Zygomatic pair.
  const Drives length = One("chin_M", -0.006f, 0.014f) + Both("chin", -0.006f, 0.013f) + Both("jaw", -0.004f, 0.01f) +
                        Both("buccinator", -0.003f, 0.006f) + WholeMouth(-0.003f, 0.007f) +
                        Both("cheek", -0.002f, 0.003f) + Both("Zygomatic", 0, 0);
  // A preset addresses a slider by tab, sub-tab and label joined with underscores, as in
  // "Shape_脸型_脸宽". Changing one of these texts means changing the presets' keys too.
  return {
      {"Shape", "脸型", {{"脸宽", Sideways(width)}, {"脸长", Down(length)}}},
      Movable("颧骨", "cheek", 0.016f, 45),
      Movable("颞骨", "Zygomatic", 0.01f, 45),
      Movable("苹果肌", "buccinator", 0.01f, 35),
      Movable("下颚", "jaw", 0.014f, 45),
      {"Shape",
       "下巴",
       {{"上下", Down(One("chin_M", -0.005f, 0.002f) + Both("chin", -0.005f, 0.005f))},
        {"圆润程度", {.position_x = One("chin_M", 0.003f, 0.001f), .position_z = Opposed("chin", -0.01f, 0.012f)}},
        {"前后", Forward(Both("chin", -0.008f, 0.01f) + One("chin_M", -0.01f, 0.012f), 90)}}},
  };
}

std::vector<FaceBoneSubTabData> EyeTab() {
  // The pupils can shrink by 0.5 but grow by no more than 0.01. The one slider drives both scale
  // axes with this list, which keeps them in proportion.
  const Drives pupils = {{"BN_eye_L", -0.5f, 0.01f, 1}, {"BN_eye_R", -0.5f, 0.01f, 1}};
  return {
      {"Eye",
       "眼型",
       {{"眼睛上下", Down(Both("eye", 0.008f, -0.008f))},
        {"眼睛前后", Forward(Both("eye", -0.006f, 0.005f), 45)},
        {"眼睛左右", Sideways(Opposed("eye", -0.008f, 0.007f))},
        {"眼睛左右大小", {.scale_y = Both("eye", -0.3f, 0.15f)}},
        {"眼睛上下大小", {.scale_z = Both("eye", -0.3f, 0.15f)}}}},
      {"Eye", "瞳孔", {{"瞳孔大小", {.scale_y = pupils, .scale_z = pupils}}}},
  };
}

// At +100 the brows rise by 0.012 and, through the coefficient of -1, go back by 0.002. At -100
// they sink by 0.008 and come forward by 0.001.
FaceBoneSubTabData EyebrowTab() {
  // The forehead leans back, so a rising brow retreats.
  const BoneConfig height{.position_x = Both("eyebrow", 0.008f, -0.012f),
                          .position_y = Both("eyebrow", -0.001f, 0.002f, -1)};
  return {"Eyebrow", "默认", {{"上下", height}}};
}

FaceBoneSubTabData NoseTab() {
  return {"Nose",
          "默认",
          {{"鼻梁上下", Down(One("bridge", 0.005f, -0.012f))},
           {"鼻梁前后", Forward(One("bridge", -0.004f, 0.009f), 90)},
           {"鼻尖上下", Down(One("nose", 0.005f, -0.005f))},
           {"鼻尖前后", Forward(One("nose", -0.004f, 0.008f), 90)},
           {"整体上下", Down(One("noseAll", 0.007f, -0.009f))}}};
}

// Moving the mouth takes its middle and corners along together. The curve slider instead shifts
// the middle and turns the corners by up to 10 degrees in opposite directions, and the width
// slider leaves the middle alone.
FaceBoneSubTabData MouthTab() {
  return {"Mouth",
          "默认",
          {{"嘴上下", Down(WholeMouth(0.007f, -0.007f))},
           {"嘴前后", Forward(WholeMouth(-0.005f, 0.007f), 90)},
           {"嘴弧度", {.position_x = One("mouth_M", -0.003f, 0.002f), .rotation_y = Opposed("mouth", 10, -10)}},
           {"嘴宽", Sideways(Opposed("mouth", -0.007f, 0.009f))}}};
}

std::vector<BlendShape> BlendShapes() {
  // A third name is the right-hand twin that shares the label, so one entry covers both sides.
  // Shapes that work on one eye alone have an entry for each side.
  std::vector<BlendShape> shapes = {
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
  for (BlendShape& shape : shapes) shape.ranges = "0:100";
  return shapes;
}

}  // namespace

const FaceConfig& FaceRig() {
  // Tabs come in the order shape, eyes, eyebrows, nose, mouth. The last three have a single
  // sub-tab, wrapped in braces to make a list of it.
  static const FaceConfig rig{
      BlendShapes(),
      {ShapeTab(), EyeTab(), {EyebrowTab()}, {NoseTab()}, {MouthTab()}},
      {{"BN_facAdJ_buccinator_L", {"Hair_Side_L_01", "Hair_Back_BL_01", "Hair_DoubleTailL_L_01"}},
       {"BN_facAdJ_buccinator_R", {"Hair_Side_R_01", "Hair_Back_BR_01", "Hair_DoubleTailL_R_01"}}},
  };
  return rig;
}

FaceData FacePreset(std::string_view design) {
  // Presets of one kind set the same sliders, so that each undoes the other.
  static const std::map<std::string_view, std::map<std::string, float>> PRESETS = {
      {"round face", {{"Shape_脸型_脸宽", 70}, {"Shape_脸型_脸长", -60}, {"Shape_下颚_左右", 60}}},
      {"slim face", {{"Shape_脸型_脸宽", -80}, {"Shape_脸型_脸长", 60}, {"Shape_下颚_左右", -70}}},
      {"button nose", {{"Nose_默认_鼻梁前后", -40}, {"Nose_默认_鼻尖前后", -40}, {"Nose_默认_整体上下", 50}}},
      {"high nose", {{"Nose_默认_鼻梁前后", 90}, {"Nose_默认_鼻尖前后", 70}, {"Nose_默认_整体上下", -20}}},
      {"wide smile", {{"Mouth_默认_嘴弧度", 80}, {"Mouth_默认_嘴宽", 80}}},
      {"small mouth", {{"Mouth_默认_嘴弧度", -30}, {"Mouth_默认_嘴宽", -90}}},
  };
  FaceData preset;
  // `at` throws for an unknown design. Sliders that the design does not mention are left out of
  // the result rather than set to 0.
  for (const auto& [slider, value] : PRESETS.at(design)) preset.bone[slider] = {.name = slider, .data = value};
  return preset;
}

}  // namespace Standin::Art
