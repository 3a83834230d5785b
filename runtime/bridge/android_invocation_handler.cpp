/*
 * Lets the Java host call methods of registered modules. Initialize hands the host a proxy whose
 * calls reach invoke, which finds module and method, binds the list's elements to the parameters
 * and passes the bound call to Deliver. Answers to the host's callbacks travel back through
 * invokeCallback as an id, a type code and a text.
 */
#include "runtime/bridge/android_invocation_handler.h"

#include "engine/core/thread.h"
#include "engine/java/java.h"
#include "runtime/bridge/host_call.h"
#include "runtime/bridge/velmor_bridge.h"
#include "runtime/log/log.h"

namespace Kivo {
namespace {

constexpr const char* TAG = "AndroidInvocationHandler";

// The count is checked before any element is read, so the binder gets exactly as many values as
// the method has parameters. A list of 3 for a method that takes 2 throws, and invoke then logs it
// and returns false.
std::vector<Java::Value> ReadList(const Java::Object& list, size_t expectedSize) {
  const auto size = list.Call<int32_t>("size");
  if (std::cmp_not_equal(size, expectedSize)) {
    throw Error(Format("the method takes {0} arguments, not {1}", expectedSize, size));
  }
  std::vector<Java::Value> elements;
  for (int32_t index = 0; index < size; ++index) elements.push_back(list.Call<Java::Value>("get", index));
  return elements;
}

}  // namespace

void AndroidInvocationHandler::Initialize() {
  const Java::Object bridgeClass = Java::FindClass("com.velmor3d.player.VelmorBridge");
  // The class is captured by copy, since answers are sent long after Initialize has returned.
  const AndroidInvocationHandler handler([bridgeClass](int32_t id, TypeCode typeCode, const std::string& text) {
    bridgeClass.Call("invokeCallback", id, static_cast<int32_t>(typeCode), text);
  });
  const Java::Object proxy =
      Java::NewProxy("com.velmor3d.player.VelmorBridge$InvocationHandler", "invoke",
                     [handler](const std::string& module, const std::string& method, const Java::Object& list) {
                       return handler.invoke(module, method, list);
                     });
  bridgeClass.Call("setInvocationHandler", proxy);
}

bool AndroidInvocationHandler::invoke(const std::string& moduleName, const std::string& methodName,
                                      const Java::Object& parameterList) const {
  // Modules touch the scenes, which are the main thread's alone.
  if (!IsMainThread()) {
    Log::e(TAG, "invoke was called on another thread than the main one, module: {0}, method: {1}", moduleName,
           methodName);
    return false;
  }
  try {
    // Sharing ownership keeps the module, and with it the `method` reference below, alive for the
    // length of this call.
    const std::shared_ptr<const HostModule> module = VelmorBridge::GetModule(moduleName);
    if (!module) {
      Log::e(TAG, "no such module, name: {0}", moduleName);
      return false;
    }
    const auto found = module->methods.find(methodName);
    if (found == module->methods.end()) {
      Log::e(TAG, "no such method, name: {0}", methodName);
      return false;
    }
    const HostMethod& method = found->second;
    const std::vector<Java::Value> arguments = ReadList(parameterList, method.parameterCount);
    BoundCall bound = method.bind(arguments, m_callbackImpl);
    Deliver({moduleName, methodName, module, method.whileCovered, std::move(bound), ArgumentsText(arguments)});
    return true;
  } catch (...) {
    // A wrong count or an argument that cannot be bound ends here as false, so the exception does
    // not travel on into the proxy that Java called.
    LogFailedCall(moduleName, methodName);
    return false;
  }
}

}  // namespace Kivo
