/*
 * Turns the argument list into a CommandLine. ReadOptions first splits the arguments by the option
 * table; ParseCommandLine then applies them in turn and returns at the first error, leaving the
 * fields set so far in place. A caller therefore has to look at error before using anything else.
 * The key script is only collected during that pass and is parsed at the end.
 */
#include "shell/command_line.h"

#include "options/option_table.h"

namespace tarvone {

std::string UsageText() {
  return "Usage: tarvone [COLOUR] [options]\n"
         "       tarvone dish|offset|horn|mesh|feed|noise|can|helix|patch|measure|bands [options]  "
         "(each "
         "with --help)\n"
         "Dish, W2IMU feed horn and mesh leakage calculator for microwave dish builders.\n"
         "\n"
         "  COLOUR             start-up background colour, a whole number 0 to 20\n"
         "  --scale N          window scale (default: the largest that fits)\n"
         "  --fullscreen       start full screen (Alt-Enter toggles)\n"
         "  --headless         run without a window, keys from --keys or --keys-file\n"
         "  --keys SCRIPT      keys to type: characters, and <Name> for named keys\n"
         "                     (Enter, Esc, Up, F1, Alt-X, <Wait:N> ticks, ...)\n"
         "  --keys-file FILE   the key script from a file, or - for standard input\n"
         "                     (16 MB at most)\n"
         "  --screenshot FILE  with --headless: write the final picture as PNG\n"
         "  --screen-text FILE with --headless: write the final screen as 30 lines of text\n"
         "  --help             this text\n"
         "  --version          the version\n";
}

namespace {

// The screens' options. Their --help text is UsageText's, laid out by hand. The flags only
// turn something on, so giving one again changes nothing and is allowed.
const std::vector<OptionRow>& ScreenOptions() {
  // Each name here needs its own branch in ParseCommandLine: a row without one would be accepted
  // and then have no effect.
  static const std::vector<OptionRow> kTable = {
      // name, value, help, repeatable
      {"--help", "", "", true},
      {"--version", "", "", true},
      {"--headless", "", "", true},
      {"--fullscreen", "", "", true},
      {"--scale", "N", "", false},
      {"--keys", "SCRIPT", "", false},
      {"--keys-file", "FILE", "", false},
      {"--screenshot", "FILE", "", false},
      {"--screen-text", "FILE", "", false},
  };
  return kTable;
}

std::string ReadingErrorText(const OptionError& e) {
  switch (e.kind) {
    case OptionError::Kind::UnexpectedWord:
    case OptionError::Kind::UnknownOption:
      // Both kinds share this message, which quotes the argument as it was typed.
      return "unknown option " + e.arg;
    case OptionError::Kind::GivenTwice:
      return e.name + " is given twice";
    case OptionError::Kind::TakesNoValue:
      return e.name + " takes no value";
    case OptionError::Kind::NeedsValue:
      return "option " + e.name + " needs a value";
  }
  return {};
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args, KeyFileReader readKeyFile) {
  CommandLine cl;
  // Words are allowed because the colour is given without an option name, and values may begin
  // with dashes so that a key script can.
  const OptionReading reading =
      ReadOptions(ScreenOptions(), args, {.wordsAllowed = true, .valueMayBeginWithDashes = true});
  bool colourSeen = false;
  std::string script;
  bool haveScript = false;
  // In the order given, so the first thing wrong is the one named.
  for (const GivenOption& given : reading.given) {
    if (given.row == nullptr) {
      // Only the first word is kept, as text and without a range check. A separate flag records
      // it, so that an empty word would count as the first too.
      if (!colourSeen) {
        cl.colourArgument = given.text;
        colourSeen = true;
      }
      continue;
    }
    const std::string& name = given.row->name;
    // An empty name is a missing name, not "no file wanted".
    auto fileName = [&](std::string& out) {
      out = given.text;
      if (out.empty()) cl.error = "option " + name + " needs a file name";
      return !out.empty();
    };
    if (name == "--help") {
      // Reading goes on after this flag, so a later mistake on the same command line still sets
      // error.
      cl.showHelp = true;
    } else if (name == "--version") {
      cl.showVersion = true;
    } else if (name == "--headless") {
      cl.headless = true;
    } else if (name == "--fullscreen") {
      cl.fullscreen = true;
    } else if (name == "--scale") {
      const std::string& n = given.text;
      // The order matters: std::stoi runs only on one or two digits, so it can neither throw nor
      // overflow. That admits 1 to 99: "08" gives 8, "0" fails the last test and "100" the length
      // test.
      if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(n) < 1) {
        cl.error = "bad value for --scale: \"" + n + "\" (a whole number from 1)";
        return cl;
      }
      cl.scale = std::stoi(n);
    } else if (name == "--keys") {
      // This replaces a script that an earlier --keys-file has read.
      script = given.text;
      haveScript = true;
    } else if (name == "--keys-file") {
      std::string path;
      if (!fileName(path)) return cl;
      // The reader's result is stored directly, so an empty string means success here, and without
      // a reader the option itself is an error.
      cl.error = readKeyFile != nullptr ? readKeyFile(path, script) : "no key script files here";
      if (!cl.error.empty()) return cl;
      haveScript = true;
    } else if (name == "--screenshot") {
      if (!fileName(cl.screenshotPath)) return cl;
    } else if (name == "--screen-text") {
      if (!fileName(cl.screenTextPath)) return cl;
    }
  }
  // Looked at after the loop, so a bad value among the options already read is reported ahead of
  // it.
  if (reading.error) {
    cl.error = ReadingErrorText(*reading.error);
    return cl;
  }
  // haveScript and not the script's length decides, so a script given as empty text still goes
  // through the parser.
  if (haveScript) {
    if (script.size() > kKeyScriptLimitBytes) {
      // Shifting by 20 turns bytes into units of 1048576, so 16777216 bytes would read as 16 MB.
      cl.error = "key script is larger than " + std::to_string(kKeyScriptLimitBytes >> 20) + " MB";
      return cl;
    }
    KeyScriptResult parsed = ParseKeyScript(script);
    if (!parsed.error.empty()) {
      cl.error = "key script: " + parsed.error;
      return cl;
    }
    cl.keys = std::move(parsed.items);
  }
  return cl;
}

}  // namespace tarvone
