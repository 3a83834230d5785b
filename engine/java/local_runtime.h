// The in-process back end, whose Java classes and objects are made of C++ functions:
//
//   auto java = std::make_shared<Java::LocalRuntime>();
//   java->Class("com.example.Log").Method("d", [](std::string tag, std::string message) { ... });
//   java->Class("com.example.Request").Method(Java::CONSTRUCTOR, [] {
//     return Java::LocalObject().Field("timeout", int64_t{0}).Field("data", nullptr).Setter("setData", "data");
//   });
//   Java::Install(java);
//
// It is as strict as a JVM: a call must fit a method's parameters, a field must exist, and whatever a method throws
// arrives as a Java::Exception. A proxy is called like any object: `callback.Call("onResult", 2)`.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "engine/java/java.h"

namespace Velmor::Java {

/// A new object, or a class, to which methods and fields are added. Copies share the object. Members may be added
/// and used from any thread; no lock is held while a method runs.
class LocalObject : public Object {
public:
  LocalObject();

  /// Adds a method. Of several that share a name and fit a call, the one added last runs.
  LocalObject& Method(std::string_view name, NativeMethod method);

  /// Adds a field. One that starts as a primitive keeps its type.
  LocalObject& Field(std::string_view name, Value initial);

  /// Adds a method that stores its one argument in a field.
  LocalObject& Setter(std::string_view method, std::string field);

private:
  class Members;

  Members& GetMembers() const;
};

/// A java.util.List, with size() and get(index).
Object LocalList(std::vector<Value> elements);

class LocalRuntime : public Runtime {
public:
  /// The class of that name, made on first use. Its methods and fields are the static ones.
  LocalObject Class(std::string_view name);

  Object FindClass(std::string_view name) override;
  Object NewProxy(std::string_view interfaceName, ProxyId id) override;

private:
  class Proxy;

  std::mutex m_mutex;
  std::map<std::string, LocalObject, std::less<>> m_classes;
};

}  // namespace Velmor::Java
