// Loads pictures by URL or local path, through a reference-counted memory cache and a file cache that is never
// pruned. A file of that cache that does not load is removed, and downloaded again once if it was there before.
// Requests for one picture that overlap share one download or one file load. Its state lasts as long as the process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "runtime/namespaces.h"

namespace Kivo {

class TextureLoader {
public:
  /// Gets none when the picture cannot be had. A texture comes with one reference, to be given back with Release.
  using Callback = std::function<void(std::shared_ptr<Texture>)>;

  /// From any thread. The callback runs on the main thread, perhaps inside this call, and only while `behaviour`
  /// exists. A `url` that does not begin with "http" is a file's path.
  static void LoadTexture(Ref<Component> behaviour, std::string url, Callback callback);

  /// Reads a file at once, past the caches. When that fails `texture` stays as it was.
  static bool LoadTexture(const std::string& path, std::shared_ptr<Texture>& texture);

  /// From any thread. The last Release unloads the texture, whoever still points at it.
  static void Retain(const std::shared_ptr<Texture>& texture);
  static void Release(const std::shared_ptr<Texture>& texture);

  /// These run a task on the main thread, and off it; at once when called on such a thread.
  static void ExecuteUITask(std::function<void()> task);
  static void ExecuteIOTask(std::function<void()> task);

  /// The key of a URL in both caches: 32 upper-case hexadecimal digits.
  static std::string GenerateMD5(std::string_view content);
};

}  // namespace Kivo
