// Two modules that show how one reaches another through the registry. They are registered like the others, and
// nothing calls them.
#pragma once

#include <string>

#include "runtime/namespaces.h"

namespace Kivo {

class IModuleA {
public:
  virtual ~IModuleA() = default;
  virtual void SendMessageA(const std::string& message) = 0;
};

class IModuleB {
public:
  virtual ~IModuleB() = default;
  virtual void SendMessageB(const std::string& message) = 0;
};

class ModuleA : public IModuleA {
public:
  void SendMessageA(const std::string& message) override;
};

class ModuleB : public IModuleB {
public:
  void SendMessageB(const std::string& message) override;
};

}  // namespace Kivo
