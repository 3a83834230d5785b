/*
 * Turns the raw bodies of two server events into calls on the plaza module. Each listener names
 * its type and subtype, logs the body as base64 and lets HandleEvent parse it and run its handler.
 * User changes go on through Forward, which picks the plaza call by the kind of change.
 */
#include "runtime/push/plaza_push_listeners.h"

#include "engine/core/error.h"
#include "engine/io/encoding.h"
#include "kivo/msg_proto/s2c_msg.pb.h"
#include "runtime/log/log.h"
#include "runtime/modules/router.h"

namespace Kivo {
namespace {

using naxel::kivo::msg_proto::MissionCompleteEvent;
using naxel::kivo::msg_proto::UserChangeEvent;

constexpr int64_t MISSION_COMPLETE_SUBTYPE = 5;

// The handler runs inside the try as well, so a missing field or an exception from the plaza is
// logged with the same text as a parse failure and does not reach the caller.
template <class Event>
void HandleEvent(const char* tag, const std::string& msgBody, auto handle) {
  try {
    handle(NativePushListener::ParseMsg<Event>(msgBody));
  } catch (...) {
    Log::e(tag, "failed parse , type: {0}, exception: {1}", MessageTypeName(Event::default_instance()),
           Describe(std::current_exception()));
  }
}

/// An absent sub-message reads as an empty one, which would blank what the plaza shows.
void Require(bool present, const char* field) {
  if (!present) throw Error(Format("the event has no {0}", field));
}

void Forward(const UserChangeEvent& event, IStatePlazaModule& plaza) {
  switch (event.change()) {
    case UserChangeEvent::PROFILE: {
      // If profile_change itself is absent, its getter gives an empty message whose has_profile()
      // is false, so one check covers both levels. The friend and avatar cases work alike.
      const auto& change = event.profile_change();
      Require(change.has_profile(), "profile_change.profile");
      return plaza.UpdatePlayerName(change.uid(), change.profile().nickname());
    }
    case UserChangeEvent::FRIEND_SETTING: {
      const auto& change = event.friend_setting_change();
      Require(change.has_setting(), "friend_setting_change.setting");
      // The note set for a friend goes out through the same call as a nickname.
      return plaza.UpdatePlayerName(change.uid(), change.setting().note());
    }
    case UserChangeEvent::STATE: {
      // A deleted state may come without its description, and is passed on all the same.
      Require(event.has_state_chagne(), "state_chagne");
      return plaza.UpdatePlayer(event.state_chagne().uid(), event.state_chagne().state_info());
    }
    case UserChangeEvent::AVATAR: {
      const auto& change = event.avatar_change();
      Require(change.has_avatar(), "avatar_change.avatar");
      return plaza.UpdatePlayer(change.uid(), change.avatar());
    }
    // Other kinds of change are dropped without an error.
    default: return;
  }
}

}  // namespace

std::pair<int64_t, int64_t> UpdateStatePushListener::RegisterMsgType() {
  // OnPush dereferences this pointer, so registration, which calls this method, has to come before
  // the first push.
  m_StatePlazaModule = &Router::GetModule<IStatePlazaModule>();
  return {TypeS2c, SubType};
}

void UpdateStatePushListener::OnPush(const std::string& msgBody) {
  static constexpr const char* TAG = "UpdateStatePushListener";
  Log::i(TAG, "OnPush(byte[] msgBody)  base64String = {0}", ToBase64(msgBody));
  HandleEvent<UserChangeEvent>(TAG, msgBody, [this](const UserChangeEvent& event) {
    Log::i(TAG, "OnPush userChangeEvent ={0}", MessageText(event));
    Forward(event, *m_StatePlazaModule);
  });
}

std::pair<int64_t, int64_t> MissionCompletePushListener::RegisterMsgType() {
  return {TypeS2c, MISSION_COMPLETE_SUBTYPE};
}

void MissionCompletePushListener::OnPush(const std::string& msgBody) {
  static constexpr const char* TAG = "MissionCompletePushListener";
  Log::i(TAG, "OnPush(byte[] msgBody) missionCompleteEvent  base64String = {0}", ToBase64(msgBody));
  HandleEvent<MissionCompleteEvent>(TAG, msgBody, [](const MissionCompleteEvent& event) {
    Log::i(TAG, "OnPush missionCompleteEvent.uid ={0}", event.uid());
    Log::i(TAG, "OnPush missionCompleteEvent ={0}", MessageText(event));
    Router::GetModule<IStatePlazaModule>().CompleteMission(event);
  });
}

}  // namespace Kivo
