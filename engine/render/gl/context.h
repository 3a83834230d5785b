// The EGL context that the engine draws with: the host's whenever one is current on the main thread, otherwise an
// off-screen one of its own, made on first need. When that changes, every object is made again in the new context.
#pragma once

namespace Velmor::Gl {

class Context {
public:
  Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  bool HostHasOne() const;
  /// Whether the context that holds the engine's objects is current now.
  bool IsCurrent() const;
  /// Throws GraphicsError when the host has none and none can be made.
  void MakeCurrent();

private:
  void MakeOwnCurrent();

  void* m_display = nullptr;
  void* m_own = nullptr;
  void* m_inUse = nullptr;
};

}  // namespace Velmor::Gl
