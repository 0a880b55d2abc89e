// tarvone [COLOUR] [--scale N] [--fullscreen] [--headless] [--keys SCRIPT | --keys-file
// FILE] [--screenshot FILE.png] [--screen-text FILE] [--help] [--version]
#pragma once

#include <string>
#include <vector>

#include "host/key_script.h"

namespace tarvone {

struct CommandLine {
  std::string colourArgument;  // first argument that is not an option
  int scale = 0;
  bool fullscreen = false;
  bool headless = false;
  KeyScript keys;
  std::string screenshotPath;
  std::string screenTextPath;
  bool showHelp = false;
  bool showVersion = false;
  std::string error;  // non-empty: refuse with this message and exit status 2
};

// Reads the key script file named (or "-" for standard input) into text; "" once read,
// else why not, naming the file. The host's file service provides it.
using KeyFileReader = std::string (*)(const std::string& path, std::string& text);

CommandLine ParseCommandLine(const std::vector<std::string>& args,
                             KeyFileReader readKeyFile = nullptr);
std::string UsageText();

}  // namespace tarvone
