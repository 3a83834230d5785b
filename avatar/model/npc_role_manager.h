// The one maker of non-player characters. A kept-alive singleton, for the main thread.
#pragma once

#include "avatar/model/npc_role.h"
#include "runtime/objects/singleton.h"

namespace Kivo {

class NPCRoleManager : public Singleton<NPCRoleManager> {
public:
  static constexpr char ROLE_TEMPLATE[] = "Role/NPCRole";

  /// Returns at once, with a character that is a root of the active scene and does not show its model yet.
  Ref<NPCRole> CreateNPCRole(int npcId, bool isUserCenter) {
    const Ref<NPCRole> role = Resources::Instantiate(ROLE_TEMPLATE)->GetComponent<NPCRole>();
    role->InitInfo(npcId, isUserCenter);
    return role;
  }
};

}  // namespace Kivo
