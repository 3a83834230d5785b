/*
 * Copies an avatar model field by field into the protobuf message for a save. Dresses and faces
 * become one entry each, in the model's order, and share ConvertCustomized for their colours.
 */
#include "avatar/assets/save_avatar_request.h"

#include "avatar/assets/role_texts.h"
#include "kivo/useravatar/useravatar.pb.h"

namespace Kivo::RoleUtils {
namespace {

using namespace naxel::kivo::useravatar;

Customized ConvertCustomized(const GRoleAvatarCustomized& colors) {
  Customized customized;
  for (const auto& [area, rgb] : colors.colorAreas) {
    // The new element belongs to the message, so filling it through the reference is enough.
    Customized::ColorArea& colorArea = *customized.add_color_areas();
    colorArea.set_area(area);
    colorArea.set_rgb(ConvertColorHex(rgb));
  }
  return customized;
}

}  // namespace

SaveAvatarReq ConvertAvatarReq(const GRoleAvatarModel& model, const std::string& avatarUrl,
                               const std::string& ootdPreviewUrl, const std::string& ootdId) {
  SaveAvatarReq request;
  // An empty list adds no entries, and nothing is merged: a part listed twice is sent twice.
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
  // Written like the area colours: six digits after the #, without alpha.
  request.mutable_skin_color()->set_argb(ConvertColorHex(model.skinColor));
  return request;
}

}  // namespace Kivo::RoleUtils
