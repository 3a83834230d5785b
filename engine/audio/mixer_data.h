// A mixer as plain data: what a bundle carries, and what AudioMixer::Make makes a mixer of.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace Velmor {

struct MixerGroupData {
  std::string name;
  /// The group that this one plays into; empty for the master, which comes first.
  std::string parent;
  /// The name of the exposed parameter that sets its level; empty when it has none.
  std::string exposed;
  float decibels = 0;

  VELMOR_FIELDS(name, parent, exposed, decibels)
};

struct MixerData {
  std::string name;
  std::vector<MixerGroupData> groups;

  VELMOR_FIELDS(name, groups)
};

}  // namespace Velmor
