// For trying the avatar's default outfit in any scene. Sign-up itself does not use it.
#pragma once

#include "avatar/model/grole_manager.h"

namespace Kivo {

class RegisterTest : public Component {
protected:
  void OnStart() override {
    const Ref<GRole> role = GRoleManager::Instance().CreateGRole(GRole::RoleType::Source);
    role->SetGender(Gender::Female);
    role->face->ChangeFace({}, false);  // The head brings the skeleton that the clothes wait for.
    role->changeAvatar({}, false);
  }
};

}  // namespace Kivo
