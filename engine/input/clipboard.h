// The system's clipboard, as far as the module writes to it and reads it back. The platform listens to Changed and
// puts the text where other apps find it; one that learns of a copy made elsewhere reports it with Report. Main
// thread only.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace Velmor::Clipboard {

/// UTF-8. Empty until something has been copied.
const std::string& Text();

/// Copies a text, and raises Changed with it.
void SetText(std::string text);

/// For the platform: what the clipboard holds now, which raises nothing.
void Report(std::string text);

Event<const std::string&>& Changed();

}  // namespace Velmor::Clipboard
