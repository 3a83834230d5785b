#include "avatar/model/physics/grole_mesh_physics.h"

#include "avatar/model/grole.h"
#include "avatar/model/physics/mesh_trace.h"
#include "engine/core/engine_log.h"
#include "engine/io/json.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

/// A surface that is this far away, or farther, is not the one that the bag lies on.
constexpr float REACH = 0.5f;

struct ModifyBone {
  std::string bone;
  int traceDirection = 0;
  VELMOR_FIELDS(bone, traceDirection)
};

struct BoneInfo {
  std::vector<ModifyBone> modifyBones;
  VELMOR_FIELDS(modifyBones)
};

struct Pyhsics {
  BoneInfo boneInfo;
  VELMOR_FIELDS(boneInfo)
};

Vec3 GetTraceDirection(int traceDirection) { return traceDirection == 5 ? -AXIS_Z : AXIS_Z; }

/// To the first surface that faces the ray. Negative under a top so thick that the bone rests inside it.
std::optional<float> DistanceToSurface(const MeshData& mesh, const Ray& ray, const std::string& boneName) {
  std::optional<float> best;
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    const std::optional<float> distance = RayIntersectsTriangleNew(ray, Triangle::Of(mesh, first));
    if (!distance) continue;
    Log::d(GRoleMeshPhysics::TAG, "{0} meets a triangle at {1}", boneName, *distance);
    if (*distance < best.value_or(REACH)) best = distance;
  }
  return best;
}

}  // namespace

void GRoleMeshPhysics::StartPhysics(GRole& role) {
  if (m_avatarPartType != AvatarPartType::Bag) return;
  Log::d(TAG, "StartPhysics");

  std::shared_ptr<Mesh> offered;
  for (const auto& other : role.GetNode().FindComponents<GRoleMeshPhysics>()) {
    if (other->m_meshObj) offered = other->m_meshObj;
  }
  if (!offered) return;
  const MeshData& mesh = offered->Data();
  Log::d(TAG, "mesh of {0} vertices, {1} indices, {2} weights", mesh.positions.size(), mesh.indices.size(),
         mesh.boneWeights.size());

  const Ref<RoleAvatarPartComponet> top = role.GetPart(AvatarPartType::Top);
  if (!top || top->GetMainRenders().empty()) return;
  Log::d(TAG, "{0} vertices, {1} weights, {2} bones", mesh.positions.size(), mesh.boneWeights.size(),
         top->GetMainRenders().front()->bones.size());
  Contain([&] { TraceTargetMesh(role, mesh); });  // Damaged settings must not keep the dressing from its end.
}

void GRoleMeshPhysics::TraceTargetMesh(GRole& role, const MeshData& mesh) {
  const Ref<RoleAvatarPartComponet> bag = role.GetPart(m_avatarPartType);
  if (!bag || !m_setting) return;

  const auto settings = FromJson<Pyhsics>(m_setting->text);
  for (const ModifyBone& entry : settings.boneInfo.modifyBones) {
    const Ref<Node> bone = bag->GetSkinDrivenBoneTransform(entry.bone);
    const std::optional<Mat4> rest = bone ? GetSourceBoneMatrix(role.GetNode(), *bone, {}) : std::nullopt;
    if (!rest) continue;
    const std::optional<float> distance =
        DistanceToSurface(mesh, RayFrom(*rest, GetTraceDirection(entry.traceDirection)), entry.bone);
    Log::d(TAG, "{0} ({1}) hit:{2} best:{3}", entry.bone, bone->Name(), distance.has_value(), distance.value_or(REACH));
    Slide(*bone, distance);
  }
}

/// In the parent's space, so that the bag lies alike on an avatar of any size.
void GRoleMeshPhysics::Slide(Node& bone, std::optional<float> distance) {
  const float offset = distance.value_or(0);
  const float last = std::exchange(m_lastOffsetDic[bone.Name()], offset);
  Log::d(TAG, "hit:{0} {1} last:{2} new:{3} moves:{4}", distance.has_value(), bone.Name(), last, offset, offset - last);
  bone.SetLocalPosition(bone.LocalPosition() + bone.LocalRotation() * -AXIS_Z * (offset - last));
}

}  // namespace Kivo
