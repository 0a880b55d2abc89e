/*
 * Runs a design subcommand for the command line: the outcome is produced in full first, and output
 * is written only when its status is 0. Otherwise the message goes to stderr and the outcome's
 * status is returned.
 */
#include "design_cli/design_command.h"

#include <cstdio>

#include "design_cli/output_writer.h"
#include "host/outside_text.h"
#include "options/usage_error.h"
#include "os/os_services.h"

namespace tarvone {

ReportDate ReadReportDate() {
  const SourceDateEpochValue epoch = ReadSourceDateEpoch();
  if (epoch.state == SourceDate::Malformed) {
    throw UsageError{"SOURCE_DATE_EPOCH \"" + epoch.text +
                     "\" is not a whole number of seconds since 1970"};
  }
  if (epoch.state == SourceDate::Valid) return {epoch.date, epoch.seconds};
  return {LocalDate(), std::nullopt};
}

DesignOutcome ProduceDesignOutput(const std::vector<std::string>& args) {
  return ProduceDesignOutput(args, ReadReportDate);
}

int RunDesignCommand(const std::vector<std::string>& args) {
  DesignOutcome outcome = ProduceDesignOutput(args);
  if (outcome.status == 0) {
    try {
      // Writing can still be refused with a UsageError, which then takes the same message and exit
      // path as a refused design, with status 2.
      return WriteOutput(outcome.text, outcome.outputPath, outcome.files);
    } catch (const UsageError& error) {
      outcome.status = 2;
      outcome.message = error.message;
    }
  }
  // The message may quote an argument: no raw control byte reaches the terminal.
  std::fprintf(stderr, "tarvone: %s\n", PrintableText(outcome.message).c_str());
  return outcome.status;
}

}  // namespace tarvone
