/*
 * Runs Java-style calls inside the process. An object is a handle on a shared peer that keeps C++
 * functions and values by name, and a proxy is a peer that passes its calls on by id. A call picks
 * an overload under the peer's lock and runs it once the lock is released, while field access
 * stays under the lock. Classes sit in a map with a lock of its own, and one must be added through
 * Class before FindClass can return it.
 */
#include "engine/java/local_runtime.h"

#include <ranges>
#include <utility>

namespace Velmor::Java {
namespace {

Exception NoSuchField(std::string_view name) {
  return Exception("java.lang.NoSuchFieldException: " + std::string(name));
}

}  // namespace

class LocalObject::Members : public Peer {
public:
  void AddMethod(std::string_view name, NativeMethod overload) {
    const std::lock_guard lock(m_mutex);
    m_methods[std::string(name)].push_back(std::make_shared<NativeMethod>(std::move(overload)));
  }

  void AddField(std::string_view name, Value initial) {
    const std::lock_guard lock(m_mutex);
    m_fields[std::string(name)] = std::move(initial);
  }

  // The lock must be gone before the method runs: a setter made by LocalObject::Setter takes it
  // again in SetField, and std::mutex is not recursive. The shared pointer keeps the overload in
  // place while other threads add more.
  Value Invoke(std::string_view method, Arguments arguments) override {
    const std::shared_ptr<NativeMethod> overload = Resolve(method, arguments);
    try {
      return (*overload)(arguments);
    } catch (...) {
      throw Exception::FromCurrent();
    }
  }

  Value GetField(std::string_view name) override {
    const std::lock_guard lock(m_mutex);
    return FindField(name);
  }

  void SetField(std::string_view name, const Value& value) override {
    // What the field holds now decides. A long field given int 5 stores long 5, and given double
    // 2.5 it throws. A null field takes anything, but once it is given an int it accepts only what
    // fits an int.
    const auto coerce = [&]<class Held>(const Held&) -> Value {
      if constexpr (Primitive<Held>) {
        if (Fits<Held>(value)) return value.As<Held>();
        throw Exception("java.lang.IllegalArgumentException: cannot set " + std::string(name) + " to " +
                        std::string(value.TypeName()));
      }
      return value;
    };
    Value previous;  // Released after the lock: it may be the last handle of a proxy.
    const std::lock_guard lock(m_mutex);
    Value& field = FindField(name);
    previous = std::exchange(field, std::visit(coerce, field.Content()));
  }

private:
  // Order decides, not closeness: with an int overload added first and a long one second, an int
  // argument fits both and reaches the long one.
  std::shared_ptr<NativeMethod> Resolve(std::string_view method, Arguments arguments) {
    const std::lock_guard lock(m_mutex);
    if (const auto named = m_methods.find(method); named != m_methods.end()) {
      for (const auto& overload : std::views::reverse(named->second)) {
        if (overload->Accepts(arguments)) return overload;
      }
    }
    throw Exception::NoSuchMethod(method, arguments);
  }

  // The caller must hold m_mutex for as long as it uses the reference.
  Value& FindField(std::string_view name) {
    const auto found = m_fields.find(name);
    if (found == m_fields.end()) throw NoSuchField(name);
    return found->second;
  }

  std::mutex m_mutex;
  std::map<std::string, std::vector<std::shared_ptr<NativeMethod>>, std::less<>> m_methods;
  std::map<std::string, Value, std::less<>> m_fields;
};

LocalObject::LocalObject() : Object(std::make_shared<Members>()) {}

LocalObject& LocalObject::Field(std::string_view name, Value initial) {
  GetMembers().AddField(name, std::move(initial));
  return *this;
}

// The method takes a Value, which fits any argument, so a wrong type fails in SetField with
// IllegalArgumentException and not in the look-up.
LocalObject& LocalObject::Setter(std::string_view method, std::string field) {
  // A handle in place of the reference would keep its own object alive for ever.
  return Method(method, [&members = GetMembers(), field](const Value& value) { members.SetField(field, value); });
}

LocalObject& LocalObject::Method(std::string_view name, NativeMethod method) {
  GetMembers().AddMethod(name, std::move(method));
  return *this;
}

LocalObject::Members& LocalObject::GetMembers() const { return static_cast<Members&>(GetPeer()); }

Object LocalList(std::vector<Value> elements) {
  // Read before the capture below empties the vector.
  const auto size = static_cast<int32_t>(elements.size());
  const auto get = [elements = std::move(elements), size](int32_t index) {
    if (index < 0 || index >= size) throw Exception("java.lang.IndexOutOfBoundsException: " + std::to_string(index));
    return elements[index];
  };
  return LocalObject().Method("size", [size] { return size; }).Method("get", get);
}

// Owns its id and releases it when the last handle goes, so an id given to two proxies would be
// released twice.
class LocalRuntime::Proxy : public Peer {
public:
  explicit Proxy(ProxyId id) : m_id(id) {}
  ~Proxy() override { ReleaseProxy(m_id); }

  Value Invoke(std::string_view method, Arguments arguments) override { return CallProxy(m_id, method, arguments); }
  Value GetField(std::string_view name) override { throw NoSuchField(name); }
  void SetField(std::string_view name, const Value&) override { throw NoSuchField(name); }

private:
  ProxyId m_id;
};

LocalObject LocalRuntime::Class(std::string_view name) {
  const std::lock_guard lock(m_mutex);
  return m_classes[std::string(name)];
}

Object LocalRuntime::FindClass(std::string_view name) {
  const std::lock_guard lock(m_mutex);
  const auto found = m_classes.find(name);
  if (found == m_classes.end()) throw Exception("java.lang.ClassNotFoundException: " + std::string(name));
  return found->second;
}

Object LocalRuntime::NewProxy(std::string_view, ProxyId id) { return Object(std::make_shared<Proxy>(id)); }

}  // namespace Velmor::Java
