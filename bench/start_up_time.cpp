// A design's start-up beside an empty C++ program's, measured side by side: the two are
// run in turn, many times, and their medians compared, so a busy machine slows both alike.
// Prints the medians and their ratio against the target (a design within twice an empty
// program); a figure, not a verdict: it exits 0 whatever the ratio, 1 when a program could
// not run. scripts/bench_headless.sh runs it for each build it compares.
//   start_up_time EMPTY_PROGRAM TARVONE [ROUNDS]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 101;
constexpr double kTargetRatio = 2.0;

// Wall time of one run with its output thrown away, in microseconds; negative when the
// program could not run or did not exit 0.
double RunOnce(char* const argv[]) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
      .count();
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fputs("usage: start_up_time EMPTY_PROGRAM TARVONE [ROUNDS]\n", stderr);
    return 2;
  }
  const int rounds = argc == 4 ? std::max(1, std::atoi(argv[3])) : kRounds;
  char* empty[] = {argv[1], nullptr};
  char dish[] = "dish", frequency[] = "--frequency", ghz[] = "10.368", diameter[] = "--diameter",
       metres[] = "0.6", fd[] = "--fd", ratio[] = "0.45", format[] = "--format", json[] = "json";
  char* design[] = {argv[2], dish,  frequency, ghz,  diameter, metres,
                    fd,      ratio, format,    json, nullptr};
  std::vector<double> emptyTimes, designTimes;
  for (int i = 0; i < rounds; ++i) {
    const double e = RunOnce(empty);
    const double d = RunOnce(design);
    if (e < 0 || d < 0) {
      std::fprintf(stderr, "start_up_time: %s did not run and exit 0\n", e < 0 ? argv[1] : argv[2]);
      return 1;
    }
    emptyTimes.push_back(e);
    designTimes.push_back(d);
  }
  const double e = Median(emptyTimes), d = Median(designTimes);
  std::printf(
      "median start-up over %d runs each: empty program %.0f us, design %.0f us, ratio %.2f "
      "(target at most %.1f)\n",
      rounds, e, d, d / e, kTargetRatio);
  return 0;
}
