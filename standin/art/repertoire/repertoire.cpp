/*
 * Looks the design up in five tables in turn; the first that has it wins, and its builder receives
 * the gender.
 */
#include "standin/art/repertoire/repertoire.h"

#include <stdexcept>

namespace Standin::Art {

Motion MakeMotion(std::string_view design, Gender gender) {
  for (const MotionDesigns* designs : {&Idles(), &Poses(), &Gestures(), &SofaMotions(), &ProfileMotions()}) {
    if (designs->contains(design)) return designs->at(design)(gender);
  }
  throw std::out_of_range("There is no motion \"" + std::string(design) + "\"");
}

}  // namespace Standin::Art
