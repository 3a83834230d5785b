/*
 * Carries a request to a Java class and its answer back into C++. SendRequest packs the arguments
 * into a Java request object and hands it over with a proxy that holds the callback. When the host
 * calls that proxy, the response object is read into a Response, whose fields go to the callback.
 */
#include "runtime/net/android_sso_network.h"

#include "engine/java/java.h"
#include "runtime/log/log.h"
#include "runtime/net/sso_network.h"

namespace Kivo {
namespace {

struct Response {
  bool success = false;
  int32_t code = 0;
  std::string message;
  std::string data;
};

// One field that cannot be read spoils the whole response: even if success was already read as
// true, the callback gets false, HOST_ERROR and the exception's text.
Response ReadResponse(const Java::Object& response) {
  try {
    return {response.Get<bool>("success"), response.Get<int32_t>("code"), response.Get<std::string>("message"),
            response.Get<Java::Bytes>("data").data};
  } catch (const Java::Exception& error) {
    Log::e(SSONetwork::TAG, "failed read response, exception: {0}", error.what());
    return {.code = SSONetwork::HOST_ERROR, .message = error.what()};
  }
}

/// Behind the proxy through which the host answers one request.
struct AndroidSSOCallback {
  ISSONetwork::Callback callback;

  void operator()(const Java::Object& object) const {
    const Response response = ReadResponse(object);
    callback(response.success, response.code, response.message, response.data);
  }
};

}  // namespace

AndroidSSONetwork::AndroidSSONetwork() : m_ssoClass(Java::FindClass("cn.vexapp.ruvex.velmor.bridge.net.SSONetwork")) {}

void AndroidSSONetwork::SendRequest(const std::string& cmd, const std::string& data, bool withoutLogin, int64_t timeout,
                                    Callback callback) const {
  const Java::Object request = Java::New("cn.vexapp.ruvex.velmor.bridge.net.SSORequest");
  request.Set("command", cmd);
  request.Set("withoutLogin", withoutLogin);
  request.Set("timeout", timeout);
  request.Call("setData", Java::Bytes{data});
  const Java::Object proxy = Java::NewProxy("cn.vexapp.ruvex.velmor.bridge.net.SSOCallback", "onResult",
                                            AndroidSSOCallback{std::move(callback)});
  m_ssoClass.Call("sendRequest", request, proxy);
}

}  // namespace Kivo
