// The friend-home service: entering a friend's home gives the home of the two, and both as its members.
#pragma once

#include <cstdint>

#include "standin/servers/gateway.h"

namespace Standin {

class ProfileServer;

/// Commands are taken to come from `user`. Each pair of friends has one home, whoever enters it.
void ServeHomes(Gateway& gateway, ProfileServer& profiles, const uint64_t& user);

}  // namespace Standin
