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
  Place(StatePlazaLoadPersp& queue, Handle character, uint64_t uid)
      : m_queue(&queue), m_character(character), m_uid(uid) {}
  Place(const Place&) = delete;
  Place& operator=(const Place&) = delete;
  ~Place() { Free(); }

  /// Once. Freeing lets go of the listeners that hold this place, so nothing of it is read after the call.
  void Free() {
    if (const Ref<StatePlazaLoadPersp> queue = std::exchange(m_queue, nullptr)) queue->OnLoaded(m_character, m_uid);
  }

private:
  Ref<StatePlazaLoadPersp> m_queue;
  Handle m_character;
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
  return isFirstLoadAvatar && m_firstLoadIsOwn;
}

bool StatePlazaLoadPersp::IsOwn(uint64_t uid) const {
  const Ref<BaseController> player = _statePlaza ? _statePlaza->GetPlayerAvatar(uid) : nullptr;
  return player && player->userType == UserType::MyPlayer;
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
    auto next = _updateLoadQueue.begin();
    // While the first visit holds the others back, the user's own records still go: one that a build that broke off
    // queued again, above all, wherever it stands.
    if (IsHoldingForOwnAvatar()) {
      next = std::ranges::find_if(_updateLoadQueue, [this](const auto& entry) { return IsOwn(entry.first->uid()); });
    }
    if (next == _updateLoadQueue.end() || _updateNum >= _updateLimit) {
      co_await EndOfFrame{};
      continue;
    }
    auto [state, isFirstLoad] = std::move(*next);
    _updateLoadQueue.erase(next);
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
  const Handle character = player.GetHandle();
  if (m_loading.contains(character.Key())) {
    // The character's build under way takes the record up, and its end ends this load too.
    player->UpdateState(*state, isFirstLoad, false);
    return;
  }
  // The character's listeners hold its place: were it destroyed unseen, with no OnDestroy, they free it as they go.
  const auto place = std::make_shared<Place>(*this, character, uid);
  Loading& loading = m_loading[character.Key()];
  loading.finish = player->OnGRoleFinish.Add(this, [place](const AvatarState&) { place->Free(); });
  loading.breakOff = player->OnGRoleFinishBreak.Add(this, [place](const AvatarState&) { place->Free(); });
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
  // An own record with nothing to dress in ends its build at once, and no own avatar will end the hold: nothing waits
  // for it any more in this plaza, though the first visit is not over.
  if (IsHoldingForOwnAvatar() && IsOwn(uid) && !state->has_avatar()) ClearIsFirstLoadAvatar();
}

void StatePlazaLoadPersp::OnLoaded(Handle character, uint64_t uid) {
  const auto found = m_loading.find(character.Key());
  if (found == m_loading.end()) return;
  const Loading loading = found->second;
  m_loading.erase(found);
  // Avatars, not loads: a character dressed anew once it has loaded is not one more.
  if (m_finished.insert(uid).second) ++_finishLoadNum;
  if (const Ref<BaseController> player = _statePlaza ? _statePlaza->GetPlayerAvatar(uid) : nullptr;
      player.GetHandle() == character) {
    player->OnGRoleFinish.Remove(loading.finish);
    player->OnGRoleFinishBreak.Remove(loading.breakOff);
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
