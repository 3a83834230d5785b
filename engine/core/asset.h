// Named data that scene objects share through shared_ptr: meshes, materials, textures, clips, templates.
#pragma once

#include <string>

namespace Velmor {

class Asset {
public:
  virtual ~Asset() = default;

  /// Takes the contents away from whoever still holds the asset, which from then on shows or does nothing.
  void Unload() {
    m_loaded = false;
    OnUnload();
  }
  bool IsLoaded() const { return m_loaded; }

  std::string name;

protected:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;

  virtual void OnUnload() {}

private:
  bool m_loaded = true;
};

}  // namespace Velmor
