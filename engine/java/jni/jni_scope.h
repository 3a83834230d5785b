// One piece of work in the JVM, on any thread: the thread is attached if it was not, every local reference made is
// freed at the end, and a Java exception becomes a C++ one. Private to the JNI back end.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace Velmor::Java {

class JniScope {
public:
  /// Names the process's JVM, before the first scope.
  static void UseJvmOf(JNIEnv* env);

  /// Unlike a scope, this cannot fail, which suits a destructor.
  static void DeleteGlobalRef(jobject reference);

  JniScope();
  JniScope(const JniScope&) = delete;
  JniScope& operator=(const JniScope&) = delete;
  ~JniScope();

  JNIEnv* Env() const { return m_env; }
  JNIEnv* operator->() const { return m_env; }

  /// Clears a pending Java exception and throws it as an Exception.
  void Check() const;
  template <class T>
  T Checked(T result) const {
    Check();
    return result;
  }

  /// Frees the scope's local references now, but for this one, which moves to the enclosing frame.
  jobject Return(jobject result);

  jstring NewString(std::string_view text) const;

  /// A global reference that is never freed.
  jclass KeepClass(const char* name) const;

private:
  JNIEnv* m_env;
  bool m_open = true;
};

}  // namespace Velmor::Java
