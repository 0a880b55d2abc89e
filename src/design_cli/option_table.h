// Each subcommand describes its options in a table; one parser reads any table. Another
// room adds options to a subcommand by adding rows to its table and reading its own
// values from the parsed OptionValues.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tarvone {

// One row of a subcommand's option table: the option, the name of its value, its --help line.
struct OptionRow {
  std::string name;       // "--diameter"
  std::string valueName;  // "M"; empty for an option that takes no value
  std::string help;
};

struct OptionValues {
  std::map<std::string, std::string> given;  // option name to its text ("" without value)

  bool Has(const std::string& name) const { return given.count(name) != 0; }
  // The text given for name; empty when it was not given.
  const std::string& Text(const std::string& name) const;
  // The one of names that was given, or "" when none was. Two of them at once, or none
  // when required, is a usage error.
  std::string OneOf(const std::vector<std::string>& names, bool required) const;
};

// Both "--name VALUE" and "--name=VALUE"; blanks around a value are dropped, except
// around a FILE. An unknown option, a word that is not an
// option, an option given twice and a missing value are usage errors. --help is always
// known and takes no value.
OptionValues ParseOptions(const std::vector<OptionRow>& table,
                          const std::vector<std::string>& args);

// The options of a table as lines for --help, names and values aligned.
std::string OptionsHelpText(const std::vector<OptionRow>& table);

}  // namespace tarvone
