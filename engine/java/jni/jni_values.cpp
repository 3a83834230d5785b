#include "engine/java/jni/jni_values.h"

#include <cstring>

#include "engine/java/jni/jni_runtime.h"

namespace Velmor::Java {
namespace {

jobject NewByteArray(const JniScope& jni, const Bytes& bytes) {
  const auto size = static_cast<jsize>(bytes.data.size());
  jbyteArray array = jni.Checked(jni->NewByteArray(size));
  jni->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data.data()));
  return array;
}

Bytes ReadByteArray(const JniScope& jni, jbyteArray array) {
  const jsize size = jni->GetArrayLength(array);
  Bytes bytes{std::string(size, '\0')};
  jni->GetByteArrayRegion(array, 0, size, reinterpret_cast<jbyte*>(bytes.data.data()));
  return bytes;
}

}  // namespace

template <Primitive T, auto CallMethod>
JniValues::BoxClass JniValues::FindBox(const JniScope& jni, const std::string& name, const std::string& signature) {
  jclass type = jni.KeepClass(name.c_str());
  const std::string valueOf = "(" + signature + ")L" + name + ";";
  const std::string accessor = std::string(Value(T{}).TypeName()) + "Value";
  return {
      .type = type,
      .valueOf = jni.Checked(jni->GetStaticMethodID(type, "valueOf", valueOf.c_str())),
      .primitiveValue = jni.Checked(jni->GetMethodID(type, accessor.c_str(), ("()" + signature).c_str())),
      .read = [](JNIEnv* env, jobject box, jmethodID method) { return Value(T((env->*CallMethod)(box, method))); },
  };
}

JniValues::JniValues(const JniScope& jni)
    : m_string(jni.KeepClass("java/lang/String")),
      m_bytes(jni.KeepClass("[B")),
      m_boxes{FindBox<bool, &JNIEnv::CallBooleanMethod>(jni, "java/lang/Boolean", "Z"),
              FindBox<char16_t, &JNIEnv::CallCharMethod>(jni, "java/lang/Character", "C"),
              FindBox<int8_t, &JNIEnv::CallByteMethod>(jni, "java/lang/Byte", "B"),
              FindBox<int16_t, &JNIEnv::CallShortMethod>(jni, "java/lang/Short", "S"),
              FindBox<int32_t, &JNIEnv::CallIntMethod>(jni, "java/lang/Integer", "I"),
              FindBox<int64_t, &JNIEnv::CallLongMethod>(jni, "java/lang/Long", "J"),
              FindBox<float, &JNIEnv::CallFloatMethod>(jni, "java/lang/Float", "F"),
              FindBox<double, &JNIEnv::CallDoubleMethod>(jni, "java/lang/Double", "D")} {}

jobject JniValues::Box(const JniScope& jni, const Value& value) const {
  if (const auto* text = std::get_if<std::string>(&value.Content())) return jni.NewString(*text);
  if (const auto* bytes = std::get_if<Bytes>(&value.Content())) return NewByteArray(jni, *bytes);

  // Every member of the union starts at its first byte and has the size of its C++ counterpart.
  jvalue primitive{};
  const auto store = [&]<class Held>(const Held& held) {
    if constexpr (Primitive<Held>) std::memcpy(&primitive, &held, sizeof held);
  };
  std::visit(store, value.Content());
  const BoxClass& box = m_boxes.at(value.Content().index() - 1);
  return jni.Checked(jni->CallStaticObjectMethodA(box.type, box.valueOf, &primitive));
}

std::optional<Value> JniValues::Unbox(const JniScope& jni, jobject object) const {
  if (!object) return Value();
  if (jni->IsInstanceOf(object, m_string)) return Value(FromJavaString(jni.Env(), static_cast<jstring>(object)));
  if (jni->IsInstanceOf(object, m_bytes)) return Value(ReadByteArray(jni, static_cast<jbyteArray>(object)));
  for (const BoxClass& box : m_boxes) {
    if (jni->IsInstanceOf(object, box.type)) return jni.Checked(box.read(jni.Env(), object, box.primitiveValue));
  }
  return std::nullopt;
}

}  // namespace Velmor::Java
