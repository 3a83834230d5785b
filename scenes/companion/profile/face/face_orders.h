// The names behind the indices of a face frame and of the expression table.
#pragma once

#include <array>
#include <string_view>

namespace Kivo {

// The number of weights a frame needs at least, and, with one row added for the neutral pose, the
// most rows a table may have: 52. Position is what ties the lists together: eyeBlink_L is entry 8,
// so it takes weight 8 and the table's ninth row after the neutral one. Changing the order
// therefore means changing the table and the sender of the frames too. The prefixes "eye" and
// "eyeBlink" are tested in the conversion, so renaming a shape can change how it is treated.
inline constexpr size_t EXPRESSORDERSNUM = 51;
// At six numbers a bone this allows 594 columns in a table row. Bone n owns the six numbers from
// 6n on: Mouth_DOWN_MID001 is entry 20 and has numbers 120 to 125, counted from 0. The names must
// equal those of the nodes under the mascot's FaceBone, since a bone that is not found there is
// skipped without a message. Raise the count together with the list: a std::array with too few
// names still compiles, and fills up with empty ones.
inline constexpr size_t EXPRESSBONESNUM = 99;

// clang-format off

/// The shapes that a face tracker reports, in the order of a frame's weights.
inline constexpr std::array<std::string_view, EXPRESSORDERSNUM> expressionOrders = {
    "browDown_L", "browDown_R", "browInnerUp", "browOuterUp_L", "browOuterUp_R", "cheekPuff", "cheekSquint_L",
    "cheekSquint_R", "eyeBlink_L", "eyeBlink_R", "eyeLookDown_L", "eyeLookDown_R", "eyeLookIn_L", "eyeLookIn_R",
    "eyeLookOut_L", "eyeLookOut_R", "eyeLookUp_L", "eyeLookUp_R", "eyeSquint_L", "eyeSquint_R", "eyeWide_L",
    "eyeWide_R", "jawForward", "jawLeft", "jawOpen", "jawRight", "mouthClose", "mouthDimple_L", "mouthDimple_R",
    "mouthFrown_L", "mouthFrown_R", "mouthFunnel", "mouthLeft", "mouthLowerDown_L", "mouthLowerDown_R", "mouthPress_L",
    "mouthPress_R", "mouthPucker", "mouthRight", "mouthRollLower", "mouthRollUpper", "mouthShrugLower",
    "mouthShrugUpper", "mouthSmile_L", "mouthSmile_R", "mouthStretch_L", "mouthStretch_R", "mouthUpperUp_L",
    "mouthUpperUp_R", "noseSneer_L", "noseSneer_R",
};

/// The mascot's face bones, in the order of the table's columns.
inline constexpr std::array<std::string_view, EXPRESSBONESNUM> boneOrders = {
    "L_EyeLid_UP", "EyesBrowRoot", "Nose_MID01", "R_WoCan_DOWN01", "R_WoCan_DOWN02", "R_WoCan_DOWN03", "L_Temple",
    "R_NoseSide", "L_Mouth_DOWN002", "L_Mouth_DOWN003", "Bn_shetou_01", "ForeHead_Mid", "R_ForeHead", "R_MeiGu05",
    "R_MeiGu04", "R_MeiGu01", "R_MeiGu03", "R_MeiGu02", "MouthAll", "R_Temple", "Mouth_DOWN_MID001", "R_EyeLid_UP",
    "R_EyeLid_UP01", "R_EyeLid_UP02", "L_EyeLid_UP02", "L_EyeLid_UP01", "parietal", "R_Jaw003", "R_Jaw002", "R_Jaw001",
    "L_Jaw001", "L_Jaw003", "L_Jaw002", "R_EyeLid_IN", "Nose_MID004", "Nose_MID003", "Nose_MID002", "L_MouthCorner",
    "L_EyesBrow03", "L_EyesBrow02", "L_EyesBrow01", "TeethUp", "L_NoseSide", "Chin", "L_Ear_UP", "L_Mouth_UP003",
    "L_Mouth_UP002", "L_Ear_Middle", "R_EyesBrow01", "R_EyesBrow03", "R_EyesBrow02", "L_Cheek02", "L_Cheek03",
    "L_Cheek01", "L_Cheek04", "R_EyeLid_DOWN01", "R_EyeLid_DOWN02", "Chin001", "L_EyeLid_IN", "L_EyeLid_DOWN",
    "Mouth_UP_MID001", "Chin_MiddleHeight", "R_Ear_DOWN", "L_EyeLid_OUT", "R_Mouth_DOWN002", "R_Mouth_DOWN003",
    "TeethDown", "L_EarAll", "R_NoseSide002", "R_EyeLid_OUT", "R_NoseSide001", "L_EyeBall", "L_WoCan_DOWN02",
    "L_WoCan_DOWN03", "L_EyeLid_DOWN01", "L_WoCan_DOWN01", "L_Ear_DOWN", "R_EyeLid_DOWN", "Mouth_UP_MID002",
    "R_Mouth_UP003", "R_Mouth_UP002", "L_NoseSide001", "L_NoseSide002", "R_EyeBall", "L_ForeHead", "L_MeiGu05",
    "L_MeiGu04", "L_MeiGu03", "L_MeiGu02", "L_MeiGu01", "R_EarAll", "R_Ear_Middle", "R_MouthCorner", "L_EyeLid_DOWN02",
    "R_Cheek04", "R_Cheek01", "R_Cheek02", "R_Cheek03", "R_Ear_UP",
};

/// Those that stay as they are while the eyes are frozen.
inline constexpr std::string_view EYE_AREA_BONES[] = {
    "L_Cheek02", "L_EyeBall", "R_EyeBall", "R_Cheek02", "L_Jaw002", "L_EyeLid_OUT", "L_NoseSide002", "L_MeiGu05",
    "L_EarAll", "L_EyeLid_DOWN02", "R_Ear_UP", "R_EarAll", "L_Jaw001", "Nose_MID004", "R_WoCan_DOWN01",
    "R_WoCan_DOWN02", "R_WoCan_DOWN03", "R_ForeHead", "R_MeiGu05", "R_MeiGu01", "R_MeiGu03", "R_Temple", "R_EyeLid_UP",
    "R_EyeLid_UP01", "R_EyeLid_UP02", "R_EyeLid_IN", "L_Ear_UP", "L_Ear_Middle", "R_EyesBrow02", "R_EyeLid_DOWN01",
    "R_EyeLid_DOWN02", "L_EyeLid_DOWN", "R_EyeLid_OUT", "L_WoCan_DOWN02", "R_EyeLid_DOWN", "R_Ear_Middle",
};

// clang-format on

}  // namespace Kivo
