// The system's clipboard, as far as the module writes to it: the platform listens to Changed and puts the text where
// other apps find it. Main thread only.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace Velmor::Clipboard {

/// UTF-8. Empty until something has been copied.
const std::string& Text();

/// Copies a text, and raises Changed with it.
void SetText(std::string text);

Event<const std::string&>& Changed();

}  // namespace Velmor::Clipboard
