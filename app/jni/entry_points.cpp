// The native methods of Engine.java: all that libkivo.so exports.

#include "app/engine.h"
#include "engine/java/jni/jni_runtime.h"

namespace {

using Kivo::Engine;
namespace Java = Velmor::Java;

/// No C++ exception may unwind into the JVM.
void Enter(JNIEnv* env, auto call) noexcept {
  // Misuse and std::invalid_argument both derive from std::exception, so their handlers must stand
  // before the general one, or Java would get a RuntimeException for either. As the function is
  // noexcept, an exception that got past the handlers would end the process.
  try {
    call();
  } catch (const Engine::Misuse& error) {
    Java::ThrowInJava(env, "java/lang/IllegalStateException", error.what());
  } catch (const std::invalid_argument& error) {
    Java::ThrowInJava(env, "java/lang/IllegalArgumentException", error.what());
  } catch (const std::exception& error) {
    Java::ThrowInJava(env, "java/lang/RuntimeException", error.what());
  } catch (...) {
    Java::ThrowInJava(env, "java/lang/RuntimeException", "an unknown native error");
  }
}

}  // namespace

extern "C" {

// The JVM calls this while it loads the library, before any of the native methods below can run,
// so the Java back end that Engine needs is installed first.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
  Enter(env, [&] { Java::Install(Java::NewJniRuntime(env)); });
  // Enter returns nothing and turns a failure into a pending Java exception, so this check is how
  // a failed installation is noticed. JNI_ERR then makes the load itself fail.
  return env->ExceptionCheck() ? JNI_ERR : JNI_VERSION_1_6;
}

// JNI finds the function by its name, which spells out package, class and method; renaming either
// side breaks the link. The text is converted inside the lambda so that a C++ exception from the
// conversion is translated too.
JNIEXPORT void JNICALL Java_com_velmor3d_engine_Engine_start(JNIEnv* env, jclass, jstring settingsJson) {
  Enter(env, [&] { Engine::Start(Java::FromJavaString(env, settingsJson)); });
}

JNIEXPORT void JNICALL Java_com_velmor3d_engine_Engine_frame(JNIEnv* env, jclass, jfloat seconds) {
  Enter(env, [&] { Engine::Frame(seconds); });
}

JNIEXPORT void JNICALL Java_com_velmor3d_engine_Engine_pause(JNIEnv* env, jclass, jboolean paused) {
  Enter(env, [&] { Engine::Pause(paused); });
}

JNIEXPORT void JNICALL Java_com_velmor3d_engine_Engine_resize(JNIEnv* env, jclass, jint width, jint height) {
  Enter(env, [&] { Engine::Resize(width, height); });
}

// The phase crosses as a plain number and Engine::Touch checks it: 0 to 3 are BEGAN to CANCELLED,
// and 4 comes back as an IllegalArgumentException.
JNIEXPORT void JNICALL Java_com_velmor3d_engine_Engine_touch(JNIEnv* env, jclass, jint finger, jint phase, jfloat x,
                                                             jfloat y) {
  Enter(env, [&] { Engine::Touch(finger, phase, x, y); });
}

JNIEXPORT void JNICALL Java_com_velmor3d_engine_Engine_scroll(JNIEnv* env, jclass, jfloat x, jfloat y, jfloat deltaX,
                                                              jfloat deltaY) {
  Enter(env, [&] { Engine::Scroll(x, y, deltaX, deltaY); });
}

JNIEXPORT void JNICALL Java_com_velmor3d_engine_Engine_text(JNIEnv* env, jclass, jstring typed) {
  Enter(env, [&] { Engine::Text(Java::FromJavaString(env, typed)); });
}

// Stop takes no arguments and is passed as it is. Later calls, start included, end in an
// IllegalStateException.
JNIEXPORT void JNICALL Java_com_velmor3d_engine_Engine_stop(JNIEnv* env, jclass) { Enter(env, Engine::Stop); }

}  // extern "C"
