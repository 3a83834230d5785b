// The host's side of the two-person room. Each method is noted; those with a callback answer at once: nicknames from
// the profile service, a title and a link for share cards, and a share that succeeds.
#include <charconv>

#include "standin/host/modules/modules.h"
#include "standin/servers/profile_server.h"

namespace Standin {

void DefineRoomModule(Host& host) {
  using std::string;
  host.modules.Define<string>("RoomSceneNativeBridge.avatarPoke");
  host.modules.Define<>("RoomSceneNativeBridge.cameraStart");
  host.modules.Define<string>("RoomSceneNativeBridge.cameraFinish");
  host.modules.Define<>("RoomSceneNativeBridge.clickCalendar");
  host.modules.Define<string>("RoomSceneNativeBridge.clickAlbum");
  host.modules.Define("RoomSceneNativeBridge.userNickName",
                      [&profiles = *host.servers.profiles](const string& uid, const Callback& answer) {
                        uint64_t user = 0;
                        const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), user);
                        const bool isNumber = error == std::errc() && end == uid.data() + uid.size();
                        answer(isNumber ? profiles.NicknameOf(user) : string());
                      });
  host.modules.Define("RoomSceneNativeBridge.GetRoomSceneTitle",
                      [](const Callback& answer) { answer(string("我们的小窝")); });
  host.modules.Define("RoomSceneNativeBridge.GetRoomSceneLink",
                      [](const Callback& answer) { answer(string("https://kivo.example/home/invite")); });
  host.modules.Define("RoomSceneNativeBridge.onShareToVorna",
                      [](int /*type*/, const string& /*filePath*/, const Callback& answer) { answer(true); });
}

}  // namespace Standin
