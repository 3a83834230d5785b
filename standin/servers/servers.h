// Everything on the far side of the host's network connection. Each service keeps its state in
// memory and adds its commands to the gateway; a new one is a member or a line in the constructor.
#pragma once

#include <cstdint>
#include <memory>

#include "standin/servers/cdn.h"
#include "standin/servers/faults.h"
#include "standin/servers/gateway.h"
#include "standin/servers/test_server.h"

namespace Standin {

struct Catalogue;
class OutfitServer;
class AvatarServer;
class ProfileServer;

// The plaza's.
class StateServer;
// The plaza mascot's.
class MissionServer;
// The plaza radar's.
class RadarServer;

struct Servers {
  /// The CDN serves the sample content of the build.
  explicit Servers(Faults& faults);
  ~Servers();

  /// The user whose connection the commands come over.
  uint64_t loggedInUser = 10001;
  Gateway gateway;
  Cdn cdn;

  // Behind pointers, so that only those who use them compile their messages.
  const std::unique_ptr<Catalogue> catalogue;
  const std::unique_ptr<OutfitServer> outfits;
  const std::unique_ptr<AvatarServer> avatars;
  const std::unique_ptr<ProfileServer> profiles;

  // The plaza's.
  const std::unique_ptr<StateServer> states;

  // The plaza mascot's.
  const std::unique_ptr<MissionServer> missions;

  // The plaza radar's.
  const std::unique_ptr<RadarServer> radar;

  // The developers' test server, where a debug build's test panel uploads.
  TestServer testServer;
};

}  // namespace Standin
