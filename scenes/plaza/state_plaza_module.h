// The plaza's side of IStatePlazaModule. It lives as long as the engine, and passes each call on to the plaza that is
// open, if one is, or to the load-timing manager.
#pragma once

#include "engine/core/newest.h"
#include "engine/core/ref.h"
#include "runtime/modules/plaza_service.h"

namespace Kivo {

/// The players of an open plaza. The component that keeps them sets `Instance` when it is created.
class IPlazaPlayers {
public:
  static inline Newest<IPlazaPlayers> Instance;

  virtual ~IPlazaPlayers() = default;
  virtual void UpdatePlayerName(uint64_t uid, const std::string& nickName) = 0;
  virtual void UpdatePlayer(uint64_t uid, const naxel::kivo::state::StateBrief& state) = 0;
  virtual void UpdatePlayer(uint64_t uid, const naxel::kivo::useravatar::Avatar& avatar) = 0;
  virtual void UpdateSelf() = 0;
};

/// The missions of an open plaza, likewise.
class IPlazaMissions {
public:
  static inline Newest<IPlazaMissions> Instance;

  virtual ~IPlazaMissions() = default;
  virtual void CompleteMission(const naxel::kivo::msg_proto::MissionCompleteEvent& event) = 0;
};

class StatePlazaModule : public IStatePlazaModule {
public:
  void UpdatePlayerName(uint64_t uid, const std::string& nickName) override;
  void UpdatePlayer(uint64_t uid, const naxel::kivo::state::StateBrief& state) override;
  void UpdatePlayer(uint64_t uid, const naxel::kivo::useravatar::Avatar& avatar) override;
  void CompleteMission(const naxel::kivo::msg_proto::MissionCompleteEvent& missionCompleteEvent) override;
  void SetIsBadData(bool isBadData) override;
  void InitStatePlazaPrintDotManager() override;
  void PrintDot(StatePlazaPrintDotType dotType, bool isEnd) override;
  void UpdateSelf() override;
};

}  // namespace Kivo
