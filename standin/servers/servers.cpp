/*
 * Builds the services over one gateway and fills them with sample data. The struct's order of
 * members matters: the avatars take the catalogue and the outfits, and the states and the radar
 * take the avatars, so each must exist by then. Seeding uses several of them and comes last.
 */
#include "standin/servers/servers.h"

#include "standin/servers/avatar_server.h"
#include "standin/servers/device_quality.h"
#include "standin/servers/home_server.h"
#include "standin/servers/mission_server.h"
#include "standin/servers/profile_server.h"
#include "standin/servers/radar_server.h"
#include "standin/servers/state_server.h"

// The mall's.
#include "standin/servers/wardrobe.h"

namespace Standin {

Servers::Servers(Faults& faults)
    : cdn(KIVO_CDN_FOLDER, faults),
      catalogue(std::make_unique<Catalogue>(gateway, cdn)),
      outfits(std::make_unique<OutfitServer>(gateway, loggedInUser)),
      avatars(std::make_unique<AvatarServer>(gateway, loggedInUser, *catalogue, *outfits)),
      profiles(std::make_unique<ProfileServer>(gateway, loggedInUser)),
      // The plaza's.
      states(std::make_unique<StateServer>(gateway, loggedInUser, *avatars, cdn)),
      // The plaza mascot's.
      missions(std::make_unique<MissionServer>(gateway, loggedInUser)),
      // The plaza radar's.
      radar(std::make_unique<RadarServer>(gateway, *avatars)),
      // The developers'.
      testServer(faults) {
  ServeDeviceQuality(gateway);

  ServeHomes(gateway, *profiles, loggedInUser);

  // The mall's.
  SeedWardrobe(*outfits, *avatars, *catalogue, cdn);
}

// Defined here because unique_ptr needs the complete types to delete them.
Servers::~Servers() = default;

}  // namespace Standin
