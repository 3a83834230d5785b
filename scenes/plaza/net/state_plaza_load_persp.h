// Decides when each character's avatar is built. Records wait in arrival order; they are handed to their characters
// only while the camera stands still, at most four building at once, and on the user's first visit the user's own
// avatar first, alone. A record for a character whose build runs is handed over at once and taken up by that build,
// which stays one load. Along the way it feeds the load-timing points, which count avatars, not loads: a character
// dressed anew is not one more. Main thread only.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "runtime/modules/plaza_service.h"
#include "scenes/plaza/scene/player_model.h"

namespace Kivo {

class BaseController;
class StatePlazaPersp;

class StatePlazaLoadPersp : public Component {
public:
  static constexpr char TAG[] = "StatePlazaLoadPersp";
  static constexpr int UPDATE_LIMIT = 4;

  Ref<StatePlazaPersp> _statePlaza;

  void Add(std::shared_ptr<AvatarState> avatarState, bool isFirstLoad);
  void Insert(std::shared_ptr<AvatarState> avatarState, bool isFirstLoad);
  void SetPlayerNum(int num);
  /// The user's own avatar has loaded: the first visit is over, for good.
  void SetIsFirstLoadAvatar();
  /// Radar mode has begun: nothing waits for the own avatar any more in this plaza, though the first visit is not over.
  void ClearIsFirstLoadAvatar() { isFirstLoadAvatar = false; }
  /// Forgets the queue and the loads started, and stops handing out records. Builds under way still count.
  void OnClear();

  size_t QueueLength() const { return _updateLoadQueue.size(); }
  int LoadsInProgress() const { return _updateNum; }
  int LoadsStarted() const { return _currentLoadNum; }
  int LoadsFinished() const { return _finishLoadNum; }
  bool IsHoldingForOwnAvatar() const;

protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override { isStart = false; }

private:
  /// One of the four places, which a character's build holds. It is freed once: when the build ends or breaks off,
  /// or when the character goes, whose events hold it, since a character that was never active never hears OnDestroy.
  class Place;
  struct Loading {
    ListenerToken finish;
    ListenerToken breakOff;
  };

  Routine LoadQueue();
  bool CanGoOn() const;
  void StartLoad(std::shared_ptr<AvatarState> state, bool isFirstLoad);
  void OnLoaded(Handle character, uint64_t uid);
  /// Whether the uid's character is the user's own.
  bool IsOwn(uint64_t uid) const;
  void PrintDots(uint64_t uid, bool isEnd);

  std::deque<std::pair<std::shared_ptr<AvatarState>, bool>> _updateLoadQueue;
  int _updateLimit = UPDATE_LIMIT;
  /// The finished loads at which a timing point ends, and its point.
  std::array<int, 6> m_dotArray = {1, 5, 10, 20, 50, 100};
  std::array<StatePlazaPrintDotType, 6> m_dotType = {
      StatePlazaPrintDotType::stateplaza_first_avatar_load,
      StatePlazaPrintDotType::stateplaza_five_avatar_total_cost_time,
      StatePlazaPrintDotType::stateplaza_ten_avatar_total_cost_time,
      StatePlazaPrintDotType::stateplaza_twenty_avatar_total_cost_time,
      StatePlazaPrintDotType::stateplaza_fifty_avatar_total_cost_time,
      StatePlazaPrintDotType::stateplaza_one_hundred_avatar_total_cost_time,
  };
  int _updateNum = 0;
  int _currentLoadNum = 0;
  int _finishLoadNum = 0;
  int _totalPlayerNum = 0;
  bool isStart = false;
  bool isFirstLoadAvatar = false;
  /// Whether the first load since the last clear is the user's own.
  bool m_firstLoadIsOwn = false;
  /// The loads under way, one a character (by its handle's key), with their listeners.
  std::map<uint64_t, Loading> m_loading;
  /// The characters whose loads have ended, which the finished loads count.
  std::set<uint64_t> m_finished;
  RoutineHandle m_routine;
};

}  // namespace Kivo
