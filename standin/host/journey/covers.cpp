/*
 * Runs each covered play in a forked child, with up to `jobs` of them at once. PlaysOf lists the
 * plays, PlayCovered forks and reaps them, and PlayAlone runs one in the child. A child reports
 * through its exit status and a failure file in its own folder, which the parent reads once the
 * child has ended.
 */
#include "standin/host/journey/covers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "standin/host/journey/player.h"

namespace Standin {
namespace {

namespace fs = std::filesystem;

constexpr char FAILURE_FILE[] = "failure.txt";

struct CoveredPlay {
  const Journey* journey;
  Cover cover;
  fs::path folder;

  std::string Name() const {
    return Format("{0}, {1} after line {2}", journey->Name(), cover.scene, journey->steps[cover.after].line);
  }
};

// Ends by _exit, which runs no destructors of this frame or its callers and flushes no streams
// inherited from the parent. The transcript is therefore closed by the end of the try block,
// before that.
[[noreturn]] void PlayAlone(const CoveredPlay& play) {
  int status = EXIT_SUCCESS;
  try {
    fs::create_directories(play.folder);
    std::ofstream transcript(play.folder / "transcript.jsonl");
    Play(*play.journey, play.folder, transcript, Transcript::Logs::Errors, play.cover);
  } catch (const std::exception& error) {
    std::ofstream(play.folder / FAILURE_FILE) << error.what() << '\n';
    status = EXIT_FAILURE;
  }
  _exit(status);
}

// The plays point into `journeys`, which must outlive them.
std::vector<CoveredPlay> PlaysOf(const std::vector<Journey>& journeys, const fs::path& folder, const CoverRun& run) {
  std::vector<CoveredPlay> plays;
  for (const Journey& journey : journeys) {
    std::vector<Cover> covers = CoversOf(journey);
    // Of 7 covers this keeps those at 0 and 3. It comes before the choice by line, so with both
    // set, a line outside the sample yields no play.
    if (run.sample && covers.size() > 2) covers = {covers.front(), covers[covers.size() / 2]};
    if (run.line)
      std::erase_if(covers, [&](const Cover& cover) { return journey.steps[cover.after].line != run.line; });
    for (Cover& cover : covers) {
      const fs::path own = folder / journey.Name() / Format("after-{0}", journey.steps[cover.after].line);
      plays.push_back({&journey, std::move(cover), own});
    }
  }
  return plays;
}

}  // namespace

bool PlayCovered(const std::vector<Journey>& journeys, const fs::path& folder, const CoverRun& run) {
  const std::vector<CoveredPlay> plays = PlaysOf(journeys, folder, run);
  std::map<pid_t, const CoveredPlay*> running;
  size_t failed = 0;
  const auto reap = [&] {
    int status = -1;
    // Takes whichever child ends first, so results print in order of finishing. The process must
    // have no other children, or the lookup in `running` throws.
    const pid_t child = wait(&status);
    const CoveredPlay& play = *running.at(child);
    running.erase(child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) {
      std::cout << "ok      " << play.Name() << std::endl;
      fs::remove_all(play.folder);
      return;
    }
    ++failed;
    // The child's own words come first; a child that died before writing them is described by its
    // signal, if one ended it.
    const std::string failure = ReadFile(play.folder / FAILURE_FILE)
                                    .value_or(WIFSIGNALED(status) ? Format("ended by signal {0}\n", WTERMSIG(status))
                                                                  : std::string("ended without a word\n"));
    // The rest, such as the stack of a reported error, is in the play's folder.
    std::cout << "FAILED  " << play.Name() << ": " << failure.substr(0, failure.find('\n')) << std::endl;
  };
  for (const CoveredPlay& play : plays) {
    // Waits for a free place before starting another, so `jobs` must be at least 1: with 0 it
    // would wait when there is no child.
    if (std::ssize(running) >= run.jobs) reap();
    // Pictures of an earlier run must not pass for this one's.
    fs::remove_all(play.folder);
    // Text still in the buffer would be copied into the child and could be printed twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("a play's process cannot start");
    if (child == 0) PlayAlone(play);
    running[child] = &play;
  }
  while (!running.empty()) reap();
  std::cout << Format("{0} plays, {1} held, {2} failed", plays.size(), plays.size() - failed, failed) << std::endl;
  return failed == 0;
}

}  // namespace Standin
