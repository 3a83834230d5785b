// Settings that the host's remote-configuration service publishes as one JSON file for each group. The host says where
// a group's file is and what its MD5 is; the file is cached under that MD5 and downloaded once, however many ask.
// The main thread neither reads nor parses any of it.
#pragma once

#include <functional>
#include <string>

#include "engine/io/json.h"
#include "runtime/namespaces.h"

namespace Kivo {

class UnitedConfig {
public:
  /// Puts the cache below the engine's data path.
  static void Init();

  /// The host's own text for the group, read as a T; the fallback when that is empty. Throws JsonError when it is not
  /// a T. On the main thread or the worker.
  template <class T>
  static T Load(const std::string& group, T fallback) {
    const std::string text = LoadText(group);
    return text.empty() ? fallback : FromJson<T>(text);
  }

  /// Answers once, with the group's file read as a T or else with the fallback: on the main thread, except that the
  /// fallback for a group that the host does not describe comes on the worker. From any thread.
  template <class T>
  static void Download(const std::string& group, std::type_identity_t<std::function<void(T)>> callback,
                       T fallback = {}) {
    const auto read = [callback](const Json& content) {
      T value{};
      ReadJson(content, value);
      return [callback, value = std::move(value)]() mutable { callback(std::move(value)); };
    };
    Download(group, Caller{read, [callback, fallback] { callback(fallback); }});
  }

  /// One call of Download, without its type.
  struct Caller {
    using Answer = std::function<void()>;
    std::function<Answer(const Json& content)> read;
    Answer fallBack;
  };

private:
  static std::string LoadText(const std::string& group);
  static void Download(const std::string& group, Caller caller);
};

}  // namespace Kivo
