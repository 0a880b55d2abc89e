// A design on the command line starts within twice the time an empty C++ program takes,
// measured side by side: the two are run in turn, many times, and their medians compared,
// so a busy machine slows both alike. Load can only make a run slower, so a measurement
// over the limit is taken again, up to three times, before the test fails. A sweep of thousands of
// designs in a script is what pays for every library the program loads and never uses.
//   start_up_time EMPTY_PROGRAM TARVONE
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 101;
constexpr int kAttempts = 3;
constexpr double kAllowedRatio = 2.0;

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
  if (argc != 3) {
    std::fputs("usage: start_up_time EMPTY_PROGRAM TARVONE\n", stderr);
    return 2;
  }
  char* empty[] = {argv[1], nullptr};
  char dish[] = "dish", frequency[] = "--frequency", ghz[] = "10.368", diameter[] = "--diameter",
       metres[] = "0.6", fd[] = "--fd", ratio[] = "0.45", format[] = "--format", json[] = "json";
  char* design[] = {argv[2], dish,  frequency, ghz,  diameter, metres,
                    fd,      ratio, format,    json, nullptr};
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    std::vector<double> emptyTimes, designTimes;
    for (int i = 0; i < kRounds; ++i) {
      const double e = RunOnce(empty);
      const double d = RunOnce(design);
      if (e < 0 || d < 0) {
        std::fprintf(stderr, "FAIL: %s did not run and exit 0\n", e < 0 ? argv[1] : argv[2]);
        return 1;
      }
      emptyTimes.push_back(e);
      designTimes.push_back(d);
    }
    const double e = Median(emptyTimes), d = Median(designTimes);
    std::printf(
        "median start-up over %d runs each: empty program %.0f us, design %.0f us, "
        "ratio %.2f (allowed %.1f)\n",
        kRounds, e, d, d / e, kAllowedRatio);
    if (d <= kAllowedRatio * e) return 0;
  }
  std::puts("FAIL: the design starts too slowly beside an empty program");
  return 1;
}
