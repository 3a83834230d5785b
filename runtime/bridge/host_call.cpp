#include "runtime/bridge/host_call.h"

#include "engine/core/engine_log.h"
#include "engine/core/scene.h"
#include "engine/io/image.h"
#include "engine/io/json_value.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr const char* TAG = "AndroidInvocationHandler";
/// Where the calls that wait for their scene, or are refused for it, are told of.
constexpr const char* COVERED_TAG = "VelmorBridge";

/// The code's own errors are how it refuses bad arguments and content. Any other exception escaped code that should
/// have known better.
bool IsOwnError(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const Error&) {
    return true;
  } catch (const JsonError&) {
    return true;
  } catch (const ImageError&) {
    return true;
  } catch (...) {
    return false;
  }
}

void MakeKept(HostCall& call) {
  const std::string module = call.module, method = call.method;
  try {
    Deliver(std::move(call));
  } catch (...) {
    LogFailedCall(module, method);
  }
}

}  // namespace

void Deliver(HostCall call) {
  if (!call.target->isAlive()) {
    // Its scene closed with the call kept: the module went with it.
    Log::w(COVERED_TAG, "{0}.{1} comes after its module has gone, and is {2}", call.module, call.method,
           call.bound.refuse ? "answered with nothing" : "dropped");
    return CallIfSet(call.bound.refuse);
  }
  const Ref<Scene> scene = call.target->scene ? call.target->scene() : nullptr;
  if (!scene || !scene->IsCovered()) return call.bound.make();
  if (call.whileCovered == WhileCovered::Refuse) {
    Log::i(COVERED_TAG, "{0}.{1} is answered with nothing: another scene covers {2}", call.module, call.method,
           scene->Name());
    return call.bound.refuse();
  }
  Log::i(COVERED_TAG, "{0}.{1} is kept until {2} is in front again", call.module, call.method, scene->Name());
  scene->WhenShown([call = std::move(call)]() mutable { MakeKept(call); });
}

void LogFailedCall(const std::string& module, const std::string& method) {
  const std::exception_ptr exception = std::current_exception();
  const ErrorReport error = Describe(exception);
  Log::e(TAG, "invoke failed, module: {0}, method: {1}, message: {2}, stack: {3}", module, method, error.message,
         error.stack);
  if (!IsOwnError(exception)) EngineLog::Exception(exception);
}

}  // namespace Kivo
