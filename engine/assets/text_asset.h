// A named text that travels in a bundle, such as a preset in JSON.
#pragma once

#include <string>

#include "engine/core/asset.h"

namespace Velmor {

class TextAsset : public Asset {
public:
  std::string text;

protected:
  void OnUnload() override { text = {}; }
};

}  // namespace Velmor
