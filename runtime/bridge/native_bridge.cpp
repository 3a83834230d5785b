#include "runtime/bridge/native_bridge.h"

#include "engine/java/java.h"
#include "runtime/bridge/android_bridge.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

/// For a process without a host, such as a tool or a benchmark that runs a scene by itself.
class DefaultBridge : public INativeBridge {
public:
  bool Call(std::string_view, std::string_view, std::vector<Argument>) const override { return false; }

  std::optional<Java::Value> Call(std::string_view, std::string_view, std::vector<Argument>,
                                  ResultForm) const override {
    return std::nullopt;
  }
};

}  // namespace

void NativeBridge::LogFailedCall(std::string_view module, std::string_view method) {
  Log::e(TAG, "{0}.{1} failed, and its default is taken: {2}", module, method,
         Describe(std::current_exception()).message);
}

const INativeBridge& NativeBridge::Impl() {
  static const INativeBridge* const impl =
      Java::IsInstalled() ? static_cast<INativeBridge*>(new AndroidBridge) : new DefaultBridge;
  return *impl;
}

}  // namespace Kivo
