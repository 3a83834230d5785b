// A JVM inside the test or benchmark process, with the engine's helpers and fixture.Subject on its class path.
#pragma once

#include <vector>

#include "engine/java/jni/jni_runtime.h"

namespace Velmor::Java {

/// Starts the JVM and installs the JNI back end. A process can do so only once.
inline void StartTestJvm(std::vector<std::string> options) {
  options.push_back("-Djava.class.path=" TEST_CLASS_PATH);
  std::vector<JavaVMOption> pointers;
  for (std::string& option : options) pointers.push_back({option.data(), nullptr});
  JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(pointers.size()), pointers.data(), JNI_FALSE};

  JavaVM* jvm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&jvm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
    throw std::runtime_error("The JVM did not start");
  }
  Install(NewJniRuntime(env));
}

}  // namespace Velmor::Java
