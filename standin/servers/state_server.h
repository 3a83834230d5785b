// The plaza's service: each user's friends in the server's order, and everybody's plaza record, which is their
// profile, their latest state and, as the avatar service derives or keeps it, their avatar. User 10001 has nine
// friends of every kind; any other user has a few, derived from their id.
//
// A state's pictures travel as `media` bytes that only the host can read: here, the JSON text of the media record that
// the host's "Network.getAioMsgMedia" answers with. The pictures are the CDN's "/plaza/thumbs/".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kivo/state/state.pb.h"
#include "standin/servers/gateway.h"

namespace Velmor {
class Json;
}

namespace Standin {

class AvatarServer;
class Cdn;

class StateServer {
public:
  using AvatarState = naxel::kivo::state::AvatarState;

  /// The pictures that states show, by name.
  static const std::vector<std::string>& Thumbnails();

  /// Commands are taken to come from `user`.
  StateServer(Gateway& gateway, const uint64_t& user, AvatarServer& avatars, const Cdn& cdn);
  StateServer(const StateServer&) = delete;

  /// A user's friends, in order, each without the avatar that a reply gives them. Made on first use.
  std::vector<AvatarState>& FriendsOf(uint64_t user);
  /// The user's own record, state and profile; its avatar, too, comes with the reply.
  AvatarState& OwnRecordOf(uint64_t user);
  /// Null for somebody who is not a friend of the logged-in user.
  AvatarState* FindFriend(uint64_t uid);

  /// Gives the logged-in user `count` friends in place of theirs, of all kinds, for a crowded plaza.
  void Crowd(int count);

  /// Changes one friend of the logged-in user as a journey's step "friend" says (see docs/stand-in.md), adding them
  /// when they are not one yet, and returns the bodies of the pushes (type 3842, subtype 4) that the change makes.
  std::vector<std::string> Change(uint64_t uid, const Velmor::Json& change);

  /// The media bytes of a state that shows these pictures.
  std::string Media(uint64_t uid, const std::vector<std::string>& thumbnails) const;

private:
  /// The record as a reply gives it.
  AvatarState Reply(const AvatarState& record) const;

  const uint64_t& m_user;
  AvatarServer& m_avatars;
  const Cdn& m_cdn;
  std::map<uint64_t, std::vector<AvatarState>> m_friends;
  std::map<uint64_t, AvatarState> m_own;
  int64_t m_lastStateId = 0;
};

}  // namespace Standin
