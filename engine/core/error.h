// Two kinds of failure, never to be confused. Bad content and bad input throw an Error, which is caught at the
// next boundary (hook, routine, task, host call) and logged while the frame goes on. A broken contract between
// our own pieces is asserted.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Velmor {

/// The calls that led to the place where it was made. Taking one is cheap; names are looked up by ToString.
class StackTrace {
public:
  StackTrace();

  /// One frame a line, innermost first.
  std::string ToString() const;

private:
  std::vector<void*> m_frames;
};

class Error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;

  const StackTrace& Stack() const { return m_stack; }

private:
  StackTrace m_stack;
};

/// An empty Ref, or one whose object has been destroyed, was dereferenced.
class NullReference : public Error {
public:
  using Error::Error;
};

/// What can be told of any exception. The stack is known only for an Error.
struct ErrorReport {
  std::string type;
  std::string message;
  std::string stack;

  /// All of it, for a log line.
  std::string ToString() const { return type + ": " + message + (stack.empty() ? "" : "\n" + stack); }
};

ErrorReport Describe(const std::exception_ptr& exception);

/// A type's name as written in C++, with its namespaces.
std::string TypeName(const std::type_info& type);

[[noreturn]] void FailAssertion(const char* condition, const char* file, int line);

/// How a forced crash ends the process.
enum class CrashKind { AccessViolation, Abort };

/// Ends the process at once, as a crash of that kind would, for testing what reports crashes. Nothing is caught,
/// saved or logged on the way.
[[noreturn]] void ForceCrash(CrashKind kind);

}  // namespace Velmor

#ifdef NDEBUG
#define VELMOR_ASSERT(condition) static_cast<void>(sizeof(!(condition)))
#else
#define VELMOR_ASSERT(condition) ((condition) ? void() : ::Velmor::FailAssertion(#condition, __FILE_NAME__, __LINE__))
#endif
