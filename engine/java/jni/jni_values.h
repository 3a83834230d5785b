// Turns the values that cross by copy into Java objects and back: boxes, strings and byte arrays. Private to the JNI
// back end.
#pragma once

#include "engine/java/jni/jni_scope.h"
#include "engine/java/value.h"

namespace Velmor::Java {

class JniValues {
public:
  explicit JniValues(const JniScope& jni);

  /// A new local reference. The value is neither null nor an Object.
  jobject Box(const JniScope& jni, const Value& value) const;

  /// Nothing for an object that stays in Java.
  std::optional<Value> Unbox(const JniScope& jni, jobject object) const;

private:
  struct BoxClass {
    jclass type;
    jmethodID valueOf;
    jmethodID primitiveValue;
    Value (*read)(JNIEnv*, jobject, jmethodID);
  };

  template <Primitive T, auto CallMethod>
  static BoxClass FindBox(const JniScope& jni, const std::string& name, const std::string& signature);

  jclass m_string;
  jclass m_bytes;
  /// In the order of Value::Variant, less its null.
  std::array<BoxClass, 8> m_boxes;
};

}  // namespace Velmor::Java
