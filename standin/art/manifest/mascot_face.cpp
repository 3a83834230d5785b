/*
 * Works out where the bones of the mascot's face lie, at rest and under each expression, and
 * writes this as text. SPOTS holds the resting places and PULLS the movements, both without sides;
 * SplitBone and SplitShape take the side off a name so that one entry serves left and right. Shift
 * and AuthoringPlace combine them into a position. The numeric table and the JSON tables both use
 * that position, so they agree. The recording is separate: it holds made-up weights over time and
 * no positions.
 */
#include "standin/art/manifest/mascot_face.h"

#include <map>
#include <vector>

#include "engine/core/format.h"

namespace Standin::Art {
namespace {

using namespace Velmor;

// clang-format off
constexpr std::string_view BONES[] = {
    "L_EyeLid_UP", "EyesBrowRoot", "Nose_MID01", "R_WoCan_DOWN01", "R_WoCan_DOWN02", "R_WoCan_DOWN03", "L_Temple",
    "R_NoseSide", "L_Mouth_DOWN002", "L_Mouth_DOWN003", "Bn_shetou_01", "ForeHead_Mid", "R_ForeHead", "R_MeiGu05",
    "R_MeiGu04", "R_MeiGu01", "R_MeiGu03", "R_MeiGu02", "MouthAll", "R_Temple", "Mouth_DOWN_MID001", "R_EyeLid_UP",
    "R_EyeLid_UP01", "R_EyeLid_UP02", "L_EyeLid_UP02", "L_EyeLid_UP01", "parietal", "R_Jaw003", "R_Jaw002",
    "R_Jaw001", "L_Jaw001", "L_Jaw003", "L_Jaw002", "R_EyeLid_IN", "Nose_MID004", "Nose_MID003", "Nose_MID002",
    "L_MouthCorner", "L_EyesBrow03", "L_EyesBrow02", "L_EyesBrow01", "TeethUp", "L_NoseSide", "Chin", "L_Ear_UP",
    "L_Mouth_UP003", "L_Mouth_UP002", "L_Ear_Middle", "R_EyesBrow01", "R_EyesBrow03", "R_EyesBrow02", "L_Cheek02",
    "L_Cheek03", "L_Cheek01", "L_Cheek04", "R_EyeLid_DOWN01", "R_EyeLid_DOWN02", "Chin001", "L_EyeLid_IN",
    "L_EyeLid_DOWN", "Mouth_UP_MID001", "Chin_MiddleHeight", "R_Ear_DOWN", "L_EyeLid_OUT", "R_Mouth_DOWN002",
    "R_Mouth_DOWN003", "TeethDown", "L_EarAll", "R_NoseSide002", "R_EyeLid_OUT", "R_NoseSide001", "L_EyeBall",
    "L_WoCan_DOWN02", "L_WoCan_DOWN03", "L_EyeLid_DOWN01", "L_WoCan_DOWN01", "L_Ear_DOWN", "R_EyeLid_DOWN",
    "Mouth_UP_MID002", "R_Mouth_UP003", "R_Mouth_UP002", "L_NoseSide001", "L_NoseSide002", "R_EyeBall", "L_ForeHead",
    "L_MeiGu05", "L_MeiGu04", "L_MeiGu03", "L_MeiGu02", "L_MeiGu01", "R_EarAll", "R_Ear_Middle", "R_MouthCorner",
    "L_EyeLid_DOWN02", "R_Cheek04", "R_Cheek01", "R_Cheek02", "R_Cheek03", "R_Ear_UP"};

// The order fixes the rows of the numeric table, after the neutral one. Each name, once SplitShape
// has taken its side off, must have an entry in PULLS, or the lookup throws.
constexpr std::string_view SHAPES[] = {
    "browDown_L", "browDown_R", "browInnerUp", "browOuterUp_L", "browOuterUp_R", "cheekPuff", "cheekSquint_L",
    "cheekSquint_R", "eyeBlink_L", "eyeBlink_R", "eyeLookDown_L", "eyeLookDown_R", "eyeLookIn_L", "eyeLookIn_R",
    "eyeLookOut_L", "eyeLookOut_R", "eyeLookUp_L", "eyeLookUp_R", "eyeSquint_L", "eyeSquint_R", "eyeWide_L",
    "eyeWide_R", "jawForward", "jawLeft", "jawOpen", "jawRight", "mouthClose", "mouthDimple_L", "mouthDimple_R",
    "mouthFrown_L", "mouthFrown_R", "mouthFunnel", "mouthLeft", "mouthLowerDown_L", "mouthLowerDown_R",
    "mouthPress_L", "mouthPress_R", "mouthPucker", "mouthRight", "mouthRollLower", "mouthRollUpper",
    "mouthShrugLower", "mouthShrugUpper", "mouthSmile_L", "mouthSmile_R", "mouthStretch_L", "mouthStretch_R",
    "mouthUpperUp_L", "mouthUpperUp_R", "noseSneer_L", "noseSneer_R"};

/// Millimetres, for the right side and the middle.
const std::map<std::string_view, Vec2> SPOTS = {
    {"parietal", {0, 190}}, {"ForeHead_Mid", {0, 130}}, {"ForeHead", {90, 125}}, {"Temple", {205, 60}},
    {"EarAll", {165, 140}}, {"Ear_UP", {150, 158}}, {"Ear_Middle", {180, 135}}, {"Ear_DOWN", {205, 110}},
    {"EyesBrowRoot", {0, 70}}, {"EyesBrow01", {68, 72}}, {"EyesBrow02", {92, 76}}, {"EyesBrow03", {116, 72}},
    {"MeiGu01", {45, 50}}, {"MeiGu02", {72, 55}}, {"MeiGu03", {100, 58}}, {"MeiGu04", {128, 55}}, {"MeiGu05", {155, 45}},
    {"EyeBall", {102, -6}}, {"EyeLid_IN", {72, -6}}, {"EyeLid_OUT", {132, -6}},
    {"EyeLid_UP", {102, 31}}, {"EyeLid_UP01", {84, 22}}, {"EyeLid_UP02", {120, 22}},
    {"EyeLid_DOWN", {102, -43}}, {"EyeLid_DOWN01", {84, -34}}, {"EyeLid_DOWN02", {120, -34}},
    {"WoCan_DOWN01", {80, -50}}, {"WoCan_DOWN02", {102, -55}}, {"WoCan_DOWN03", {124, -50}},
    {"Nose_MID01", {0, 20}}, {"Nose_MID002", {0, -10}}, {"Nose_MID003", {0, -36}}, {"Nose_MID004", {0, -50}},
    {"NoseSide", {24, -38}}, {"NoseSide001", {30, -15}}, {"NoseSide002", {45, -50}},
    {"Cheek01", {165, -70}}, {"Cheek02", {200, -30}}, {"Cheek03", {125, -90}}, {"Cheek04", {215, -70}},
    {"MouthAll", {0, -75}}, {"MouthCorner", {44, -68}},
    {"Mouth_UP_MID001", {0, -70}}, {"Mouth_UP_MID002", {0, -60}}, {"Mouth_UP002", {16, -78}}, {"Mouth_UP003", {32, -78}},
    {"Mouth_DOWN_MID001", {0, -80}}, {"Mouth_DOWN002", {16, -82}}, {"Mouth_DOWN003", {32, -80}},
    {"TeethUp", {0, -74}}, {"TeethDown", {0, -78}}, {"Bn_shetou_01", {0, -79}},
    {"Chin_MiddleHeight", {0, -140}}, {"Chin", {0, -165}}, {"Chin001", {0, -185}},
    {"Jaw001", {70, -165}}, {"Jaw002", {130, -145}}, {"Jaw003", {180, -115}}};
// clang-format on

/// Moves the bones whose names, without their side, begin so. Millimetres: away from the middle, up, and off the skin.
struct Pull {
  // Compared as a prefix, so its length decides how much it catches: "EyesBrow0" takes the
  // numbered brow bones but not EyesBrowRoot, and "Mouth_" leaves out MouthCorner and MouthAll.
  // Where several prefixes fit a bone, their pulls add up.
  std::string_view bones;
  Vec3 by;
};

std::vector<Pull> Jaw(Vec3 by) {
  // The lower lip and teeth go the whole way, while the chin and jaw line give less. When jawOpen
  // pulls by -56, the chin drops 16.8 and the jaw 11.2.
  return {{"Mouth_DOWN", by}, {"TeethDown", by}, {"Bn_shetou", by}, {"Chin", by * 0.3f}, {"Jaw", by * 0.2f}};
}

/// A shape with a side moves that side, and the middle by half.
const std::map<std::string_view, std::vector<Pull>> PULLS = {
    {"browDown", {{"EyesBrow0", {-6, -10, 0}}, {"EyesBrow01", {0, -10, 0}}, {"MeiGu", {0, -5, 0}}}},
    {"browInnerUp", {{"EyesBrow01", {0, 22, 0}}, {"EyesBrow02", {0, 12, 0}}, {"EyesBrowRoot", {0, 10, 0}}}},
    {"browOuterUp", {{"EyesBrow0", {0, 12, 0}}, {"EyesBrow03", {0, 10, 0}}, {"Ear", {-10, 10, 0}}}},
    {"cheekPuff", {{"Cheek", {20, -4, 22}}}},
    {"cheekSquint", {{"Cheek", {0, 12, 0}}, {"WoCan", {0, 8, 0}}, {"EyeLid_DOWN", {0, 10, 0}}}},
    {"eyeBlink", {{"EyeLid_UP", {0, -47, 0}}, {"EyeLid_DOWN", {0, 14, 0}}}},
    {"eyeLookDown", {{"EyeLid", {0, -10, 0}}, {"EyeBall", {0, -16, 0}}}},
    {"eyeLookIn", {{"EyeLid", {-12, 0, 0}}, {"EyeBall", {-18, 0, 0}}}},
    {"eyeLookOut", {{"EyeLid", {12, 0, 0}}, {"EyeBall", {18, 0, 0}}}},
    {"eyeLookUp", {{"EyeLid", {0, 10, 0}}, {"EyeBall", {0, 16, 0}}}},
    {"eyeSquint", {{"EyeLid_UP", {0, -10, 0}}, {"EyeLid_DOWN", {0, 22, 0}}}},
    {"eyeWide", {{"EyeLid_UP", {0, 12, 0}}, {"EyeLid_DOWN", {0, -6, 0}}}},
    {"jawForward", Jaw({0, -6, 10})},
    {"jawSideways", Jaw({16, -6, 0})},
    {"jawOpen", Jaw({0, -56, 0})},
    {"mouthClose", {{"Mouth_DOWN", {0, 4, 0}}, {"Mouth_UP", {0, -4, 0}}}},
    {"mouthDimple", {{"MouthCorner", {10, 4, 0}}}},
    {"mouthFrown", {{"MouthCorner", {0, -26, 0}}}},
    {"mouthFunnel", {{"MouthCorner", {-18, -12, 0}}, {"Mouth_DOWN", {0, -28, 4}}, {"Mouth_UP", {0, 4, 4}}}},
    {"mouthSideways", {{"Mouth", {20, 0, 0}}}},
    {"mouthLowerDown", {{"Mouth_DOWN", {0, -18, 0}}}},
    {"mouthPress", {{"MouthCorner", {6, -8, 0}}}},
    {"mouthPucker", {{"MouthCorner", {-24, -6, 0}}, {"Mouth_", {0, 0, 8}}}},
    {"mouthRollLower", {{"Mouth_", {0, 3, 0}}, {"Chin", {0, 5, 0}}}},
    {"mouthRollUpper", {{"Mouth_", {0, -6, 0}}}},
    {"mouthShrugLower", {{"Mouth_", {0, 8, 0}}, {"Chin", {0, 8, 0}}}},
    {"mouthShrugUpper", {{"Mouth_UP", {0, 9, 0}}, {"Nose_MID00", {0, 4, 0}}}},
    {"mouthSmile", {{"MouthCorner", {16, 18, 0}}, {"Cheek", {4, 9, 0}}}},
    {"mouthStretch", {{"MouthCorner", {20, -8, 0}}, {"Mouth_DOWN", {0, -6, 0}}}},
    {"mouthUpperUp", {{"Mouth_UP", {0, 10, 0}}}},
    {"noseSneer", {{"Nose", {0, 10, 0}}, {"EyesBrow01", {0, -6, 0}}}},
};

/// A name without its side, and the side: -1 for the left, 1 for the right, 0 for none.
struct Sided {
  // The key into SPOTS for a bone, or into PULLS for a shape.
  std::string name;
  // Used directly as a factor for x, so the left must stay negative and the middle 0.
  float side = 0;
};

Sided SplitBone(std::string_view bone) {
  // A side is one letter before an underscore. "L_Ear_UP" becomes "Ear_UP" with -1, while
  // "Nose_MID01" has no underscore in second place and belongs to the middle. Names need at least
  // two characters.
  if (bone[1] != '_') return {std::string(bone)};
  return {std::string(bone.substr(2)), bone[0] == 'L' ? -1.0f : 1.0f};
}

Sided SplitShape(std::string_view shape) {
  const auto without = [&](std::string_view end) { return std::string(shape.substr(0, shape.size() - end.size())); };
  if (shape.ends_with("_L")) return {without("_L"), -1};
  if (shape.ends_with("_R")) return {without("_R"), 1};
  // Left and right movements share one entry: "jawLeft" becomes "jawSideways" with -1.
  if (shape.ends_with("Left")) return {without("Left") + "Sideways", -1};
  if (shape.ends_with("Right")) return {without("Right") + "Sideways", 1};
  return {std::string(shape)};
}

/// Metres, along x, y and z.
Vec3 Shift(const Sided& bone, const Sided& shape) {
  Vec3 sum(0);
  for (const Pull& pull : PULLS.at(shape.name)) {
    // Adds up each pull that fits. For browDown, EyesBrow01 matches two of them, which makes -6
    // across and -20 up, in millimetres.
    if (bone.name.starts_with(pull.bones)) sum += pull.by / 1000.0f;
  }
  // Here the shape's side gives x its sign for the bones on both halves, so the whole mouth or jaw
  // slides one way instead of spreading.
  if (shape.name.ends_with("Sideways")) return sum * Vec3(shape.side, 1, 1);
  // The product is 1 on the same side, 0 for the middle and -1 on the far side, giving shares of
  // 1, a half and 0. A shape without a side moves both halves fully.
  const float share = shape.side == 0 ? 1 : (1 + bone.side * shape.side) / 2;
  // Pulls are written for the right side. The bone's side mirrors x for the left, and cancels it
  // for the middle, which can go up or forward but not sideways. Under mouthSmile_L, L_MouthCorner
  // moves by -16 and 18 millimetres, and R_MouthCorner stays.
  return sum * Vec3(bone.side, 1, 1) * share;
}

/// Where a bone is in the authoring tool's axes, in centimetres.
Vec3 AuthoringPlace(std::string_view bone, std::string_view shape) {
  const Vec3 shift = shape.empty() ? Vec3(0) : Shift(SplitBone(bone), SplitShape(shape));
  // The shift across and up is made before the spot is laid on the head, so a bone follows the
  // curve of the skin. The shift off the skin comes afterwards, because the projection sets z anew
  // and would lose it. The factor turns metres into centimetres.
  const Vec3 at = (OnMascotHead(MascotSpot(bone) + Vec2(shift)) + AXIS_Z * shift.z) * 100.0f;
  // The other tool's first axis points up, its second forward, and its third towards the avatar's
  // -x.
  return {at.y, at.z, -at.x};
}

/// An empty `shape` is the neutral pose. Bones slide over the head, and none turns.
std::string Row(std::string_view shape) {
  std::vector<std::string> cells;
  for (std::string_view bone : BONES) {
    const Vec3 at = AuthoringPlace(bone, shape);
    // Six numbers a bone, the last three being the rotation. The header in MascotFaceTable counts
    // on six, and the columns follow the order of BONES.
    cells.push_back(Format("{0:0.00} {1:0.00} {2:0.00} 0 0 0", at.x, at.y, at.z));
  }
  return Join(cells, " ") + "\n";
}

/// The replay's name of a shape: the sideways ones end in "_L" and "_R".
std::string ReplayName(std::string_view shape) {
  const Sided sided = SplitShape(shape);
  if (!sided.name.ends_with("Sideways")) return std::string(shape);
  // 8 is the length of "Sideways". So "mouthLeft" turns into "mouthSideways" and then into
  // "mouth_L".
  return sided.name.substr(0, sided.name.size() - 8) + (sided.side < 0 ? "_L" : "_R");
}

/// An empty `shape` is the neutral pose, with every bone.
std::string ShapeTable(std::string_view shape) {
  std::vector<std::string> bones;
  for (std::string_view bone : BONES) {
    // Bones that the shape leaves alone are dropped, which the exact comparison allows: without a
    // matching pull, or with a share of 0, the shift is exactly zero.
    if (!shape.empty() && Shift(SplitBone(bone), SplitShape(shape)) == Vec3(0)) continue;
    const Vec3 at = AuthoringPlace(bone, shape);
    // Positions are absolute, not offsets from the neutral pose. Doubled braces in the format
    // stand for single ones in the text.
    bones.push_back(
        Format(R"({{"{0}": {{"translate_x": {1:0.000}, "translate_y": {2:0.000}, "translate_z": {3:0.000}, )"
               R"("rotate_x": 0, "rotate_y": 0, "rotate_z": 0}}}})",
               bone, at.x, at.y, at.z));
  }
  // The neutral pose gets an empty list; any other table names its own shape at full weight.
  const std::string exp = shape.empty() ? "" : Format(R"({{"{0}": 1}})", ReplayName(shape));
  return Format(R"({{"exp": [{0}], "bone": [{1}]}})", exp, Join(bones, ", "));
}

/// From 0 to 1 and back, over `length` seconds from `start`.
float Pulse(float seconds, float start, float length) {
  const float share = (seconds - start) / length;
  // Half a sine wave, so it starts and ends at 0 without a jump and peaks at 1 midway. A pulse
  // from 0.9 that lasts 0.24 peaks at 1.02 seconds.
  return share <= 0 || share >= 1 ? 0 : std::sin(share * PI);
}

float RecordedWeight(std::string_view shape, float seconds) {
  // Cutting off the negative half of the wave shuts the mouth between syllables, 1.6 of which come
  // each second. From 2.2 seconds on they drop from 0.7 to 0.2.
  const float talking = std::max(0.0f, std::sin(seconds * 2 * PI * 1.6f)) * (seconds < 2.2f ? 0.7f : 0.2f);
  if (shape == "jawOpen") return talking;
  if (shape == "mouthFunnel") return talking * 0.4f;
  // Grows from 1.4 seconds, reaches 0.8 about two thirds of a second later, and holds it to the
  // end. The prefix covers both sides.
  if (shape.starts_with("mouthSmile")) return Clamp01((seconds - 1.4f) * 1.5f) * 0.8f;
  // The two blinks do not overlap, so their sum stays within 1.
  if (shape.starts_with("eyeBlink")) return Pulse(seconds, 0.9f, 0.24f) + Pulse(seconds, 2.5f, 0.24f);
  if (shape == "browInnerUp") return Pulse(seconds, 0.2f, 1.2f) * 0.6f;
  if (shape == "mouthLeft") return Pulse(seconds, 2.2f, 0.8f) * 0.5f;
  return 0;
}

}  // namespace

std::span<const std::string_view> MascotFaceBones() { return BONES; }

Vec2 MascotSpot(std::string_view bone) {
  const Sided sided = SplitBone(bone);
  // The sign of the side mirrors x for left bones. Throws for a bone whose name without its side
  // is not in SPOTS.
  return SPOTS.at(sided.name) * Vec2(sided.side, 1) / 1000.0f;
}

Vec3 OnMascotHead(Vec2 spot) {
  const Vec2 share = spot / Vec2(MASCOT_HEAD_RADII);
  // Solves the ellipsoid's equation for the front z and keeps x and y as they are. A spot 0.6 of
  // the way to the side gets 0.8 of the depth. Beyond the outline the root would be of a negative
  // number, so z is held at 0 there.
  return {spot, MASCOT_HEAD_RADII.z * std::sqrt(std::max(1 - glm::dot(share, share), 0.0f))};
}

std::string MascotShapeTables() {
  // The neutral pose goes under "mean", ahead of the shapes.
  std::vector<std::string> tables{Format(R"("mean": {0})", ShapeTable(""))};
  for (std::string_view shape : SHAPES) tables.push_back(Format(R"("{0}": {1})", ReplayName(shape), ShapeTable(shape)));
  return "{" + Join(tables, ",\n") + "}\n";
}

std::string MascotFaceRecording() {
  constexpr int FRAMES = 75;
  std::vector<std::string> frames;
  for (int frame = 0; frame < FRAMES; ++frame) {
    std::vector<std::string> weights;
    for (std::string_view shape : SHAPES) {
      // Frames are 1/25 second apart, so 75 of them cover three seconds. Each one lists every
      // shape, those with weight 0 included.
      weights.push_back(Format(R"("{0}": {1:0.000})", shape, RecordedWeight(shape, static_cast<float>(frame) / 25)));
    }
    frames.push_back(
        Format(R"({{"face": {{"faceBoneMap": {{}}, "expressionWeights": {{{0}}}}}}})", Join(weights, ", ")));
  }
  return R"({"aiInfos": [)" + Join(frames, ",\n") + "]}\n";
}

std::string MascotFaceTable() {
  // The first line gives the number of rows, with one more than the shapes for the neutral pose,
  // and then the numbers in a row. The neutral row must come first, as no row carries a name.
  std::string table = Format("{0} {1}\n", 1 + std::size(SHAPES), 6 * std::size(BONES)) + Row("");
  for (std::string_view shape : SHAPES) table += Row(shape);
  return table;
}

}  // namespace Standin::Art
