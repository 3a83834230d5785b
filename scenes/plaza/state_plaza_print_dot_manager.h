// The plaza's load times, reported as one analytics event when every avatar has loaded. There is one manager, and so
// at most one event, in a run of the engine. Main thread only.
#pragma once

#include "runtime/bridge/print_dot_manager.h"
#include "runtime/modules/plaza_service.h"

namespace Kivo {

class StatePlazaPrintDotManager : public PrintDotManager<StatePlazaPrintDotType> {
public:
  /// Creates the manager, unless it exists.
  static void Init();
  /// Null before Init.
  static StatePlazaPrintDotManager* Instance();

  int TotalAvatarNum() const { return m_totalAvatarNum; }
  void SetTotalAvatarNum(int num);

  /// Logs the points that have ended and, unless they are spoiled, reports them. Only the first call does anything.
  void SendDotTime() override;

private:
  int m_totalAvatarNum = 0;
};

}  // namespace Kivo
