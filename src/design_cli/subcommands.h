// tarvone dish | offset | horn | mesh | bands [options]: designs from the command line,
// beside the screens. Each subcommand has its table of options and its --help.
#pragma once

#include <string>
#include <vector>

#include "design_cli/option_table.h"

namespace tarvone {

struct Subcommand {
  std::string name;
  std::string synopsis;  // the line after "Usage: tarvone "
  std::string summary;
  std::vector<OptionSpec> options;
  int (*run)(const OptionValues& values);  // exit status; throws UsageError
};

const std::vector<Subcommand>& Subcommands();
bool IsDesignSubcommand(const std::string& word);

// args[0] names the subcommand. Returns the exit status: 0, 1 (failure at run time) or
// 2 (usage error, message on stderr, nothing written).
int RunDesignCommand(const std::vector<std::string>& args);

// The usage of one subcommand, as --help prints it.
std::string SubcommandHelpText(const Subcommand& subcommand);

}  // namespace tarvone
