// What sign-up has to register: its two scenes, and the nickname entry, which no scene holds.
#pragma once

#include "engine/core/scene.h"
#include "runtime/namespaces.h"

namespace Kivo {

void BuildRegisterScene(Scene& scene);
void BuildAfterRegisterScene(Scene& scene);

inline constexpr char NICKNAME_TEMPLATE[] = "Register/Nickname";
void BuildNickname(Node& root);

}  // namespace Kivo
