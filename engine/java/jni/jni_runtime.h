// The back end for a real JVM. Look-ups are made, and cached, by the helper classes beside it, which must be on the
// app's class path. Threads attach to the JVM when they first need it and detach when they end.
#pragma once

#include <jni.h>

#include "engine/java/java.h"

namespace Velmor::Java {

/// Call it once, from JNI_OnLoad or a native method: only there is the app's class loader to be had. Throws Exception
/// when the helper classes are missing.
std::shared_ptr<Runtime> NewJniRuntime(JNIEnv* env);

/// The text of a Java string, read as UTF-16; empty for null.
std::string FromJavaString(JNIEnv* env, jstring text);

/// Leaves an exception pending for the Java caller. The class is named as JNI does, "java/lang/IllegalStateException".
void ThrowInJava(JNIEnv* env, const char* className, std::string_view message);

}  // namespace Velmor::Java
