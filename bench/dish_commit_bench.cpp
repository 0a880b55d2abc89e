// Committed keystrokes on the dish screen, on the headless host: what one value typed
// and committed costs (the calculation, the curve table, the panel and the limits drawn
// again), and what the keys that only move and type cost.
//   build/bench/dish_commit_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "dish/dish_screen.h"
#include "entry/field_editor.h"
#include "host/key_script.h"
#include "platform/headless/headless_host.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace tarvone {
namespace {

std::vector<ScriptItem> Keys(const std::string& script) {
  return ParseKeyScript(script).items;
}

// The program started and the dish screen open on the diameter row (10.00 m).
class DishScreen {
 public:
  DishScreen() {
    SetCurrentHost(&host_);
    ResetProgramState();
    host_.AppendScript(Keys("<Enter><Down>"));
    try {
      RunProgram("");
    } catch (const ScriptEnded&) {
    }
  }
  ~DishScreen() { SetCurrentHost(nullptr); }

  // Runs the editor over keys, one EditKeyStep for each key of the script.
  void Type(const std::vector<ScriptItem>& keys) {
    host_.AppendScript(keys);
    for (std::size_t i = 0; i < keys.size(); ++i) EditKeyStep(OpenDishScreen);
  }

 private:
  HeadlessHost host_;
};

// The diameter goes 20.00 m, 10.00 m, 20.00 m ...: every Enter commits a new value.
void DishCommittedValue(benchmark::State& state) {
  DishScreen screen;
  const std::vector<ScriptItem> keys[2] = {Keys("<Home><Right>2<Enter>"),
                                           Keys("<Home><Right>1<Enter>")};
  int which = 0;
  for (auto _ : state) {
    screen.Type(keys[which]);
    which ^= 1;
  }
  state.counters["commits/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["keys/s"] = benchmark::Counter(4.0 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(DishCommittedValue)->Unit(benchmark::kMicrosecond);

// The same keys without the Enter: moving and typing only, for the share of the commit.
void DishKeysWithoutCommit(benchmark::State& state) {
  DishScreen screen;
  const std::vector<ScriptItem> keys[2] = {Keys("<Home><Right>2"), Keys("<Home><Right>1")};
  int which = 0;
  for (auto _ : state) {
    screen.Type(keys[which]);
    which ^= 1;
  }
  state.counters["keys/s"] = benchmark::Counter(3.0 * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(DishKeysWithoutCommit)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvone

BENCHMARK_MAIN();
