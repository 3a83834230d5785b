#include "avatar/assets/role_utils.h"

#include <algorithm>
#include <span>

#include "engine/core/engine_log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "kivo/useravatar/useravatar.pb.h"
#include "runtime/bridge/app_setting.h"
#include "runtime/log/log.h"

namespace Kivo::RoleUtils {
namespace {

using namespace naxel::kivo::useravatar;

constexpr int m_maleOOTDAnims[] = {100039, 100040, 100043, 100045, 100046};
constexpr int m_femaleOOTDAnims[] = {100031, 100032, 100033, 100035};
constexpr int m_maleAvatarAnims[] = {100059, 100060};
constexpr int m_femaleAvatarAnims[] = {100057, 100058};
constexpr int MALE_SHARE_ANIM = 100133;
constexpr int FEMALE_SHARE_ANIM = 100132;

std::string WithSource(std::string_view sourceTag, std::string_view message) {
  return sourceTag.empty() ? std::string(message) : Format("{0} # {1}", sourceTag, message);
}

int AnyOf(std::span<const int> ids) { return ids[Random::Int(0, static_cast<int>(ids.size()))]; }

Customized ConvertCustomized(const GRoleAvatarCustomized& colors) {
  Customized customized;
  for (const auto& [area, rgb] : colors.colorAreas) {
    Customized::ColorArea& colorArea = *customized.add_color_areas();
    colorArea.set_area(area);
    colorArea.set_rgb(ConvertColorHex(rgb));
  }
  return customized;
}

}  // namespace

void Log(std::string_view tag, std::string_view message) {
  Kivo::Log::i(tag, message);
  if (AppSetting::IsDebugVersion()) EngineLog::Info(Format("{0} {1}", tag, message));
}

void Log(std::string_view tag, std::string_view sourceTag, std::string_view message) {
  Log(tag, WithSource(sourceTag, message));
}

void ErrorLog(std::string_view tag, std::string_view message) {
  Kivo::Log::e(tag, message);
  if (AppSetting::IsDebugVersion()) EngineLog::Error(Format("{0} {1}", tag, message));
}

void ErrorLog(std::string_view tag, std::string_view sourceTag, std::string_view message) {
  ErrorLog(tag, WithSource(sourceTag, message));
}

int64_t ElapsedMs() { return static_cast<int64_t>(Time::UnscaledNow() * 1000); }

int GetOOTDAnimationId(Gender gender) {
  return gender == Gender::Female ? AnyOf(m_femaleOOTDAnims) : AnyOf(m_maleOOTDAnims);
}

int GetAvatarAnimationId(Gender gender) {
  return gender == Gender::Female ? AnyOf(m_femaleAvatarAnims) : AnyOf(m_maleAvatarAnims);
}

int GetAvatarShareAnimationId(Gender gender) { return gender == Gender::Female ? FEMALE_SHARE_ANIM : MALE_SHARE_ANIM; }

std::string ByteToHex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += Format(text.empty() ? "{0:X2}" : " {0:X2}", byte);
  return text;
}

std::string ConvertColorHex(const Velmor::Color& color) {
  const auto level = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
  return Format("#{0:x2}{1:x2}{2:x2}", level(color.r), level(color.g), level(color.b));
}

SaveAvatarReq ConvertAvatarReq(const GRoleAvatarModel& model, const std::string& avatarUrl,
                               const std::string& ootdPreviewUrl, const std::string& ootdId) {
  SaveAvatarReq request;
  for (const GRoleAvatarDress& dress : model.dressList) {
    SavedDress& saved = *request.add_dresses();
    saved.set_part_id(dress.partId);
    *saved.mutable_customized() = ConvertCustomized(dress.customized);
  }
  for (const GRoleSaveFace& face : model.faceList) {
    SavedFace& saved = *request.add_facees();
    saved.set_part_id(face.partId);
    saved.set_params(face.faceParams);
    *saved.mutable_customized() = ConvertCustomized(face.customized);
  }
  request.set_photo_url(avatarUrl);
  request.set_ootd_preview_url(ootdPreviewUrl);
  request.set_gender(static_cast<int>(model.gender));
  request.set_ref_ootd_id(ootdId);
  request.set_is_dress_change(model.isDressChange);
  request.set_is_face_change(model.isFaceChange);
  request.mutable_skin_color()->set_argb(ConvertColorHex(model.skinColor));
  return request;
}

}  // namespace Kivo::RoleUtils
