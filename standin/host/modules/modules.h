// The host modules that the stand-in offers, a file for each group of them. host_modules.h says how to define one.
#pragma once

#include "standin/host/host.h"

namespace Standin {

/// Settings, account, network, push, reports, remote configuration and the common interface.
void DefineAppModules(Host& host);
void DefineQrCodeModule(Host& host);
void DefineChatModule(Host& host);
void DefineLoginModule(Host& host);
void DefineUploadService(Host& host);

void DefinePlazaModules(Host& host);
void DefineRoomModule(Host& host);

inline void DefineModules(Host& host) {
  DefineAppModules(host);
  DefineQrCodeModule(host);
  DefineChatModule(host);
  DefineLoginModule(host);
  DefineUploadService(host);
  DefinePlazaModules(host);
  DefineRoomModule(host);
}

}  // namespace Standin
