#include "scenes/plaza/net/state_plaza_load_persp.h"

#include "engine/core/error.h"
#include "runtime/log/log.h"
#include "scenes/plaza/characters/base_controller.h"
#include "scenes/plaza/net/state_plaza_player_prefs.h"
#include "scenes/plaza/scene/state_plaza_persp.h"
#include "scenes/plaza/state_plaza_print_dot_manager.h"

namespace Kivo {
namespace {

using enum StatePlazaPrintDotType;

}  // namespace

class StatePlazaLoadPersp::Place {
public:
  Place(StatePlazaLoadPersp& queue, uint64_t uid) : m_queue(&queue), m_uid(uid) {}
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() { Free(); }

  void Free() {
    if (m_queue) m_queue->OnLoaded(m_uid);
    m_queue = nullptr;
  }

private:
  Ref<StatePlazaLoadPersp> m_queue;
  uint64_t m_uid;
};

void StatePlazaLoadPersp::OnCreate() { isFirstLoadAvatar = StatePlazaPlayerPrefs::CheckIsFirstLoadAvatarPrinter(); }

void StatePlazaLoadPersp::Add(std::shared_ptr<AvatarState> avatarState, bool isFirstLoad) {
  Log::i(TAG, "Add uid {0}", avatarState->uid());
  _updateLoadQueue.emplace_back(std::move(avatarState), isFirstLoad);
}

void StatePlazaLoadPersp::Insert(std::shared_ptr<AvatarState> avatarState, bool isFirstLoad) {
  _updateLoadQueue.emplace_front(std::move(avatarState), isFirstLoad);
}

void StatePlazaLoadPersp::SetPlayerNum(int num) {
  Log::i(TAG, "SetPlayerNum {0}", num);
  _totalPlayerNum = num;
}

void StatePlazaLoadPersp::SetIsFirstLoadAvatar() {
  isFirstLoadAvatar = false;
  StatePlazaPlayerPrefs::SetIsFirstLoadAvatarPrinter();
}

void StatePlazaLoadPersp::OnClear() {
  _updateLoadQueue.clear();
  _currentLoadNum = 0;
  m_firstLoadIsOwn = false;
  m_routine.Stop();
  isStart = false;
}

bool StatePlazaLoadPersp::IsHoldingForOwnAvatar() const {
  // Only the user's own first load holds the rest back: were another first, nothing would ever end the hold.
  return isFirstLoadAvatar && _currentLoadNum == 1 && m_firstLoadIsOwn;
}

bool StatePlazaLoadPersp::CanGoOn() const {
  return !_updateLoadQueue.empty() && !(_statePlaza && _statePlaza->IsCameraMoving());
}

void StatePlazaLoadPersp::OnFrame() {
  if (isStart || !CanGoOn()) return;
  isStart = true;
  Log::i(TAG, "LoadQueue start loads {0} players {1} queue {2} loading {3} firstLoad {4}", _currentLoadNum,
         _totalPlayerNum, _updateLoadQueue.size(), _updateNum, isFirstLoadAvatar);
  m_routine = StartRoutine(LoadQueue());
}

Routine StatePlazaLoadPersp::LoadQueue() {
  while (true) {
    if (!CanGoOn()) {
      isStart = false;
      co_return;
    }
    while (IsHoldingForOwnAvatar()) co_await EndOfFrame{};
    if (_updateNum >= _updateLimit) {
      co_await EndOfFrame{};
      continue;
    }
    auto [state, isFirstLoad] = _updateLoadQueue.front();
    _updateLoadQueue.pop_front();
    StartLoad(std::move(state), isFirstLoad);
    if (!CanGoOn()) {
      isStart = false;
      co_return;
    }
  }
}

void StatePlazaLoadPersp::StartLoad(std::shared_ptr<AvatarState> state, bool isFirstLoad) {
  const Ref<BaseController> player = _statePlaza ? _statePlaza->GetPlayerAvatar(state->uid()) : nullptr;
  if (!player) return;
  const uint64_t uid = state->uid();
  auto tokens = std::make_shared<std::pair<ListenerToken, ListenerToken>>();
  const auto loaded = [player, tokens, place = std::make_shared<Place>(*this, uid)](const AvatarState&) {
    if (player) {
      player->OnGRoleFinish.Remove(tokens->first);
      player->OnGRoleFinishBreak.Remove(tokens->second);
    }
    place->Free();
  };
  tokens->first = player->OnGRoleFinish.Add(this, loaded);
  tokens->second = player->OnGRoleFinishBreak.Add(this, loaded);
  ++_updateNum;
  if (++_currentLoadNum == 1)
    m_firstLoadIsOwn = player->userType == UserType::MyPlayer || uid == StatePlazaPersp::SelfPlayerID;
  _statePlaza->SetCameraBorder(std::min(_currentLoadNum, _totalPlayerNum));
  try {
    PrintDots(uid, false);
  } catch (...) {
    Log::e(TAG, "PrintDot error {0}", Describe(std::current_exception()).ToString());
  }
  player->UpdateState(*state, isFirstLoad, false);
}

void StatePlazaLoadPersp::OnLoaded(uint64_t uid) {
  // The user's own build broke off, as when another scene covers the plaza before its retry: the hold ends, and the
  // own record, queued again when the character is back, is built with the others.
  if (IsHoldingForOwnAvatar()) _currentLoadNum = 0;
  ++_finishLoadNum;
  if (_statePlaza && _statePlaza->GetPlayerAvatar(uid)) {
    try {
      PrintDots(uid, true);
    } catch (...) {
      Log::e(TAG, "PrintDot1 error {0}", Describe(std::current_exception()).ToString());
    }
  }
  --_updateNum;
}

void StatePlazaLoadPersp::PrintDots(uint64_t uid, bool isEnd) {
  StatePlazaPrintDotManager* timing = StatePlazaPrintDotManager::Instance();
  if (!timing) return;
  if (!isEnd && _currentLoadNum == 1) {
    for (const StatePlazaPrintDotType dot : m_dotType) timing->PrintDot(dot, false);
    timing->PrintDot(stateplaza_all_avatar_total_cost_time, false);
  }
  if (uid == StatePlazaPersp::SelfPlayerID) timing->PrintDot(stateplaza_hero_avatar_load, isEnd);
  if (!isEnd) return;
  for (size_t i = 0; i < m_dotArray.size(); ++i) {
    if (_finishLoadNum == m_dotArray[i]) timing->PrintDot(m_dotType[i], true);
  }
  if (_finishLoadNum == timing->TotalAvatarNum()) {
    timing->PrintDot(stateplaza_all_avatar_total_cost_time, true);
    timing->PrintDot(stateplaza_scene_req_and_avatar_total_cost_time, true);
    timing->SendDotTime();
  }
}

}  // namespace Kivo
