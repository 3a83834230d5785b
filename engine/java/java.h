// The engine's way into Java: classes by name, new objects, and proxies that implement a Java interface in C++.
//
//   Java::FindClass("com.example.Log").Call("d", tag, message);
//   Java::Object request = Java::New("com.example.Request");
//   request.Set("timeout", int64_t{30000});
//
// Whoever starts the engine installs a back end first: jni/jni_runtime.h under a JVM, local_runtime.h without one.
// Everything here may be used from any thread.
#pragma once

#include "engine/java/native_method.h"

namespace Velmor::Java {

/// The method of a class handle that runs a constructor.
inline constexpr std::string_view CONSTRUCTOR = "<init>";

/// A class by its binary name, "com.example.Outer$Inner". Throws Exception when there is none.
Object FindClass(std::string_view name);

template <class... Args>
Object New(std::string_view className, Args&&... arguments) {
  return FindClass(className).Call<Object>(CONSTRUCTOR, std::forward<Args>(arguments)...);
}

/// Answers the calls of a proxy: on Java's thread, possibly on several at once, and re-entrantly. What it throws
/// reaches the Java caller as an exception.
using ProxyHandler = std::function<Value(std::string_view method, Arguments arguments)>;

/// An object that implements the interface. The handler lives while Java or a handle holds the object, and is
/// destroyed on no thread in particular.
Object NewProxy(std::string_view interfaceName, ProxyHandler handler);

/// The same for an interface whose methods all have one name.
Object NewProxy(std::string_view interfaceName, std::string methodName, NativeMethod method);

/// The first step of stopping: waits for the proxy calls that other threads are in, then destroys every handler.
/// From then on proxies do nothing and answer null, which a JVM turns into false or zero where it must.
void DisarmProxies();

/// Whether this thread is inside a proxy's handler.
bool IsInProxyCall();

/// Back ends know a proxy by a number, so that Java never holds a pointer.
enum class ProxyId : int64_t {};

/// A back end.
class Runtime {
public:
  virtual ~Runtime() = default;
  virtual Object FindClass(std::string_view name) = 0;
  /// An object that hands its calls to CallProxy, and calls ReleaseProxy some time after it has become unreachable.
  virtual Object NewProxy(std::string_view interfaceName, ProxyId id) = 0;

protected:
  /// Throws nothing but Exception.
  static Value CallProxy(ProxyId id, std::string_view method, Arguments arguments);
  static void ReleaseProxy(ProxyId id);
};

/// Makes this the process's back end. Call it before any other thread uses Java.
void Install(std::shared_ptr<Runtime> runtime);
bool IsInstalled();

}  // namespace Velmor::Java
