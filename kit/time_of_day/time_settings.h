// The bases of the data that says how a scene looks at each time of day. Time runs from 0 to 1; the scene's driver
// decides how the clock maps onto it. The assets are shared, and write straight into shared materials and the light.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/light.h"
#include "kit/time_of_day/params_diver.h"

namespace Kivo {

class ObjectSettingMaterialByTime : public Asset {
public:
  /// `light` may be empty.
  virtual void SetMaterialProperty(float time, Ref<Light> light) = 0;
  virtual void Init(Ref<ParamsDiver> /*driver*/) {}

  /// Another number each time.
  uint32_t ID() { return _componentId++; }

  Ref<ParamsDiver> diver;

private:
  uint32_t _componentId = 0;
};

/// One entry of such an asset.
class TimeSettingsComponent : public Asset {
public:
  virtual std::string_view DisplayName() const = 0;

  /// An entry that is not active is skipped.
  bool isActive = true;
};

/// An asset that is a list of entries.
template <class T>
class ICompentList {
public:
  virtual std::vector<std::shared_ptr<T>>& ParamsList() = 0;

protected:
  ~ICompentList() = default;
};

}  // namespace Kivo
