#include "shell/command_line.h"

namespace tarvone {

std::string UsageText() {
  return "Usage: tarvone [COLOUR] [options]\n"
         "       tarvone dish|offset|horn|mesh|feed|bands [options]  (each with --help)\n"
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

CommandLine ParseCommandLine(const std::vector<std::string>& args, KeyFileReader readKeyFile) {
  CommandLine cl;
  bool colourSeen = false;
  std::string script;
  bool haveScript = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        cl.error = "option " + arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    // An empty name is a missing name, not "no file wanted".
    auto fileName = [&](std::string& out) {
      if (!value(out)) return false;
      if (out.empty()) {
        cl.error = "option " + arg + " needs a file name";
        return false;
      }
      return true;
    };
    if (arg.rfind("--", 0) != 0) {
      if (!colourSeen) {
        cl.colourArgument = arg;
        colourSeen = true;
      }
      continue;
    }
    if (arg == "--help") {
      cl.showHelp = true;
    } else if (arg == "--version") {
      cl.showVersion = true;
    } else if (arg == "--headless") {
      cl.headless = true;
    } else if (arg == "--fullscreen") {
      cl.fullscreen = true;
    } else if (arg == "--scale") {
      std::string n;
      if (!value(n)) return cl;
      if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(n) < 1) {
        cl.error = "bad value for --scale: \"" + n + "\" (a whole number from 1)";
        return cl;
      }
      cl.scale = std::stoi(n);
    } else if (arg == "--keys") {
      if (!value(script)) return cl;
      haveScript = true;
    } else if (arg == "--keys-file") {
      std::string path;
      if (!fileName(path)) return cl;
      cl.error = readKeyFile != nullptr ? readKeyFile(path, script) : "no key script files here";
      if (!cl.error.empty()) return cl;
      haveScript = true;
    } else if (arg == "--screenshot") {
      if (!fileName(cl.screenshotPath)) return cl;
    } else if (arg == "--screen-text") {
      if (!fileName(cl.screenTextPath)) return cl;
    } else {
      cl.error = "unknown option " + arg;
      return cl;
    }
  }
  if (haveScript) {
    if (script.size() > kKeyScriptLimitBytes) {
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
