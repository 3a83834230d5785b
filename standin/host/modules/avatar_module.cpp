// The host's side of the mall. "getSelfInfo" answers who is logged in; the pages, shares and saves that the mall asks
// for are noted, and a journey answers those that wait with "answer".
#include "standin/host/modules/modules.h"
#include "standin/servers/profile_server.h"

namespace Standin {

void DefineAvatarModule(Host& host) {
  using std::string;
  host.modules.Define("AvatarModule.getSelfInfo", [&servers = host.servers](const Callback& answer) {
    const uint64_t user = servers.loggedInUser;
    const string& nickname = servers.profiles->ProfileOf(user).nickname();
    answer(JavaJson(Json(Json::Object{{"uid", std::to_string(user)},
                                      {"nickName", nickname.empty() ? "用户" + std::to_string(user) : nickname}})
                        .Text()));
  });
  host.modules.Define<int64_t, int>("AvatarModule.openUserCenter");
  for (const char* share : {"onShareVorna", "onShareZelvan", "onShareQuessel", "onShareQuesselFeedlet"}) {
    host.modules.Define<string, string, Callback>(string("AvatarModule.") + share);
  }
  for (const char* target : {"onSaveImage", "onShareAddress", "onShareContact"}) {
    host.modules.Define<string, Callback>(string("AvatarModule.") + target);
  }
  host.modules.Define<string, string, Callback>("AvatarModule.openScanResultPage");
}

}  // namespace Standin
