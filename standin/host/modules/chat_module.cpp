#include "standin/host/modules/modules.h"

namespace Standin {

void DefineChatModule(Host& host) {
  host.modules.Define<int>("AIOAvatarBridge.avatarSizeChange");
  host.modules.Define<std::string>("AIOAvatarBridge.avatarPoke");
}

}  // namespace Standin
