// Putting face parts on and taking them off.
#include <algorithm>

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/model/animation/grole_anim_event_componet.h"
#include "avatar/model/face/gface.h"
#include "engine/animation/animator.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

using enum FacePartType;

/// In the order of GFace::GetDefaultFaceList.
constexpr FacePartType s_importFacePartTypeList[] = {Head, EyeShape, Eyebrow};

bool IsShape(FacePartType type) { return type == FaceShape || type == NoseShape || type == MouthShape; }

}  // namespace

void GFace::ChangeFace(std::vector<int> ids, bool needRemoveUnImportantPart) {
  Begin({std::move(ids), needRemoveUnImportantPart});
}

// The old change stops before m_hasFailed is cleared, so the flag speaks of the new change alone.
// Without a runner, before InitFirst(), nothing starts.
void GFace::Begin(Change change) {
  StopAllChangeReq();
  m_hasFailed = false;
  if (m_friendGo) m_changeReq = m_friendGo->StartRoutine(ChangeFaceInternal(std::move(change)));
}

void GFace::StopAllChangeReq() { m_changeReq.Stop(); }

void GFace::DelFacePartByType(FacePartType type) {
  StopAllChangeReq();
  if (!m_avatar->GetFacePart(type)) {
    // A change that has just been cancelled placed nothing, so a face that was whole still is.
    m_isReady =
        std::ranges::all_of(s_importFacePartTypeList, [this](auto worn) { return !!m_avatar->GetFacePart(worn); });
    return;
  }
  TakeOffHead(type);
  const PartRules<FacePartType> rules = Rules();
  SlotMap<FacePartType, int> remaining = m_avatar->WornFacePartIds();
  remaining.Remove(type);
  // A type that is always worn keeps its part until the default has loaded: for a female, the old
  // eyebrows stay on until 10002 is placed. Any other type goes now.
  if (!rules.defaults.Contains(type)) m_avatar->DelFacePartByType(type);
  ChangeFace(GetFinalFacePartList(rules, remaining, {}, false).toLoad, false);
}

// Built anew for each use, as the defaults follow m_gender. An id without a configuration falls
// into the slot None.
PartRules<FacePartType> GFace::Rules() const {
  PartRules<FacePartType> rules;
  rules.slotOf = [](int id) {
    const auto config = GConfigManager::Instance().GetFaceAvatarPartConfig(id, false);
    return config ? config->type : None;
  };
  rules.excludedBy = [](int id) { return GConfigManager::Instance().GetFaceDelPartList(id); };
  const std::vector<GRoleSaveFace> defaults = GetDefaultFaceList(m_gender);
  // The two lists are matched by place: for a female, Head gets 408, EyeShape 10001 and Eyebrow
  // 10002.
  for (size_t i = 0; i < defaults.size(); ++i) rules.defaults.Set(s_importFacePartTypeList[i], defaults[i].partId);
  return rules;
}

// An id that fails here is dropped from the change, and the other ids go on.
bool GFace::IsSupported(int id) const {
  const GConfigManager& tables = GConfigManager::Instance();
  if (!tables.ContainFaceId(id)) {
    Log::i(TAG, "{0} faceId:{1}pb资源表里不存在", m_groleUin, id);
    return false;
  }
  const auto config = tables.GetFaceAvatarPartConfig(id, true);
  if (!config) return false;
  const int type = static_cast<int>(config->type);
  const bool isOtherHead = config->type == Head && id != GetHeadId();  // The head owns the skeleton, and stays.
  if (type > 0 && type < std::ssize(RoleFacePart::FacePartString) && !isOtherHead) return true;
  Log::i(TAG, "{0} faceId:{1} type:{2}不支持", m_groleUin, id, type);
  return false;
}

// Runs in stages: wait for the tables, make sure of the head, plan, load, place. Nothing suspends
// after LoadParts(), so the placing goes through in one piece.
Routine GFace::ChangeFaceInternal(Change change) {
  // The checks and the plan below read the tables, so they wait until the update is done.
  co_await Until{[] { return GConfigManager::Instance().GetIsUpdateDone(); }};
  std::erase_if(change.ids, [this](int id) { return !IsSupported(id); });
  m_isReady = false;
  // The head is loaded once and then kept. After a failure m_headView is still empty, so the next
  // change tries again.
  if (!m_headView && !co_await InitFace()) {
    m_hasFailed = true;
    co_return;
  }

  const PartRules<FacePartType> rules = Rules();
  const SlotMap<FacePartType, int> worn = m_avatar->WornFacePartIds();
  PartChange<FacePartType> plan = GetFinalFacePartList(rules, worn, change.ids, change.needRemoveUnImportantPart);
  // With needRemoveUnImportantPart the change goes on even when no part differs, because the
  // sliders still have to be reset and finish has to run.
  if (plan.toLoad.empty() && plan.toEmpty.empty() && !change.needRemoveUnImportantPart) {
    m_isReady = true;
    co_return;
  }
  Log::i(TAG, "ChangeFaceInternal:{0} finalDelPartList:{1} needRemoveUnImportantPart:{2}", Join(plan.toLoad, ","),
         SlotNumbers(plan.toEmpty), change.needRemoveUnImportantPart);
  if (change.needRemoveUnImportantPart) {
    // Cleared here so that a description with Parameters::Merge starts from nothing instead of
    // adding to the last one.
    m_faceData = {};
    m_faceBone->RevertFaceBone();
    EmptyUnrequestedSlots(rules, worn, change.ids, plan);
  }

  PartRequests requests;
  for (const int id : plan.toLoad) requests.emplace_back(ResManager::Instance().LoadFaceAsync(id, m_groleUin));
  const auto parts = co_await LoadParts<RoleFacePart>(std::move(requests), plan.toLoad, m_avatar->ViewRoot, TAG);
  // A failed load ends the whole change: no part is placed, m_isReady stays false and finish is
  // not called.
  if (!parts) {
    m_hasFailed = true;
    co_return;
  }

  for (size_t i = 0; i < parts->size(); ++i) {
    RoleFacePart& part = *(*parts)[i];
    // The requests were made in the order of toLoad, so result i belongs to toLoad[i].
    part.partId = plan.toLoad[i];
    Place(part, rules.slotOf(part.partId));
  }
  // Emptying comes before PutOnHead(), because FaceMakeup and FaceStickers share one texture slot.
  // When new face makeup replaces a worn sticker, the reverse order would clear the makeup just
  // put on.
  for (const FacePartType type : plan.toEmpty) {
    m_avatar->DelFacePartByType(type);
    TakeOffHead(type);
    if (IsShape(type)) m_faceBone->RevertFaceBone();
  }
  // The head needs the new eyes before PutOnHead(), or SetEyeMat() would not reach their
  // materials.
  SetupFace();
  for (const Ref<RoleFacePart>& part : *parts) {
    if (part) PutOnHead(*part, rules.slotOf(part->partId));
  }
  if (m_hasInited) ShowMesh();
  m_lodCom->refreshLod(true);
  CallIfSet(change.finish);
  m_isReady = true;
}

Task<bool> GFace::InitFace() {
  // Kept in a local, as SetGender() could change the answer during the load, and partId must name
  // what was loaded.
  const int headId = GetHeadId();
  PartRequests request{ResManager::Instance().LoadFaceAsync(headId, m_groleUin)};
  const auto loaded = co_await LoadParts<RoleFacePart>(std::move(request), {headId}, m_avatar->ViewRoot, TAG);
  if (!loaded) co_return false;

  m_headView = loaded->front();
  m_headView->partId = headId;
  m_headView->GetNode().AddComponent<Animator>();
  m_headView->GetNode().AddComponent<GRoleAnimEventComponet>();
  m_avatar->SetRootPart(*m_headView, false);
  m_faceConfig = GConfigManager::Instance().GetFaceConfig();
  m_tempMeshList.Hide(m_headView->GetNode());
  co_return true;
}

void GFace::Place(RoleFacePart& part, FacePartType type) {
  Log::i(TAG, "add face part {0}:{1}", part.partId, static_cast<int>(type));
  // Hidden before it joins the avatar; ShowMesh() brings it back.
  if (type == Eyebrow || type == EyeShape) m_tempMeshList.Hide(part.GetNode());
  m_avatar->SetFacePartByType(part, type);
  if (IsShape(type)) m_faceBone->UpdateBoneDataByTextAsset(part.jsonAsset);
}

// FaceMakeup and FaceStickers write the same map, so when a change brings both, the later one in
// toLoad stays.
void GFace::PutOnHead(const RoleFacePart& part, FacePartType type) {
  switch (type) {
    case Eyebrow:
    case EyeShape: return m_faceBone->RefreshFaceBone();  // Rebinding has put their bones at rest.
    case Pupil: return m_headView->SetEyeMat(part.material);
    case EyeMakeup: return m_headView->SetFaceMakeup(part.texture);
    case FaceMakeup:
    case FaceStickers: return m_headView->SetFaceStickers(part.texture);
    default: return;
  }
}

// Eye shape and eyebrows need nothing here: MoveMeshesUnderHead() destroys their old meshes when
// new ones come.
void GFace::TakeOffHead(FacePartType type) {
  switch (type) {
    case Pupil: return m_headView->RevertEyeMat();
    case EyeMakeup: return m_headView->RevertFaceMakeup();
    case FaceMakeup:
    case FaceStickers: return m_headView->RevertFaceStickers();
    default: return;
  }
}

/// Eyes and brows live under the head, where its animator reaches their blend shapes.
void GFace::SetupFace() {
  Log::i(TAG, "SetupFace {0}", m_faceData.bone.size());
  const Ref<RoleFacePart> eyes = m_avatar->GetFacePart(EyeShape);
  const Ref<RoleFacePart> brows = m_avatar->GetFacePart(Eyebrow);
  if (!eyes || !brows) return;
  // Both calls are made before the test, since a direct || would skip the eyebrows whenever the
  // eyes were new.
  const bool newEyes = MoveMeshesUnderHead(*eyes, m_eyeObjs);
  const bool newBrows = MoveMeshesUnderHead(*brows, m_eyebrowObjs);
  if (newEyes || newBrows) m_headView->RefreshFaceMatList(GetSkinColor());
}

/// False for a part whose meshes are there already.
bool GFace::MoveMeshesUnderHead(RoleFacePart& part, std::vector<Ref<Node>>& moved) {
  const SkinList skins = part.GetNode().FindComponents<SkinnedRenderer>(Inactive::Include);
  // Once moved, the meshes are no longer under the part's own node, so a second run finds none and
  // stops here.
  if (skins.empty()) return false;
  // The old meshes hang under the head, not under the part they came from, so they have to be
  // removed here. They go at once, before RefreshFaceMatList() collects the renderers.
  for (const Ref<Node>& old : std::exchange(moved, {})) {
    if (old) old->DestroyNow();
  }
  for (const auto& skin : skins) moved.emplace_back(skin->GetNode())->SetParent(m_headView->GetNode(), Keep::World);
  return true;
}

}  // namespace Kivo
