/*
 * Answers the plaza's commands from two maps in memory: the friends of each user and the users'
 * own records. Friends are made from sketches when first asked for; Crowd replaces them all, and
 * Change edits one and returns the pushes that tell of it. Stored records carry no avatar: Reply
 * copies a record and adds the one that the avatar service has at that moment.
 */
#include "standin/servers/state_server.h"

#include <algorithm>
#include <charconv>

#include "engine/core/time.h"
#include "engine/io/json_value.h"
#include "kivo/msg_proto/s2c_msg.pb.h"
#include "standin/servers/avatar_server.h"
#include "standin/servers/cdn.h"

namespace Standin {
namespace {

using namespace naxel::kivo::state;
using naxel::kivo::msg_proto::UserChangeEvent;
using Velmor::Json;

constexpr uint64_t DESIGNED_USER = 10001;
constexpr int64_t DAY = 24 * 60 * 60;

// In whole seconds, the unit of every time in these records.
int64_t Now() { return Velmor::WallClock::NowMs() / 1000; }

// What FriendsOf makes a record from. With neither text nor pictures the friend gets no state at
// all, and the motion is not used.
struct Sketch {
  uint64_t uid;
  const char* nickname;
  const char* note = "";
  const char* text = "";
  uint32_t motion = 0;
  std::vector<std::string> pictures = {};
  bool read = false;
  /// How long they have been friends.
  int64_t days = 200;
};

/// The friends of the user whom the sample content is made for: posts of text and of pictures, read and unread,
/// friends who have never posted, a new one and one whom the user has renamed.
const std::vector<Sketch>& DesignedFriends() {
  // The first four also serve as the pattern for other users' friends, so their order matters.
  static const std::vector<Sketch> friends = {
      {20002, "林小满", "", "今天的晚霞好美", 100031, {}, false},
      {20003, "Leo", "", "周末去海边", 100046, {"sea", "sunset", "shell"}, false},
      {20004, "阿杰"},
      {20005, "糖糖", "", "", 0, {}, false, 0},
      {20006, "Sunny", "", "有人一起爬山吗？", 100060, {}, true},
      {20007, "Kai", "", "新买的咖啡杯", 100040, {"coffee"}, false},
      {20008, "米粒", "", "学会了一首新歌", 100133, {}, false},
      {20009, "Nora"},
      {20010, "大熊", "熊哥", "加班中……", 100059, {}, true},
  };
  return friends;
}

const char* const CROWD_NAMES[] = {"小雨", "Max", "阿宝", "Lily", "橙子", "Tom", "星星", "Ivy", "豆豆", "Ray"};
const char* const CROWD_TEXTS[] = {"在听歌", "好想放假", "今天吃火锅", "早安", "出发旅行啦", "下雨了"};
const uint32_t CROWD_MOTIONS[] = {100046, 100040, 100060, 100059, 100133, 100031};

// The whole text must be one positive number that fits 64 bits. "12a" stops before its end and
// gives nothing, as do "", "-1" and "0".
std::optional<uint64_t> ParseUid(const std::string& text) {
  uint64_t uid = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
  if (error != std::errc() || end != text.data() + text.size() || uid == 0) return std::nullopt;
  return uid;
}

std::string PushOf(UserChangeEvent event) { return event.SerializeAsString(); }

}  // namespace

const std::vector<std::string>& StateServer::Thumbnails() {
  // FriendsOf and Crowd pick from these by a remainder of 8, so there must be at least eight.
  static const std::vector<std::string> names = {"sea",  "sunset", "shell",   "coffee",
                                                 "cake", "hills",  "flowers", "city"};
  return names;
}

StateServer::StateServer(Gateway& gateway, const uint64_t& user, AvatarServer& avatars, const Cdn& cdn)
    : m_user(user), m_avatars(avatars), m_cdn(cdn) {
  gateway.On<QuerySortedAllFriendsReq>("Gateway.State_QuerySortedAllFriends", [this](const QuerySortedAllFriendsReq&) {
    QuerySortedAllFriendsRsp reply;
    // The user leads the list, although FriendsOf does not hold them.
    reply.add_uids(m_user);
    for (const AvatarState& record : FriendsOf(m_user)) reply.add_uids(record.uid());
    return reply;
  });
  gateway.On<BatchGetFriendStateReq>("Gateway.State_BatchGetFriendState",
                                     [this](const BatchGetFriendStateReq& request) {
                                       BatchGetFriendStateRsp reply;
                                       for (const std::string& text : request.uids()) {
                                         const std::optional<uint64_t> uid = ParseUid(text);
                                         // One malformed uid refuses the whole request, whereas a
                                         // well-formed one that is neither the user nor a friend
                                         // is left out of the reply.
                                         if (!uid)
                                           throw Refusal{Gateway::CODE_BAD_REQUEST, "a uid is no number: " + text};
                                         if (*uid == m_user) {
                                           *reply.add_states() = Reply(OwnRecordOf(m_user));
                                         } else if (const AvatarState* record = FindFriend(*uid)) {
                                           *reply.add_states() = Reply(*record);
                                         }
                                       }
                                       return reply;
                                     });
  gateway.On<ReadStateReq>("Gateway.State_ReadState", [this](const ReadStateReq& request) {
    for (AvatarState& record : FriendsOf(m_user)) {
      // Without the first check, a friend who has no state would match a request with an empty id,
      // since a message that is not set reads as its defaults.
      if (record.has_state_info() && record.state_info().state_id() == request.state_id()) {
        record.set_had_read_state(true);
      }
    }
    return ReadStateRsp();
  });
}

std::vector<StateServer::AvatarState>& StateServer::FriendsOf(uint64_t user) {
  const auto [found, isNew] = m_friends.try_emplace(user);
  // Asks whether the entry is new, not whether it is empty, so a list that Crowd or Change has
  // emptied does not fill up again.
  if (!isNew) return found->second;

  std::vector<Sketch> sketches = DesignedFriends();
  if (user != DESIGNED_USER) {
    // A few of the same kinds, with ids of their own.
    sketches.resize(4);
    // User 20002, for example, gets friends 200021 to 200024.
    for (size_t i = 0; i < sketches.size(); ++i) sketches[i].uid = user * 10 + i + 1;
  }
  for (const Sketch& sketch : sketches) {
    AvatarState& record = found->second.emplace_back();
    record.set_uid(sketch.uid);
    record.mutable_profile()->set_uid(sketch.uid);
    record.mutable_profile()->set_nickname(sketch.nickname);
    record.mutable_profile()->set_note(sketch.note);
    // Depends on the uid alone, so a friend keeps the same photo in every run: 20002 % 8 is 2,
    // "shell".
    record.mutable_profile()->set_photo_url(m_cdn.Url("/plaza/thumbs/" + Thumbnails()[sketch.uid % 8] + ".png"));
    // The extra hour makes even a friend of 0 days one since an hour ago, not since this second.
    record.set_create_friend_at(Now() - sketch.days * DAY - 3600);
    if (*sketch.text || !sketch.pictures.empty()) {
      StateBrief& state = *record.mutable_state_info();
      state.set_state_id("s" + std::to_string(++m_lastStateId));
      state.set_content(sketch.text);
      state.set_state_motion_id(sketch.motion);
      // Spreads the posts over the last 16 hours, in steps of ten minutes: 20002 % 97 is 20, so
      // that post is 200 minutes old.
      state.set_published_at(Now() - static_cast<int64_t>(sketch.uid % 97) * 600);
      if (!sketch.pictures.empty()) state.set_media(Media(sketch.uid, sketch.pictures));
    }
    record.set_had_read_state(sketch.read);
  }
  return found->second;
}

// Made on first use, without a state and marked as read. It lives apart from the friends, so
// FindFriend does not find it.
StateServer::AvatarState& StateServer::OwnRecordOf(uint64_t user) {
  const auto [found, isNew] = m_own.try_emplace(user);
  if (isNew) {
    found->second.set_uid(user);
    found->second.mutable_profile()->set_uid(user);
    found->second.mutable_profile()->set_nickname("我");
    found->second.set_had_read_state(true);
  }
  return found->second;
}

// The pointer leads into the list, so it holds only until a friend is added or removed.
StateServer::AvatarState* StateServer::FindFriend(uint64_t uid) {
  auto& friends = FriendsOf(m_user);
  const auto found = std::ranges::find(friends, uid, &AvatarState::uid);
  return found == friends.end() ? nullptr : &*found;
}

void StateServer::Crowd(int count) {
  // Going through FriendsOf first marks the list as made; otherwise the sketches could still be
  // filled in later.
  auto& friends = FriendsOf(m_user);
  friends.clear();
  // The remainders by 3, 4, 5 and 7 share no factor, so a large crowd mixes the kinds in every
  // way. Number 21, for example, is a friend since now, has a state with the pictures "hills" and
  // "sea", and counts as read.
  for (int i = 0; i < count; ++i) {
    const auto uid = static_cast<uint64_t>(40001 + i);
    AvatarState& record = friends.emplace_back();
    record.set_uid(uid);
    record.mutable_profile()->set_uid(uid);
    // The names repeat after ten, and the number tells them apart: the eleventh is "小雨11".
    record.mutable_profile()->set_nickname(std::string(CROWD_NAMES[i % 10]) + std::to_string(i + 1));
    record.set_create_friend_at(Now() - (i % 7 == 0 ? 0 : 100 * DAY));
    if (i % 4 != 3) {
      StateBrief& state = *record.mutable_state_info();
      state.set_state_id("c" + std::to_string(uid));
      state.set_content(CROWD_TEXTS[i % 6]);
      state.set_state_motion_id(CROWD_MOTIONS[i % 6]);
      // One minute apart, the first friend's being the latest.
      state.set_published_at(Now() - i * 60);
      if (i % 5 == 1) state.set_media(Media(uid, {Thumbnails()[i % 8], Thumbnails()[(i + 3) % 8]}));
    }
    record.set_had_read_state(i % 3 == 0);
  }
}

// Applies the keys that are present, in a fixed order, and leaves the other fields alone. The
// nickname, the note, a post and a copied outfit each add a push, in that order; the rest change
// the record or the avatar without one.
std::vector<std::string> StateServer::Change(uint64_t uid, const Json& change) {
  AvatarState* record = FindFriend(uid);
  if (!record) {
    record = &FriendsOf(m_user).emplace_back();
    record->set_uid(uid);
    record->mutable_profile()->set_uid(uid);
    record->set_create_friend_at(Now());
  }
  std::vector<std::string> pushes;
  const auto text = [&](const char* key) -> std::optional<std::string> {
    const Json* value = change.Find(key);
    return value ? std::optional(value->AsString()) : std::nullopt;
  };

  // Overrides all other keys and makes no push. Erasing invalidates `record`, so nothing may use
  // it afterwards.
  if (const Json* remove = change.Find("remove"); remove && remove->AsBool()) {
    std::erase_if(FriendsOf(m_user), [uid](const AvatarState& friendRecord) { return friendRecord.uid() == uid; });
    return pushes;
  }
  if (const auto nickname = text("nickname")) {
    record->mutable_profile()->set_nickname(*nickname);
    UserChangeEvent event;
    event.set_change(UserChangeEvent::PROFILE);
    event.mutable_profile_change()->set_uid(uid);
    *event.mutable_profile_change()->mutable_profile() = record->profile();
    pushes.push_back(PushOf(event));
  }
  if (const auto note = text("note")) {
    record->mutable_profile()->set_note(*note);
    UserChangeEvent event;
    event.set_change(UserChangeEvent::FRIEND_SETTING);
    event.mutable_friend_setting_change()->set_uid(uid);
    event.mutable_friend_setting_change()->mutable_setting()->set_uid(uid);
    event.mutable_friend_setting_change()->mutable_setting()->set_note(*note);
    pushes.push_back(PushOf(event));
  }
  // Counts back from now in seconds: 86400 makes them friends since yesterday.
  if (const Json* since = change.Find("since")) record->set_create_friend_at(Now() - since->AsInt64());
  // A character that is not dressed: the mission mascot (1), whose model is its one part, or an AI character (2).
  if (const Json* identity = change.Find("identity")) record->mutable_profile()->set_identity(identity->AsUint64());
  // Must follow the identity, which decides where the model goes: the only part of a mascot's
  // dress, or the model id of anyone else.
  if (const Json* model = change.Find("model")) {
    naxel::kivo::useravatar::Avatar& avatar = m_avatars.AvatarOf(uid);
    if (record->profile().identity() == 1) {
      avatar.clear_dresses();
      avatar.add_dresses()->set_part_id(model->AsInt64());
    } else {
      avatar.set_model_id(model->AsUint64());
    }
  }
  // Matters only when the change has no post, since a post marks the record unread again below.
  if (const Json* read = change.Find("read")) record->set_had_read_state(read->AsBool());

  const Json* pictures = change.Find("pictures");
  const auto post = text("text");
  // Either key makes a post, even with an empty value; "motion" is read only along with one of
  // them.
  if (post || pictures) {
    StateBrief& state = *record->mutable_state_info();
    // Drops the motion and media of the previous state, which a post of text alone would otherwise
    // keep.
    state.Clear();
    state.set_state_id("s" + std::to_string(++m_lastStateId));
    state.set_content(post.value_or(""));
    state.set_published_at(Now());
    if (const Json* motion = change.Find("motion")) state.set_state_motion_id(motion->AsInt64());
    if (pictures) {
      std::vector<std::string> names;
      for (const Json& name : pictures->AsArray()) names.push_back(name.AsString());
      state.set_media(Media(uid, names));
    }
    record->set_had_read_state(false);
    UserChangeEvent event;
    event.set_change(UserChangeEvent::STATE);
    event.mutable_state_chagne()->set_uid(uid);
    *event.mutable_state_chagne()->mutable_state_info() = state;
    event.mutable_state_chagne()->set_action(UserChangeEvent::ADD);
    pushes.push_back(PushOf(event));
  }
  if (const Json* outfit = change.Find("outfitOf")) {
    // Replaces the whole avatar, including what "model" set above, with a copy that does not
    // follow the other user's later changes.
    m_avatars.AvatarOf(uid) = m_avatars.AvatarOf(outfit->AsUint64());
    UserChangeEvent event;
    event.set_change(UserChangeEvent::AVATAR);
    event.mutable_avatar_change()->set_uid(uid);
    *event.mutable_avatar_change()->mutable_avatar() = m_avatars.AvatarOf(uid);
    pushes.push_back(PushOf(event));
  }
  return pushes;
}

// Both lists hold the same addresses, as there is one size of each picture. The message id joins
// the uid and the count: 20003 with three pictures gives 20003003.
std::string StateServer::Media(uint64_t uid, const std::vector<std::string>& thumbnails) const {
  Json::Array urls;
  Json::Array thumbs;
  for (const std::string& name : thumbnails) {
    urls.emplace_back(m_cdn.Url("/plaza/thumbs/" + name + ".png"));
    thumbs.emplace_back(m_cdn.Url("/plaza/thumbs/" + name + ".png"));
  }
  return Json(Json::Object{{"imageUrls", Json(urls)},
                           {"imageThumbUrls", Json(thumbs)},
                           {"videoThumb", ""},
                           {"localVideoUrl", ""},
                           {"senderUid", std::to_string(uid)},
                           {"msgId", static_cast<int64_t>(uid * 1000 + thumbnails.size())},
                           {"elementId", 1}})
      .Text();
}

// Works on a copy, so the stored record stays without an avatar and each reply has the current
// one.
StateServer::AvatarState StateServer::Reply(const AvatarState& record) const {
  AvatarState reply = record;
  *reply.mutable_avatar() = m_avatars.AvatarOf(record.uid());
  return reply;
}

}  // namespace Standin
