// Runs every file of the given folders through the fuzz target once; then TMPDIR, when
// set, must be as empty as it was: a target cleans up what it makes.
#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace {

// Gives 0 for a folder that cannot be opened. Hidden entries count here, although main passes over
// them as inputs.
int EntriesIn(const char* folder) {
  int count = 0;
  if (DIR* dir = opendir(folder)) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ++count;
    }
    closedir(dir);
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const char* tmp = std::getenv("TMPDIR");
  const int leftBefore = tmp != nullptr ? EntriesIn(tmp) : 0;
  int inputs = 0;
  for (int i = 1; i < argc; ++i) {
    DIR* dir = opendir(argv[i]);
    if (dir == nullptr) {
      std::fprintf(stderr, "cannot open %s\n", argv[i]);
      return 1;
    }
    // The names are gathered and the folder closed before the target runs. With relative arguments
    // these paths hold only while the working directory stays the same, so a target that changes
    // it must change back.
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] != '.') names.push_back(std::string(argv[i]) + "/" + entry->d_name);
    }
    closedir(dir);
    for (const std::string& name : names) {
      std::ifstream in(name, std::ios::binary);
      // The extra parentheses keep this from being parsed as a function declaration.
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
      // A failed check aborts the process inside this call, so reaching the next input means this
      // one passed.
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++inputs;
    }
  }
  std::printf("%d inputs replayed\n", inputs);
  if (tmp != nullptr && EntriesIn(tmp) != leftBefore) {
    std::fprintf(stderr, "the replay left %d entries in %s\n", EntriesIn(tmp) - leftBefore, tmp);
    return 1;
  }
  // A run without inputs fails, so an empty folder cannot pass as a successful replay.
  return inputs > 0 ? 0 : 1;
}
