#include "avatar/model/physics/kawaii_library.h"

#include <dlfcn.h>

#include <optional>

#include "engine/core/engine_log.h"
#include "engine/core/format.h"

namespace VelmorAvatar {
namespace {

std::optional<KawaiiLibrary> Load() {
  void* handle = dlopen(Format("lib{0}.so", KawaiiLibrary::dllName).c_str(), RTLD_NOW);
  const auto find = [handle]<class Function>(Function*& entryPoint, const char* name) {
    entryPoint = reinterpret_cast<Function*>(dlsym(handle, name));
    return entryPoint != nullptr;
  };

  KawaiiLibrary library{};
  if (handle && find(library.Boot, "Boot") && find(library.CreatePhysics, "CreatePhysics") &&
      find(library.UpdatePhysics, "UpdatePhysics") && find(library.DisposePhysics, "DisposePhysics")) {
    return library;
  }
  EngineLog::Error(Format("There is no bone physics: {0}", dlerror()));
  return std::nullopt;
}

}  // namespace

const KawaiiLibrary* KawaiiLibrary::Get() {
  static const std::optional<KawaiiLibrary> library = Load();
  return library ? &*library : nullptr;
}

}  // namespace VelmorAvatar
