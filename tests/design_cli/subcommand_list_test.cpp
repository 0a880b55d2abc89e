// Every list of the subcommands a user reads names every one the program has: the usage of
// tarvone --help and the README's list (feed was once missing from both).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "design_cli/run_tarvone.h"
#include "design_cli/subcommands.h"

namespace tarvone::testing {
namespace {

std::string LineWith(const std::string& text, const std::string& start) {
  const std::size_t at = text.find(start);
  if (at == std::string::npos) return "";
  return text.substr(at, text.find("\n\n", at) - at);
}

TEST(SubcommandListTest, EveryListNamesEverySubcommand) {
  const RunResult help = RunTarvone({"--help"});
  ASSERT_EQ(help.status, 0) << help.err;
  const std::string usage = LineWith(help.out, "       tarvone ");
  std::ifstream file(std::string(TARVONE_SOURCE_DIR) + "/README.md");
  std::stringstream readme;
  readme << file.rdbuf();
  const std::string list = LineWith(readme.str(), "- A first word that names a subcommand");
  ASSERT_NE(list, "");
  for (const Subcommand& subcommand : Subcommands()) {
    const std::string& name = subcommand.name;
    EXPECT_TRUE(usage.find(" " + name + "|") != std::string::npos ||
                usage.find("|" + name + "|") != std::string::npos ||
                usage.find("|" + name + " ") != std::string::npos)
        << name << " is not in: " << usage;
    EXPECT_NE(list.find("`" + name + "`"), std::string::npos) << name << " is not in: " << list;
  }
}

}  // namespace
}  // namespace tarvone::testing
