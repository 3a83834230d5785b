/*
 * Keeps one table of parsed shaders for the whole process, behind a mutex. Find hands out plain
 * pointers, which stay valid because entries are neither replaced nor erased.
 */
#include "engine/render/shader.h"

#include <map>
#include <mutex>

#include "engine/render/shader_parser.h"

namespace Velmor {

/// Defined by kivo_embed.
std::span<const EmbeddedFile> RenderShaders();

namespace {

class Library {
public:
  static Library& Instance() {
    static Library library;
    return library;
  }

  void Register(std::span<const EmbeddedFile> files) {
    const std::lock_guard lock(m_mutex);
    // They may include each other, so all are known before any is read.
    std::vector<std::string_view> added;
    for (const EmbeddedFile& file : files) {
      // The map holds views, so the path and bytes must outlive the library. A path that is
      // already known is not parsed again.
      if (file.path.ends_with(".glsl") && m_files.emplace(file.path, file.bytes).second) added.push_back(file.path);
    }
    for (const std::string_view path : added) {
      std::unique_ptr<Shader> shader = ParseShader(path, m_files);
      // The first shader of a name wins; a later one is dropped.
      if (shader) m_shaders.try_emplace(shader->name, std::move(shader));
    }
  }

  const Shader* Find(std::string_view name) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_shaders.find(name);
    return found == m_shaders.end() ? nullptr : found->second.get();
  }

private:
  // Runs on first use, so the engine's shaders claim their names before others.
  Library() { Register(RenderShaders()); }

  std::mutex m_mutex;
  ShaderFiles m_files;
  std::map<std::string, std::unique_ptr<Shader>, std::less<>> m_shaders;
};

}  // namespace

void Shader::Register(std::span<const EmbeddedFile> files) { Library::Instance().Register(files); }

const Shader* Shader::Find(std::string_view name) { return Library::Instance().Find(name); }

}  // namespace Velmor
