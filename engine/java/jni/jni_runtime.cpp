#include "engine/java/jni/jni_runtime.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/java/jni/jni_values.h"

namespace Velmor::Java {
namespace {

struct StaticMethod {
  StaticMethod(const JniScope& jni, const char* className, const char* name, const char* signature)
      : type(jni.KeepClass(className)), id(jni.Checked(jni->GetStaticMethodID(type, name, signature))) {}

  jobject operator()(const JniScope& jni, auto... arguments) const {
    return jni.Checked(jni->CallStaticObjectMethod(type, id, arguments...));
  }

  jclass type;
  jmethodID id;
};

/// The Java side of the back end, found once, on a thread that sees the app's classes.
struct Helpers {
  static constexpr const char* REFLECTION = "com/velmor3d/engine/Reflection";
  static constexpr const char* PROXIES = "com/velmor3d/engine/Proxies";

  explicit Helpers(const JniScope& jni)
      : values(jni),
        objectClass(jni.KeepClass("java/lang/Object")),
        findClass(jni, REFLECTION, "findClass", "(Ljava/lang/String;)Ljava/lang/Class;"),
        call(jni, REFLECTION, "call", "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
        get(jni, REFLECTION, "get", "(Ljava/lang/Object;Ljava/lang/String;)Ljava/lang/Object;"),
        set(jni, REFLECTION, "set", "(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/Object;)V"),
        createProxy(jni, PROXIES, "create", "(Ljava/lang/String;J)Ljava/lang/Object;") {}

  JniValues values;
  jclass objectClass;
  StaticMethod findClass;
  StaticMethod call;
  StaticMethod get;
  StaticMethod set;
  StaticMethod createProxy;
};

/// Holds nothing that needs destroying, so it outlasts every thread that Java may still run at exit.
std::optional<Helpers> s_helpers;
static_assert(std::is_trivially_destructible_v<Helpers>);

class JniPeer : public Peer {
public:
  JniPeer(const JniScope& jni, jobject local) : m_object(jni->NewGlobalRef(local)) {}
  ~JniPeer() override { JniScope::DeleteGlobalRef(m_object); }

  Value Invoke(std::string_view method, Arguments arguments) override {
    const JniScope jni;
    return FromJava(jni, s_helpers->call(jni, m_object, jni.NewString(method), ToJavaArray(jni, arguments)));
  }

  Value GetField(std::string_view name) override {
    const JniScope jni;
    return FromJava(jni, s_helpers->get(jni, m_object, jni.NewString(name)));
  }

  void SetField(std::string_view name, const Value& value) override {
    const JniScope jni;
    const StaticMethod& set = s_helpers->set;
    jni->CallStaticVoidMethod(set.type, set.id, m_object, jni.NewString(name), ToJava(jni, value));
    jni.Check();
  }

  static Value FromJava(const JniScope& jni, jobject object) {
    if (std::optional<Value> copy = s_helpers->values.Unbox(jni, object)) return std::move(*copy);
    return Object(std::make_shared<JniPeer>(jni, object));
  }

  /// A new local reference, or null.
  static jobject ToJava(const JniScope& jni, const Value& value) {
    if (value.IsNull()) return nullptr;
    const auto* object = std::get_if<Object>(&value.Content());
    if (!object) return s_helpers->values.Box(jni, value);
    return jni->NewLocalRef(dynamic_cast<JniPeer&>(object->GetPeer()).m_object);
  }

  /// A method without parameters gets null in place of an empty array.
  static std::vector<Value> FromJavaArray(const JniScope& jni, jobjectArray array) {
    std::vector<Value> values(array ? jni->GetArrayLength(array) : 0);
    for (jsize index = 0; Value & value : values) {
      jobject element = jni->GetObjectArrayElement(array, index++);
      value = FromJava(jni, element);
      jni->DeleteLocalRef(element);
    }
    return values;
  }

  static jobjectArray ToJavaArray(const JniScope& jni, Arguments values) {
    const auto size = static_cast<jsize>(values.size());
    jobjectArray array = jni.Checked(jni->NewObjectArray(size, s_helpers->objectClass, nullptr));
    for (jsize index = 0; const Value& value : values) {
      jobject element = ToJava(jni, value);
      jni->SetObjectArrayElement(array, index++, element);
      jni->DeleteLocalRef(element);
    }
    return array;
  }

private:
  jobject m_object;
};

JNINativeMethod EntryPoint(const char* name, const char* signature, auto* function) {
  return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

class JniRuntime : public Runtime {
public:
  explicit JniRuntime(const JniScope& jni) {
    const std::array natives{
        EntryPoint("call", "(Ljava/lang/Object;JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;", &OnCall),
        EntryPoint("release", "(J)V", &OnRelease),
    };
    jni->RegisterNatives(s_helpers->createProxy.type, natives.data(), natives.size());
    jni.Check();
  }

  Object FindClass(std::string_view name) override {
    std::unique_lock lock(m_mutex);
    if (const auto known = m_classes.find(name); known != m_classes.end()) return known->second;
    lock.unlock();  // The class's initialiser may call back.

    const JniScope jni;
    Object found = JniPeer::FromJava(jni, s_helpers->findClass(jni, jni.NewString(name))).As<Object>();
    lock.lock();
    return m_classes.emplace(name, std::move(found)).first->second;
  }

  Object NewProxy(std::string_view interfaceName, ProxyId id) override {
    const JniScope jni;
    jobject proxy = s_helpers->createProxy(jni, jni.NewString(interfaceName), static_cast<jlong>(id));
    return JniPeer::FromJava(jni, proxy).As<Object>();
  }

private:
  static jobject JNICALL OnCall(JNIEnv* env, jclass, jobject, jlong id, jstring method, jobjectArray arguments) {
    try {
      JniScope jni;
      const Value result = CallProxy(ProxyId{id}, FromJavaString(env, method), JniPeer::FromJavaArray(jni, arguments));
      return jni.Return(JniPeer::ToJava(jni, result));
    } catch (const std::exception& error) {
      constexpr std::string_view OWN_NAME = "java.lang.RuntimeException: ";
      std::string_view message = error.what();
      if (message.starts_with(OWN_NAME)) message.remove_prefix(OWN_NAME.size());
      ThrowInJava(env, "java/lang/RuntimeException", message);
      return nullptr;
    }
  }

  static void JNICALL OnRelease(JNIEnv*, jclass, jlong id) { ReleaseProxy(ProxyId{id}); }

  std::mutex m_mutex;
  /// Kept for good, which also makes a class handle safe to hold in a static object.
  std::map<std::string, Object, std::less<>> m_classes;
};

}  // namespace

std::shared_ptr<Runtime> NewJniRuntime(JNIEnv* env) {
  JniScope::UseJvmOf(env);
  const JniScope jni;
  s_helpers.emplace(jni);
  return std::make_shared<JniRuntime>(jni);
}

}  // namespace Velmor::Java
