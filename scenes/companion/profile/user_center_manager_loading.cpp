// From a request to a character: an avatar, or the external character that an avatar description names.
#include "avatar/assets/role_network.h"
#include "avatar/assets/role_utils.h"
#include "avatar/model/grole_manager.h"
#include "avatar/model/npc_role_manager.h"
#include "avatar/model/rotate_avatar.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "runtime/objects/alive_factory.h"
#include "scenes/companion/profile/user_center_manager.h"

namespace Kivo {
namespace {

const Vec3 OUT_OF_SIGHT{-10000};
constexpr float RETRY_SECONDS = 1;

}  // namespace

// Requests

void UserCenterManager::InternalInitAvatar(uint64_t uin, IdentityType /*identity*/, VelmorCallback<bool> callback) {
  BeginRequest(uin, m_identityType, std::move(callback));
  _isPlayingCasualAction = false;
  StartLoad(InitAvatarCoroutine(uin));
}

void UserCenterManager::BeginRequest(uint64_t uin, IdentityType identity, VelmorCallback<bool> callback) {
  ++m_requestSerial;
  m_loadRoutine.Stop();
  CancelCalls(RETRY_CALL);
  // Whoever is waiting for this same character gets the new load's answer.
  if (static_cast<int64_t>(uin) != m_curUid || identity != m_identityType) FinishRequest(false);

  // Stored after the comparison above, which needs the old values. The callback likewise joins the
  // list after FinishRequest, or it would be answered false at once.
  m_curUid = static_cast<int64_t>(uin);
  m_identityType = identity;
  m_openCallbacks.push_back(std::move(callback));
  _isLoaded = false;
}

void UserCenterManager::FinishRequest(bool success) {
  // The list is emptied before the callbacks run. A callback that makes a new request therefore
  // adds to a fresh list, and a second finish answers nobody twice.
  for (const VelmorCallback<bool>& callback : std::exchange(m_openCallbacks, {})) CallIfSet(callback, success);
}

/// Not on this component, whose routines would end when the page is hidden.
void UserCenterManager::StartLoad(Routine load) { m_loadRoutine = AliveFactory::StartLastingRoutine(std::move(load)); }

/// Binds a late callback to the present request.
template <class Callback>
auto UserCenterManager::UnlessSuperseded(Callback callback) {
  // The serial is copied now and compared when the reply comes. A reply bound at serial 4 finds 5
  // after another BeginRequest and is dropped, even if both requests name the same uin.
  return Guarded(this, [this, serial = m_requestSerial, callback](const auto&... arguments) {
    if (serial == m_requestSerial) callback(arguments...);
  });
}

Routine UserCenterManager::InitAvatarCoroutine(uint64_t uin) {
  // Hides the character while it loads. When zoomed in the container stays put, because
  // OnInitAvatarSuc then goes back to the current height.
  if (!_isZoomIn) avatarContainer->SetPosition(OUT_OF_SIGHT);
  Log::d(Tag, "start init avatar uin: {0}", uin);
  ReleaseUnlessShown(Tag);

  if (m_identityType == IdentityType::ExternalNpc) {
    m_startChangeTime = RoleUtils::ElapsedMs();
    const auto onReply = [this](const useravatar::GetOtherAvatarRsp& reply) { OnExternalNpcDescribed(reply); };
    // Answers nobody: the request stays open, and the description is asked for again after
    // RETRY_SECONDS.
    const auto onFail = [this](auto&&...) {
      Log::i(Tag, "ReExternalNpc");
      CallAfter(RETRY_SECONDS, [this] { ReExternalNpc(); }, RETRY_CALL);
    };
    RoleNetwork::GetOtherAvatar(uin, UnlessSuperseded(onReply), UnlessSuperseded(onFail), std::to_string(uin));
  } else if (_gRole) {
    // An avatar that survived the release is the one asked for again, so it is refreshed in place.
    // The reply starts the load that answers the request.
    ReInitAvatar(uin);
  } else {
    CreateAvatar(uin);
    co_await AwaitAvatar();
  }
}

void UserCenterManager::OnInitAvatarSuc() {
  Log::d(Tag, "_gRole is ready");
  // Has to come before the height is set, since setting it may start a motion and motions are
  // refused until _isLoaded is true.
  MarkLoaded();
  // Zoomed in, the character takes the current height; otherwise it starts from rest. A rest ratio
  // of 0 counts as not yet known, and SetInitAvatarHeight places the character later.
  if (_isZoomIn) {
    SetAvatarHeight(_heightRatio);
  } else if (m_initHeightRatio != 0) {
    SetAvatarHeight(m_initHeightRatio);
  }
  FinishRequest(true);
}

void UserCenterManager::MarkLoaded() {
  _lastUid = m_curUid;
  m_lastIdentityType = m_identityType;
  _isLoaded = true;
}

// The characters

void UserCenterManager::Adopt(Node& character) {
  character.AddComponent<RotateAvatar>();
  character.SetParent(avatarContainer);
  character.SetLocalPosition({});
  character.SetRotation({});
}

// _lastUid is NO_UID until a load completes, so an unfinished character is not kept. If uin 5 is
// asked for again during its first load, -1 differs from 5 and the half-loaded avatar is released.
void UserCenterManager::ReleaseUnlessShown(const char* tag) {
  if (m_curUid != _lastUid) Log::d(tag, "uid is changed:  {0} -> {1} , start create avatar", _lastUid, m_curUid);
  if (m_curUid != _lastUid || m_identityType != m_lastIdentityType) RealseAvatarObject();
}

void UserCenterManager::RealseAvatarObject() {
  // They leave at once: the next character may be there in this same frame.
  if (const Ref<GRole> role = std::exchange(_gRole, nullptr)) {
    role->SetVisible(false);
    role->Destroy();
  }
  if (_npcObj) _npcObj->DestroyNow();
  if (m_externalNpc) m_externalNpc->GetNode().DestroyNow();
  _lastUid = NO_UID;

  // A zoom's transition would have cleared these at its end.
  m_isPlayZoomAvatarAnim = false;
  m_needRefreshHeighting = false;
}

// An avatar

void UserCenterManager::CreateAvatar(uint64_t uid) {
  // Leaves _gRole null, and AwaitAvatar then answers false.
  if (!_isSceneActive) return Log::d(Tag, "_isSceneActive is false,return");
  Log::d(Tag, "create a new avatar with uid: {0}", uid);
  GRoleManager& roles = GRoleManager::Instance();
  _gRole = uid != 0 ? roles.CreateGRoleByUin(uid) : roles.CreateGRoleSelf(false, GRole::RoleType::Dov1);
  _gRole->ForceLod(0);
  _gRole->SetClothEnabled(true);
  Adopt(_gRole->GetNode());
}

Routine UserCenterManager::AwaitAvatar() {
  if (!_gRole) co_return FinishRequest(false);
  // Shared, because the avatar holds the callback and may call it after a stopped routine's locals
  // are gone.
  const auto hasFailed = std::make_shared<bool>(false);
  _gRole->SetErrorCallback([hasFailed] { *hasFailed = true; });
  // Waits for whichever comes first: the avatar is released, reports an error or becomes ready. A
  // failure outweighs readiness in the check that follows.
  co_await Until{[this, hasFailed] { return !_gRole || *hasFailed || _gRole->isReady(); }};
  if (!_gRole || *hasFailed) co_return FinishRequest(false);
  OnInitAvatarSuc();
}

void UserCenterManager::ReInitAvatar(uint64_t uid) {
  Log::d(Tag, "_gRole is {0}, skip create avatar, init avatar uin: {1}", _gRole->GetNode().Name(), uid);
  const auto onReply = [this, uid, currentGender = _gRole->GetGender()]<class Reply>(const Reply& reply) {
    if (!reply.has_avatar()) return FinishRequest(false);
    // The user's own avatar is re-created from the kept description, which may be of the old gender.
    if constexpr (std::same_as<Reply, useravatar::GetAvatarRsp>) GRoleManager::Instance().SetSelfCache(reply);
    // Waiting needs a routine and this is a plain callback, so the rest goes into a new load.
    StartLoad(CreateAvatarWithGender(uid, static_cast<Gender>(reply.avatar().gender()), currentGender));
  };
  const auto onFail = [this](auto&&...) { FinishRequest(false); };
  if (uid != 0) {
    RoleNetwork::GetOtherAvatar(uid, UnlessSuperseded(onReply), UnlessSuperseded(onFail));
  } else {
    RoleNetwork::GetAvatar(UnlessSuperseded(onReply), UnlessSuperseded(onFail));
  }
}

Routine UserCenterManager::CreateAvatarWithGender(uint64_t uid, Gender newGender, Gender currentGender) {
  if (newGender != currentGender) {
    Log::d(Tag, "gender [old: {0}, new: {1}] is changed, recreate avatar", static_cast<int>(currentGender),
           static_cast<int>(newGender));
  }
  // An avatar whose last dressing did not complete stays unready when the next one changes nothing.
  if (newGender == currentGender && _gRole->isReady()) {
    InitAvatar(uid);
  } else {
    ReCreateAvatar(uid);
  }
  co_await AwaitAvatar();
}

void UserCenterManager::ReCreateAvatar(uint64_t uid) {
  Log::d(Tag, "re-create avatar, uid: {0}", uid);
  RealseAvatarObject();
  CreateAvatar(uid);
}

void UserCenterManager::InitAvatar(uint64_t uid) {
  Log::d(Tag, "init avatar");
  if (uid != 0) {
    _gRole->initWithUid(uid);
  } else {
    _gRole->initWithSelf(true);
  }
}

// An external character

void UserCenterManager::OnExternalNpcDescribed(const useravatar::GetOtherAvatarRsp& reply) {
  Log::i(Tag, "GetOtherAvatar Suc");
  // A reply without an avatar is final, unlike a failed call, which is tried again.
  if (!reply.has_avatar()) return FinishRequest(false);
  const uint64_t modelId = reply.avatar().model_id();
  Log::i(Tag, "GetOtherAvatar rsp.Avatar.ModelId:{0}，uin：{1}cost time:{2}", modelId, m_curUid,
         RoleUtils::ElapsedMs() - m_startChangeTime);
  if (m_externalNpc) return OnInitAvatarSuc();

  m_externalNpc = NPCRoleManager::Instance().CreateNPCRole(static_cast<int32_t>(modelId), true);
  m_externalNpc->GetNode().SetParent(avatarContainer);  // It belongs to this page, whichever scene is in front.
  m_externalNpc->SetSuccessCallback(Guarded(this, [this] { OnExternalNpcAvatarSuc(); }));
  m_externalNpc->SetErrorCallback(Guarded(this, [this] { FinishRequest(false); }));
}

void UserCenterManager::OnExternalNpcAvatarSuc() {
  Adopt(m_externalNpc->GetNode());
  // Started here because SetAvatarHeight chooses no motion by height for an external character.
  m_externalNpc->PlayAnimation(AIIdleActionID);
  OnInitAvatarSuc();
}

// Without a BeginRequest the serial and the open callbacks stay, so the retry answers the original
// request. The qualified call picks this class's routine even when a derived class overrides it.
void UserCenterManager::ReExternalNpc() { StartLoad(UserCenterManager::InitAvatarCoroutine(m_curUid)); }

}  // namespace Kivo
