/*
 * Answers each entry from the two user ids and the profile server's nicknames, and stores nothing
 * of its own.
 */
#include "standin/servers/home_server.h"

#include <algorithm>

#include "kivo/friend_home/friend_home.pb.h"
#include "standin/servers/profile_server.h"

namespace Standin {

using namespace naxel::kivo::friend_home;

void ServeHomes(Gateway& gateway, ProfileServer& profiles, const uint64_t& user) {
  gateway.On<EnterHomeReq>("Gateway.EnterHome_EnterHomeReq", [&profiles, &user](const EnterHomeReq& request) {
    const uint64_t low = std::min(user, request.friend_uid()), high = std::max(user, request.friend_uid());
    EnterHomeRsp reply;
    // Sorting the pair first gives both friends the same id: users 5 and 2 get 2 * 100003 + 5 =
    // 200011, whoever enters.
    reply.set_home_id(low * 100003 + high);
    reply.set_room_id(1001);
    for (const uint64_t member : {user, request.friend_uid()}) {
      HomeMember& added = *reply.add_members();
      added.set_uid(member);
      added.set_nick_name(profiles.NicknameOf(member));
      added.set_in_home(member == user);
    }
    return reply;
  });
}

}  // namespace Standin
