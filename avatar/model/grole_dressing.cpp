// The dressing pipeline: from a list of part ids to parts on the rig.
#include <algorithm>

#include "avatar/assets/config_manager.h"
#include "avatar/assets/res_manager.h"
#include "avatar/model/grole.h"
#include "engine/core/time.h"

namespace Kivo {
namespace {

using enum AvatarPartType;

// Rules pairs this list with s_defaultIdList by index, so both must keep the same order and
// length: for Male, Hair gets 9013 and Hand gets 209.
constexpr AvatarPartType s_importantPartTypeList[] = {Hair, Top, Bottom, Foot, Shoes, Hand};

/// What is worn in place of an outfit that only a newer version knows.
std::vector<int> FallbackOutfit(Gender gender) {
  if (gender == Gender::Male) return {9022, 9023, 9024, 9025, 9026};
  return {9018, 9019, 9021};
}

// Null for an id without a record; ReplaceUnknownIds tells unknown ids by that.
std::shared_ptr<const AvatarPartConfig> RecordOf(int id) {
  return GConfigManager::Instance().GetAvatarConfig(id, false);
}

/// The hair that fits under a cap is the same hair.
bool isSameHairId(int worn, int requested) {
  // If the worn hair 50 has sub_id 51, a request for 50 or 51 is the same hair. If 51 is worn and
  // has parent_id 50, a request for 50 is too.
  const auto record = RecordOf(worn);
  return requested == worn || (record && (requested == record->sub_id || requested == record->parent_id));
}

}  // namespace

const OrderedMap<Gender, std::vector<int>> GRole::s_defaultIdList{{Gender::Male, {9013, 9014, 9015, 208, 9016, 209}},
                                                                  {Gender::Female, {9008, 9009, 9010, 203, 9011, 204}}};

void GRole::changeAvatar(std::vector<int> ids, bool needRemoveUnImportantPart) {
  Begin({std::move(ids), needRemoveUnImportantPart});
}

void GRole::DelAvatarPartByType(AvatarPartType type) {
  if (m_isDestroy) return;
  // Stopped first, so that no earlier dressing can fill the slot after it has been emptied.
  stopAllChangeReq();
  if (!GetPart(type) && !m_isHalfUndressed) {
    // A dressing that has just been cancelled attached nothing, so an avatar that was dressed still is.
    m_isReady = m_hasInited;
    // The dressing was cancelled between attaching and showing. No other routine is coming to
    // reveal its hidden parts, so it is completed here, callback included.
    if (!m_attachedParts.empty()) {
      ShowAttachedParts();
      CallIfSet(m_successCallback);
    }
    return;
  }
  const PartRules<AvatarPartType> rules = Rules();
  SlotMap<AvatarPartType, int> remaining = m_avatar->WornPartIds();
  remaining.Remove(type);
  if (!rules.defaults.Contains(type)) {  // An important part waits for its relief.
    m_avatar->DelAvatarPartByType(type);
    // The part is gone, but what has to come back is still loading. If that gets cancelled, this
    // flag keeps a later removal from taking the early return above.
    m_isHalfUndressed = true;
  }
  // Planned from what remains, with no new request, so the result is just what the removal calls
  // for, such as the default part of an important slot.
  Begin({.ids = getFinalAvatarList(rules, remaining, {}, false).toLoad, .delPartType = type});
}

void GRole::Begin(Dressing dressing) {
  if (m_isDestroy) return;
  stopAllChangeReq();
  const RoutineHandle routine = m_friendGo->StartRoutine(changeAvatarInternal(std::move(dressing)));
  m_changeReq.push_back(routine);  // Beside any that its callbacks have begun meanwhile.
}

bool GRole::IsDressing() const { return std::ranges::any_of(m_changeReq, &RoutineHandle::IsRunning); }

void GRole::stopAllChangeReq() {
  // The list is emptied before the first Stop, so handles that are added meanwhile are not lost.
  for (const RoutineHandle& routine : std::exchange(m_changeReq, {})) routine.Stop();
  m_lodCom->StopLodChange();
}

// Runs one request from plan to finished avatar. It can be stopped at any wait, and up to the
// return of LoadParts it neither attaches nor removes a part, so a request that is stopped or
// fails by then leaves the worn parts on.
Routine GRole::changeAvatarInternal(Dressing dressing) {
  const int64_t firstFrame = Time::FrameCount();
  m_startChangeTime = RoleUtils::ElapsedMs();
  Log("changeAvatar source:" + Join(dressing.ids, ","));
  // Before the records are up to date, a known id could pass for an unknown one.
  co_await Until{[] { return GConfigManager::Instance().GetIsUpdateDone(); }};
  // A removal brings planned ids, not a requested outfit, so it must not be swapped for the
  // fallback; m_hasOldId also keeps its value then.
  if (!dressing.delPartType) ReplaceUnknownIds(dressing.ids);
  std::erase_if(dressing.ids, [this](int id) { return !IsSupported(id); });

  // What changes
  const PartRules<AvatarPartType> rules = Rules();
  // A copy from before the change; the hair colour further down depends on what was worn then, not
  // on what is attached by that time.
  const SlotMap<AvatarPartType, int> worn = m_avatar->WornPartIds();
  PartChange<AvatarPartType> plan = getFinalAvatarList(rules, worn, dressing.ids, dressing.needRemoveUnImportantPart);
  if (plan.toLoad.empty() && plan.toEmpty.empty()) {
    // The same parts may have been asked for in other colours, so those are still applied to an
    // avatar that is ready.
    if (m_isReady) CallIfSet(dressing.finish);
    if (!m_attachedParts.empty()) ShowAttachedParts();
    co_return;
  }
  Log(Format("changeFinalAvatar:{0} finalDelPartList:{1} needRemoveUnImportantPart:{2}", Join(plan.toLoad, ","),
             SlotNumbers(plan.toEmpty), dressing.needRemoveUnImportantPart));
  m_isReady = false;
  if (dressing.needRemoveUnImportantPart) EmptyUnrequestedSlots(rules, worn, dressing.ids, plan);

  // Read now, because attaching the new hair replaces the part that holds the colour.
  const Color curHairColor = worn.Contains(Hair) ? GetColor(Hair, 1) : Color::Black();
  const bool isHairChangeId = worn.Contains(Hair) && std::ranges::any_of(plan.toLoad, [&](int id) {
                                return rules.slotOf(id) == Hair && !isSameHairId(worn.Get(Hair), id);
                              });
  const bool capStays = worn.Contains(Cap) && dressing.delPartType != Cap && std::ranges::count(plan.toEmpty, Cap) == 0;
  // A cap counts whether it stays on or comes with this request, as the hair has to fit under it
  // in both cases.
  const bool underCap = capStays || std::ranges::count(plan.toLoad, Cap, rules.slotOf) > 0;

  // Loading
  PartRequests requests;
  std::vector<int> fetched;  // Hair under a cap is another bundle than the id that is worn, and the log names that.
  for (const int id : plan.toLoad) {
    fetched.push_back(VariantToLoad(id, underCap));
    // All loads start before the wait for the head, so they run alongside it.
    requests.emplace_back(ResManager::Instance().LoadAvatarAsync(fetched.back(), m_groleUin));
  }
  // Only until a head is held; later dressings skip this wait.
  if (!m_headView) {
    co_await Until{[this] { return face->IsReady() || face->HasFailed(); }};
    if (!face->IsReady()) co_return co_await ReportFailure(firstFrame);
    m_headView = face->GetHeadView();
  }
  // Taps may have been asked for before there was a rig to carry the collider.
  if (m_eventTrigger) tryAddEventCollider();
  SetClothEnabledInternal();
  const auto parts =
      co_await LoadParts<RoleAvatarPartComponet>(std::move(requests), std::move(fetched), m_avatar->ViewRoot, TAG);
  if (!parts) co_return co_await ReportFailure(firstFrame);

  // Attaching, all in this frame
  for (size_t i = 0; i < parts->size(); ++i) Attach(*(*parts)[i], plan.toLoad[i], rules);
  // Emptied in the frame in which the new parts go on, so no half-dressed avatar shows while they
  // load.
  for (const AvatarPartType type : plan.toEmpty) m_avatar->DelAvatarPartByType(type);
  m_isHalfUndressed = false;
  resolveSock();
  resolveLeg();
  // New parts come with their own skin colour, so the chosen one is put on again.
  if (m_skinColor) SetSkinColor(*m_skinColor);
  // Hair that only changes its variant for a cap is a new part, but to the user the same hair, so
  // it keeps its colour. Other hair starts with its own. The request's colours follow in `finish`
  // and so take precedence.
  if (worn.Contains(Hair) && !isHairChangeId) SetColor(Hair, 1, curHairColor);
  face->UpdateFace(isHairChangeId);
  const bool isFirst = !std::exchange(m_hasInited, true);
  if (isFirst) animator->InitByRole();
  m_lodCom->refreshLod(true);
  CallIfSet(dressing.finish);
  m_isReady = true;

  if (isFirst) co_await NextFrame{};  // Time for the scene to place and pose it before it is seen.
  ShowAttachedParts();
  Log(Format("changeAvatar:{0} Complete!! cost time:{1}", Join(plan.toLoad, ","),
             RoleUtils::ElapsedMs() - m_startChangeTime));
  CallIfSet(m_successCallback);
}

/// A failure that is cached is known at once: before the scene has set its callback on a new avatar, and so soon that
/// a callback that tries again would recurse without end.
Routine GRole::ReportFailure(int64_t firstFrame) {
  if (Time::FrameCount() == firstFrame) co_await NextFrame{};
  CallIfSet(m_eCallback);
}

void GRole::ReplaceUnknownIds(std::vector<int>& ids) {
  // Worked out anew for each request: one unknown id sets the flag and replaces the whole list,
  // and a list of known ids clears it.
  m_hasOldId = !std::ranges::all_of(ids, [](int id) { return RecordOf(id) != nullptr; });
  if (m_hasOldId) ids = FallbackOutfit(m_gender);
}

bool GRole::IsSupported(int id) const {
  const auto record = RecordOf(id);
  const int type = record ? static_cast<int>(record->type) : 0;
  if (!GConfigManager::Instance().ContainAvatarId(id)) {
    // An id that is listed but has no record counts as type 0 and passes both tests; it falls
    // through to the refusal below.
    Log(Format("avatarid:{0}pb资源表里不存在", id));
  } else if (type >= std::ssize(RoleAvatarPartComponet::AVATAR_PART_STRING)) {
    Log(Format("avatarid:{0} type:{1}不支持", id, type));
  } else if (record) {
    return true;
  }
  Log(Format("avatarid:{0}不支持 已移除", id));
  return false;
}

PartRules<AvatarPartType> GRole::Rules() const {
  PartRules<AvatarPartType> rules;
  // An unknown id answers with no slot, and below with no exclusions, so planning needs no null
  // checks.
  rules.slotOf = [](int id) { return RecordOf(id) ? RecordOf(id)->type : None; };
  rules.excludedBy = [](int id) {
    return RecordOf(id) ? GConfigManager::Instance().GetAvatarDelPartList(id) : std::vector<AvatarPartType>();
  };
  // Any gender other than Male gets the female defaults, so the lookup always finds an entry.
  const std::vector<int>& defaults = s_defaultIdList.at(m_gender == Gender::Male ? Gender::Male : Gender::Female);
  for (size_t i = 0; i < defaults.size(); ++i) rules.defaults.Set(s_importantPartTypeList[i], defaults[i]);
  return rules;
}

// Picks the bundle by the cap. Hair 50 with sub_id 51 loads 51 under a cap; hair 51 with parent_id
// 50 loads 50 without one. A link of 0 or less means there is no such variant, and the id itself
// is loaded.
int GRole::VariantToLoad(int id, bool underCap) const {
  const auto record = RecordOf(id);
  if (!record || record->type != Hair) return id;
  if (!underCap) return record->parent_id > 0 ? record->parent_id : id;
  if (record->sub_id <= 0) return id;
  Log(Format("changeAvatar: switch id:{0} to {1}", id, record->sub_id));
  return record->sub_id;
}

void GRole::Attach(RoleAvatarPartComponet& part, int id, const PartRules<AvatarPartType>& rules) {
  m_attachedParts.emplace_back(part);
  // Hidden before it joins the rig, so that it cannot be seen until ShowAttachedParts.
  m_tempMeshList.Hide(part.GetNode());
  m_avatar->setAvatarPartByType(part, rules.slotOf(id), rules.excludedBy(id));
  part.UpdateClothBones(m_avatar->GetRootNameDic());
}

void GRole::ShowAttachedParts() {
  // The list is emptied as it is handed over, so the next dressing does not treat these parts as
  // still waiting.
  resolveOutline(std::exchange(m_attachedParts, {}));
  m_tempMeshList.Show();
  face->ShowMesh();
  OnAfterChangeAvatar();
}

}  // namespace Kivo
