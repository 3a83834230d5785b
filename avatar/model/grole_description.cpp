// From a description to an avatar, and back.
#include "avatar/assets/config_manager.h"
#include "avatar/assets/role_network.h"
#include "avatar/model/grole.h"
#include "avatar/model/grole_info.h"
#include "avatar/model/grole_manager.h"
#include "kivo/useravatar/useravatar.pb.h"

namespace Kivo {
namespace {

/// An area whose colour cannot be read is left out, and so keeps the part's own.
GRoleAvatarDress ToDress(const useravatar::Dress& described) {
  GRoleAvatarDress dress{static_cast<int>(described.part_id())};
  for (const auto& area : described.customized().color_areas()) {
    if (const auto color = Color::Parse(area.rgb())) dress.customized.colorAreas.push_back({area.area(), *color});
  }
  return dress;
}

// The result is at least 1, so a part without a record, or whose record says 0, still has area 1
// saved.
int ColorAreaCount(const RoleFacePart& part) {
  const auto config = GConfigManager::Instance().GetFaceAvatarPartConfig(part.partId, true);
  return config ? std::max(config->color_area, 1) : 1;
}

}  // namespace

// Reports a reply without an avatar through the error callback itself, so the caller only has to
// return.
template <class Reply>
bool GRole::IsUsable(const Reply& reply, std::string_view request) {
  if (!reply.has_avatar()) {
    CallIfSet(m_eCallback);
    return false;
  }
  Log(Format("{0} DressListSize:{1}cost time:{2}", request, reply.avatar().dresses_size(),
             RoleUtils::ElapsedMs() - m_startChangeTime));
  return true;
}

/// Drops the call once a later fetch has begun, or the avatar has been told to go and so has no runner.
template <class Callback>
auto GRole::ForThisFetch(Callback callback) {
  // The number is copied when the callback is wrapped, so m_fetchCount must be raised before that.
  // A fetch wrapped at 3 is dropped once another has made the count 4.
  return Guarded(m_friendGo, [this, fetch = m_fetchCount, callback](const auto&... args) {
    if (fetch == m_fetchCount) callback(args...);
  });
}

void GRole::initWithUid(uint64_t uid) {
  // Destroy has taken the runner away, and the lines below need it.
  if (m_isDestroy) return;
  Log(Format("initWithUid:{0}", uid));
  uin = std::to_string(uid);
  m_friendGo->GetNode().SetName(uin);
  ++m_fetchCount;
  m_startChangeTime = RoleUtils::ElapsedMs();
  const auto onReply = [this](const useravatar::GetOtherAvatarRsp& reply) {
    if (IsUsable(reply, "GetOtherAvatar")) ChangeAvatarByAvatarData(reply.avatar());
  };
  // Wrapped like the reply, so that a fetch which has been overtaken cannot report an error for
  // the newer one.
  const auto onFail = [this](auto&&...) { CallIfSet(m_eCallback); };
  RoleNetwork::GetOtherAvatar(uid, ForThisFetch(onReply), ForThisFetch(onFail), uin);
}

void GRole::initWithSelf(bool forceRefresh) {
  Log(Format("initWithSelf forceRefresh:{0}", forceRefresh));
  // Raised even if the cache answers below; otherwise the late reply to an earlier initWithUid
  // would still count and dress the avatar as somebody else.
  ++m_fetchCount;
  m_startChangeTime = RoleUtils::ElapsedMs();
  if (const auto cached = GRoleManager::Instance().GetSelfCache(); cached && !forceRefresh) {
    Log(Format("GetAvatarSelf with cache DressListSize:{0}", cached->avatar().dresses_size()));
    return changeAvatarSelf(cached->avatar());
  }
  const auto onReply = [this](const useravatar::GetAvatarRsp& reply) {
    if (!IsUsable(reply, "GetAvatarSelf")) return;
    // Only a reply that holds an avatar gets this far, so an unusable one never replaces what is
    // cached.
    GRoleManager::Instance().SetSelfCache(reply);
    ChangeAvatarByAvatarData(reply.avatar());
  };
  const auto onFail = [this](auto&&...) { CallIfSet(m_eCallback); };
  RoleNetwork::GetAvatar(ForThisFetch(onReply), ForThisFetch(onFail), uin);
}

void GRole::ChangeAvatarByAvatarData(const useravatar::Avatar& avatar) {
  Log(Format("ChangeAvatarByAvatarData DressListSize:{0}, FaceListSize:{1}", avatar.dresses_size(),
             avatar.faces_size()));
  // Without a forced level the present setting stays, whereas changeAvatarSelf passes 0.
  DressByDescription(avatar, std::nullopt);
}

void GRole::changeAvatarSelf(const useravatar::Avatar& avatar) { DressByDescription(avatar, 0); }

void GRole::DressByDescription(const useravatar::Avatar& avatar, std::optional<int> forcedLod) {
  // Set before the dressing begins, because the default parts and the fallback outfit are both
  // chosen by m_gender.
  m_gender = static_cast<Gender>(avatar.gender());
  m_version = avatar.version();
  m_ootdId = avatar.ootd_id();
  std::vector<GRoleAvatarDress> dresses;
  for (const auto& dress : avatar.dresses()) {
    Log(Format("GetRspAvatar partId:{0}", dress.part_id()));
    dresses.push_back(ToDress(dress));
  }
  // The face starts before the body: the first dressing waits for the face to be ready or to have
  // failed before it can take its head.
  face->ChangeFaceByAvatarData(avatar);
  // A skin colour that cannot be read arrives as an empty optional, and the avatar then keeps the
  // one it has.
  DressAndColor(std::move(dresses), Color::Parse(avatar.skin_color().argb()), forcedLod);
}

void GRole::ChangeAvatarByAvatarModel(const GRoleAvatarModel& model) {
  m_gender = model.gender;
  m_ootdId = model.ootd;
  Log(Format("ChangeAvatarByAvatarModel DressListSize:{0}, FaceListSize:{1}, avatarModel{2}", model.dressList.size(),
             model.faceList.size(), model));
  Log(Format("GetRspAvatar partIds:[{0}]", Join(model.dressList, ",")));
  // As with a server's description, the face goes first, since the first dressing waits for it.
  face->ChangeFaceByAvatarModel(model);
  DressAndColor(model.dressList, model.skinColor, std::nullopt);
}

void GRole::ChangeAvatarByOOTDModel(const GRoleOOTDModel& outfit) {
  m_gender = outfit.gender;
  m_ootdId = outfit.ootdId;
  Log(Format("ChangeAvatarByOOTDModel DressListSize:{0}", outfit.dressList.size()));
  for (const GRoleAvatarDress& dress : outfit.dressList) Log(Format("GetRspAvatar partId:{0}", dress.partId));
  face->ChangeFaceByOOTDModel();
  // No skin colour is passed, so one that was set earlier is put on the new parts too.
  DressAndColor(outfit.dressList, std::nullopt, std::nullopt);
}

// Shared end of the three kinds of description. Colours can only go on parts that are in their
// slots, so they wait in `finish`, which the dressing runs after attaching. If the dressing is
// cancelled or fails before that, they are dropped with it.
void GRole::DressAndColor(std::vector<GRoleAvatarDress> dresses, std::optional<Color> skinColor,
                          std::optional<int> forcedLod) {
  Dressing dressing{.needRemoveUnImportantPart = true};
  // The ids are copied out first, because the next statement moves the dresses into the closure.
  for (const GRoleAvatarDress& dress : dresses) dressing.ids.push_back(dress.partId);
  dressing.finish = [this, dresses = std::move(dresses), skinColor, forcedLod] {
    if (skinColor) SetSkinColor(*skinColor);
    for (const GRoleAvatarDress& dress : dresses) {
      // Colours are set by slot, and the slot comes from the part's record; a part without a
      // record is passed over.
      const auto config = GConfigManager::Instance().GetAvatarConfig(dress.partId, false);
      if (!config) continue;
      for (const auto& [area, color] : dress.customized.colorAreas) SetColor(config->type, area, color);
    }
    if (forcedLod) ForceLod(*forcedLod);
  };
  Begin(std::move(dressing));
}

void GRole::UpdateWithRoleInfo(const GRoleInfo& roleInfo) {
  // Without ids the request ends here, and its colours are not applied either.
  if (roleInfo.AvatarIds.empty()) return Log("RoleInfo缺少必要信息!");
  changeAvatar(roleInfo.AvatarIds, false);
  for (const GPartInfo& part : roleInfo.PartInfos) {
    for (const auto& [area, text] : part.Colors) {
      if (const auto color = Color::Parse(text)) SetColor(part.AvatarType, area, *color);
    }
  }
  if (const auto color = Color::Parse(roleInfo.SkinColor.value_or(""))) SetSkinColor(*color);
}

GRoleAvatarModel GRole::GetAvatarModel() const {
  GRoleAvatarModel model{
      .gender = m_gender, .skinColor = GetSkinColor(), .ootd = m_ootdId, .isDressChange = true, .isFaceChange = true};
  for (const auto& [type, part] : m_avatar->getPartDic()) {
    model.dressList.push_back({part->avatarid, {{{1, part->GetColor(1)}}}});
  }

  // The head is written by itself because its entry carries the slider values. The loop below
  // skips it, so it is not listed twice.
  model.faceList.push_back({.partId = m_avatar->GetRootView()->partId, .faceParams = face->GetFaceData()});
  Log("faceParam: " + model.faceList.back().faceParams);
  const Ref<RoleFacePart> pupil = GetFacePart(FacePartType::Pupil);
  for (const auto& [type, part] : m_avatar->GetFacePartDic()) {
    if (type == FacePartType::Head) continue;
    GRoleSaveFace& entry = model.faceList.emplace_back(part->partId);
    // The pupil is a material that the eye meshes wear, so while one is worn its record decides
    // how many eye colours there are. If that says 2, areas 1 and 2 of the eye shape are saved,
    // whatever the eye shape's own record says.
    const uint32_t areaCount = ColorAreaCount(type == FacePartType::EyeShape && pupil ? *pupil : *part);
    for (uint32_t area = 1; area <= areaCount; ++area) {
      entry.customized.colorAreas.push_back({area, face->GetColor(type, area)});
    }
  }
  return model;
}

std::vector<int> GRole::GetAvatarIdList() const {
  std::vector<int> ids;
  for (const auto& [type, part] : m_avatar->getPartDic()) ids.push_back(part->avatarid);
  return ids;
}

std::vector<int> GRole::GetFaceIdList() const {
  std::vector<int> ids;
  // Takes every entry of the dictionary; unlike GetAvatarModel, it does not leave out a head.
  for (const auto& [type, part] : m_avatar->GetFacePartDic()) ids.push_back(part->partId);
  return ids;
}

}  // namespace Kivo
