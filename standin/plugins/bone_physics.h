// A small native bone-physics library with the entry points that the avatar's bridge looks up. It shares no header with
// the module, so it works only if the two agree on every byte. Its texts hold one command a line:
//
//   spin BONE DEGREES             turns the bone about its y axis by so much a second
//   skinDrivenBone BONE SLOT X Y Z BEHIND AHEAD
//                                 traces in that direction once, and keeps the bone on the point of the skin it finds
//   capsule BONE Y RADIUS LENGTH  is shown as a debug shape
//   settle STEPS                  has no result for so many updates
//
// A command that it does not know, or a bone that the skeleton lacks, fails the creation.
#pragma once

#include <string>
#include <vector>

namespace Standin::BonePhysics {

/// What the library has been through, for tests.
struct Journal {
  /// Such as "Boot", "CreatePhysics 0 BodyLimit Hair" (-1 when it failed), "TraceTriangle 1" with the answer, and
  /// "DisposePhysics 0". Updates are left out.
  std::vector<std::string> calls;
  /// Of the latest creation, as "name parent scaleY".
  std::vector<std::string> bones;
};

const Journal& GetJournal();

/// Asks the module for a text, as a creation does.
const char* ReadText(const char* name);
/// Whether the module answers a trace from that bone to the top, in the name of any system.
bool TracesTop(int system, int bone);

}  // namespace Standin::BonePhysics
