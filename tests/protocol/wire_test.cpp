// The bytes that the servers speak, written by hand. A field that is renamed, renumbered or retyped fails here.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <sstream>

#include "get_resource_service/getresource.pb.h"
#include "kivo/friend_home/friend_home.pb.h"
#include "kivo/msg/UserChangeEvent.pb.h"
#include "kivo/msg_proto/im_msg_body.pb.h"
#include "kivo/msg_proto/s2c_msg.pb.h"
#include "kivo/plaza/RolePos.pb.h"
#include "kivo/recommend/friend_radar.pb.h"
#include "kivo/useravatar/goods.pb.h"
#include "kivo/useravatar/ootd.pb.h"
#include "kivo/usersetting/usersetting.pb.h"

namespace {

using namespace naxel::kivo;
using google::protobuf::Message;
using google::protobuf::TextFormat;

// One message in two notations that must agree. The prototype is a reference, which holds because
// default instances live as long as the process.
struct WireCase {
  const Message& prototype;
  // Protobuf text format, in which fields are looked up by name: spellings such as facees or
  // resource_upadte_seq must match the schema, or the parse fails.
  const char* text;
  // Bytes in hex, parted by any amount of space. A literal that continues another starts with a
  // space, since "61" joined to "4A" would read as one number.
  const char* hex;
};

template <class T>
WireCase Case(const char* text, const char* hex) {
  return {T::default_instance(), text, hex};
}

std::string FromHex(const char* hex) {
  std::string bytes;
  std::istringstream stream(hex);
  // Reads into an int because extraction into a char would take a single digit character. The loop
  // ends with the text or at the first token that is no hex number.
  for (int byte; stream >> std::hex >> byte;) bytes.push_back(static_cast<char>(byte));
  return bytes;
}

// Tests both directions, so that a mistake shared by writing and reading cannot hide. It returns
// void because ASSERT_TRUE leaves by a plain return, which also skips the cases after a failed
// one.
void ExpectWireForms(std::initializer_list<WireCase> cases) {
  for (const auto& [prototype, text, hex] : cases) {
    // Names the message type in each failure, since one call covers many types.
    SCOPED_TRACE(prototype.GetTypeName());
    // New() hands over ownership of an empty message of the prototype's own type, so this function
    // need not be a template.
    const std::unique_ptr<Message> built(prototype.New());
    ASSERT_TRUE(TextFormat::ParseFromString(text, built.get()));
    EXPECT_EQ(built->SerializeAsString(), FromHex(hex));

    const std::unique_ptr<Message> parsed(prototype.New());
    ASSERT_TRUE(parsed->ParseFromString(FromHex(hex)));
    // Bytes of a field unknown to the schema would still parse, but they print as a bare number
    // and so differ from the built message.
    EXPECT_EQ(parsed->ShortDebugString(), built->ShortDebugString());
  }
}

TEST(Wire, Avatars) {
  using namespace useravatar;
  // A varint holds seven bits a byte, lowest first: 10001 is 78 * 128 + 17, written as 91 4E with
  // the top bit marking that more follows. Field numbers from 16 up need a two-byte tag: A2 06 is
  // 802, or 100 * 8 + 2, field 100 with a length. An empty message such as customized {} still
  // writes its tag and a length of 0. The same part_id: 8 is 18 08 in faces but 10 08 in facees,
  // so the two types number it differently.
  ExpectWireForms({
      Case<GetAvatarByGenderReq>("gender: 2", "08 02"),
      Case<GetOtherAvatarReq>("other_uid: 10001", "08 91 4E"),
      Case<GetAvatarRsp>("avatar { version: 3 gender: 1 skin_color { argb: 'a' } ootd_id: 'b' model_id: 5 }",
                         "1A 10  08 03  18 01  32 03 12 01 61  A2 06 01 62  A8 06 05"),
      Case<GetOtherAvatarRsp>("avatar { dresses { part_id: 7 customized { color_areas { area: 1 rgb: 'a' } } }"
                              "         faces { part_id: 8 params: 'b' customized {} } }",
                              "1A 16  22 0B 20 07 2A 07 1A 05 08 01 12 01 61  4A 07 18 08 22 01 62 2A 00"),
      Case<SaveAvatarReq>("dresses { part_id: 7 customized {} } photo_url: 'a' skin_color {} gender: 2 ref_ootd_id: 'b'"
                          "ootd_preview_url: 'c' facees { part_id: 8 params: 'd' customized {} }"
                          "is_dress_change: true is_face_change: true",
                          "0A 04 20 07 2A 00  12 01 61  1A 00  20 02  2A 01 62  32 01 63"
                          " 4A 07 10 08 1A 01 64 22 00  50 01  58 01"),
      Case<SaveAvatarRsp>("error: NEED_BUY version: 4 err_msg: 'a' ootd_id: 'b' ootd_url: 'c'",
                          "08 01  10 04  1A 01 61  52 01 62  5A 01 63"),
  });
}

TEST(Wire, GoodsAndResources) {
  using namespace useravatar;
  using namespace avatares;
  // OFFLINE is a negative enum value, which protobuf extends to 64 bits and so writes in ten
  // bytes. The numbers in parts are packed behind one tag and one length, 12 02 02 03. The
  // sequence 300 is 2 * 128 + 44, hence AC 02.
  ExpectWireForms({
      Case<SyncGoodsListReq>("req_ver: 'a'", "0A 01 61"),
      Case<SyncGoodsListRsp>("goods { good_id: 1 parts: [2, 3] status: OFFLINE online_ts: 4 offline_ts: 5 icon_id: 6"
                             "        tag_type: 7 gender: 3 price_info { is_free: true } activity_info {} }"
                             "lst_ver: 'a'",
                             "0A 21  08 01  12 02 02 03  20 FF FF FF FF FF FF FF FF FF 01  28 04  30 05  40 06"
                             " 48 07  50 03  62 02 08 01  72 00  12 01 61"),
      Case<GetBagRsp>("self_items { good_id: 1 get_ts: 2 valid_seconds: 3 balance: 4 }",
                      "12 08  08 01  10 02  18 03  20 04"),
      Case<GetSequenceReq>("client_platform: 1 client_version: 'a'", "08 01  12 01 61"),
      Case<GetSequenceRsp>("resource_upadte_seq: 300 avatar_conf_url_seq: 2", "08 AC 02  20 02"),
      Case<ResourceReq>("client_platform: 1 client_version: 'a' total_flag: true", "08 01  12 01 61  20 01"),
      Case<ResourceRsp>("res_infos { resource_id: 1 velmor_url: 'a' } cdn_url: 'b' base_dir: 'c' client_plat: 'd'"
                        "avatar_conf_url: 'e' resource_upadte_seq: 2 avatar_conf_url_seq: 3",
                        "0A 05 08 01 22 01 61  12 01 62  1A 01 63  22 01 64  2A 01 65  30 02  38 03"),
  });
}

TEST(Wire, Outfits) {
  using namespace useravatar;
  // The length before a nested message counts all its bytes, so an edit inside one changes every
  // length around it. The outfit's 18 is 24 in decimal: 3 for the id, 4 for the dress, 6 each for
  // author and quota, 3 for the preview and 2 for the expiry.
  ExpectWireForms({
      Case<ListFavouritesReq>("n: 20 cursor: 'a'", "08 14  12 01 61"),
      Case<ListOOTDsRsp>("ootds { ootd_id: 'a' dresses { part_id: 7 } author { is_official: true is_my_own: true }"
                         "        quota { total: 3 used: 1 } preview_url: 'b' expire_ts: 9 }"
                         "has_more: true next_cursor: 'c'",
                         "0A 18  0A 01 61  12 02 20 07  22 04 50 01 58 01  2A 04 08 03 10 01  42 01 62  48 09"
                         " 10 01  1A 01 63"),
      Case<ListOOTDSharedHistoryReq>("n: 100 ootd_id: 'a'", "08 64  1A 01 61"),
      Case<ListOOTDSharedHistoryRsp>("has_more: true records { uid: 1 saved_at: 2 }", "08 01  1A 04 08 01 50 02"),
      Case<SetOOTDPosterReq>("ootd_id: 'a' poster_url: 'b'", "0A 01 61  12 01 62"),
      Case<GetOOTDPosterRsp>("poster_url: 'a'", "12 01 61"),
      Case<SavePreviewReq>("ootd_id: 'a' preview_url: 'b'", "0A 01 61  12 01 62"),
  });
}

TEST(Wire, ProfileDeviceAndHome) {
  // The filter reuses the field numbers of the profile: 3, 6 and 11 for nickname, gender and
  // birthday. Only the nickname's tag differs, 1A against 18, because the profile holds a text
  // there and the filter a number.
  ExpectWireForms({
      Case<userprofile::UpdateProfileReq>("profile { nickname: 'a' gender: 2 birthday: 1 }"
                                          "filter { filter_nickname: 1 filter_gender: 1 filter_birthday: 1 }",
                                          "0A 07 1A 01 61 30 02 58 01  12 06 18 01 30 01 58 01"),
      Case<usersetting::QueryDeviceImageQualityReq>(
          "device_type: EDEVICE_TYPE_ANDRIOD device_model: 'a' system_memory_size: '0' processor_frequency: '1'"
          "graphics_device_name: 'b'",
          "08 01  12 01 61  1A 01 30  22 01 31  2A 01 62"),
      Case<usersetting::QueryDeviceImageQualityRsp>("image_quality: EINMAGE_QUALITY_TYPE_FLUENCY is_bottom_line: true",
                                                    "08 03  10 01"),
      Case<friend_home::EnterHomeReq>("friend_uid: 1", "08 01"),
      Case<friend_home::EnterHomeRsp>("home_id: 1 room_id: 2 members { uid: 3 }", "08 01  10 02  1A 02 08 03"),
  });
}

TEST(Wire, Plaza) {
  // The uids differ by message: numbers are packed behind one tag, while texts repeat the tag for
  // each item, as in 0A 01 31 0A 01 32. Floats are four bytes, lowest first, so 1.5 (3F C0 00 00)
  // appears reversed.
  ExpectWireForms({
      Case<state::QuerySortedAllFriendsRsp>("uids: [1, 300]", "0A 03 01 AC 02"),
      Case<state::BatchGetFriendStateReq>("uids: ['1', '2']", "0A 01 31  0A 01 32"),
      Case<state::BatchGetRecommendStateReq>("uids: [1, 2]", "0A 02 01 02"),
      Case<state::BatchGetFriendStateRsp>(
          "states { uid: 7 profile { identity: 2 } avatar {} had_read_state: true"
          "         state_info { state_motion_id: 9 poi { name: 'a' } single_character { text: 'b' } } }",
          "0A 18  08 07  12 02 50 02  22 0C 38 09 52 03 12 01 61 72 03 12 01 62  2A 00  30 01"),
      Case<recommend::RecommendV3Rsp>("users { uid: 7 source: AI_CHAT }", "0A 04 08 07 10 02"),
      Case<mission_query_svr::GetCurUserMissionReq>("biz_type: BIZ_TYPE_TUVIK_V2", "08 03"),
      Case<mission_query_svr::GetCurUserMissionRsp>("mission { ext_info { key: 'a' value: '3' } status: IS_RECEIVED }",
                                                    "0A 0A  32 06 0A 01 61 12 01 33  38 03"),
      Case<com::kivo::protobuf::RolePosInfo>("posX: 1.5 posY: -2", "0A 04 00 00 C0 3F  12 04 00 00 00 C0"),
  });
}

TEST(Wire, Pushes) {
  using namespace msg_proto;
  // The number in change is also the number of the field that follows: PROFILE is 2 and its
  // message has tag 12, field 2. The state change appears twice because msg and msg_proto each
  // declare a UserChangeEvent, and both must give the same bytes.
  ExpectWireForms({
      Case<UserChangeEvent>("change: PROFILE profile_change { profile { nickname: 'a' } }",
                            "08 02  12 05 12 03 1A 01 61"),
      Case<UserChangeEvent>("change: FRIEND_SETTING friend_setting_change { setting { note: 'a' } }",
                            "08 03  1A 05 12 03 12 01 61"),
      Case<UserChangeEvent>("change: STATE state_chagne { uid: 7 state_info {} }", "08 04  22 04 08 07 12 00"),
      Case<msg::UserChangeEvent>("change: STATE state_chagne { uid: 7 state_info {} }", "08 04  22 04 08 07 12 00"),
      Case<UserChangeEvent>("change: AVATAR avatar_change { uid: 7 avatar {} }", "08 05  2A 04 08 07 12 00"),
      Case<MissionCompleteEvent>("biz_type: BIZ_TYPE_TUVIK uid: 7 mission {}", "08 01  18 07  2A 00"),
  });
}

TEST(Wire, CommonElementNeedsNoServiceType) {
  // The text sets the business type alone. If another field of the element were required, parsing
  // the text would already fail.
  ExpectWireForms({Case<msg_proto::Elem>("common_elem { uint32_business_type: 1 }", "AA 03 02 18 01")});
}

}  // namespace
