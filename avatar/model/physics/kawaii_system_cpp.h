// The bridge between one avatar's skeleton and the native bone-physics library. While it is enabled and has settings it
// keeps a native system for the skeleton, and exchanges a frame buffer with it at every fixed step.
//
// An avatar keeps its bridge disabled, so the library is never loaded and need not exist. An enabled bridge that cannot
// work (there is no library, or the skeleton cannot be handed over) reports that and drops its settings, so that
// nobody waits for its first result. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "avatar/model/physics/kawaii_records.h"
#include "avatar/model/physics/mesh_trace.h"
#include "engine/assets/text_asset.h"

namespace Kivo {
class GRole;
}

namespace VelmorAvatar {

class KawaiiGizmosHelper;

class KawaiiSystemCpp : public Component {
public:
  /// A developer's setting: the library's debug shapes go to a KawaiiGizmosHelper on the same node.
  static inline bool DrawCppDebug = false;

  // The library asks for these texts by name. For the whole process, a name keeps the first text that it stood for.
  std::shared_ptr<TextAsset> bodyLimitPath;
  std::vector<std::shared_ptr<TextAsset>> settingsPaths;

  void setRole(GRole& role);

  /// Disposes of the native system. The next step makes one for this tree, of at most 1024 nodes with distinct names.
  void ResetSkeleton(Ref<Node> rootBone);
  /// Records the bone's present local placement as that of its rest.
  void SetBoneMatrix(const Node& bone);

  /// The latest native system has delivered a result.
  bool Applied() const { return bApplied; }

protected:
  void OnStart() override;
  void OnFixedStep() override;
  void OnDestroy() override;

private:
  /// The top's surface, and the renderer whose bones bend it.
  struct KawailSkinData;

  // kawaii_system_cpp.cpp
  bool CreatePhysics();
  std::optional<std::vector<KawaiiBone>> CollectBones();
  void Activate();
  bool Update() const;
  void FetchTransforms(bool init);
  void ApplyTransforms(bool init);

  static const char* Publish(const TextAsset& asset);
  static Ref<KawaiiSystemCpp> BridgeOf(int32_t systemId);
  static const char* ReadTextAsset(const char* name);
  static void DebugDraw(const DebugDrawParam* shape);

  // kawaii_system_trace.cpp
  static int32_t TraceTriangle(const SkinDrivenTraceParam* trace, SkinDrivenTriangle* triangle);
  std::optional<KawailSkinData> GetSkinnedMeshBySlot(AvatarSlot slot) const;
  std::optional<SkinDrivenTriangle> TraceTargetSkeletalMesh(const KawailSkinData& skin,
                                                            const SkinDrivenTraceParam& trace);
  std::optional<Mat4> MeshSpaceMatrix(int32_t boneId);
  void BindCorners(const KawailSkinData& skin, size_t firstIndex, SkinDrivenTriangle& triangle) const;

  Ref<GRole> m_grole;
  Ref<Node> root;
  Ref<KawaiiGizmosHelper> GizmosHelper;

  /// Negative while there is no native system; the next two describe the one that there is.
  int32_t runtimeId = -1;
  std::vector<Ref<Node>> PreorderArray;
  std::unique_ptr<VelmorFrameData> frameData;
  bool bApplied = false;

  RestPlacements boneMaxDic;
  /// Of the bones that have been traced, by name.
  std::unordered_map<std::string, Mat4> boneInitMatrixDic;

  static inline bool Booted = false;
  /// Nothing leaves it, because the library may keep the pointers.
  static inline std::unordered_map<std::string, std::string> physicsDict;
  static inline std::unordered_map<int32_t, Ref<KawaiiSystemCpp>> staticSystemDict;
};

}  // namespace VelmorAvatar
