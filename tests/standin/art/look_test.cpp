// Checks pictures of the generated avatars.

#include <gtest/gtest.h>

#include "standin/art/manifest/face_rig.h"
#include "standin/art/studio/studio.h"

namespace Standin::Art {
namespace {

// Members left out, such as `around` and `levelOfDetail`, keep the defaults of Shot. The slider
// test copies this and changes only the angle.
constexpr Shot PORTRAIT{.width = 384, .height = 384, .target = {0, 1.1f, 0}, .span = 0.44f};

// Counts the pixels whose four channel differences add up to more than 24. A difference of 6 in
// every channel makes 24 and is ignored, while 7 in one of them makes 25 and counts. Both pictures
// must have the same size, as the length of `before` bounds the loop for both.
int ChangedPixels(const Image& before, const Image& after) {
  int changed = 0;
  for (size_t i = 0; i < before.pixels.size(); i += 4) {
    int difference = 0;
    for (size_t channel = i; channel < i + 4; ++channel)
      difference += std::abs(before.pixels[channel] - after.pixels[channel]);
    if (difference > 24) ++changed;
  }
  return changed;
}

/// From one end of a slider to the other: `end` is the member that it takes its offsets from.
void Push(Node& head, const Kivo::BoneConfig& slider, float Kivo::BaseBoneConfig::* end) {
  // The offset is added to what the bone already holds, so several lists may name the same bone
  // and their effects add up. An end of 0.5 with a coefficient of 0.02 moves a bone by 0.01 along
  // the axis.
  const auto drive = [&](const std::vector<Kivo::BaseBoneConfig>& bones, Vec3 position, Vec3 scale, Vec3 rotation) {
    for (const Kivo::BaseBoneConfig& config : bones) {
      Node& bone = *head.FindInSubtree(config.bone);
      const float amount = config.*end * config.coefficient;
      bone.SetLocalPosition(bone.LocalPosition() + position * amount);
      bone.SetLocalScale(bone.LocalScale() + scale * amount);
      bone.SetLocalEuler(bone.LocalEuler() + rotation * amount);
    }
  };
  drive(slider.position_x, AXIS_X, {}, {});
  drive(slider.position_y, AXIS_Y, {}, {});
  drive(slider.position_z, AXIS_Z, {}, {});
  drive(slider.scale_y, {}, AXIS_Y, {});
  drive(slider.scale_z, {}, AXIS_Z, {});
  drive(slider.rotation_y, {}, {}, AXIS_Y);
}

TEST(AvatarLook, EachOfThe33SlidersChangesTheFace) {
  Studio studio(CDN_DIR);
  int count = 0;
  for (const Kivo::FaceBoneSubTabData& tab : FaceRig().boneTab.GetAllData()) {
    for (const auto& [name, slider] : tab.bones) {
      Shot shot = PORTRAIT;
      shot.around = slider.cameraAngle;
      // Push adds to the pose, so each end of the slider gets a freshly dressed head, which is
      // destroyed before the next one is made. The order in which the two arguments below are
      // evaluated therefore does not matter.
      const auto photograph = [&](auto end) {
        const Ref<Node> head = studio.Dress(Gender::Male, {});
        Push(*head, slider, end);
        const Image picture = studio.Photograph(shot);
        head->DestroyNow();
        return picture;
      };
      EXPECT_GT(ChangedPixels(photograph(&Kivo::BaseBoneConfig::min), photograph(&Kivo::BaseBoneConfig::max)), 30)
          << tab.SliderKey(name);
      ++count;
    }
  }
  // Without the count, a rig that lists no sliders would pass.
  EXPECT_EQ(count, 33);
}

TEST(AvatarLook, EachOfThe24BlendShapesChangesTheFace) {
  Studio studio(CDN_DIR);
  const Ref<Node> head = studio.Dress(Gender::Female, {});
  const Image rest = studio.Photograph(PORTRAIT);
  ASSERT_EQ(FaceRig().bs.size(), 24u);
  for (const Kivo::BlendShape& shape : FaceRig().bs) {
    for (const std::string& name : {shape.name, shape.association}) {
      // The name or the association of a shape may be empty, and then there is no expression to
      // set.
      if (name.empty()) continue;
      SetExpression(*head, name);
      EXPECT_GT(ChangedPixels(rest, studio.Photograph(PORTRAIT)), 20) << name;
      // One head serves all shapes, so each is set back to 0 or it would still show in the
      // comparison of the next with `rest`.
      SetExpression(*head, name, 0);
    }
  }
}

TEST(AvatarLook, TheLowLevelOfDetailKeepsTheSilhouette) {
  Studio studio(CDN_DIR);
  for (const OutfitRow& outfit : Outfits()) {
    const Ref<Node> mannequin = studio.Dress(outfit.gender, outfit.parts);
    const Image full = studio.Photograph({.width = 96, .height = 160, .around = 30});
    const Image low = studio.Photograph({.width = 96, .height = 160, .around = 30, .levelOfDetail = 1});
    int covered = 0, lost = 0;
    // Starts at the fourth byte of the first pixel and goes from alpha to alpha, so only the
    // outline counts and not the colours. A pixel that vanishes altogether adds 255 to `lost`.
    for (size_t alpha = 3; alpha < full.pixels.size(); alpha += 4) {
      covered += full.pixels[alpha];
      lost += std::abs(full.pixels[alpha] - low.pixels[alpha]);
    }
    // Some difference is required, since two identical pictures would mean that the low level was
    // not shown at all.
    EXPECT_GT(lost, 0) << outfit.id;
    EXPECT_LT(lost, covered / 10) << outfit.id;
    // The studio is shared by all outfits, so this one must be gone before the next is
    // photographed.
    mannequin->DestroyNow();
  }
}

}  // namespace
}  // namespace Standin::Art
