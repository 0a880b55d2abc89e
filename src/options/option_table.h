// Command-line options described in tables, read by one reader: the screens' options and
// each subcommand's. Another room adds options to a subcommand by adding rows to its table
// and reading its own values from the parsed OptionValues.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tarvone {

// One row of an option table: the option, the name of its value, its --help line.
struct OptionRow {
  std::string name;       // "--diameter"
  std::string valueName;  // "M"; empty for an option that takes no value
  std::string help;
  bool repeatable = false;  // may be given more than once (a flag that only turns on)
};

// What the reader takes besides the options.
struct OptionRules {
  // Words that do not begin with -- are handed back in order (the screens' colour); else
  // they are refused.
  bool wordsAllowed = false;
  // "--keys --5" takes "--5" as the value (a key script may type minus signs); else an
  // option's value never begins with --, so a forgotten value is not filled by the next
  // option ("--fd --output x").
  bool valueMayBeginWithDashes = false;
};

struct GivenOption {
  const OptionRow* row = nullptr;  // nullptr for a word
  std::string text;                // the option's value ("" without one), or the word
};

// Why a command line was refused, for each front end to word in its own way.
struct OptionError {
  enum class Kind { UnexpectedWord, UnknownOption, GivenTwice, TakesNoValue, NeedsValue };
  Kind kind;
  std::string arg;   // the argument as given ("--scale=x")
  std::string name;  // its option name ("--scale")
  const OptionRow* row = nullptr;
};

// The options and words in the order given, up to the first error, if any. Both
// "--name VALUE" and "--name=VALUE". An unknown option, an option given twice (but for a
// repeatable one), a value given to an option that takes none and a missing value are
// errors. --help is always known, takes no value and may be given again.
struct OptionReading {
  std::vector<GivenOption> given;
  std::optional<OptionError> error;  // met after everything in `given`
};
OptionReading ReadOptions(const std::vector<OptionRow>& table, const std::vector<std::string>& args,
                          OptionRules rules = {});

struct OptionValues {
  std::map<std::string, std::string> given;  // option name to its text ("" without value)

  bool Has(const std::string& name) const { return given.count(name) != 0; }
  // The text given for name; empty when it was not given.
  const std::string& Text(const std::string& name) const;
  // The one of names that was given, or "" when none was. Two of them at once, or none
  // when required, is a usage error.
  std::string OneOf(const std::vector<std::string>& names, bool required) const;
};

// The subcommands' reading: no words, a reading error thrown as a UsageError; blanks
// around a value are dropped, except around a FILE.
OptionValues ParseOptions(const std::vector<OptionRow>& table,
                          const std::vector<std::string>& args);

// The options of a table as lines for --help, names and values aligned.
std::string OptionsHelpText(const std::vector<OptionRow>& table);

}  // namespace tarvone
