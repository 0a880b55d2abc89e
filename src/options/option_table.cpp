/*
 * Matches a command line against a table of option rows in two stages. ReadOptions walks the
 * arguments once and hands back a refusal as data, stopping at the first; ParseOptions runs it
 * under the default rules, throws a refusal as a UsageError and gathers the trimmed values into a
 * map by name, which Text and OneOf then query. A reading points at rows of the caller's table, so
 * that table must outlive it; the map holds its own strings and does not depend on the table.
 */
#include "options/option_table.h"

#include <algorithm>

#include "options/usage_error.h"

namespace tarvone {

namespace {

const OptionRow* FindOption(const std::vector<OptionRow>& table, const std::string& name) {
  for (const OptionRow& option : table) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Blanks around a value are dropped, as a spreadsheet's cell or a quoted "0.45 " may
// carry them; a file name is taken as given, since blanks may be part of it.
std::string ValueOf(const OptionRow& option, const std::string& text) {
  if (option.valueName == "FILE") return text;
  // " 0.45 " has first 1 and last 4, so 4 + 1 - 1 = 4 characters are kept; a text of blanks alone
  // gives an empty value.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Three names give "a, b or c": the last is joined by "or", those before it by commas.
std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

// An empty result can also mean a flag or an empty value; Has tells these from an option not
// given. The fallback is static because a reference to it is returned.
const std::string& OptionValues::Text(const std::string& name) const {
  static const std::string kNone;
  const auto found = given.find(name);
  return found == given.end() ? kNone : found->second;
}

std::string OptionValues::OneOf(const std::vector<std::string>& names, bool required) const {
  std::string chosen;
  for (const std::string& name : names) {
    if (!Has(name)) continue;
    if (!chosen.empty()) {
      throw UsageError{chosen + " and " + name + " cannot be given together (give one of " +
                       JoinNames(names) + ")"};
    }
    chosen = name;
  }
  if (chosen.empty() && required) throw UsageError{"give one of " + JoinNames(names)};
  return chosen;
}

OptionReading ReadOptions(const std::vector<OptionRow>& table, const std::vector<std::string>& args,
                          OptionRules rules) {
  // Static, since a reading keeps this row's address after the return.
  static const OptionRow kHelp{"--help", "", "", true};
  OptionReading reading;
  std::vector<const OptionRow*> seen;
  auto fail = [&](OptionError::Kind kind, const std::string& arg, const std::string& name,
                  const OptionRow* row) {
    reading.error = OptionError{kind, arg, name, row};
    return reading;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A bare -- is refused as a word when words are not allowed, and looked up as an option when
    // they are.
    const bool option = arg.rfind("--", 0) == 0 && (rules.wordsAllowed || arg.size() > 2);
    if (!option) {
      if (!rules.wordsAllowed) return fail(OptionError::Kind::UnexpectedWord, arg, arg, nullptr);
      reading.given.push_back({nullptr, arg});
      continue;
    }
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    const OptionRow* row = FindOption(table, name);
    if (row == nullptr && name == kHelp.name) row = &kHelp;
    if (row == nullptr) return fail(OptionError::Kind::UnknownOption, arg, name, nullptr);
    // Rows are compared by address, so --scale=1 and --scale 2 count as the same option.
    if (!row->repeatable && std::find(seen.begin(), seen.end(), row) != seen.end()) {
      return fail(OptionError::Kind::GivenTwice, arg, name, row);
    }
    seen.push_back(row);
    if (row->valueName.empty()) {
      if (equals != std::string::npos) return fail(OptionError::Kind::TakesNoValue, arg, name, row);
      reading.given.push_back({row, ""});
    } else if (equals != std::string::npos) {
      reading.given.push_back({row, arg.substr(equals + 1)});
    } else {
      // Only two dashes can stop a value: -5 is taken under either rule.
      if (i + 1 >= args.size() ||
          (!rules.valueMayBeginWithDashes && args[i + 1].rfind("--", 0) == 0)) {
        return fail(OptionError::Kind::NeedsValue, arg, name, row);
      }
      reading.given.push_back({row, args[++i]});
    }
  }
  return reading;
}

OptionValues ParseOptions(const std::vector<OptionRow>& table,
                          const std::vector<std::string>& args) {
  const OptionReading reading = ReadOptions(table, args);
  if (reading.error) {
    const OptionError& e = *reading.error;
    switch (e.kind) {
      case OptionError::Kind::UnexpectedWord:
        throw UsageError{"unexpected word \"" + e.arg + "\" (options begin with --)"};
      case OptionError::Kind::UnknownOption:
        throw UsageError{"unknown option " + e.name};
      case OptionError::Kind::GivenTwice:
        throw UsageError{e.name + " is given twice"};
      case OptionError::Kind::TakesNoValue:
        throw UsageError{e.name + " takes no value"};
      case OptionError::Kind::NeedsValue:
        throw UsageError{e.name + " needs a value (" + e.row->valueName + ")"};
    }
  }
  OptionValues values;
  for (const GivenOption& option : reading.given) {
    // Words were refused above, so row is never null here. A repeatable option keeps its last
    // text.
    values.given[option.row->name] = ValueOf(*option.row, option.text);
  }
  return values;
}

std::string OptionsHelpText(const std::vector<OptionRow>& table) {
  std::size_t width = 0;
  for (const OptionRow& option : table) {
    width = std::max(width, option.name.size() + 1 + option.valueName.size());
  }
  std::string text;
  for (const OptionRow& option : table) {
    std::string left = option.name;
    if (!option.valueName.empty()) left += " " + option.valueName;
    // With "--diameter M" the longest, width is 10 + 1 + 1 = 12 and "--help" is followed by 12 + 2
    // - 6 = 8 blanks. No left part is longer than width, so the subtraction cannot wrap.
    text += "  " + left + std::string(width + 2 - left.size(), ' ') + option.help + "\n";
  }
  return text;
}

}  // namespace tarvone
