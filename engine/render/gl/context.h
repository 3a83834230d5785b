// The EGL context that the engine draws with: the host's whenever one is current on the main thread, otherwise an
// off-screen one of its own, made on first need. When that changes, every object is made again in the new context.
#pragma once

#include <vector>

#include "engine/render/gl/object.h"

namespace Velmor::Gl {

class Context {
public:
  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  bool HostHasOne() const;
  /// Whether the context that holds the engine's objects is current now.
  bool IsCurrent() const { return m_stay.IsCurrent(); }
  /// Throws GraphicsError when the host has none and none can be made.
  void MakeCurrent();

private:
  /// The time that the engine has its objects in one context.
  struct Stay {
    void* context = nullptr;
    /// A shader that tells this context from a later one at the same address.
    unsigned mark = 0;
    /// What could not be deleted, because another context had become current.
    std::vector<Object::Entry> leftBehind;

    static Stay Begin();
    bool IsCurrent() const;
    void End();
  };

  void MakeOwnCurrent();
  void MoveOut();

  void* m_display = nullptr;
  void* m_own = nullptr;
  Stay m_stay;
  /// A host that pauses lets go of its context, and may come back with the same one.
  Stay m_formerStay;
};

}  // namespace Velmor::Gl
