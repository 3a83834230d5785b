// What the mall may ask of sign-up without knowing its code. Fetch it with `Router::GetModule<IRegisterModule>()`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/namespaces.h"

namespace Kivo {

class IRegisterModule {
public:
  virtual ~IRegisterModule() = default;

  /// Saves the new user's profile and answers on the main thread. An empty nickname sends nothing and never answers.
  virtual void SaveNickname(const std::string& nickname, std::function<void(bool success)> callback, uint32_t gender,
                            int64_t birthday) = 0;
};

}  // namespace Kivo
