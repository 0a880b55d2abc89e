/*
 * Runs the executable in a child process and hands back its exit status and everything it wrote.
 * The child's stdout and stderr go to files in a scratch folder, which the parent reads once the
 * child has ended and then deletes. Files rather than pipes mean that long output cannot block the
 * child. The working folder is removed only if it was made here; a caller's own folder is left for
 * the caller to inspect and remove.
 */
#include "design_cli/run_tarvone.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tarvone::testing {

std::string MakeScratchFolder() {
  char pattern[] = "/tmp/tarvone-design-XXXXXX";
  const char* made = mkdtemp(pattern);
  return made == nullptr ? "" : made;
}

void RemoveFolder(const std::string& path) {
  if (path.empty()) return;
  for (const std::string& name : DirectoryEntries(path)) unlink((path + "/" + name).c_str());
  rmdir(path.c_str());
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

RunResult RunTarvone(const std::vector<std::string>& args, const RunOptions& options) {
  RunResult result;
  const std::string captures = MakeScratchFolder();
  const std::string outPath = captures + "/out";
  const std::string errPath = captures + "/err";
  const bool ownFolder = options.directory.empty();
  const std::string folder = ownFolder ? MakeScratchFolder() : options.directory;

  std::vector<std::string> argvText = {TARVONE_EXECUTABLE};
  argvText.insert(argvText.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into argvText, which must not grow or change from here until execv.
  for (std::string& text : argvText) argv.push_back(text.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Statuses 126 and 127 mark a failed setup and a failed execv. _exit skips the exit handlers
    // and buffered output copied from the test process.
    if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    if (chdir(folder.c_str()) != 0) _exit(126);
    if (options.sourceDateEpoch.empty()) {
      unsetenv("SOURCE_DATE_EPOCH");
    } else {
      setenv("SOURCE_DATE_EPOCH", options.sourceDateEpoch.c_str(), 1);
    }
    // The limit also covers the two capture files, and the ignored signal stays ignored across
    // execv.
    if (options.fileSizeLimit >= 0) {
      // A write past the limit then fails with EFBIG instead of ending the program.
      signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit),
                         static_cast<rlim_t>(options.fileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  // If fork or waitpid fails, the status stays at -1.
  if (pid > 0 && waitpid(pid, &status, 0) == pid) {
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  result.out = ReadWholeFile(outPath);
  result.err = ReadWholeFile(errPath);
  RemoveFolder(captures);
  if (ownFolder) RemoveFolder(folder);
  return result;
}

}  // namespace tarvone::testing
