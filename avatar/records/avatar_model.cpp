/*
 * Writes the descriptions of avatars and outfits as single log lines, in which parts appear by
 * their ids alone, without colours or face parameters.
 */
#include "avatar/records/avatar_model.h"

#include "engine/core/format.h"

namespace Kivo {

std::string GRoleAvatarModel::ToString() const {
  return Format(
      "GRoleAvatarModel : gender :{0}, dressList : [{1}], ootd{2}, faceList : [{3}], isDressChange : {4}, "
      "isFaceChange : {5}",
      gender, Join(dressList, ","), ootd, Join(faceList, ","), isDressChange, isFaceChange);
}

// The numbers in the format are positions in the argument list, so both have to change together.
// isPlaceholder, goodId and getTs are not printed.
std::string GRoleOOTDModel::ToString() const {
  return Format(
      "GRoleOOTDModel : [isSave :{0}, isSelf : {1}, isOfficial{2}, authorUid : {3}, authorName : {4}, "
      "totalQuota : {5}, usedQuota :{6}dressIds :[ {7}], gender : {8}, ootdId : {9}, ootdUrl : {10}, iconId : {11}, "
      "previewUrl : {12}, expireTs : {13}, isFree : {14}, balance : {15}, activityInfo : {16}",
      isSave, isSelf, isOfficial, authorUid, authorName, totalQuota, usedQuota, Join(dressList, ", "),
      static_cast<int>(gender), ootdId, ootdUrl, iconId, previewUrl, expireTs, isFree, balance, activityInfo);
}

}  // namespace Kivo
