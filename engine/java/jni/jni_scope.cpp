#include "engine/java/jni/jni_scope.h"

#include <pthread.h>

#include "engine/io/encoding.h"
#include "engine/java/jni/jni_runtime.h"

namespace Velmor::Java {
namespace {

constexpr jint LOCAL_REFERENCES = 16;

JavaVM* s_jvm = nullptr;

/// Set on the threads that were attached here. A key's destructor runs after those of thread_local objects, which may
/// still hold Java objects.
pthread_key_t s_attachedKey;

/// Android declares the out-parameter of the attach functions as JNIEnv**, the desktop as void**.
struct EnvSlot {
  JNIEnv* env = nullptr;

  operator JNIEnv**() { return &env; }
  operator void**() { return reinterpret_cast<void**>(&env); }
};

/// Null when the JVM takes no more threads.
JNIEnv* AttachedEnv() {
  EnvSlot slot;
  if (s_jvm->GetEnv(slot, JNI_VERSION_1_6) == JNI_OK) return slot.env;

  std::array<char, 16> name{};
  pthread_getname_np(pthread_self(), name.data(), name.size());
  JavaVMAttachArgs arguments{JNI_VERSION_1_6, name.data(), nullptr};
  // A daemon, so that an app which never stops the engine can still exit.
  if (s_jvm->AttachCurrentThreadAsDaemon(slot, &arguments) != JNI_OK) return nullptr;
  pthread_setspecific(s_attachedKey, s_jvm);
  return slot.env;
}

jstring NewJavaString(JNIEnv* env, std::string_view text) {
  const std::u16string units = ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string Describe(JNIEnv* env, jthrowable error) {
  jclass type = env->GetObjectClass(error);
  jobject text = env->CallObjectMethod(error, env->GetMethodID(type, "toString", "()Ljava/lang/String;"));
  if (!env->ExceptionCheck()) return FromJavaString(env, static_cast<jstring>(text));
  env->ExceptionClear();
  return "java.lang.Throwable: its toString() failed as well";
}

}  // namespace

void JniScope::UseJvmOf(JNIEnv* env) {
  if (s_jvm) return;
  env->GetJavaVM(&s_jvm);
  pthread_key_create(&s_attachedKey, [](void* jvm) { static_cast<JavaVM*>(jvm)->DetachCurrentThread(); });
}

void JniScope::DeleteGlobalRef(jobject reference) {
  if (JNIEnv* env = AttachedEnv()) env->DeleteGlobalRef(reference);
}

JniScope::JniScope() : m_env(AttachedEnv()) {
  if (!m_env) throw Exception("java.lang.IllegalStateException: the thread cannot be attached to the JVM");
  if (m_env->PushLocalFrame(LOCAL_REFERENCES) == JNI_OK) return;
  m_env->ExceptionClear();
  throw Exception("java.lang.OutOfMemoryError: no room for local references");
}

JniScope::~JniScope() {
  if (m_open) m_env->PopLocalFrame(nullptr);
}

void JniScope::Check() const {
  if (!m_env->ExceptionCheck()) return;
  jthrowable error = m_env->ExceptionOccurred();
  m_env->ExceptionClear();
  throw Exception(Describe(m_env, error));
}

jobject JniScope::Return(jobject result) {
  m_open = false;
  return m_env->PopLocalFrame(result);
}

jstring JniScope::NewString(std::string_view text) const { return Checked(NewJavaString(m_env, text)); }

jclass JniScope::KeepClass(const char* name) const {
  jclass local = Checked(m_env->FindClass(name));
  const auto global = static_cast<jclass>(m_env->NewGlobalRef(local));
  m_env->DeleteLocalRef(local);
  return global;
}

std::string FromJavaString(JNIEnv* env, jstring text) {
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(length, u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return ToUtf8(units);
}

/// ThrowNew would take the message as modified UTF-8. A step that fails leaves its own exception pending instead.
void ThrowInJava(JNIEnv* env, const char* className, std::string_view message) {
  jclass type = env->FindClass(className);
  if (!type) return;
  jmethodID constructor = env->GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
  if (!constructor) return;
  jstring text = NewJavaString(env, message);
  if (!text) return;
  if (jobject error = env->NewObject(type, constructor, text)) env->Throw(static_cast<jthrowable>(error));
}

}  // namespace Velmor::Java
