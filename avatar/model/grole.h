// One avatar in a scene. GRoleManager makes it; from then on a scene talks to the GRole alone: dresses it, colours it,
// waits for it, and destroys it. It stands on y = 0 and faces +z.
//
// A dressing waits for the configuration, works out which parts change, loads them all, and attaches them in one
// frame. The newest request always wins: any dressing or removal cancels the one before it, and so does Destroy. All
// of these may be called at any moment, also from the avatar's own callbacks, and go on while it is hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "avatar/model/animation/grole_animator.h"
#include "avatar/model/face/gface.h"
#include "avatar/model/role_avatar.h"
#include "avatar/records/avatar_model.h"

namespace Velmor {
class CapsuleCollider;
class ClickTrigger;
struct PointerEvent;
}  // namespace Velmor

namespace Kivo {

class AvatarHeightScale;
struct GRoleInfo;

class GRole : public Component {
public:
  using Gender = Kivo::Gender;
  enum class RoleType { Source = 1, Dov1 = 2 };

  static constexpr char TAG[] = "GRole";
  /// Of a colour area that nobody has coloured.
  static constexpr Color s_defaultColor = Color::White();
  /// For Male and Female: the default hair, top, bottom, foot, shoes and hand. Those are the important slots.
  static const OrderedMap<Gender, std::vector<int>> s_defaultIdList;

  /// The other components of the avatar's node.
  Ref<RoleAvatar> m_avatar;
  Ref<GFace> face;
  Ref<GRoleAnimator> animator;
  /// The owner's user id, once initWithUid has named one.
  std::string uin;
  /// What stretches its bones, for the bone physics to allow for. None unless a scene sets it.
  Ref<AvatarHeightScale> m_heightScaleCom;

  /// Once only; the node goes at the end of the frame. Closing the avatar's scene does the same.
  void Destroy();

  // Dressing

  /// Fetches a user's description, and dresses by it. The reply to an earlier fetch no longer counts.
  void initWithUid(uint64_t uid);
  /// The same for the user's own, which is kept from the last time unless `forceRefresh` is set.
  void initWithSelf(bool forceRefresh);

  // Each of these describes the whole avatar, face and colours included.
  void ChangeAvatarByAvatarData(const naxel::kivo::useravatar::Avatar& avatar);
  /// Also forces the full level of detail.
  void changeAvatarSelf(const naxel::kivo::useravatar::Avatar& avatar);
  void ChangeAvatarByAvatarModel(const GRoleAvatarModel& model);
  void ChangeAvatarByOOTDModel(const GRoleOOTDModel& outfit);

  /// Puts parts on. With `needRemoveUnImportantPart`, the accessories that are not among them come off. One id that
  /// this version does not know turns the whole request into the fallback outfit.
  void changeAvatar(std::vector<int> ids, bool needRemoveUnImportantPart);
  /// An important slot gets its default part instead.
  void DelAvatarPartByType(AvatarPartType type);
  void UpdateWithRoleInfo(const GRoleInfo& roleInfo);

  /// After each dressing that changed something. The first time, that is a frame after the avatar is ready.
  void SetSuccessCallback(std::function<void()> callback) { m_successCallback = std::move(callback); }
  /// When a description or a part cannot be had; never from inside the call that asked. What was worn stays worn.
  void SetErrorCallback(std::function<void()> callback) { m_eCallback = std::move(callback); }

  /// Dressed and coloured, with no dressing under way. False after one that failed or was cancelled.
  bool isReady() const { return m_isReady; }
  /// A dressing is under way: not ready, and not yet failed.
  bool IsDressing() const;
  /// Its bones have their first simulated pose, or need none: always, as long as bone physics is off.
  bool isPhysicsReady() const;

  // What is worn

  /// The avatar as it can be saved. It must have a head.
  GRoleAvatarModel GetAvatarModel() const;
  Ref<RoleAvatarPartComponet> GetPart(AvatarPartType type) const { return m_avatar->GetPart(type); }
  Ref<RoleFacePart> GetFacePart(FacePartType type) const { return m_avatar->GetFacePart(type); }
  /// How far its shoes lift it; 0 without any.
  float GetShoeOffset() const;
  std::vector<int> GetAvatarIdList() const;
  std::vector<int> GetFaceIdList() const;

  // Looks. Colour areas count from 1, and an empty slot reads as white.

  void SetColor(AvatarPartType type, uint32_t area, const Color& color);
  Color GetColor(AvatarPartType type, uint32_t area) const;
  Color GetFaceColor(FacePartType type, uint32_t area) const;
  /// Stays through later dressings. Ignored while the fallback outfit is worn.
  void SetSkinColor(const Color& color);
  Color GetSkinColor() const { return m_skinColor ? *m_skinColor : face->GetSkinColor(); }
  void SetOutlinEnabled(bool enabled);
  void SetVisible(bool visible) { GetNode().SetActive(visible); }

  /// -1 is automatic. The body takes the level at the next RefreshLod or dressing, or when it is next shown.
  void ForceLod(int level);
  void RefreshLod(bool isSync) { m_lodCom->refreshLod(isSync); }

  /// Adds a listener for taps on the avatar, which may be called before it is dressed.
  void addClickEvent(std::function<void(const PointerEvent&)> callback);

  // Native bone physics. It is off for every avatar; hair swings through the engine's cloth instead.

  /// Leaves it off whatever is asked, as every dressing does.
  void SetClothEnabled(bool /*enabled*/) { SetClothEnabledInternal(); }
  /// Hands the bridge the settings of the worn parts, and has it start afresh. A disabled bridge never gets ready then.
  void OnResetPhysics();
  Ref<AvatarHeightScale> GetHeighScaleComponent() const { return m_heightScaleCom; }

  // Plain facts

  Gender GetGender() const { return m_gender; }
  void SetGender(Gender gender);
  const std::string& GetOOTDID() const { return m_ootdId; }
  void SetOOTDID(std::string ootdId) { m_ootdId = std::move(ootdId); }
  /// Of the servers' description that it was dressed from.
  int64_t GetVersion() const { return m_version; }
  void SetVersion(int64_t version) { m_version = version; }
  RoleType GetRoleType() const { return m_roleType; }
  void SetRoleType(RoleType type) { m_roleType = type; }
  /// Kept for the mall: whether it has edited the outfit, and the face.
  bool GetIsChanged() const;
  void SetIsChanged(bool changed);
  bool GetIsFaceChanged() const;
  void SetIsFaceChanged(bool changed);

  /// Empty once the avatar is destroyed.
  Ref<GRoleFriendGo> GetFriendGo() const { return m_friendGo; }

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Destroy(); }

private:
  struct Dressing {
    std::vector<int> ids;
    bool needRemoveUnImportantPart = false;
    /// The slot that a removal is emptying.
    std::optional<AvatarPartType> delPartType;
    /// Colours the parts once they are attached, before anyone learns that the avatar is ready.
    std::function<void()> finish;
  };

  // grole.cpp
  void Log(const std::string& text) const;
  void tryAddEventCollider();

  // grole_description.cpp
  template <class Callback>
  auto ForThisFetch(Callback callback);
  template <class Reply>
  bool IsUsable(const Reply& reply, std::string_view request);
  void DressByDescription(const naxel::kivo::useravatar::Avatar& avatar, std::optional<int> forcedLod);
  void DressAndColor(std::vector<GRoleAvatarDress> dresses, std::optional<Color> skinColor,
                     std::optional<int> forcedLod);

  // grole_dressing.cpp
  void Begin(Dressing dressing);
  void stopAllChangeReq();
  Routine changeAvatarInternal(Dressing dressing);
  Routine ReportFailure(int64_t firstFrame);
  void ReplaceUnknownIds(std::vector<int>& ids);
  bool IsSupported(int id) const;
  PartRules<AvatarPartType> Rules() const;
  int VariantToLoad(int id, bool underCap) const;
  void Attach(RoleAvatarPartComponet& part, int id, const PartRules<AvatarPartType>& rules);
  void ShowAttachedParts();

  // grole_physics.cpp
  void SetClothEnabledInternal();
  void cleanPhysics();
  void OnAfterChangeAvatar();
  void StartCloth(Cloth& cloth);

  // grole_looks.cpp
  void resolveSock();
  void resolveLeg();
  void resolveFaximBottomSkinMat(const Ref<RoleAvatarPartComponet>& bottom, RoleAvatarPartComponet& legs);
  void resolveOutline(const std::vector<Ref<RoleAvatarPartComponet>>& parts);

  std::string m_groleUin;
  RoleType m_roleType = RoleType::Source;
  Gender m_gender = Gender::Female;
  std::string m_ootdId;
  int64_t m_version = 0;
  std::optional<Color> m_skinColor;
  bool m_outlineEnabled = true;
  bool m_isChanged = false;
  bool m_isFaceChanged = false;

  Ref<GRoleFriendGo> m_friendGo;
  Ref<GRoleLodCom> m_lodCom;
  Ref<VelmorAvatar::KawaiiSystemCpp> m_kawaiiSystem;
  Ref<RoleFacePart> m_headView;
  Ref<ClickTrigger> m_eventTrigger;
  Ref<CapsuleCollider> m_roleCollider;

  std::vector<RoutineHandle> m_changeReq;
  std::function<void()> m_successCallback;
  std::function<void()> m_eCallback;
  // Attached but not yet shown. A dressing that is cancelled in between leaves these to the next.
  std::vector<Ref<RoleAvatarPartComponet>> m_attachedParts;
  HiddenRenderers m_tempMeshList;
  int64_t m_startChangeTime = 0;
  int m_fetchCount = 0;
  bool m_isReady = false;
  bool m_isHalfUndressed = false;  // A part is off, and what it covered up or displaced is not back yet.
  bool m_hasInited = false;        // A dressing has completed.
  bool m_hasOldId = false;         // The last request held an unknown id.
  bool m_isDestroy = false;

  static constexpr bool m_enableCloth = false;
  static inline int s_gRoleUin = 1;
};

}  // namespace Kivo
