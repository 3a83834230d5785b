// Telling the library where a skin-driven bone meets the top.
#include <algorithm>

#include "avatar/model/grole.h"
#include "avatar/model/physics/kawaii_asset.h"
#include "avatar/model/physics/kawaii_system_cpp.h"
#include "engine/core/engine_log.h"

namespace VelmorAvatar {

// Holds references, so it is meant for use within one trace: TraceTriangle obtains it and drops it
// before returning.
struct KawaiiSystemCpp::KawailSkinData {
  const SkinnedRenderer& skinnedMeshRenderer;
  const MeshData& mesh;
};

int32_t KawaiiSystemCpp::TraceTriangle(const SkinDrivenTraceParam* trace, SkinDrivenTriangle* triangle) {
  std::optional<SkinDrivenTriangle> found;
  // No exception may pass through the library.
  Contain([&] {
    const Ref<KawaiiSystemCpp> bridge = BridgeOf(trace->systemId);
    const std::optional<KawailSkinData> skin =
        bridge ? bridge->GetSkinnedMeshBySlot(trace->traceMeshSlot) : std::nullopt;
    if (skin) found = bridge->TraceTargetSkeletalMesh(*skin, *trace);
  });
  // Also the way out after an exception, which leaves `found` empty; the caller's triangle is
  // written on success alone.
  if (!found) return 0;
  *triangle = *found;
  return 1;
}

auto KawaiiSystemCpp::GetSkinnedMeshBySlot(AvatarSlot slot) const -> std::optional<KawailSkinData> {
  if (slot != AvatarSlot::EN_SLOT_COAT || !m_grole) return std::nullopt;
  const Ref<RoleAvatarPartComponet> top = m_grole->GetPart(AvatarPartType::Top);
  if (!top || top->GetMainRenders().empty()) return std::nullopt;
  const Ref<KawaiiAsset> asset = top->GetPhysicsAsset();
  // BindCorners reads boneWeights by vertex, so a mesh without weights is turned away here.
  if (!asset || !asset->meshObj || asset->meshObj->Data().boneWeights.empty()) return std::nullopt;
  return KawailSkinData{*top->GetMainRenders().front(), asset->meshObj->Data()};
}

std::optional<SkinDrivenTriangle> KawaiiSystemCpp::TraceTargetSkeletalMesh(const KawailSkinData& skin,
                                                                           const SkinDrivenTraceParam& trace) {
  EngineLog::Info(Format("{0} vertices, {1} weights, {2} bones", skin.mesh.positions.size(),
                         skin.mesh.boneWeights.size(), skin.skinnedMeshRenderer.bones.size()));
  const std::optional<Mat4> bone = MeshSpaceMatrix(trace.sourceBoneId);
  if (!bone) return std::nullopt;
  const Ray ray = RayFrom(*bone, trace.traceDir);
  const std::optional<SurfacePoint> surface = FindSurface(skin.mesh, ray, trace.traceMin, trace.traceMax);
  if (!surface) return std::nullopt;

  SkinDrivenTriangle triangle{.BaryCentric = surface->weights,
                              .IntersectionPoint = surface->point,
                              .TraceDirection = surface->direction,
                              .TracePostion = ray.origin};
  BindCorners(skin, surface->firstIndex, triangle);
  return triangle;
}

std::optional<Mat4> KawaiiSystemCpp::MeshSpaceMatrix(int32_t boneId) {
  // The library's id is an index into PreorderArray, and the node behind it may have gone since
  // the array was filled.
  if (boneId < 0 || boneId >= std::ssize(PreorderArray) || !PreorderArray[boneId]) return std::nullopt;
  Node& bone = *PreorderArray[boneId];
  if (const auto known = boneInitMatrixDic.find(bone.Name()); known != boneInitMatrixDic.end()) return known->second;

  const std::optional<Mat4> matrix = GetSourceBoneMatrix(GetNode(), bone, boneMaxDic);
  // A failure is not cached, so a bone whose rest placement is recorded later can still be
  // resolved.
  if (matrix) boneInitMatrixDic[bone.Name()] = *matrix;
  return matrix;
}

// Writes four influences for each corner, one after another: entry 6 is influence 2 of corner 1,
// so it reads the vertex at index firstIndex + 1. Entries without weight keep the bone id -1.
void KawaiiSystemCpp::BindCorners(const KawailSkinData& skin, size_t firstIndex, SkinDrivenTriangle& triangle) const {
  const std::vector<Ref<Node>>& skinBones = skin.skinnedMeshRenderer.bones;
  triangle.bindBoneId.fill(-1);
  for (size_t entry = 0; entry < triangle.bindBoneId.size(); ++entry) {
    const uint32_t vertex = skin.mesh.indices[firstIndex + entry / 4];
    const uint16_t bone = skin.mesh.boneWeights[vertex].bones[entry % 4];
    const float weight = skin.mesh.boneWeights[vertex].weights[entry % 4];
    if (!(weight > 0)) continue;

    // The mesh numbers bones by the renderer's list and the library by PreorderArray, so the node
    // itself links the two. A bone that is not in the skeleton keeps -1, though its position and
    // weight are still written.
    const auto found =
        bone < skinBones.size() ? std::ranges::find(PreorderArray, skinBones[bone]) : PreorderArray.end();
    if (found != PreorderArray.end()) triangle.bindBoneId[entry] = static_cast<int32_t>(found - PreorderArray.begin());
    // The bind pose takes the vertex from the mesh's space into the bone's, where it stays the
    // same however the bone moves.
    triangle.bindPosAndWeight[entry] = {MultiplyPoint(skin.mesh.bindPoses.at(bone), skin.mesh.positions[vertex]),
                                        weight};
  }
}

}  // namespace VelmorAvatar
