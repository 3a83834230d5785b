/*
 * Gives the host a Java proxy through which it delivers pushes to a C++ action. SetPushCallback
 * passes the action to a setter object, which wraps it in a proxy and registers that with the Java
 * class. Each push is then unpacked into the action's three arguments.
 */
#include "runtime/push/native_push_callback.h"

#include "engine/java/java.h"

namespace Kivo {
namespace {

class NatvieSetPushCallback {
public:
  virtual ~NatvieSetPushCallback() = default;
  virtual void SetCallback(NativePushCallback::Action callback) const = 0;
};

/// Behind the proxy that the host calls with each push.
struct AndroidPushCallback {
  NativePushCallback::Action callback;

  void operator()(const Java::Object& push) const {
    // The body is optional, so the action must accept a push without one.
    callback(push.Get<int64_t>("type"), push.Get<int64_t>("subType"), push.Get<std::optional<Java::Bytes>>("body"));
  }
};

class AndroidSetPushCallback : public NatvieSetPushCallback {
public:
  void SetCallback(NativePushCallback::Action callback) const override {
    const Java::Object proxy = Java::NewProxy("cn.vexapp.ruvex.velmor.bridge.push.IPushCallback", "onResult",
                                              AndroidPushCallback{std::move(callback)});
    m_pushClass.Call("setCallback", proxy);
  }

private:
  Java::Object m_pushClass = Java::FindClass("cn.vexapp.ruvex.velmor.bridge.push.Push");
};

}  // namespace

void NativePushCallback::SetPushCallback(Action callback) {
  // Made on the first call and never deleted, so its Java reference outlasts the teardown of
  // statics.
  static const NatvieSetPushCallback* const impl = new AndroidSetPushCallback;
  impl->SetCallback(std::move(callback));
}

}  // namespace Kivo
