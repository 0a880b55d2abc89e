// tarvone dish | offset | horn | mesh | bands [options]: designs from the command line,
// beside the screens. Each subcommand has its table of options and its --help.
#pragma once

#include <string>
#include <vector>

#include "design_cli/output_writer.h"
#include "options/option_table.h"

namespace tarvone {

struct DesignOutput {
  std::string text;
  std::vector<OutputFile> files;  // none for most subcommands
};

struct Subcommand {
  std::string name;
  std::string synopsis;  // the line after "Usage: tarvone "
  std::string summary;
  std::vector<OptionRow> options;
  // The output as the options ask for it, and any further files (a template); throws
  // UsageError.
  DesignOutput (*produce)(const OptionValues& values);
};

const std::vector<Subcommand>& Subcommands();
bool IsDesignSubcommand(const std::string& word);

struct DesignOutcome {
  int status = 0;                 // 0, or the exit status of a refusal or a fault
  std::string message;            // why, when status is not 0
  std::string text;               // the output, when status is 0
  std::string outputPath;         // --output, or empty for standard output
  std::vector<OutputFile> files;  // a template, made but not yet written
};

// args[0] names the subcommand: its output, or why there is none. Writes nothing.
DesignOutcome ProduceDesignOutput(const std::vector<std::string>& args);

// ProduceDesignOutput, then the output written. Returns the exit status: 0, 1 (failure at run time)
// or 2 (usage error, message on stderr, nothing written).
int RunDesignCommand(const std::vector<std::string>& args);

// The usage of one subcommand, as --help prints it.
std::string SubcommandHelpText(const Subcommand& subcommand);

}  // namespace tarvone
