/*
 * Builds the two pieces that part and face bundles share: lists of bone names, restricted to the
 * bones that have a node in the rig, and a detail group of two levels that refers to its meshes by
 * node name.
 */
#include "standin/art/bundles/common.h"

namespace Standin::Art {

Json::Object BoneRecord(const Rig& rig) {
  Json::Array names, skinDriven;
  for (const Bone& bone : rig.skeleton->bones) {
    if (!rig.nodes.contains(bone.name)) continue;
    names.push_back(std::string(bone.name));
    if (bone.name.find("SkinDriven") != std::string_view::npos) skinDriven.push_back(names.back());
  }
  return {{"nameList", names}, {"boneList", names}, {"skinDrivenList", skinDriven}};
}

void AddLodGroup(BundleData& bundle, int root, int fullMesh, int lowMesh) {
  const auto level = [&](float screenHeight, int mesh) {
    return Json::Object{{"screenHeight", screenHeight}, {"renderers", Json::Array{bundle.nodes[mesh].name}}};
  };
  AddComponent(bundle, root, "LodGroup", {{"levels", Json::Array{level(0.02f, fullMesh), level(0, lowMesh)}}});
}

}  // namespace Standin::Art
