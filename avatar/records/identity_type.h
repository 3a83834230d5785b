// What kind of character stands for an account. The numbers are those of the servers and the host.
#pragma once

#include <cstdint>

namespace Kivo {

enum class IdentityType : int32_t {
  NONE = -1,
  /// A dressed avatar.
  GRole = 0,
  /// The built-in mascot.
  NPC = 1,
  /// A ready-made model that the account's avatar description names.
  ExternalNpc = 2,
};

}  // namespace Kivo
