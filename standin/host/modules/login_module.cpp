// The host's side of sign-up. Whoever drives the host follows the noted calls, and opens the next scene.
#include "standin/host/modules/modules.h"

namespace Standin {

void DefineLoginModule(Host& host) {
  host.modules.Define<bool>("LoginModule.setHiddenNav");
  host.modules.Define<std::string>("LoginModule.gotoRoleMallScene");
  host.modules.Define<std::string>("LoginModule.buildStandProfile");
  host.modules.Define<>("LoginModule.setProfileDone");
  host.modules.Define("LoginModule.getThirdPartyNickName", [] { return std::string("小柚子"); });
}

}  // namespace Standin
