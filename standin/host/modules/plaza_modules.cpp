// The host's pages around the plaza: the state detail and the post page ("StatePost"), the contacts' unread marks,
// the app's theme and its other pages. They only note what they are told; a journey answers what needs an answer.
// The media of a state is the one thing that the host reads for the plaza: here its bytes are the media record's
// JSON text, as the plaza's server makes them.
#include <algorithm>
#include <cctype>

#include "engine/io/json_value.h"
#include "standin/host/modules/modules.h"

namespace Standin {

void DefinePlazaModules(Host& host) {
  using std::string;
  HostModules& modules = host.modules;
  modules.Define<string>("StatePost.selfRoleFinish");
  modules.Define<string>("StatePost.showStateDetail");
  modules.Define<string>("StatePost.goPublish");
  modules.Define<>("StatePost.pressBack");
  modules.Define<string>("StatePost.plazaRadarLoadAnimOver");
  modules.Define<string>("StatePost.updatePlazaRadarLoad");
  modules.Define<int>("StatePost.playRadarBeeAndVibrator");
  // "emoji:NAME" is the CDN's "/plaza/emoji/NAME.png".
  modules.Define("StatePost.getEmoji", [&host](const string& name, const Callback& answer) {
    constexpr std::string_view PREFIX = "emoji:";
    const string emoji = name.starts_with(PREFIX) ? name.substr(PREFIX.size()) : "";
    const bool plain = !emoji.empty() && std::ranges::all_of(emoji, [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    const std::optional<string> picture =
        plain ? host.servers.cdn.Find("/plaza/emoji/" + emoji + ".png") : std::nullopt;
    Velmor::Json::Array bytes;
    if (picture) {
      for (const char byte : *picture) bytes.emplace_back(static_cast<int>(static_cast<signed char>(byte)));
    }
    answer(JavaJson(Velmor::Json(Velmor::Json::Object{{"success", picture.has_value()}, {"emoji", bytes}}).Text()));
  });
  // The post page keeps the avatar's feet at 32% of the screen's height, a little above its sheet, and 560 pixels for
  // its box.
  modules.Define("StatePost.getAvatarPosition",
                 [] { return JavaJson(R"({"screenPosYRatio":0.32,"avatarHeight":560,"containerHeight":1334})"); });
  modules.Define<string>("Contacts.setUnreadUids");
  modules.Define<int>("VelmorTheme.changeTheme");
  modules.Define<>("NativeJump.inviteNewFriends");
  modules.Define<>("NativeJump.changeClothes");
  modules.Define("Network.getAioMsgMedia", [](const Java::Bytes& body, int /*kind*/, const Callback& answer) {
    const string& text = body.data;
    try {
      Velmor::Json::Parse(text);
      answer(JavaJson(text));
    } catch (const Velmor::JsonError&) {
      answer(Java::Value());
    }
  });
}

}  // namespace Standin
