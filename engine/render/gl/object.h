// Owns one of the device's objects. It may die on any thread, and after its context: the object is only noted for
// deletion then, and the main thread deletes it when it next has the context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velmor::Gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

class Object {
public:
  using Entry = std::pair<Kind, unsigned>;

  Object() = default;
  /// Needs the context.
  explicit Object(Kind kind);
  Object(Object&& other) noexcept { Swap(other); }
  Object& operator=(Object other) noexcept {
    Swap(other);
    return *this;
  }
  ~Object();

  /// False when it is empty, and when its context has gone: whatever it held has to be made again.
  explicit operator bool() const;
  unsigned Name() const { return m_name; }

  /// How many have an owner.
  static size_t Count();
  static size_t Count(Kind kind);
  static bool AnyAbandoned();
  /// Deletes those whose owner has died. Needs the context.
  static void DeleteAbandoned();
  /// The context is given up: every object's owner finds it empty from now on. Returns what is still to be deleted.
  static std::vector<Entry> DisownAll();
  /// Needs the context that the entry is from.
  static void Delete(const Entry& entry);

private:
  void Swap(Object& other) {
    std::swap(m_kind, other.m_kind);
    std::swap(m_name, other.m_name);
    std::swap(m_epoch, other.m_epoch);
  }

  Kind m_kind = Kind::Buffer;
  unsigned m_name = 0;
  uint32_t m_epoch = 0;
};

}  // namespace Velmor::Gl
