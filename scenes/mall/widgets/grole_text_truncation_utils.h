// Names that must fit one line of their label: cut between characters as a reader sees them, and ended with "...".
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "runtime/namespaces.h"

namespace Pellix {

class GRoleTextTruncationUtils {
public:
  /// Sets the label's text to `parsedText`, or to as much of it as fits its width less one font size, which leaves
  /// room for the "..." that then ends it. The label needs an element.
  static void textTruncation(Label& text, const std::string& parsedText);
};

}  // namespace Pellix
