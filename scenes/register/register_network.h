// Saving a new user's profile, which the sign-up scene does and the mall does for it.
#pragma once

#include "runtime/modules/register_service.h"

namespace Kivo {

namespace RegisterNetwork {

/// Answers on the main thread. An empty nickname sends nothing and never answers.
void SaveNickname(const std::string& nickname, std::function<void(bool success)> callback, uint32_t gender,
                  int64_t birthday);

}  // namespace RegisterNetwork

/// Sign-up's entry in the module registry.
class RegisterModule : public IRegisterModule {
public:
  void SaveNickname(const std::string& nickname, std::function<void(bool success)> callback, uint32_t gender,
                    int64_t birthday) override {
    RegisterNetwork::SaveNickname(nickname, std::move(callback), gender, birthday);
  }
};

}  // namespace Kivo
