// Names that must fit one line of a cell: a designer's, a nickname. Too wide, a name is cut after the last character
// that fits and ends in "...". Main thread only.
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "runtime/namespaces.h"

namespace Pellix {

struct GRoleTextTruncationUtils {
  /// Sets the label's text. The room is the label's width less its font size, which leaves space for the dots. A cut
  /// falls between characters as a reader sees them, never inside one.
  static void textTruncation(Label& text, const std::string& parsedText);
};

}  // namespace Pellix
