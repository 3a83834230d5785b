// The friend radar's service: strangers whom it recommends to the user, three at a time, with where each comes from,
// a new one in place of one the user blocks, and their plaza records. The strangers are drawn in turn from a list of
// its own.
#pragma once

#include <cstdint>
#include <vector>

#include "standin/servers/gateway.h"

namespace Standin {

class AvatarServer;

class RadarServer {
public:
  static constexpr int BATCH = 3;

  RadarServer(Gateway& gateway, AvatarServer& avatars);
  RadarServer(const RadarServer&) = delete;

  /// The ids of the strangers, in the order they are recommended.
  static const std::vector<uint64_t>& Strangers();

private:
  AvatarServer& m_avatars;
  /// The next stranger to recommend.
  size_t m_next = 0;
};

}  // namespace Standin
