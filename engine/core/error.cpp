/*
 * Unwinds the stack into bare addresses, which become text only in ToString, through the dynamic
 * linker and the demangler. Describe tells exceptions apart by rethrowing them, and two functions
 * end the process.
 */
#include "engine/core/error.h"

#include <csignal>
#include <cstdlib>

#include <cxxabi.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <unwind.h>

#include <memory>

namespace Velmor {
namespace {

constexpr size_t MAX_FRAMES = 32;

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                         std::free);
  // Null when the symbol cannot be demangled, as with a plain C name, which is then kept as it
  // stands.
  return name ? name.get() : symbol;
}

/// Hidden symbols have no name at run time; the file and the offset are what a symboliser needs.
std::string DescribeFrame(void* address) {
  Dl_info info{};
  if (!dladdr(address, &info)) return fmt::format("{}", address);
  const std::string_view path = info.dli_fname;
  // Counted from where the library was loaded, so it stays the same from run to run: 0x7240 in a
  // library loaded at 0x7000 gives +0x240.
  const auto offset = static_cast<char*>(address) - static_cast<char*>(info.dli_fbase);
  const std::string place = fmt::format("{}+{:#x}", path.substr(path.rfind('/') + 1), offset);
  return info.dli_sname ? fmt::format("{} ({})", Demangle(info.dli_sname), place) : place;
}

}  // namespace

StackTrace::StackTrace() {
  const auto addFrame = [](_Unwind_Context* context, void* list) {
    auto& frames = *static_cast<std::vector<void*>*>(list);
    if (const uintptr_t address = _Unwind_GetIP(context)) frames.push_back(reinterpret_cast<void*>(address));
    // Any code but _URC_NO_REASON ends the walk, here at 32 frames.
    return frames.size() < MAX_FRAMES ? _URC_NO_REASON : _URC_END_OF_STACK;
  };
  _Unwind_Backtrace(addFrame, &m_frames);
}

std::string StackTrace::ToString() const {
  std::string text;
  for (size_t i = 1; i < m_frames.size(); ++i) text += DescribeFrame(m_frames[i]) + '\n';  // 0 is the constructor.
  return text;
}

ErrorReport Describe(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const Error& error) {
    // Caught ahead of std::exception, its base, which would lose the stack; typeid gives the
    // thrown class, such as NullReference, not Error.
    return {TypeName(typeid(error)), error.what(), error.Stack().ToString()};
  } catch (const std::exception& error) {
    return {TypeName(typeid(error)), error.what(), ""};
  } catch (...) {
    return {"unknown", "something other than an exception was thrown", ""};
  }
}

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

void FailAssertion(const char* condition, const char* file, int line) {
  fmt::print(stderr, "{}:{}: assertion failed: {}\n{}", file, line, condition, StackTrace().ToString());
  std::abort();
}

void ForceCrash(CrashKind kind) {
  // If a handler lets raise return, abort still ends the process.
  if (kind == CrashKind::AccessViolation) std::raise(SIGSEGV);
  std::abort();
}

}  // namespace Velmor
