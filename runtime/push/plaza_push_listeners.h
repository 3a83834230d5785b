// The listeners that start-up registers. Both hand what they hear to the plaza's service, and log and drop a push
// that they cannot use.
#pragma once

#include "runtime/modules/plaza_service.h"
#include "runtime/push/native_push_listener.h"

namespace Kivo {

/// A user's name, state or avatar has changed.
class UpdateStatePushListener : public NativePushListener {
public:
  std::pair<int64_t, int64_t> RegisterMsgType() override;
  void OnPush(const std::string& msgBody) override;

private:
  IStatePlazaModule* m_StatePlazaModule = nullptr;
};

class MissionCompletePushListener : public NativePushListener {
public:
  std::pair<int64_t, int64_t> RegisterMsgType() override;
  void OnPush(const std::string& msgBody) override;
};

}  // namespace Kivo
