// The real executable asked for JSON: its answer parsed, a failure or anything on stderr
// reported as the test's own failure.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "design_cli/run_tarvone.h"

namespace tarvone::testing {

// The output of `tarvone ARGS --format json`; an empty object when it failed.
inline nlohmann::json RunJson(std::vector<std::string> args, const RunOptions& options = {}) {
  args.push_back("--format");
  args.push_back("json");
  const RunResult run = RunTarvone(args, options);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return run.status == 0 ? nlohmann::json::parse(run.out) : nlohmann::json::object();
}

}  // namespace tarvone::testing
