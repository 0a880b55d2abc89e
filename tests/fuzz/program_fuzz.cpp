// The whole program under a stream of keys on the headless host, in a scratch folder of
// its own for every input. The first bytes of an input choose what the folder holds and
// which saves meet which file error; every later byte is one key of the full alphabet.
// Before every key the program's state must hold its invariants; every picture shown
// must hold colour indices and palette entries in range; the run must end without a
// fault; and every results file must hold exactly what was written to it, with nothing
// else left in the folder.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "entry/parameter_tables.h"
#include "fuzz/fuzz_target.h"
#include "help/help_viewer.h"
#include "host/program_end.h"
#include "host/scan_codes.h"
#include "number_text/format_value.h"
#include "platform/headless/headless_host.h"
#include "screen/palette.h"
#include "screen/picture.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "support/directory_entries.h"

namespace {

using namespace tarvone;

#if defined(__clang__)
#define NOT_TRACED __attribute__((no_sanitize("coverage", "address")))
#else
#define NOT_TRACED
#endif

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kMaxKeys = 600;

// The scratch folder of the input being run, which a failed check removes before it
// stops the process: a run that finds a fault leaves nothing behind but its crash file.
void (*g_removeScratch)() = nullptr;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  if (g_removeScratch != nullptr) g_removeScratch();
  std::abort();
}

void Check(bool condition, const char* what) {
  if (!condition) Fail(what);
}

// Every key a user can give: the named keys of the key scripts, the keys with Shift, Ctrl
// or Alt that the window gives as scan codes, keys held that give no character (SysRq
// among them), waits, a zero byte (then the next key's byte reads as a scan code), and
// every other byte as a character.
std::vector<ScriptItem> NamedAlphabet() {
  std::vector<ScriptItem> keys;
  for (std::uint8_t c : {13, 27, 8, 32, 9}) keys.push_back(ScriptItem::Character(c));
  for (std::uint8_t code : {scan::Up, scan::Down, scan::Left, scan::Right, scan::Home, scan::End,
                            scan::PgUp, scan::PgDn, scan::Ins, scan::Del, scan::AltX}) {
    keys.push_back(ScriptItem::Extended(code));
  }
  auto run = [&](std::uint8_t first, int count) {
    for (int k = 0; k < count; ++k)
      keys.push_back(ScriptItem::Extended(static_cast<std::uint8_t>(first + k)));
  };
  run(scan::F1, 10);
  for (bool HeldKeys::*held :
       {&HeldKeys::rightShift, &HeldKeys::rightCtrl, &HeldKeys::rightAlt, &HeldKeys::capsLock,
        &HeldKeys::numLock, &HeldKeys::scrollLock, &HeldKeys::sysReq, &HeldKeys::noCharacterKey}) {
    HeldKeys keysDown;
    keysDown.*held = true;
    keys.push_back(ScriptItem::HeldDown(keysDown));
  }
  keys.push_back(ScriptItem::HeldDown(HeldKeys{}));  // a left-hand modifier
  keys.push_back(ScriptItem::UserBreak());
  keys.push_back(ScriptItem::WaitTicks(1));
  keys.push_back(ScriptItem::WaitTicks(40));
  keys.push_back(ScriptItem::Character(0));
  run(scan::ShiftF1, 10);
  run(scan::CtrlF1, 10);
  run(scan::AltF1, 10);
  run(scan::Alt1, 10);
  keys.push_back(ScriptItem::Extended(scan::ShiftTab));
  for (std::uint8_t code : scan::Letter) keys.push_back(ScriptItem::Extended(code));
  return keys;
}

// Printable bytes are typed as themselves; the others pick a named key, or are typed as
// themselves once the names are used up.
ScriptItem KeyOf(std::uint8_t byte) {
  static const std::vector<ScriptItem> kNamed = NamedAlphabet();
  if (byte >= 32 && byte <= 126) return ScriptItem::Character(byte);
  const std::size_t index = byte < 32 ? byte : byte - 95u;
  return index < kNamed.size() ? kNamed[index] : ScriptItem::Character(byte);
}

// Errors a save can meet, as the system reports them.
constexpr int kErrors[] = {ENOSPC, EDQUOT, EFBIG, EROFS,  EACCES, EPERM,
                           ENOENT, EMFILE, EIO,   EEXIST, EINTR};

// The host the program runs on, checking as it goes.
class CheckingHost : public HeadlessHost {
 public:
  CheckingHost(KeyScript keys, const std::uint8_t* header) : HeadlessHost(std::move(keys)) {
    failingSaves_ = header[1];
    faultKind_ = header[2] % 4;
    faultError_ = kErrors[(header[2] / 4) % std::size(kErrors)];
    faultAfterBytes_ = header[3] * 8L;
  }

  // Results files the program completed, with what it wrote to them.
  std::map<std::string, std::string> saved;

  void ShowPicture(const Picture& picture) override {
    shown_ = &picture;
    HeadlessHost::ShowPicture(picture);
  }

  std::uint8_t ReadKeyByte() override {
    CheckState();
    if (shown_ != nullptr) CheckPicture(*shown_);
    shown_ = nullptr;
    const std::uint8_t byte = HeadlessHost::ReadKeyByte();
    ++keyBytesRead;
    return byte;
  }

  static inline std::uint64_t keyBytesRead = 0;

  // Every save lists the directory first: choose this save's fault here.
  int ListDirectory(std::vector<std::string>& names) override {
    const bool failing = save_ < 8 && ((failingSaves_ >> save_) & 1) != 0;
    ++save_;
    faults = FileFaults{};
    if (failing) {
      switch (faultKind_) {
        case 0:
          faults.listError = faultError_;
          break;
        case 1:
          faults.createError = faultError_;
          break;
        case 2:
          faults.writeError = faultError_;
          faults.writeErrorAfterBytes = faultAfterBytes_;
          break;
        default:
          faults.closeError = faultError_;
          break;
      }
    }
    return HeadlessHost::ListDirectory(names);
  }

  int BeginNewFile(FileHandle& handle) override {
    written_.clear();
    return HeadlessHost::BeginNewFile(handle);
  }

  int WriteFile(FileHandle handle, const void* data, std::size_t size) override {
    const int error = HeadlessHost::WriteFile(handle, data, size);
    if (error == 0) written_.append(static_cast<const char*>(data), size);
    return error;
  }

  int LinkNewFile(FileHandle handle, const std::string& name) override {
    const int error = HeadlessHost::LinkNewFile(handle, name);
    if (error == 0) saved[name] = written_;
    return error;
  }

 private:
  // Half a unit of the last digit the screen shows of v: 0.0005 for 0.451, 0.05 for 250.0;
  // for the exponent form (9.3E-4) half a unit of its second significant digit.
  static long double HalfAShownDigit(long double v) {
    const std::string shown = FormatValue(v, 1);
    if (shown.find('E') != std::string::npos) {
      return 0.05L * std::pow(10.0L, DisplayExponent(v));
    }
    const std::size_t point = shown.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : shown.size() - point - 1;
    return 0.5L * std::pow(10.0L, -static_cast<int>(decimals));
  }

  static bool WithinHalfADigit(long double v, long double lo, long double hi) {
    const long double half = HalfAShownDigit(v);
    return v >= lo - half && v <= hi + half;
  }

  // The last picture shown before a key, eight pixels at a time (a cursor blinks many
  // times between keys), and without coverage tracing: this loop is no part of the
  // program, and traced it would take most of the time.
  NOT_TRACED static void CheckPicture(const Picture& picture) {
    const std::uint8_t* const pixels = picture.pixels.data();
    std::uint64_t all = 0;
    for (std::size_t i = 0; i < Picture::kWidth * Picture::kHeight; i += 8) {
      std::uint64_t eight;
      std::memcpy(&eight, pixels + i, 8);
      all |= eight;
    }
    Check((all & 0xF0F0F0F0F0F0F0F0u) == 0, "picture index above 15");
    for (std::uint8_t reg : picture.paletteRegs) Check(reg <= 63, "palette entry above 63");
    Check(picture.border <= 63, "border above 63");
  }

  void CheckState() {
    Check(fegetexcept() == 0, "floating-point traps on outside a calculation");
    for (long double v : DishValue) Check(std::isfinite(v), "dish value not finite");
    for (long double v : HornValue) Check(std::isfinite(v), "horn value not finite");
    for (long double v : MeshValue) Check(std::isfinite(v), "mesh value not finite");
    Check(DishValue[1] == HornValue[6] && DishValue[1] == MeshValue[4],
          "the three tables hold different frequencies");
    for (int k = 1; k <= 10; ++k) Check(MinLimit[k] <= MaxLimit[k], "limits out of order");
    Check(BackgroundIndex >= 0 && BackgroundIndex <= 20, "background index out of range");
    Check(MenuSel >= 1 && MenuSel <= 4, "menu selection out of range");
    Check(HelpPage >= 1 && HelpPage <= 4, "help page out of range");
    if (CalcMode >= CalcKind::Dish && CalcMode <= CalcKind::Mesh) {
      const int calc = static_cast<int>(CalcMode);
      // The rows of the dish, horn and mesh screens; the horn's F/D row only when the
      // horn is not scaled.
      static constexpr int kTopRow[] = {0, 1, 5, 4};
      const int firstRow = CalcMode == CalcKind::Horn && HornScaled ? 6 : kTopRow[calc];
      Check(FirstRow == firstRow, "first row not the screen's");
      Check(EditRow >= FirstRow && EditRow <= 6, "edit row out of range");
      Check(EditColumn >= kFieldFirstColumn && EditColumn <= kFieldLastColumn,
            "edit column outside the value field");
      for (int row = kTopRow[calc]; row <= 6; ++row) {
        const int slot = LimitSlot(row);
        long double lowest = MinLimit[slot];
        // A diameter sets the dish's V X step to D / 0.04 whole millimetres, below the
        // step row's own 10 mm for a dish under 0.4 m.
        if (CalcMode == CalcKind::Dish && row == kStep) {
          lowest = std::min(lowest, std::nearbyint(DishValue[kDiameter] / 0.04L));
        }
        if (!WithinHalfADigit(RowValue(row), lowest, MaxLimit[slot])) {
          Fail("screen " + std::to_string(calc) + " row " + std::to_string(row) + " value " +
               std::to_string(static_cast<double>(RowValue(row))) + " outside " +
               std::to_string(static_cast<double>(lowest)) + ".." +
               std::to_string(static_cast<double>(MaxLimit[slot])));
        }
      }
    }
  }

  unsigned failingSaves_ = 0;
  int faultKind_ = 0;
  int faultError_ = 0;
  long faultAfterBytes_ = 0;
  int save_ = 0;
  std::string written_;
  const Picture* shown_ = nullptr;
};

std::string FileBytes(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh folder as the current directory for one input, removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder() {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr) std::abort();
    home_ = cwd;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/tarvone-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) std::abort();
    path_ = pattern;
    current_ = this;
    g_removeScratch = RemoveCurrent;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    if (!Remove()) std::abort();
  }

  static void RemoveCurrent() {
    if (current_ != nullptr) current_->Remove();
  }

 private:
  bool Remove() {
    current_ = nullptr;
    for (const std::string& name : testing::DirectoryEntries()) {
      if (unlink(name.c_str()) != 0) rmdir(name.c_str());
    }
    return chdir(home_.c_str()) == 0 && rmdir(path_.c_str()) == 0;
  }

  std::string home_;
  std::string path_;
  static inline ScratchFolder* current_ = nullptr;  // the one Fail removes
};

// Entries the folder holds before the run, from the first header byte: names the
// results numbering must pass over, and a file that brings the numbering near its end.
std::vector<std::string> PlaceObstacles(std::uint8_t bits) {
  std::vector<std::string> made;
  if (bits & 1) {
    mkdir("PDA1_296.1", 0755);
    made.push_back("PDA1_296.1");
  }
  if (bits & 2) {
    mkfifo("PDA1_296.2", 0644);
    made.push_back("PDA1_296.2");
  }
  if (bits & 4) {
    symlink("nowhere", "PDA1_296.3");
    made.push_back("PDA1_296.3");
  }
  if (bits & 8) {
    std::ofstream("PDA2_304.997") << "an older file\r\n";
    made.push_back("PDA2_304.997");
  }
  if (bits & 16) {
    mkdir("PDA2_304.999", 0755);
    made.push_back("PDA2_304.999");
  }
  return made;
}

// With TARVONE_FUZZ_TALLY naming a file, each process adds a line "inputs key-bytes" to it
// as it ends, so a long parallel run can say how many keys it ran.
std::uint64_t g_inputs = 0;

void WriteTally() {
  const char* path = std::getenv("TARVONE_FUZZ_TALLY");
  if (path == nullptr || g_inputs == 0) return;
  if (std::FILE* file = std::fopen(path, "a")) {
    std::fprintf(file, "%llu %llu\n", static_cast<unsigned long long>(g_inputs),
                 static_cast<unsigned long long>(CheckingHost::keyBytesRead));
    std::fclose(file);
  }
}

void CountInput() {
  if (g_inputs++ == 0) std::atexit(WriteTally);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes) return 0;
  ScratchFolder folder;
  const std::vector<std::string> obstacles = PlaceObstacles(data[0]);
  KeyScript keys;
  for (std::size_t i = kHeaderBytes; i < size && i < kHeaderBytes + kMaxKeys; ++i) {
    keys.push_back(KeyOf(data[i]));
  }
  CheckingHost host(std::move(keys), data);
  host.version = OsVersion{6, 22};
  SetCurrentHost(&host);
  ResetProgramState();
  try {
    const ProgramEnd end = RunProgram("");
    Check(!end.hasFaultAddress, "the program ended with a fault");
    Check(end.exitCode == 0 || end.exitCode == kExitUserBreak,
          "the program ended with a fault code");
  } catch (const ScriptEnded&) {
    Check(!Shell.ExitScreenBegun || Shell.ExitCode == kExitUserBreak,
          "the program ended with a fault");
  } catch (const ProgramEnd& end) {
    Check(end.exitCode == kExitUserBreak, "the exit screen ended with other than a break");
  }
  SetCurrentHost(nullptr);
  CountInput();

  // The folder holds what it held before and the results files the program completed,
  // each exactly as written, ending its last line; nothing half-written, no temporary.
  std::vector<std::string> expected = obstacles;
  for (const auto& [name, bytes] : host.saved) {
    expected.push_back(name);
    Check(FileBytes(name) == bytes, "a results file differs from what was written");
    Check(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0,
          "a results file does not end its last line");
  }
  std::vector<std::string> present = testing::DirectoryEntries();
  std::sort(expected.begin(), expected.end());
  std::sort(present.begin(), present.end());
  Check(present == expected, "the folder holds a file the program did not complete");
  return 0;
}
