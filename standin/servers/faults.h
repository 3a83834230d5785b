// The one list of what is to go wrong around the module. The gateway, the CDN and the host's modules
// all consult it, from any thread, by the name of what was asked for:
//
//   name                            Fail                        Corrupt
//   "Gateway.AvatarSvc_GetAvatar"   success false               success, with bytes that do not parse
//   "/bundles/hair.glb"             status 503                  status 200, with the file cut short
//   "UploadService.upload"          answers null, or throws     no effect
//
// Throw makes a host module's method throw, whether or not it answers; it means nothing to the servers. Endless makes
// the CDN send a body that never ends: the file over and over, for as long as the client reads.
//
// Hold keeps an answer back until Restore. Names are given as shell patterns ("Gateway.*", "/*"), and
// of several rules that fit, the newest holds.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Standin {

enum class Fault { None, Fail, Hold, Corrupt, Throw, Endless };

class Faults {
public:
  static constexpr int ALWAYS = -1;

  /// What a failure that a rule chose answers with.
  struct Coded {
    int code = 0;
    std::string message;
  };

  void Fail(std::string pattern, int times = ALWAYS) { Add({std::move(pattern), Fault::Fail, times}); }
  /// A failure with this code and message, as the servers give when they refuse.
  void Fail(std::string pattern, Coded coded, int times = ALWAYS) {
    Add({std::move(pattern), Fault::Fail, times, std::move(coded)});
  }
  void Corrupt(std::string pattern, int times = ALWAYS) { Add({std::move(pattern), Fault::Corrupt, times}); }
  void Throw(std::string pattern, int times = ALWAYS) { Add({std::move(pattern), Fault::Throw, times}); }
  void Endless(std::string pattern, int times = ALWAYS) { Add({std::move(pattern), Fault::Endless, times}); }
  void Hold(std::string pattern) { Add({std::move(pattern), Fault::Hold, ALWAYS}); }

  /// Drops the rules whose own pattern fits this one. What they held back goes on.
  void Restore(const std::string& pattern = "*");

  /// The fault that a request meets now. Uses up one of a counted rule's times.
  Fault Take(const std::string& name);
  /// The same, and the code and message of a failure that has them.
  Fault Take(const std::string& name, std::optional<Coded>& coded);
  bool Holds(const std::string& name) const;
  void WaitWhileHeld(const std::string& name) const;

private:
  struct Rule {
    std::string pattern;
    Fault fault;
    int times;
    std::optional<Coded> coded = std::nullopt;
  };

  void Add(Rule rule);
  bool HoldsLocked(const std::string& name) const;

  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::vector<Rule> m_rules;  // Newest first.
};

}  // namespace Standin
