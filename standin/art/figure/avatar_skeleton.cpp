/*
 * Lists the bones of two skeletons at rest, each with its parent's name and a position in metres
 * that is not relative to that parent. BuildAvatar adds limbs, face and hair followers to the
 * trunk, and BuildWardrobe extends a copy of the result, so the avatar's bones come first there
 * and in the same order. Paired bones are described for the right side only, and AddPair derives
 * the left. It looks the parent up, so a parent must be added before its pairs.
 */
#include "standin/art/figure/avatar_skeleton.h"

namespace Standin::Art {
namespace {

// x and y must be perpendicular unit vectors, since z is their cross product; FaceAxes, for one,
// ends up with z along -X.
Quat Axes(Vec3 x, Vec3 y) { return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y))); }

/// The sliders, the tap collider and the hair followers each expect axes of their own.
Quat FaceAxes() { return Axes(-AXIS_Y, AXIS_Z); }
Quat EyeAxes() { return Axes(AXIS_Z, -AXIS_X); }
Quat HairAxes() { return Axes(-AXIS_Y, -AXIS_Z); }

Vec3 OnArm(float reach, float forward = 0) { return SHOULDER + ARM_DIRECTION * reach + AXIS_Z * forward; }

/// Adds a bone of the right side and its mirror image.
void AddPair(Skeleton& skeleton, std::string_view leftName, Bone right) {
  // Only the position is mirrored below; the axes are copied as they are.
  Bone left = right;
  left.name = leftName;
  left.position.x = -right.position.x;
  // Pairs are listed left then right, so the left parent is the bone before the right one.
  const Bone& parent = skeleton[right.parent];
  // hand_R hangs from lowerarm_R, so hand_L gets the bone before that, lowerarm_L, while both
  // thighs share the pelvis at x = 0. A parent with x above 0 must therefore be the right half of
  // a pair. This has to happen before the bones are pushed, which may move the list and leave
  // `parent` dangling.
  if (parent.position.x > 0) left.parent = std::prev(&parent)->name;
  skeleton.bones.push_back(left);
  skeleton.bones.push_back(right);
}

void AddLimbs(Skeleton& skeleton) {
  // The 0.03 is what gives the left arm a parent of its own: at x = 0 both upper arms would hang
  // from clavicle_R.
  AddPair(skeleton, "clavicle_L", {"clavicle_R", "chest", {0.03f, SHOULDER.y, 0}});
  AddPair(skeleton, "upperarm_L", {"upperarm_R", "clavicle_R", SHOULDER});
  AddPair(skeleton, "lowerarm_L", {"lowerarm_R", "upperarm_R", OnArm(ELBOW_REACH)});
  AddPair(skeleton, "hand_L", {"hand_R", "lowerarm_R", OnArm(WRIST_REACH)});
  AddPair(skeleton, "thumb_L", {"thumb_R", "hand_R", OnArm(WRIST_REACH + 0.022f, 0.018f)});
  AddPair(skeleton, "index_L", {"index_R", "hand_R", OnArm(KNUCKLE_REACH, 0.022f)});
  AddPair(skeleton, "middle_L", {"middle_R", "hand_R", OnArm(KNUCKLE_REACH, 0.007f)});
  AddPair(skeleton, "ring_L", {"ring_R", "hand_R", OnArm(KNUCKLE_REACH, -0.015f)});
  AddPair(skeleton, "thigh_L", {"thigh_R", "pelvis", HIP});
  AddPair(skeleton, "calf_L", {"calf_R", "thigh_R", KNEE});
  AddPair(skeleton, "foot_L", {"foot_R", "calf_R", ANKLE});
}

void AddFace(Skeleton& skeleton) {
  const auto middle = [&](std::string_view name, std::string_view parent, float y, float z) {
    skeleton.bones.push_back({name, parent, {0, y, z}, FaceAxes()});
  };
  const auto pair = [&](std::string_view left, std::string_view right, Vec3 position) {
    AddPair(skeleton, left, {right, "face_root", position, FaceAxes()});
  };
  middle("face_root", "head", HEAD_CENTRE.y, 0);
  middle("BN_facAdJ_chin_M", "face_root", 0.945f, 0.10f);
  middle("BN_facAdJ_mouth_M", "face_root", 0.995f, 0.16f);
  middle("BN_facAdJ_noseAll", "face_root", 1.045f, 0.17f);
  middle("BN_facAdJ_bridge", "BN_facAdJ_noseAll", 1.07f, 0.175f);
  middle("BN_facAdJ_nose", "BN_facAdJ_noseAll", 1.035f, 0.18f);
  pair("BN_facAdJ_chin_L", "BN_facAdJ_chin_R", {0.055f, 0.955f, 0.10f});
  pair("BN_facAdJ_jaw_L", "BN_facAdJ_jaw_R", {0.13f, 0.98f, 0.05f});
  pair("BN_facAdJ_buccinator_L", "BN_facAdJ_buccinator_R", {0.115f, 1.005f, 0.125f});
  pair("BN_facAdJ_cheek_L", "BN_facAdJ_cheek_R", {0.17f, 1.04f, 0.075f});
  pair("BN_facAdJ_Zygomatic_L", "BN_facAdJ_Zygomatic_R", {0.17f, 1.12f, 0.08f});
  pair("BN_facAdJ_mouth_L", "BN_facAdJ_mouth_R", {0.006f, 0.995f, 0.16f});
  pair("BN_facAdJ_eyebrow_L", "BN_facAdJ_eyebrow_R", {0.08f, 1.15f, 0.16f});
  AddPair(skeleton, "BN_facAdJ_eye_L", {"BN_facAdJ_eye_R", "face_root", EYE, EyeAxes()});
  // It shares its parent's position, so moving BN_facAdJ_eye_R carries the iris along, while
  // turning BN_eye_R leaves the skin round the eye alone.
  AddPair(skeleton, "BN_eye_L", {"BN_eye_R", "BN_facAdJ_eye_R", EYE, EyeAxes()});
}

void AddHairFollowers(Skeleton& skeleton) {
  skeleton.bones.push_back({"hair_root", "head", HEAD_CENTRE, HairAxes()});
  AddPair(skeleton, "Hair_Side_L_01", {"Hair_Side_R_01", "hair_root", {0.19f, 1.08f, 0.08f}, HairAxes()});
  AddPair(skeleton, "Hair_Back_BL_01", {"Hair_Back_BR_01", "hair_root", {0.15f, 1.05f, -0.13f}, HairAxes()});
  AddPair(skeleton, "Hair_DoubleTailL_L_01", {"Hair_DoubleTailL_R_01", "hair_root", {0.2f, 1.14f, -0.09f}, HairAxes()});
}

Skeleton BuildAvatar() {
  Skeleton skeleton{{
      {"root"},
      {"pelvis", "root", {0, 0.57f, 0}, FaceAxes()},
      {"spine", "pelvis", {0, 0.65f, 0}},
      {"chest", "spine", {0, 0.76f, 0}},
      {"neck", "chest", {0, 0.89f, 0}},
      {"head", "neck", {0, 0.95f, 0}},
  }};
  AddLimbs(skeleton);
  AddFace(skeleton);
  AddHairFollowers(skeleton);
  return skeleton;
}

Skeleton BuildWardrobe() {
  Skeleton skeleton = BuildAvatar();
  // Each link names the one added just before it, so the chain has to be built from the head
  // downwards.
  AddPair(skeleton, "Tail_SkinDriven_L_01", {"Tail_SkinDriven_R_01", "Hair_DoubleTailL_R_01", {0.26f, 1.12f, -0.1f}});
  AddPair(skeleton, "Tail_SkinDriven_L_02", {"Tail_SkinDriven_R_02", "Tail_SkinDriven_R_01", {0.28f, 1.0f, -0.1f}});
  AddPair(skeleton, "Tail_SkinDriven_L_03", {"Tail_SkinDriven_R_03", "Tail_SkinDriven_R_02", {0.27f, 0.86f, -0.1f}});
  // These stand to the right of the middle without a left twin, so they are pushed directly and
  // cannot be parents of a pair.
  skeleton.bones.push_back({"Tail_SkinDriven_M_01", "head", {0.07f, 1.28f, -0.26f}});
  skeleton.bones.push_back({"Tail_SkinDriven_M_02", "Tail_SkinDriven_M_01", {0.125f, 1.1f, -0.28f}});
  skeleton.bones.push_back({"Tail_SkinDriven_M_03", "Tail_SkinDriven_M_02", {0.18f, 0.93f, -0.25f}});
  // It looks backwards: tracing slides a bag along its bone's backward axis until it rests on the top.
  skeleton.bones.push_back({"Bag_SkinDriven", "chest", {0, 0.74f, -0.1f}, Axes(-AXIS_X, AXIS_Y)});
  return skeleton;
}

}  // namespace

const Skeleton& AvatarSkeleton() {
  // Built on the first call and kept until the program ends, so references to its bones stay
  // valid.
  static const Skeleton skeleton = BuildAvatar();
  return skeleton;
}

const Skeleton& WardrobeSkeleton() {
  static const Skeleton skeleton = BuildWardrobe();
  return skeleton;
}

}  // namespace Standin::Art
