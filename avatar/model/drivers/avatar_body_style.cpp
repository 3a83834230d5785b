/*
 * Reads the style when the component starts, shifts the body node by OffsetY, then walks the bones
 * under each root and applies the entries that bear their names.
 */
#include "avatar/model/drivers/avatar_body_style.h"

#include <algorithm>

#include "engine/core/engine_log.h"
#include "engine/core/node.h"
#include "engine/io/json.h"

namespace Kivo {
namespace {

struct AdjustBone {
  std::vector<float> Translation;
  std::vector<float> Scale;
  std::string BoneName;
  VELMOR_FIELDS(Translation, Scale, BoneName)
};

/// The keys that take effect. Authoring tools write others too.
struct BodyStyle {
  std::vector<AdjustBone> AdjuestBones;
  float OffsetY = 0;
  VELMOR_FIELDS(AdjuestBones, OffsetY)
};

Vec3 ToVector(const std::vector<float>& numbers) {
  // A list of any other length counts as zero. That leaves a Translation without effect but, as a
  // Scale, shrinks the bone to nothing, so an entry needs both lists in full.
  if (numbers.size() == 3) return {numbers[0], numbers[1], numbers[2]};
  EngineLog::Error("List must contain 3 floats to convert to Vector3");
  return Vec3(0);
}

std::vector<Ref<Node>> RootBones(const Node& body) {
  const auto isRoot = [](const Ref<Node>& node) { return node->Name() == "root"; };
  std::vector<Ref<Node>> roots;
  for (const Ref<Node>& child : body.Children()) {
    if (isRoot(child)) {
      // The children of a root are not searched for more roots, or the bones under a nested one
      // would be adjusted twice.
      roots.push_back(child);
    } else {
      std::ranges::copy_if(child->Children(), std::back_inserter(roots), isRoot);
    }
  }
  return roots;
}

}  // namespace

void AvatarBodyStyle::OnStart() {
  if (!jsonAsset) return;
  const auto style = FromJson<BodyStyle>(jsonAsset->text);
  Node& body = GetNode();
  body.SetLocalPosition(body.LocalPosition() + AXIS_Y * style.OffsetY);

  const auto adjust = [&style](Node& bone) {
    for (const AdjustBone& entry : style.AdjuestBones) {
      if (entry.BoneName != bone.Name()) continue;
      bone.SetLocalPosition(bone.LocalPosition() + ToVector(entry.Translation));
      bone.SetLocalScale(bone.LocalScale() * ToVector(entry.Scale));
    }
  };
  for (const Ref<Node>& root : RootBones(body)) root->Walk(adjust);
}

}  // namespace Kivo
