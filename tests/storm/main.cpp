// storm_test --seeds 1-100 [--jobs 4] [--actions 60] [--trace]
//
// Plays the storm of each seed in a process of its own, since the module starts once in a process, and a few at a
// time. A seed is clean when its storm finds nothing, and it neither crashes nor hangs. What a failing seed printed,
// the sanitizers' reports included, is shown with the line that replays it alone.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>

#include "tests/storm/storm.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Of the machine's clock. The storm itself runs on the stepped clock and never waits; this only catches a thread
/// that waits for ever, which no frame budget can.
constexpr unsigned HANG_SECONDS = 900;

struct Seeds {
  uint32_t first = 1;
  uint32_t last = 1;
};

Seeds ReadSeeds(const std::string& text) {
  const size_t dash = text.find('-');
  Seeds seeds;
  seeds.first = static_cast<uint32_t>(std::stoul(text.substr(0, dash)));
  seeds.last = dash == std::string::npos ? seeds.first : static_cast<uint32_t>(std::stoul(text.substr(dash + 1)));
  if (seeds.last < seeds.first) throw CLI::ValidationError("--seeds", "the range runs backwards");
  return seeds;
}

struct Child {
  uint32_t seed = 0;
  std::FILE* output = nullptr;
  Clock::time_point began;
};

/// In the child: plays the storm with its output in `output`, and ends the process.
[[noreturn]] void PlayAlone(uint32_t seed, const Storm::Budget& budget, bool trace, std::FILE* output) {
  dup2(fileno(output), STDOUT_FILENO);
  dup2(fileno(output), STDERR_FILENO);
  alarm(HANG_SECONDS);
  const std::vector<std::string> findings = Storm::Play(seed, budget, trace ? &std::cout : nullptr);
  for (const std::string& finding : findings) std::cout << "  " << finding << '\n';
  std::cout.flush();
  // A normal exit, so that LeakSanitizer looks too.
  std::exit(findings.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

std::string Verdict(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "" : "found faults";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
    return "hung: no end after " + std::to_string(HANG_SECONDS) + " s";
  }
  return WIFSIGNALED(status) ? "crashed with signal " + std::to_string(WTERMSIG(status)) : "ended strangely";
}

std::string ReadAll(std::FILE* file) {
  std::rewind(file);
  std::ostringstream text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text.put(static_cast<char>(c));
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Storms the module, one seed at a time: a careless host and a bad network");
  std::string seedText = "1";
  int jobs = 1;
  bool trace = false;
  Storm::Budget budget;
  app.add_option("--seeds", seedText, "a seed, or a range such as 1-100")->required();
  app.add_option("--jobs", jobs, "how many seeds play at once")->check(CLI::Range(1, 64));
  app.add_option("--actions", budget.actions, "what the host does before it settles")->check(CLI::Range(0, 100000));
  app.add_flag("--trace", trace, "prints each action, for the replay of one seed");
  CLI11_PARSE(app, argc, argv);
  Seeds seeds;
  try {
    seeds = ReadSeeds(seedText);
  } catch (const std::exception&) {
    std::cerr << "--seeds takes a seed or a range such as 1-100, not " << seedText << '\n';
    return EXIT_FAILURE;
  }

  std::map<pid_t, Child> running;
  std::vector<uint32_t> failed;
  Clock::duration played{};
  const Clock::time_point began = Clock::now();
  const auto reap = [&] {
    int status = 0;
    const pid_t pid = wait(&status);
    const Child child = running.at(pid);
    running.erase(pid);
    played += Clock::now() - child.began;
    const std::string verdict = Verdict(status);
    const std::string output = ReadAll(child.output);
    std::fclose(child.output);
    if (verdict.empty()) {
      if (trace) std::cout << output;  // Asked for, whether the seed is clean or not.
      return;
    }
    failed.push_back(child.seed);
    std::cout << "seed " << child.seed << ": " << verdict << '\n'
              << output << "replay it alone: " << argv[0] << " --seeds " << child.seed
              << (budget.actions != Storm::Budget().actions ? " --actions " + std::to_string(budget.actions) : "")
              << " --trace\n";
    std::cout.flush();
  };

  for (uint64_t seed = seeds.first; seed <= seeds.last; ++seed) {
    if (std::ssize(running) >= jobs) reap();
    std::FILE* output = std::tmpfile();
    std::fflush(nullptr);
    const pid_t pid = output ? fork() : -1;
    if (pid < 0) {
      std::perror("a seed's process");
      return EXIT_FAILURE;
    }
    if (pid == 0) PlayAlone(static_cast<uint32_t>(seed), budget, trace, output);
    running[pid] = {static_cast<uint32_t>(seed), output, Clock::now()};
  }
  while (!running.empty()) reap();

  const auto count = seeds.last - seeds.first + 1;
  const double seconds = std::chrono::duration<double>(played).count();
  std::printf("%u seeds, %zu failed; %.1f s a seed, %.0f s in all\n", count, failed.size(), seconds / count,
              std::chrono::duration<double>(Clock::now() - began).count());
  return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
