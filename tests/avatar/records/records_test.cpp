/*
 * Checks how the avatar records are read from JSON or from a server's message, how they are
 * merged, and how they are written out again. Each test builds its record from a literal and
 * compares fields, JSON or text form, without starting a host or an engine. The text forms are
 * compared character for character, odd spacing included, so a change to a ToString or to the
 * order of a record's fields shows up here.
 */
#include <gmock/gmock.h>

#include "avatar/records/avatar_model.h"
#include "avatar/records/face_config.h"
#include "avatar/records/face_data.h"
#include "avatar/records/role_config.h"
#include "engine/io/json.h"
#include "kivo/useravatar/useravatar.pb.h"

namespace Kivo {
namespace {

using testing::ElementsAre;

TEST(RoleConfig, ReadsAServedDocumentAndIgnoresWhatItDoesNotKnow) {
  const auto mall = FromJson<GRoleConfig>(R"({"mall": {
    "anim": [{"animId": 100001, "gender": 1, "peerAnimId": 100002}],
    "colors": {"skin0_rgb_list": ["#fde0dd"]},
    "parts": [{"part_id": 9001, "type": 18, "gender": 3, "sub_id": 90041, "excluded_types": [7], "res_id": "x"}],
    "faceParts": [{"part_id": 408, "type": 10, "excluded_types_data": "{5}"}],
    "goods": [{"gender": 2, "good_id": 5000000000, "icon_id": 7, "offline_ts": 9, "online_ts": 8, "part_ids": [1, 2],
               "tab_type": 2, "disable_color": true, "price": {"gold": 1}}]}})")
                        .mall;

  EXPECT_EQ(mall.anim.at(0).peerAnimId, 100002);
  EXPECT_THAT(mall.colors.skin0_rgb_list, ElementsAre("#fde0dd"));
  // The written part has the record's own fields in the record's order. Those absent from the
  // input appear with their defaults, and excluded_types and res_id, which the record does not
  // know, are gone.
  EXPECT_EQ(ToJson(mall.parts), R"([{"part_id":9001,"color_area":0,"excluded_types_data":"","gender":3,"type":18,)"
                                R"("sub_id":90041,"name":"","is_deleted":0,"parent_id":0,"resType":0}])");
  EXPECT_EQ(mall.faceParts.at(0).type, FacePartType::Head);
  // The good's id is above what 32 bits hold, so it has to be read and printed at full width.
  EXPECT_EQ(mall.goods.at(0).ToString(),
            "GoodItem : [gender :2, good_id : 5000000000, icon_id : 7, offline_ts : 9, online_ts : 8, "
            "part_ids : [1,2], tab_type : 2, get_ts : 0, valid_seconds : 0, disable_color : True");
}

TEST(RoleGood, TakesOverAServersGood) {
  naxel::kivo::useravatar::GoodV2 served;
  // The part id does not fit in 32 bits. Only its lower half is kept, so 0x1'0000'0007 becomes 7.
  served.add_parts(0x1'0000'0007);
  served.add_labels("new");
  served.set_tag_type(5);
  served.set_online_ts(10);
  served.set_offline_ts(20);

  RoleGood good;
  good.ConfigWithRsp(served);
  EXPECT_THAT(good.labels, ElementsAre("new"));
  EXPECT_THAT(good.ToString(), testing::EndsWith("offline_ts : 20, online_ts : 10, part_ids : [7], tab_type : 5, "
                                                 "priceInfo : isFree False, balance:0, activityInfo:"));

  served.mutable_price_info()->set_is_free(true);
  served.mutable_activity_info()->set_biz_type(3);
  served.mutable_activity_info()->set_jump_url("app://fair");
  // The same good is configured again, now with a price and an activity. Before, the missing
  // messages read as not free and as an empty activity.
  good.ConfigWithRsp(served);
  EXPECT_THAT(good.ToString(), testing::EndsWith("isFree True, balance:0, activityInfo:bizTyp:3 jumpURL:app://fair"));
}

// The document names Nose before Shape, but the list starts with Shape, so the order of the tabs
// does not come from the document. Within a tab the sliders stay as written: sorted by code point,
// 脸宽 would come before 脸长.
TEST(FaceConfig, ListsSlidersByTabAndThenAsWritten) {
  const auto config = FromJson<FaceConfig>(R"({"boneTab": {
    "Nose": [{"tabName": "Nose", "subTabName": "默认", "bones": {"整体上下": {"position_": [], "position_x": null}}}],
    "Shape": [{"tabName": "Shape", "subTabName": "脸型", "bones": {"脸长": {}, "脸宽": {}}}]}})");

  std::vector<std::string> keys;
  for (const FaceBoneSubTabData& tab : config.boneTab.GetAllData()) {
    for (const auto& [name, slider] : tab.bones) keys.push_back(tab.SliderKey(name));
  }
  EXPECT_THAT(keys, ElementsAre("Shape_脸型_脸长", "Shape_脸型_脸宽", "Nose_默认_整体上下"));
}

TEST(FaceData, MergesAndKeepsItsWrittenForm) {
  // The bones are put in with b before a, and the JSON must keep that order. The union replaces
  // b's data, 10 by 35, without moving b to the end.
  FaceData face{.bone = {{"b", {.name = "b", .data = 10}}, {"a", {"a"}}}};
  face.Union({.bone = {{"b", {.name = "b", .data = 35}}}});

  const std::string rest = R"("position":[0.0,0.0,0.0],"scale":[1.0,1.0,1.0],"rotation":[0.0,0.0,0.0])";
  EXPECT_EQ(ToJson(face), R"({"bs":{},"bone":{"b":{"name":"b",)" + rest + R"(,"data":35.0},)" + R"("a":{"name":"a",)" +
                              rest + R"(,"data":0.0}}})");
}

TEST(AvatarModel, TextForms) {
  const GRoleAvatarModel model{.gender = Gender::Female, .dressList = {{1}, {2}}, .ootd = "7", .faceList = {{408}}};
  EXPECT_EQ(model.ToString(),
            "GRoleAvatarModel : gender :Female, dressList : [1,2], ootd7, faceList : [408], isDressChange : False, "
            "isFaceChange : False");
  // A gender that was never set has no name to print and appears as its number.
  EXPECT_THAT(GRoleAvatarModel().ToString(), testing::HasSubstr("gender :0, "));
  // A fresh outfit counts as free, unlike a RoleGood configured without a price.
  EXPECT_THAT(GRoleOOTDModel().ToString(), testing::EndsWith(", isFree : True, balance : 0, activityInfo : "));
}

}  // namespace
}  // namespace Kivo
