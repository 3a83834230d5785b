/*
 * Keeps the current user's id in one locked string, filled from the host on construction and
 * replaced by OnChanged.
 */
#include "runtime/bridge/account.h"

#include <mutex>

#include "runtime/bridge/host_methods.h"
#include "runtime/bridge/native_bridge.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

std::mutex s_mutex;
std::string s_currentUin = "1000";

void SetCurrentUin(std::string uin) {
  const std::lock_guard lock(s_mutex);
  s_currentUin = std::move(uin);
}

}  // namespace

Account::Account() { SetCurrentUin(NativeBridge::Call<std::string>("Account", "currentUin")); }

void Account::Expose(HostMethods<Account>& methods) { methods.Add("OnChanged", &Account::OnChanged); }

std::string Account::CurrentUin() {
  const std::lock_guard lock(s_mutex);
  return s_currentUin;
}

void Account::OnChanged(const std::string& uin) {
  SetCurrentUin(uin);
  Log::d("Account", "update uin:{0}", uin);
  // The new id is stored and the lock released by now, so a listener may call CurrentUin and gets
  // it.
  OnChange(uin);
}

}  // namespace Kivo
