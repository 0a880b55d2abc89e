#include "design_cli/design_api.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "design_cli/subcommands.h"

namespace tarvone {

namespace {

// Parsing with exceptions off turns malformed text into a value that is not an array, so ok
// becomes false. The words count only when ok is true, as a non-string element stops the loop part
// way. An empty array is accepted.
std::vector<std::string> WordsOf(const char* text, bool& ok) {
  std::vector<std::string> words;
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  ok = parsed.is_array();
  for (const auto& word : parsed) {
    if (!word.is_string()) ok = false;
    if (!ok) break;
    words.push_back(word.get<std::string>());
  }
  return words;
}

// A file as text where its bytes are UTF-8 (SVG, PDF never).
nlohmann::ordered_json FileEntry(const OutputFile& file) {
  nlohmann::ordered_json entry = {{"option", file.option}, {"name", file.path}};
  try {
    (void)nlohmann::json(file.bytes).dump();
    // The dump above is only a probe: it throws type_error on bytes that are not UTF-8.
    entry["text"] = file.bytes;
  } catch (const nlohmann::json::type_error&) {
    entry["binary"] = true;
  }
  return entry;
}

// The day with its weekday, or none for a day the calendar does not have.
std::optional<CalendarDate> DateOf(int year, int month, int day) {
  // std::chrono::year holds -32767 to 32767 and month and day a byte each; beyond, they
  // would wrap round to some other day.
  if (year < static_cast<int>(std::chrono::year::min()) ||
      year > static_cast<int>(std::chrono::year::max()) || month < 1 || month > 12 || day < 1 ||
      day > 31) {
    return std::nullopt;
  }
  const std::chrono::year_month_day ymd{std::chrono::year{year},
                                        std::chrono::month{static_cast<unsigned>(month)},
                                        std::chrono::day{static_cast<unsigned>(day)}};
  if (!ymd.ok()) return std::nullopt;
  const std::chrono::weekday weekday{std::chrono::sys_days{ymd}};
  return CalendarDate{year, month, day, static_cast<int>(weekday.c_encoding())};
}

}  // namespace

}  // namespace tarvone

// NOLINTNEXTLINE(readability-identifier-naming): the C name the page calls
extern "C" const char* tarvone_design(const char* words, int year, int month, int day) {
  using namespace tarvone;
  static std::string answer;
  bool ok = false;
  const std::vector<std::string> args = WordsOf(words != nullptr ? words : "", ok);
  const std::optional<CalendarDate> dayGiven = DateOf(year, month, day);
  DesignOutcome outcome;
  if (!ok) {
    outcome.status = 2;
    outcome.message = "the words are not a JSON array of strings";
  } else if (!dayGiven) {
    outcome.status = 2;
    outcome.message = "the date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                      std::to_string(day) + " is not a day of the calendar";
  } else {
    const ReportDate date{*dayGiven, std::nullopt};
    outcome = ProduceDesignOutput(args, [&date] { return date; });
  }
  nlohmann::ordered_json reply = {
      {"status", outcome.status}, {"message", outcome.message}, {"output", outcome.text}};
  nlohmann::ordered_json files = nlohmann::ordered_json::array();
  for (const OutputFile& file : outcome.files) files.push_back(FileEntry(file));
  reply["files"] = std::move(files);
  answer = reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The shown form is JSON already, written as dump writes it: it goes in as it is, the
  // reply's last member.
  if (!outcome.shown.empty()) {
    answer.pop_back();
    answer += ",\"shown\":" + outcome.shown + "}";
  }
  return answer.c_str();
}
