// Lays a bag against the top that it is worn with. Both parts carry one: the top's offers a mesh, and the bag's names
// the bones that are to slide, each along its own z axis, until they meet that mesh. This happens once after each
// dressing, costs nothing in between, and needs no native library.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "avatar/records/avatar_types.h"
#include "engine/assets/text_asset.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/render/mesh.h"

namespace Kivo {

class GRole;

class GRoleMeshPhysics : public Component {
public:
  static constexpr char TAG[] = "GRoleMeshPhysics";

  AvatarPartType m_avatarPartType = AvatarPartType::None;
  /// Of a top.
  std::shared_ptr<Mesh> m_meshObj;
  /// Of a bag: {"boneInfo": {"modifyBones": [{"bone": NAME, "traceDirection": 5}]}}. 5 traces along the bone's -z, and
  /// any other number along its +z.
  std::shared_ptr<TextAsset> m_setting;
  VELMOR_FIELDS(m_avatarPartType, m_meshObj, m_setting)

  /// Only a bag's does anything. With the same top as before, it moves nothing.
  void StartPhysics(GRole& role);

private:
  void TraceTargetMesh(GRole& role, const MeshData& mesh);
  void Slide(Node& bone, std::optional<float> distance);

  /// How far each bone, by name, stands behind its place of rest.
  std::unordered_map<std::string, float> m_lastOffsetDic;
};

}  // namespace Kivo
