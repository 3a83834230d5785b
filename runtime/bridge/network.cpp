/*
 * Holds the last connection type in one atomic, filled from the host at construction and
 * afterwards by its OnChanged calls.
 */
#include "runtime/bridge/network.h"

#include "runtime/bridge/host_methods.h"
#include "runtime/bridge/native_bridge.h"

namespace Kivo {

Network::Network() { s_activeType = Type{NativeBridge::Call<int32_t>("Network", "getType")}; }

void Network::Expose(HostMethods<Network>& methods) { methods.Add("OnChanged", &Network::OnChanged); }

void Network::OnChanged(Type networkType) {
  // Stored before the event is raised, so a listener that reads ActiveType already gets the new
  // type.
  s_activeType = networkType;
  OnChange(networkType);
}

}  // namespace Kivo
