// tarvone dish | offset | horn | mesh | bands [options]: designs from the command line,
// beside the screens. Each subcommand has its table of options and its --help.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design_cli/design_inputs.h"
#include "design_cli/design_report.h"
#include "design_cli/output_writer.h"
#include "host/host.h"
#include "options/option_table.h"

namespace tarvone {

struct DesignOutput {
  std::string text;
  std::vector<OutputFile> files;  // none for most subcommands
  // The report as its text shows it, for the design page (ShownJson of report_shown.h);
  // empty where the subcommand has none: the page shows the text itself.
  std::string shown = "";
};

// The date a report carries, and a PDF's creation time (none: the time of drawing).
struct ReportDate {
  CalendarDate day;
  std::optional<std::int64_t> epochSeconds;
};
// Asked when a design needs the date, after the output options were read, so that a bad
// --format is told before a bad date. Throws UsageError for a date that cannot be read.
using ReportDateSource = std::function<ReportDate()>;

struct Subcommand {
  std::string name;
  std::string synopsis;  // the line after "Usage: tarvone "
  std::string summary;
  std::vector<OptionRow> options;
  // The output as the options ask for it, and any further files (a template); throws
  // UsageError.
  DesignOutput (*produce)(const OptionValues& values, const ReportDateSource& date);
};

// A report's output as the options ask for it, with its shown form for the page.
DesignOutput ReportOutput(const DesignReport& report, const OutputChoice& output);

const std::vector<Subcommand>& Subcommands();
// The rows every design takes: --frequency and --band; --format, --output and --units.
const std::vector<OptionRow>& FrequencyOptions();
const std::vector<OptionRow>& OutputOptions();
bool IsDesignSubcommand(const std::string& word);

struct DesignOutcome {
  int status = 0;                 // 0, or the exit status of a refusal or a fault
  std::string message;            // why, when status is not 0
  std::string text;               // the output, when status is 0
  std::string outputPath;         // --output, or empty for standard output
  std::vector<OutputFile> files;  // a template, made but not yet written
  std::string shown = "";         // as DesignOutput's
};

// args[0] names the subcommand: its output, or why there is none. Writes nothing and reads
// nothing of the environment but through `date` (and a feed's pattern file).
DesignOutcome ProduceDesignOutput(const std::vector<std::string>& args,
                                  const ReportDateSource& date);

// The usage of one subcommand, as --help prints it.
std::string SubcommandHelpText(const Subcommand& subcommand);

}  // namespace tarvone
