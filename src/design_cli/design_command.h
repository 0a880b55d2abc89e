// The design subcommands as the program runs them: the date from the environment, the
// output written to standard output or new files.
#pragma once

#include <string>
#include <vector>

#include "design_cli/subcommands.h"

namespace tarvone {

// SOURCE_DATE_EPOCH's date and seconds when it is set, else today's local date and the time
// of drawing. Throws UsageError when SOURCE_DATE_EPOCH is not a whole number of seconds.
ReportDate ReadReportDate();

// ProduceDesignOutput dated by ReadReportDate. Writes nothing.
DesignOutcome ProduceDesignOutput(const std::vector<std::string>& args);

// ProduceDesignOutput, then the output written. Returns the exit status: 0, 1 (failure at run time)
// or 2 (usage error, message on stderr, nothing written).
int RunDesignCommand(const std::vector<std::string>& args);

}  // namespace tarvone
