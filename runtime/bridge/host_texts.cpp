/*
 * Cuts a long text at the end of a whole character, and returns one that fits unchanged.
 */
#include "runtime/bridge/host_texts.h"

#include "engine/text/characters.h"
#include "runtime/log/log.h"

namespace Kivo {

std::string FitHostText(std::string text, size_t characters, std::string_view what) {
  // A length in bytes, not characters, as resize needs.
  const size_t kept = LeadingCharacters(text, characters).size();
  if (kept == text.size()) return text;
  Log::w("VelmorBridge", "{0} of {1} bytes is cut to its first {2} characters", what, text.size(), characters);
  text.resize(kept);
  return text;
}

}  // namespace Kivo
