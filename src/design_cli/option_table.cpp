/*
 * Reads a subcommand's words against its option table, answers questions about what was given, and
 * prints the table as help. ParseOptions fills a map from option name to text and throws
 * UsageError at the first fault; Text and OneOf then look things up in that map. Values stay text
 * here, so their numbers and ranges are not checked.
 */
#include "design_cli/option_table.h"

#include <algorithm>

#include "design_cli/usage_error.h"

namespace tarvone {

namespace {

// Blanks around a value are dropped, as a spreadsheet's cell or a quoted "0.45 " may
// carry them; a file name is taken as given, since blanks may be part of it.
std::string ValueOf(const OptionRow& option, const std::string& text) {
  if (option.valueName == "FILE") return text;
  const std::size_t first = text.find_first_not_of(" \t");
  // A value of blanks alone becomes empty text, yet the option still counts as given.
  if (first == std::string::npos) return {};
  // For " 0.45 " first is 1 and the last non-blank is at 4, so 4 characters are kept.
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

const OptionRow* FindOption(const std::vector<OptionRow>& table, const std::string& name) {
  for (const OptionRow& option : table) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Three names read "a, b or c", two read "a or b".
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

const std::string& OptionValues::Text(const std::string& name) const {
  // Static, so that the reference returned for an absent option stays valid after the call.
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

OptionValues ParseOptions(const std::vector<OptionRow>& table,
                          const std::vector<std::string>& args) {
  OptionValues values;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Searching from position 0 tests the prefix alone. A bare -- is refused too, so it cannot be
    // used to end the options.
    if (arg.rfind("--", 0) != 0 || arg.size() == 2) {
      throw UsageError{"unexpected word \"" + arg + "\" (options begin with --)"};
    }
    const std::size_t equals = arg.find('=');
    // The first = splits the word, so --output=a=b has the value a=b. Without one, equals is npos
    // and the whole word is the name.
    const std::string name = arg.substr(0, equals);
    // Handled before the lookup, so a table needs no row for it. Parsing goes on, and a later bad
    // option is still an error.
    if (name == "--help") {
      if (equals != std::string::npos) throw UsageError{"--help takes no value"};
      values.given[name] = "";
      continue;
    }
    const OptionRow* option = FindOption(table, name);
    if (option == nullptr) throw UsageError{"unknown option " + name};
    if (values.Has(name)) throw UsageError{name + " is given twice"};
    if (option->valueName.empty()) {
      if (equals != std::string::npos) throw UsageError{name + " takes no value"};
      values.given[name] = "";
    } else if (equals != std::string::npos) {
      values.given[name] = ValueOf(*option, arg.substr(equals + 1));
    } else {
      // The next option is never taken for a missing value ("--fd --output x").
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        throw UsageError{name + " needs a value (" + option->valueName + ")"};
      }
      // A value such as -5 passes, having one dash; text that begins with two must be written as
      // --name=--text. The increment steps over the value.
      values.given[name] = ValueOf(*option, args[++i]);
    }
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
    // width is at least the length of left, so the subtraction cannot wrap and at least two blanks
    // part the columns.
    text += "  " + left + std::string(width + 2 - left.size(), ' ') + option.help + "\n";
  }
  return text;
}

}  // namespace tarvone
