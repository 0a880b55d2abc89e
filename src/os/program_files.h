// The parts of the program that are loaded only when used (the window program, the PDF
// writer), found beside the running executable: where the install puts them relative to
// its bindir, or in the same folder, as in the build tree. Relative, so a staged install
// (DESTDIR) and a package unpacked anywhere find their own.
#pragma once

#include <string>

namespace tarvone {

// The path of the program's file `name`, installed in `installedFromBin` (a folder relative
// to the executable's, such as "../libexec/tarvone"); empty, with `error` set, when neither
// place holds it.
std::string ProgramFile(const std::string& installedFromBin, const std::string& name,
                        std::string& error);

}  // namespace tarvone
