// One seed's storm: a careless host and a bad network, chosen by the seed, against the whole module. It enters only
// as the host does: calls by name, right and wrong; taps, drags and typing; pushes, pause and resume, scene switches;
// and server replies and CDN transfers that fail, do not parse, come late or never. Then it settles and checks that
// each accepted call has had its answers, closes every scene and counts what is left, storms a little more and stops
// the module in the middle of it.
//
// The module starts once in a process, so a storm is played in a process of its own (main.cpp forks one a seed).
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Storm {

struct Budget {
  /// What the host does before it lets things settle.
  int actions = 60;
  /// What it does after, before it stops the module in the middle of it.
  int lastActions = 12;
  /// Frames of the stepped clock that the whole storm may take: more is a hang.
  int frames = 12000;
};

/// Plays the seed's storm and returns what went wrong, a finding a line. `trace`, if given, hears each action.
std::vector<std::string> Play(uint32_t seed, const Budget& budget, std::ostream* trace);

}  // namespace Storm
