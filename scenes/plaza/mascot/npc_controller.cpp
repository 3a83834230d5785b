/*
 * Loads a character's model in a routine, drives its animator by triggers, and keeps the current
 * mission's text in its bubble. A load takes _loadType from None to Loading, then to Loaded, or
 * back to None when it fails or is cut short; _isNeedCreateNpc carries a load that could not run
 * over to the next OnEnable. A finished load passes through ChangeAvatarSucceed to PlayPrinter,
 * which types the text or shows it whole. Missions are looked up in StatePlazaTaskManager at each
 * use, the type-1 mission ahead of the type-3 one.
 */
#include "scenes/plaza/mascot/npc_controller.h"

#include <charconv>

#include "avatar/assets/res_manager.h"
#include "avatar/model/animation/completion_events.h"
#include "avatar/model/grole_game_object_extensions.h"
#include "engine/core/random.h"
#include "engine/core/to_integer.h"
#include "engine/io/encoding.h"
#include "engine/io/json_value.h"
#include "engine/motion/easing.h"
#include "engine/render/skinned_renderer.h"
#include "runtime/bridge/native_ui.h"
#include "runtime/bridge/orbel.h"
#include "runtime/log/log.h"
#include "scenes/plaza/characters/player_controllers.h"
#include "scenes/plaza/net/state_plaza_player_prefs.h"
#include "scenes/plaza/scene/state_plaza_persp.h"

namespace Kivo {
namespace {

using naxel::kivo::mission_query_svr::IS_RECEIVED;

constexpr char OUTLINE_PASS[] = "SRPDefaultUnlit";

// An id outside these three, 0 included, gives null, which PlayAnimation takes as no trigger to
// fire.
const char* TriggerOf(int animId) {
  switch (animId) {
    case NpcController::_idleAnim: return "IdleAnim";
    case NpcController::_danceAnim: return "DanceAnim";
    case NpcController::_talkAnim: return "TalkAnim";
    default: return nullptr;
  }
}

}  // namespace

// Set-up

void NpcController::InitPlayer(const AvatarState& state, UserType type) {
  isPlayRandomAnim = true;
  BaseController::InitPlayer(state, type);
}

void NpcController::InitInfo() { InitStyledInfo(true); }

// The model

void NpcController::CreateAvatar(const AvatarState& state, bool /*isNeedRecreate*/) {
  // UpdateState has kept the record; the load under way takes it up, and its end is the load's.
  if (_loadType == LoadType::Loading) return;
  // A model already in place is kept whatever the new record says: the request counts as done, and
  // another part id has no effect until DestroyRole has run.
  if (_obj) {
    ChangeAvatarSucceed();
    return;
  }
  if (GetNode().IsActive()) {
    // The handle is kept so that OnDisable can stop the load midway.
    m_loadRoutine = StartRoutine(LoadNpc(state));
  } else {
    // It loads at the next activation; the load queue need not wait for that.
    _isNeedCreateNpc = true;
    SetOnGRoleFinishBreak();
  }
}

// The record is taken by value because the routine goes on after its caller has returned; a
// reference could dangle across the co_await.
Routine NpcController::LoadNpc(AvatarState state) {
  _loadType = LoadType::Loading;
  // Only the first dress counts; a record without dresses asks for part id 0.
  const int64_t partId = state.avatar().dresses_size() > 0 ? state.avatar().dresses(0).part_id() : 0;
  Log::i(TAG, "LoadNpc uid {0} partId {1}", state.uid(), partId);
  RetainedRequest<Template> request(ResManager::Instance().LoadAvatarAsync(partId, ""));
  co_await request.Get();

  // A success code alone is not enough: a request that yields no template also ends in the failure
  // branch.
  const std::shared_ptr<Template> model =
      request->getErrCode() == GResourceRequestBase::CODE_SUCCESS ? request->AssetFor("the mascot") : nullptr;
  if (!model) {
    Log::i(TAG, "LoadNpc uid {0} partId {1} failed: {2}", state.uid(), partId, request->getErrCode());
    // Reset before the break is announced, so that a listener asking for a new load at once is not
    // turned away by the Loading check in CreateAvatar.
    _loadType = LoadType::None;
    SetOnGRoleFinishBreak();
    // The retry is named so that OnDisable can cancel it. Each failure plans the next one, a
    // second later, with no upper limit.
    CallAfter(RECREATE_SECONDS, [this] { ReCreateAvatar(); }, RECREATE_CALL);
    co_return;
  }
  _loadType = LoadType::Loaded;
  // Moved into the member, since the local request would end with this routine while the model
  // still needs it.
  m_modelRequest = std::move(request);
  _obj = model->Instantiate(GetNode());
  _obj->SetLocalPosition(Vec3(0));
  _obj->SetRotation(Quat(1, 0, 0, 0));
  GRoleGameObjectExtensions::SetLayerRecursively(*_obj, GetNode().Layer());

  _npcAnimator = _obj->FindComponent<Animator>();
  if (!_npcAnimator) {
    Log::i(TAG, "LoadNpc the model has no animator");
    _npcAnimator = _obj->AddComponent<Animator>();
  }
  // The receiver sends the clips' ends back to OnAnimationComplete; a model that already carries
  // one does not get a second.
  _obj->GetOrAddComponent<StatePlazaAnimEvent>()->SetGRoleAnimator(this);
  if (!_npcAnimator->Controller()) Log::i(TAG, "LoadNpc the animator has no controller");
  Pellix::ResetCompletionEvents(*_npcAnimator, AnimationWarpType::Loop);
  _npcAnimator->Advance(0);
  _npcAnimator->SetFloat("Speed", 1);
  SetOutLineEnabled(false);
  // Comes last, because the PlayPrinter it calls types only once _loadType is Loaded, and its
  // talking motion needs _npcAnimator.
  ChangeAvatarSucceed();
}

// Loads from the server record as it is now, not from the one the failed load was given.
void NpcController::ReCreateAvatar() {
  if (GetNode().IsActive() && serverStateData) {
    m_loadRoutine = StartRoutine(LoadNpc(*serverStateData));
  } else {
    _isNeedCreateNpc = true;
  }
}

void NpcController::OnEnable() {
  // The flag is read and cleared in one step, so one activation starts one load at most. Without a
  // load to start, the bubble's text is shown again.
  if (std::exchange(_isNeedCreateNpc, false) && serverStateData) {
    Log::i(TAG, "^^^ SetActive(true) Instantiation NPC = {0}", serverStateData->uid());
    m_loadRoutine = StartRoutine(LoadNpc(*serverStateData));
  } else {
    PlayPrinter();
  }
}

void NpcController::OnDisable() {
  // Set here because a killed greeting does not reach its completion, which would otherwise turn
  // this back on.
  isPlayRandomAnim = true;
  m_printer.Kill();
  // The load ends with the activation; it starts again at the next one, and the load queue need not wait. Behind
  // another scene its routine would only be held, and make a second model beside the next one.
  if (_loadType == LoadType::Loading) {
    m_loadRoutine.Stop();
    _isNeedCreateNpc = true;
    _loadType = LoadType::None;
    SetOnGRoleFinishBreak();
  }
  // So does a retry that was due.
  if (!_obj && _loadType == LoadType::None && serverStateData) _isNeedCreateNpc = true;
  // Out of view the model goes, and comes again with the view. Hidden otherwise (in the way of a close-up, or under
  // another scene) it keeps its model.
  if (_obj && serverStateData && !isInView) {
    Log::i(TAG, "^^^ SetActive(false) Destroy NPC = {0}", serverStateData->uid());
    DestroyRole();
    // DestroyRole leaves _loadType as it was, so it is brought in line with the missing model
    // here.
    _loadType = LoadType::None;
    _isNeedCreateNpc = true;
  }
  // Left pending, the retry could fire after a quick switch back on and start a second load beside
  // the one from OnEnable.
  CancelCalls(RECREATE_CALL);
}

// The node goes before the request that backs it. The animator belonged to that node, so its
// reference is dropped too; a second call changes nothing.
void NpcController::DestroyRole() {
  if (_obj) _obj->Destroy();
  _obj = nullptr;
  _npcAnimator = nullptr;
  m_modelRequest = {};
}

// Reaches inactive parts as well, and picks materials whose shader name contains "Outline", case
// included. The materials are shared, so whatever else uses them changes too.
void NpcController::SetOutLineEnabled(bool value) {
  if (!_obj) return;
  for (const Ref<SkinnedRenderer>& skin : _obj->FindComponents<SkinnedRenderer>(Inactive::Include)) {
    for (const std::shared_ptr<Material>& material : skin->SharedMaterials()) {
      if (!material) {
        Log::i(TAG, "SetOutLineEnabled mat is null");
      } else if (!material->GetShader()) {
        Log::i(TAG, "SetOutLineEnabled mat.shader is null");
      } else if (material->ShaderName().find("Outline") != std::string_view::npos) {
        material->SetPassEnabled(OUTLINE_PASS, value);
      }
    }
  }
}

// Both a new model and a kept one end up here, so either way the bubble is brought up to date.
void NpcController::ChangeAvatarSucceed() {
  BaseController::ChangeAvatarSucceed();
  PlayPrinter();
}

// The mission

const MissionInfo* NpcController::Mission(int bizType) const {
  // The pointer leads into the manager's own storage, which a later push may overwrite or empty:
  // use it at once and do not keep it.
  if (!StatePlazaTaskManager::Instance) {
    Log::i(TAG, "UpdateMission StatePlazaTaskManager.Instance is null");
    return nullptr;
  }
  return StatePlazaTaskManager::Instance->GetMissionInfo(bizType);
}

void NpcController::UpdateMission() {
  const MissionInfo* series = Mission(tuvik_bizType);
  const MissionInfo* second = Mission(tuvikV2_bizType);
  // Template id 0 counts as no series mission. For example, a completed series mission beside a
  // type-3 one not yet received still gives true.
  const bool open =
      (second && second->status() != IS_RECEIVED) || (series && series->template_id() != 0 && !series->completed());
  if (open) {
    // The closing branch clears the whole state info, motion included, so a mission opening after
    // that needs a motion first.
    if (stateData && !stateData->has_state_info()) SetIdleMotionId();
    const std::shared_ptr<AvatarState>& record = serverStateData ? serverStateData : stateData;
    if (!record) return;
    // With no series mission, open can only have come from the second one, so it is not null here.
    record->mutable_state_info()->set_content(series ? series->desc() : second->title());
    // A copy goes in, since the source is one of the records that UpdateState may replace.
    UpdateState(AvatarState(*record), false, false);
  } else if (stateData) {
    stateData->clear_state_info();
    UpdateState(AvatarState(*stateData), false, false);
  }
}

std::string NpcController::GetStateText() const {
  if (const MissionInfo* series = Mission(tuvik_bizType)) return series->desc();
  if (const MissionInfo* second = Mission(tuvikV2_bizType)) return second->title();
  return BaseController::GetStateText();
}

void NpcController::PlayPrinter() {
  if (!_userState) return;
  const std::string text = GetStateText();
  // The impression is reported on every call that has a bubble, whether the text is typed or not.
  ReportImpBubblePageParameter(text);
  if (_loadType != LoadType::Loaded || !GetNode().IsActive() || isFocus ||
      !StatePlazaPlayerPrefs::CheckPlayerPrefsPrinter()) {
    // A greeting still typing gives way to the whole text, and no longer holds the idle timer off.
    if (m_printer.IsPlaying()) isPlayRandomAnim = true;
    m_printer.Kill();
    _userState->SetData(std::nullopt, text);
    return;
  }
  // Held off while the greeting types; its completion, OnDisable or a later call that shows the
  // text whole turns it on again.
  isPlayRandomAnim = false;
  PlayAnimation(_talkAnim, true);
  const std::u16string units = ToUtf16(text);
  // An earlier greeting is stopped first, or two tweens would write into the same bubble.
  m_printer.Kill();
  m_printer = Tween::Progress(this, TYPE_SECONDS * static_cast<float>(units.size()),
                              [this, units](float t) {
                                // With 25 units the tween lasts 2.5 seconds; at t = 0.5 the
                                // product 12.5 rounds to 13 units shown.
                                const auto count = ToInteger<size_t>(std::round(t * static_cast<float>(units.size())));
                                _userState->SetData(std::nullopt, ToUtf8(Utf16Prefix(units, count)));
                              })
                  .Eased(Ease::Linear)
                  .OnComplete([this] { isPlayRandomAnim = true; });
  // Saved at the start, so a greeting that is cut short still counts as given.
  StatePlazaPlayerPrefs::SavePlayerPrefsPrinter();
}

int NpcController::GetTaskType() const {
  const MissionInfo* series = Mission(tuvik_bizType);
  if (!series) return 0;
  const auto found = series->ext_info().find("taskType");
  const std::string raw = found == series->ext_info().end() ? "" : found->second;
  int taskType = 0;
  const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), taskType);
  // The whole string must be a number: "3" gives 3, while "3a", " 3", an empty value or one too
  // large for an int gives 0. A negative number passes through and is turned down by RunTask.
  if (raw.empty() || error != std::errc() || end != raw.data() + raw.size()) {
    Log::i(TAG, "taskTypeStr get fail: taskType:{0}", raw);
    return 0;
  }
  return taskType;
}

// True says that the type is known, not that something happened: without a plaza, types 1 and 2 do
// nothing and still return true, so the tap does not fall back to focusing.
bool NpcController::RunTask(int taskType) {
  StatePlazaPersp* plaza = StatePlazaPersp::Instance.Get();
  switch (taskType) {
    case 1:
      if (plaza) plaza->InviteNewFriends();
      return true;
    case 2:
      if (plaza) plaza->ChangeClothes();
      return true;
    case 3: GoPostState(); return true;
    default: return false;
  }
}

void NpcController::GoPostState() {
  const Ref<StatePlazaPersp> plaza = StatePlazaPersp::Instance;
  const Ref<MyPlayerController> self = plaza ? plaza->SelfPlayer() : nullptr;
  if (!self) return Log::i(TAG, "GoPostState StatePlazaPersp.Instance.SelfPlayer is null");
  if (!self->Role()) return Log::i(TAG, "GoPostState StatePlazaPersp.Instance.SelfPlayer.Role is null");
  const MissionInfo* series = Mission(tuvik_bizType);
  StatePostOpenParams params = self->GetStatePostOpenParams();
  if (series) {
    // Any gender other than Male takes the female key. If the key is absent, the parameters stay
    // as the player gave them and the post page opens all the same.
    const char* key = self->Role()->GetGender() == Gender::Male ? "motionIdMale" : "motionIdFemale";
    if (const auto found = series->ext_info().find(key); found != series->ext_info().end()) {
      params.recommendedMotionId = found->second;
    }
  }
  plaza->GoPostState(params, true, "");
}

// Motions

int NpcController::ServerMotion() const {
  // A record without state info reads as motion 0, which has no trigger.
  return serverStateData ? static_cast<int>(serverStateData->state_info().state_motion_id()) : 0;
}

void NpcController::CheckIsPlayIdleMotionId() { isPlayRandomAnim = true; }

void NpcController::SetIdleMotionId() {
  const uint32_t motion = _idleRangeAnim[static_cast<size_t>(Random::Int(0, _idleRangeAnim.size()))];
  // Marks the change so that the next PlayAnimation that goes through refreshes the collider even
  // if the record already shows this motion.
  if (SetIdleMotion(motion)) _isChangeAnim = true;
}

void NpcController::OnSetPlayAnimation() { PlayAnimation(ServerMotion(), _isForce); }

void NpcController::PlayAnimation(int animationID, bool isForce) {
  const int shown = stateData ? static_cast<int>(stateData->state_info().state_motion_id()) : 0;
  // With 10217 shown, an unforced 10217 stops here; a forced one fires the trigger again but
  // leaves the collider alone unless _isChangeAnim is set.
  if (!isForce && shown == animationID) return;
  if (const char* trigger = TriggerOf(animationID); trigger && _npcAnimator) _npcAnimator->SetTrigger(trigger);
  if (_isChangeAnim || shown != animationID) {
    RefreshBoxCollider(animationID);
    _isChangeAnim = false;
  }
}

// Forced, because the record usually shows this motion already and the call would otherwise return
// early. After a greeting it leads from talking back to the record's motion.
void NpcController::OnAnimationComplete(int /*seq*/) { PlayAnimation(ServerMotion(), true); }

void NpcController::SetIsPauseAnim(bool isPause) {
  isPauseAnim = isPause;
  if (_npcAnimator) _npcAnimator->speed = isPause ? 0 : 1;
}

// Taps

void NpcController::OnClickBubble() {
  if (isFocus) return;
  Log::d(TAG, "##### OnClickBubble NPC 1111111");
  // A fully faded bubble takes no taps, and none is reported.
  if (canvasGroup->alpha == 0) return;
  std::string card;
  if (const MissionInfo* series = Mission(tuvik_bizType)) {
    card = series->desc();
    // Only a task type that RunTask does not know leads to focus.
    if (!RunTask(GetTaskType())) AskFocus();
  } else if (const MissionInfo* second = Mission(tuvikV2_bizType)) {
    card = second->title();
    Log::i(TAG, "missionInfo.Schema:{0}", second->schema());
    NativeUI::OpenJumpURL(second->schema());
  } else {
    AskFocus();
  }
  ReportClickBubblePageParameter(card);
}

// The counterpart of OnClickBubble: that one acts only without focus, this one only with it.
void NpcController::OnNativeClickBubble() {
  if (!isFocus) return;
  if (Mission(tuvik_bizType)) {
    // Keyed as the bubble's tap is: 1 to 3 run their action, any other does nothing.
    RunTask(GetTaskType());
  } else if (const MissionInfo* second = Mission(tuvikV2_bizType)) {
    Log::i(TAG, "missionInfo.Schema:{0}", second->schema());
    NativeUI::OpenJumpURL(second->schema());
  } else {
    AskFocus();
  }
}

// Focus makes PlayPrinter show the text whole, so a greeting still due gets its chance here.
void NpcController::OnblurPlayer() { PlayPrinter(); }

// Analytics

std::string NpcController::ClickBubblePageParameter(const std::string& content) {
  return Json(Json::Object{{"card_content", content}}).Text();
}

void NpcController::ReportImpBubblePageParameter(const std::string& content) const {
  Log::d(TAG, "Orbel.ReportEvent ev_kivo_imp em_kivo_external_text_card page_id : pg_kivo_home,content:{0}", content);
  Orbel::ReportEvent("ev_kivo_imp", {{"page_id", "pg_kivo_home"},
                                     {"element_id", "em_kivo_external_text_card"},
                                     {"element_parameter", ClickBubblePageParameter(content)}});
}

void NpcController::ReportClickBubblePageParameter(const std::string& content) const {
  Log::d(TAG, "Orbel.ReportEvent ev_kivo_clck em_kivo_external_text_card page_id : pg_kivo_home,content:{0}", content);
  Orbel::ReportEvent("ev_kivo_clck", {{"page_id", "pg_kivo_home"},
                                      {"element_id", "em_kivo_external_text_card"},
                                      {"element_parameter", ClickBubblePageParameter(content)}});
}

void StatePlazaAnimEvent::OnAnimationEvent(const AnimationEvent& event) {
  // Clips may carry other events; only the completion event is passed on.
  if (_baseController && event.function == COMPLETE_EVENT) _baseController->OnAnimationComplete(event.argument);
}

}  // namespace Kivo
