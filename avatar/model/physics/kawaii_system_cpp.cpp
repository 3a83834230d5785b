// The life of a native system, and the exchange of bones with it.
#include "avatar/model/physics/kawaii_system_cpp.h"

#include "avatar/model/drivers/avatar_height_scale.h"
#include "avatar/model/grole.h"
#include "avatar/model/physics/kawaii_gizmos_helper.h"
#include "avatar/model/physics/kawaii_library.h"
#include "engine/core/engine_log.h"
#include "engine/core/time.h"

namespace VelmorAvatar {
namespace {

/// The library's results are never applied to a bone with this in its name.
constexpr std::string_view UNMOVED_BONE = "Bone001_R_kudai";

/// The library is to see a bone without the stretch that makes the avatar taller.
Vec3 ScaleWithoutHeight(Node& bone, const Ref<AvatarHeightScale>& heightScale) {
  const Vec3 stretch = heightScale ? heightScale->GetBoneScale(bone) : Vec3(0);
  if (NearlyEqual(stretch, Vec3(0))) return bone.LocalScale();
  // A zero component of the stretch leaves that axis alone, so it becomes 1 before the division. A
  // local scale of (1, 1.1, 1) with a stretch of (0, 1.1, 0) is divided by (1, 1.1, 1) and gives
  // (1, 1, 1).
  return bone.LocalScale() / glm::mix(stretch, Vec3(1), glm::equal(stretch, Vec3(0)));
}

}  // namespace

void KawaiiSystemCpp::setRole(GRole& role) { m_grole = role; }

void KawaiiSystemCpp::ResetSkeleton(Ref<Node> rootBone) {
  root = std::move(rootBone);
  if (runtimeId < 0) return;
  KawaiiLibrary::Get()->DisposePhysics(runtimeId);
  // The exchange hands the old id to the erase and leaves -1, which sends the next OnFixedStep
  // into creating a system. From here on BridgeOf finds nothing for the old id.
  staticSystemDict.erase(std::exchange(runtimeId, -1));
  frameData.reset();
}

void KawaiiSystemCpp::SetBoneMatrix(const Node& bone) {
  boneMaxDic[bone.Name()] = {bone.LocalPosition(), bone.LocalRotation(), bone.LocalScale()};
  // MeshSpaceMatrix may have cached a matrix built from the former rest placement; without this
  // the next trace of the bone would still get it.
  boneInitMatrixDic.erase(bone.Name());
}

void KawaiiSystemCpp::OnStart() {
  GizmosHelper = GetNode().GetComponent<KawaiiGizmosHelper>();
  const KawaiiLibrary* library = KawaiiLibrary::Get();
  // Boot runs once per process, for the first bridge that finds the library. Without a library the
  // test stops before the exchange, so Booted stays false and CreatePhysics refuses.
  if (!library || std::exchange(Booted, true)) return;
  library->Boot([](const char* /*logLine*/) {}, ReadTextAsset, DebugDraw, TraceTriangle);
}

// Creation, first result and steady running fall on separate steps. Say step 1 creates the system:
// step 2 calls Update on the frame as Activate left it and, if that succeeds, moves the bones
// whatever their flags. From step 3 on the live pose is fetched first, and bones flagged as
// modified are moved. Until the first Update succeeds, the following steps repeat it.
void KawaiiSystemCpp::OnFixedStep() {
  if (!root) return;
  if (runtimeId < 0) {
    if (settingsPaths.empty()) return;
    if (CreatePhysics()) Activate();
    bApplied = false;
  } else if (bApplied) {
    FetchTransforms(false);
    Update();
    ApplyTransforms(false);
  } else if (Update()) {
    ApplyTransforms(true);
    bApplied = true;
  }
}

void KawaiiSystemCpp::OnDestroy() { staticSystemDict.erase(runtimeId); }

bool KawaiiSystemCpp::CreatePhysics() {
  const std::optional<std::vector<KawaiiBone>> bones = Booted ? CollectBones() : std::nullopt;
  if (!bones) {
    // With no settings left, OnFixedStep returns early instead of failing again at the next step.
    settingsPaths.clear();
    return false;
  }

  const char* bodyLimitName = bodyLimitPath ? Publish(*bodyLimitPath) : "";
  std::vector<const char*> names;
  for (const auto& settings : settingsPaths) names.push_back(Publish(*settings));
  // The null closes the array but is not counted: two settings make three pointers and a count of
  // 2.
  names.push_back(nullptr);

  frameData = std::make_unique<VelmorFrameData>();
  FetchTransforms(true);
  const int32_t id =
      KawaiiLibrary::Get()->CreatePhysics(static_cast<int32_t>(bones->size()), bones->data(), frameData.get(),
                                          bodyLimitName, names.data(), static_cast<int32_t>(settingsPaths.size()));
  if (id < 0) {
    frameData.reset();
    return false;
  }
  runtimeId = id;
  // Registered before Activate runs its Update, so that a callback made during it can find this
  // bridge by id.
  staticSystemDict[id] = this;
  return true;
}

std::optional<std::vector<KawaiiBone>> KawaiiSystemCpp::CollectBones() {
  PreorderArray.clear();
  root->Walk([this](Node& node) { PreorderArray.emplace_back(node); });
  if (PreorderArray.size() > VelmorFrameData::MAX_BONE_COUNT) {
    EngineLog::Error(Format("Bone physics cannot take a skeleton of {0} bones", PreorderArray.size()));
    return std::nullopt;
  }

  std::vector<KawaiiBone> bones;
  std::unordered_map<std::string_view, int32_t> ids;
  for (const Ref<Node>& bone : PreorderArray) {
    // The id is the number of bones already collected, which equals the bone's index in
    // PreorderArray. A repeated name would make the parent lookup below ambiguous.
    if (!ids.try_emplace(bone->Name(), bones.size()).second) {
      EngineLog::Error(Format("Bone physics cannot take two bones named {0}", bone->Name()));
      return std::nullopt;
    }
    // Preorder puts a parent ahead of its children, so ids.at finds it. A chain of root, hip and
    // thigh gets the parents -1, 0 and 1.
    bones.push_back({.parent = bone == root ? -1 : ids.at(bone->Parent()->Name()), .name = bone->Name().c_str()});
  }
  return bones;
}

/// The first update sees the skeleton at rest, whatever the creation wrote, below the root as it stands now.
void KawaiiSystemCpp::Activate() {
  FetchTransforms(true);
  frameData->bonesTransform[0] = {root->LocalPosition(), root->LocalRotation(), root->LocalScale()};
  Update();
}

bool KawaiiSystemCpp::Update() const { return KawaiiLibrary::Get()->UpdatePhysics(runtimeId, Time::FIXED_STEP) != 0; }

void KawaiiSystemCpp::FetchTransforms(bool init) {
  if (const Ref<Node> parent = root->Parent()) {
    frameData->componentToWorld = {parent->Position(), parent->Rotation(), parent->WorldScale()};
  }
  // Cleared before Update, so that the flags ApplyTransforms reads do not come from an earlier
  // step.
  frameData->bonesModified.fill(0);

  const Ref<AvatarHeightScale> heightScale = m_grole ? m_grole->GetHeighScaleComponent() : nullptr;
  for (size_t id = 0; id < PreorderArray.size(); ++id) {
    const Ref<Node>& bone = PreorderArray[id];
    if (!bone) continue;  // It left with its part.
    const Vec3 scale = ScaleWithoutHeight(*bone, heightScale);
    // On init a bone without a recorded rest placement falls back to its live one; the scale is
    // live in both cases.
    const auto rest = init ? boneMaxDic.find(bone->Name()) : boneMaxDic.end();
    if (rest == boneMaxDic.end()) {
      frameData->bonesTransform[id] = {bone->LocalPosition(), bone->LocalRotation(), scale};
    } else {
      frameData->bonesTransform[id] = {rest->second.position, rest->second.rotation, scale};
    }
  }
}

void KawaiiSystemCpp::ApplyTransforms(bool init) {
  for (size_t id = 0; id < PreorderArray.size(); ++id) {
    const Ref<Node>& bone = PreorderArray[id];
    const bool isDue = init || frameData->bonesModified[id] != 0;
    if (!isDue || !bone || bone->Name().find(UNMOVED_BONE) != std::string::npos) continue;
    // The scale is not written back: the frame was given it without the height stretch, and
    // copying it would undo that stretch.
    bone->SetLocalPosition(frameData->bonesTransform[id].translation);
    bone->SetLocalRotation(frameData->bonesTransform[id].rotation);
  }
}

/// Gives the name by which the library can read the text.
const char* KawaiiSystemCpp::Publish(const TextAsset& asset) {
  // Elements of an unordered_map keep their address when it grows, so the pointer to the key stays
  // good as names are added.
  return physicsDict.try_emplace(asset.name, asset.text).first->first.c_str();
}

Ref<KawaiiSystemCpp> KawaiiSystemCpp::BridgeOf(int32_t systemId) {
  const auto found = staticSystemDict.find(systemId);
  return found == staticSystemDict.end() ? nullptr : found->second;
}

const char* KawaiiSystemCpp::ReadTextAsset(const char* name) {
  const auto found = name ? physicsDict.find(name) : physicsDict.end();
  return found == physicsDict.end() ? "" : found->second.c_str();
}

void KawaiiSystemCpp::DebugDraw(const DebugDrawParam* shape) {
  const Ref<KawaiiSystemCpp> bridge = DrawCppDebug ? BridgeOf(shape->systemId) : nullptr;
  if (bridge && bridge->GizmosHelper) bridge->GizmosHelper->DrawDebug(shape->type, shape->values);
}

}  // namespace VelmorAvatar
