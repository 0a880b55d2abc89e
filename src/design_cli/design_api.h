// The design subcommands behind one C function that answers in JSON, for a host that is
// not a terminal (the web page): the same words as the command line, the same output.
#pragma once

extern "C" {

// `words` is a JSON array of the command line's words after "tarvone" ("dish",
// "--frequency", "10.368", ...); the reports carry the date year-month-day. Answers
// {"status": 0 or the exit status of a refusal, "message": why (empty on success),
// "output": the text the command would print, "files": [{"option", "name", "text"}]}, a
// file's text missing (and "binary" true) where its bytes are not UTF-8 text; on the web
// page a PDF's text is its pages described in JSON (template/json/pages_json.h), which the
// page draws itself; and "shown", the report as its text shows it (design_cli/report_shown.h),
// where the subcommand gives one. The answer stays valid until the next call; one call at a time.
// NOLINTNEXTLINE(readability-identifier-naming): the C name the page calls
const char* tarvone_design(const char* words, int year, int month, int day);
}
