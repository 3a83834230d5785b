// Who is logged in. Start-up makes the one instance, which asks the host, and registers it as the module "Account",
// through which the host reports changes.
#pragma once

#include <string>

#include "engine/core/shared_event.h"
#include "runtime/namespaces.h"

namespace Kivo {

template <class Module>
class HostMethods;

class Account {
public:
  Account();
  static void Expose(HostMethods<Account>& methods);

  /// The user's id: "1000" before start-up, and empty when the host does not say. For any thread.
  static std::string CurrentUin();

  static void OnChanged(const std::string& uin);

  /// Raised on the main thread with the new id, even when it is the old one.
  static inline SharedEvent<const std::string&> OnChange;
};

}  // namespace Kivo
