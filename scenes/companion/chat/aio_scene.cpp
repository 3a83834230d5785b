// The room, the pair, and their size.
#include "scenes/companion/chat/aio_scene.h"

#include "avatar/assets/res_manager.h"
#include "avatar/assets/room_utils.h"
#include "avatar/model/grole_manager.h"
#include "engine/core/to_integer.h"
#include "engine/motion/tween.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/quality/global_quality_manager.h"
#include "scenes/companion/chat/aio_loader.h"
#include "scenes/companion/host_calls.h"

namespace Kivo {
namespace {

constexpr float SHADOW_DISTANCE = 50;
/// An avatar whose first action has not begun by then is placed without it.
constexpr float PLACE_AT_THE_LATEST = 3;
constexpr int FULL_SIZE = 1;
constexpr int REDUCED_SIZE = 2;
constexpr float RESIZE_SECONDS = 0.2f;

void Note(std::string_view format, const auto&... args) { RoleUtils::Log(AIOScene::TAG, Format(format, args...)); }

/// What a room's request has loaded is the bundle itself, and the room is the first asset in it.
std::shared_ptr<Template> GetTargetFrontSceneAsset(const GResourceRequestBase& request) {
  const std::shared_ptr<Asset> first = request.GetAb() ? request.GetAb()->MainAsset() : nullptr;
  if (!first) return nullptr;
  Note("InitRoomScene-GetTargetFrontSceneAsset, name: {0}", first->name);
  const auto room = std::dynamic_pointer_cast<Template>(first);
  if (!room) Note("InitRoomScene-GetTargetFrontSceneAsset failed, {0} is no template", first->name);
  return room;
}

}  // namespace

void AIOScene::OnCreate() {
  const GlobalQualityManager& quality = GlobalQualityManager::GetInstance();
  m_screen_width = quality.OriginalScreenWidth();
  m_screen_height = quality.OriginalScreenHeight();
  AIOLoader::Init();
  VelmorBridge::RegisterModule("AIOLoader", &AIOLoader::Instance());
  s_open.Add(this);
}

void AIOScene::OnStart() { GlobalQualityManager::GetInstance().SetShadowDistance(SHADOW_DISTANCE); }

void AIOScene::OnFrame() {
  if (!FrontScene->IsSwitchedOn() && IsStageSet()) FrontScene->SetActive(true);
}

void AIOScene::OnDestroy() {
  s_open.Remove(this);
  if (ResManager::HasInstance() && !s_open) ResManager::Instance().CleanAioRoomResource();
}

// The front room

Routine AIOScene::InitRoomScene(Ref<AIOScene> scene, int eHomeTheme, VelmorCallback<bool> callback) {
  scene->m_roomSceneId = eHomeTheme;
  Note("InitRoomScene, start");
  const auto request = ResManager::Instance().LoadAioRoomAsync(RoomUtils::GetAioFrontRoomId(eHomeTheme), "");
  co_await request;
  Note("InitRoomScene, request.errCode: {0}", request->getErrCode());
  const bool isWanted = scene && scene->m_roomSceneId == eHomeTheme;
  if (!isWanted || request->getErrCode() != request->CODE_SUCCESS) co_return CallIfSet(callback, false);

  const std::shared_ptr<Template> room = GetTargetFrontSceneAsset(*request);
  Note("InitRoomScene, gameObj: {0}", room ? room->name : "");
  if (!room)
    request->Refuse(Format("front room {0}", RoomUtils::GetAioFrontRoomId(eHomeTheme)),
                    "its first asset is no template");
  if (room) scene->PlaceFrontRoom(*room);
  CallIfSet(callback, room != nullptr);
}

void AIOScene::PlaceFrontRoom(const Template& room) {
  for (const Ref<Node>& old : FrontScene->Children()) old->Destroy();
  if (const Ref<Node> props = room.Instantiate(FrontScene)->FindInSubtree("Foreground_props")) {
    Note("InitForeground, find ");
    props->SetActive(true);
    m_foregroundAnimator = props->GetOrAddComponent<ForegroundAnimator>();
  }
  m_foregroundLoaded = true;
  FrontScene->SetActive(IsStageSet());
}

// The pair

Routine AIOScene::InitAvatars(Ref<AIOScene> scene, std::vector<AIOAvatarModel> avatarModels,
                              VelmorCallback<bool> callback) {
  Note("InitAvatars {0} callback:{1}", ToJson(avatarModels), CallbackText(callback));
  scene->RemoveAvatars();
  if (avatarModels.size() != 2) co_return CallIfSet(callback, false);

  scene->m_right = scene->AddAvatar(avatarModels[0].uid, *scene->RightPos, "right click");
  scene->m_left = scene->AddAvatar(avatarModels[1].uid, *scene->LeftPos, "left click");

  const auto isRemoved = [scene, left = scene->m_left] { return !scene || !left || scene->m_left != left; };
  co_await Until{[=] { return isRemoved() || scene->IsStageSet(); }};
  if (isRemoved()) co_return CallIfSet(callback, false);

  scene->StartStateAnimation();
  Note("InitAvatars callback :{0}", CallbackText(callback));
  CallIfSet(callback, true);
}

Ref<GRole> AIOScene::AddAvatar(int64_t uid, Node& anchor, const char* clickLog) {
  anchor.SetPosition(Vec3(0));
  const Ref<GRole> role = m_roles[uid] = GRoleManager::Instance().CreateGRoleByUin(uid);
  role->GetNode().SetParent(anchor);
  role->ForceLod(0);
  role->SetErrorCallback(Guarded(this, [this] { RemoveAvatars(); }));
  role->addClickEvent([this, role, clickLog](const PointerEvent&) {
    Note(clickLog);
    Poke(*role, HostNotice::Yes);
  });
  RoomSceneAnim::MoveOutOfScreen(*role);
  return role;
}

void AIOScene::RemoveAvatars() {
  if (_animManager) _animManager->DestroyNow();
  for (const Ref<GRole>& role : {std::exchange(m_left, nullptr), std::exchange(m_right, nullptr)}) {
    if (role) role->Destroy();
  }
  m_roles.clear();
}

bool AIOScene::IsStageSet() const {
  return m_foregroundLoaded && m_left && m_left->isReady() && m_right && m_right->isReady();
}

void AIOScene::StartStateAnimation() {
  _animManager = GetNode().AddComponent<RoomSceneAnim>();
  // From here on a failed dressing leaves what is worn.
  for (const Ref<GRole>& role : {m_left, m_right}) role->SetErrorCallback(nullptr);
  _animManager->InitPlacing(m_roomSceneId, *m_left, *m_right, m_foregroundAnimator, PLACE_AT_THE_LATEST);
}

Ref<GRole> AIOScene::FindRole(int64_t uid, std::string_view operation) const {
  if (const auto entry = m_roles.find(uid); entry != m_roles.end() && entry->second) return entry->second;
  Log::d(TAG, "{0} fail. no current uin: {1}", operation, uid);
  return nullptr;
}

std::vector<int> AIOScene::GetAvatarGender(const std::vector<int64_t>& uids) const {
  Log::d(TAG, "GetAvatarGender {0}", ToJson(uids));
  std::vector<int> genders;
  for (const int64_t uid : uids) {
    const Ref<GRole> role = FindRole(uid, "GetAvatarGender");
    genders.push_back(static_cast<int>(role ? role->GetGender() : Gender::NoGender));
  }
  return genders;
}

void AIOScene::ChangeAvatars(const std::vector<AIOAvatarModel>& avatarModels) {
  Log::d(TAG, "ChangeAvatars {0}", ToJson(avatarModels));
  for (const AIOAvatarModel& model : avatarModels) {
    const Ref<GRole> role = FindRole(model.uid, "ChangeAvatars");
    // It would cancel a first dressing that is under way, and leave the user in the default clothes.
    if (role && role->isReady()) role->changeAvatar({}, false);
  }
}

// What they do

void AIOScene::PlayAnimation(const std::vector<AIOAnimationModel>& animations, const VelmorCallback<bool>& callback) {
  Note("PlayAnimation {0}", animations.size());
  if (!_animManager) return CallIfSet(callback, false);
  for (const AIOAnimationModel& animation : animations) _animManager->PlayAnimationByAction(animation, callback);
}

void AIOScene::StopAnimation(const std::vector<AIOAnimationModel>& animations, const VelmorCallback<bool>& callback) {
  Note("StopAnimation {0}", ToJson(animations));
  if (!_animManager) return CallIfSet(callback, false);
  for (const AIOAnimationModel& animation : animations) {
    _animManager->StopAnimationByAction(animation, RoomAnimStateType::Motion);
  }
}

void AIOScene::SetState(int64_t uid, RoomAnimStateType stateType) {
  if (!_animManager) return;
  if (stateType != RoomAnimStateType::Poke) return _animManager->SetStateType(std::to_string(uid), stateType);
  if (const Ref<GRole> role = FindRole(uid, "SetState")) Poke(*role, HostNotice::No);
}

// Size

bool AIOScene::ChangeAvatarSize(int type, float panelHeight) {
  Note("ChangeAvatarSize {0} panelHeight:{1}, screenHeight:{2}", type, panelHeight, m_screen_height);
  if (type != FULL_SIZE && type != REDUCED_SIZE) {
    RoleUtils::ErrorLog(TAG, Format("ChangeAvatarSize type error type = {0}", type));
    return false;
  }
  const float scale = type == REDUCED_SIZE ? m_scaleSize : 1;
  Tween::KillAll(MainContainer);
  Tween::Scale(MainContainer, Vec3(scale), RESIZE_SECONDS);

  const auto screenHeight = static_cast<float>(m_screen_height);
  const int height = ToInteger<int>(scale * (screenHeight * BAND_SHARE));
  Note("avatarSizeChange  height:{0}", height);
  NativeBridge::Call("AIOAvatarBridge", "avatarSizeChange", height);

  Vec3 position = MainCamera->Position();
  position.y = CameraLimit.y - panelHeight / screenHeight * (CameraLimit.y - CameraLimit.x);
  Tween::KillAll(MainCamera);
  Tween::Move(MainCamera, position, RESIZE_SECONDS);
  return true;
}

}  // namespace Kivo
