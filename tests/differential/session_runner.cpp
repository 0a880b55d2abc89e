// Seeded random key sessions over the three calculators, run on the headless host. Built
// natively and for WebAssembly (run under Node.js), both must print the same lines:
//   session_runner SEED FIRST COUNT   one line "index digest" a session, the digest a hash
//                                     of the picture after every commit, of the screen
//                                     text at the end and of every results file written
//   session_runner --script SEED N    session N's keys, for tarvone --headless --keys
//   session_runner --text SEED N      session N's screen texts and files in full
//   session_runner --keys SCRIPT      the same for a key script of one's own
//   session_runner --design WORDS     the design command line's answer in full, WORDS a
//                                     JSON array of its words after "tarvone"
// Every fourth session calls the design library instead, on random dish, offset dish,
// horn and mesh inputs, and is its results as the screens and results files show them,
// with the drawings of the dish and the offset dish and, now and then, the dish's or the
// horn's template; then a feed's budget on its own at a few F/D and, now and then, on
// the dish, as the command line's JSON shows them; then a station's noise, every figure in
// full, and now and then the noise command line's answer; and every other one a measured
// dish's fit.
// A session is made from SEED and its index alone, so any slice of a run can be replayed.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "design/dish_design.h"
#include "design/feed_budget.h"
#include "design/horn_design.h"
#include "design/mesh_design.h"
#include "design/offset_design.h"
#include "design_cli/design_api.h"
#include "host/key_script.h"
#include "host/program_end.h"
#include "measure/measurement_table.h"
#include "measure/surface_fit.h"
#include "noise/station_noise.h"
#include "number_text/fixed_text.h"
#include "number_text/format_value.h"
#include "numeric/extended.h"
#include "platform/headless/headless_host.h"
#include "screen/picture.h"
#include "screen/screen_text.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "template/dish_template.h"
#include "template/dish_view.h"
#include "template/horn_template.h"
#include "template/json/pages_json.h"
#include "template/offset_view.h"
#include "template/sheet_layout.h"
#include "template/svg/svg_writer.h"

namespace {

using namespace tarvone;

// SplitMix64: the same numbers from the same seed on every host (the standard library's
// distributions differ between libraries, so none is used).
class SessionRandom {
 public:
  explicit SessionRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool OneIn(int n) { return Below(n) == 0; }

 private:
  std::uint64_t state_;
};

// A number as typed: whole digits, a point and decimals, at most six characters.
std::string Decimal(long whole, int decimals, long fraction) {
  std::string text = std::to_string(whole);
  if (decimals > 0) {
    std::string digits = std::to_string(fraction);
    digits.insert(
        0, static_cast<std::size_t>(decimals) - std::min<std::size_t>(digits.size(), decimals),
        '0');
    text += "." + digits.substr(0, static_cast<std::size_t>(decimals));
  }
  return text.substr(0, 6);
}

// The value typed into a field: ties of the shown digits, the limits' neighbourhoods,
// the band frequencies, and plain random numbers. Every draw is a statement of its own:
// the order in which a call's arguments are evaluated differs between compilers.
std::string TypedValue(SessionRandom& r) {
  static const char* const kFixed[] = {
      "1.296",  "2.305",  "10.368", "0.144", "0.432", "3.4",   "5.76",  "24.048", "0.6",
      "1",      "1.00",   "10.02",  "0.037", "0.038", "0.149", "1.14",  "2.26",   "4.02",
      "0.251",  "1.0",    "0.3",    "50",    "100",   "0.15",  "248.8", "392.8",  "10",
      "0.52",   "0.1",    "0.55",   "23.1",  "1.54",  "0",     ".",     "",       "999999",
      ".00001", "0.0625", "0.0005", "12.5",  "3.14",  "0.25",  "0.75",  "2.5",    "7.5"};
  const int kind = r.Below(6);
  if (kind == 0) return kFixed[r.Below(static_cast<int>(std::size(kFixed)))];
  long whole = 0;
  int decimals = 0;
  long fraction = 0;
  switch (kind) {
    case 1:  // a diameter or length on a 0.02 step: D / 0.04 on a tie
      whole = r.Below(11);
      decimals = 2;
      fraction = 2 * r.Below(50);
      break;
    case 2:
      whole = r.Below(3);
      decimals = 3;
      fraction = r.Below(1000);
      break;
    case 3:
      whole = r.Below(500);
      decimals = r.Below(3);
      fraction = r.Below(100);
      break;
    case 4:  // the exact halves of three decimals
      whole = r.Below(2);
      decimals = 4;
      fraction = 5 + 10 * r.Below(1000);
      break;
    default:
      whole = r.Below(100);
      decimals = 1 + r.Below(4);
      fraction = r.Below(10000);
      break;
  }
  return Decimal(whole, decimals, fraction);
}

// A session: the menu to a calculator, edits and commits there, now and then the help, a
// save, the horn's S key, a colour change, back to the menu and on to another screen.
std::string Session(std::uint64_t seed, std::uint64_t index) {
  SessionRandom r(seed ^ (index * 0xD1B54A32D192ED03ull));
  r.Next();
  std::string keys;
  int menu = 1;  // the menu's highlighted item: 1 dish, 2 horn, 3 mesh, 4 exit
  const int visits = 1 + r.Below(3);
  for (int visit = 0; visit < visits; ++visit) {
    const int screen = 1 + r.Below(3);
    for (; menu != screen; menu = menu % 4 + 1) keys += "<Down>";
    keys += "<Enter>";
    const int steps = 3 + r.Below(14);
    for (int step = 0; step < steps; ++step) {
      const int what = r.Below(20);
      if (what < 9) {
        std::string value = TypedValue(r);
        // Over the whole old value, or over its start only.
        const bool whole = !r.OneIn(5);
        keys += r.OneIn(8) ? "<End>" : "<Home>";
        keys += value;
        for (std::size_t n = value.size(); whole && n < 6; ++n) keys += "<Space>";
        keys += r.OneIn(6) ? "<Down>" : "<Enter>";
      } else if (what < 13) {
        keys += r.OneIn(2) ? "<Down>" : "<Up>";
      } else if (what == 13) {
        keys += screen == 2 ? "S" : "<Enter>";
      } else if (what == 14) {
        keys += "<F3>";
      } else if (what == 15) {
        keys += "<F1>";
        for (int k = r.Below(3); k > 0; --k) keys += r.OneIn(2) ? "<PgDn>" : "<Right>";
        keys += "<Esc>";
      } else if (what == 16) {
        keys += r.OneIn(2) ? "<F7>" : "<F8>";
      } else if (what == 17) {
        const char* const edits[] = {"<Left>",      "<Right>", "<Del>", "<Ins>",
                                     "<Backspace>", "5",       "."};
        for (int k = 1 + r.Below(3); k > 0; --k) keys += edits[r.Below(7)];
      } else if (what == 18) {
        keys += "<Home><Enter>";
      } else {
        keys += "<End>" + std::to_string(r.Below(10)) + "<Enter>";
      }
    }
    keys += "<Esc>";
  }
  return keys;
}

// FNV-1a over 8-byte words (and the last bytes one by one): fast enough for a picture a
// commit.
std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    hash = (hash ^ word) * 0x100000001B3ull;
  }
  for (; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001B3ull;
  return hash;
}

// The headless host with its files in memory and a record of the screen after every
// key that commits, saves or changes screens.
class RecordingHost : public HeadlessHost {
 public:
  // The same system version and date on both builds (the date is the host's default).
  explicit RecordingHost(KeyScript script) : HeadlessHost(std::move(script)) {
    version.major = 6;
    version.minor = 1;
  }

  // The run as a digest, or in text mode as readable records.
  bool asText = false;
  std::uint64_t digest = 0xCBF29CE484222325ull;
  std::vector<std::string> records;

  void Add(const std::string& what, const void* data, std::size_t size) {
    if (asText) {
      records.push_back(what + "\n" + std::string(static_cast<const char*>(data), size));
    } else {
      digest = Fnv(Fnv(digest, what.data(), what.size()), data, size);
    }
  }
  // After a commit the whole picture counts (its text and its drawings), as its bytes;
  // text mode shows the screen text instead.
  void Snapshot(const char* why) {
    if (asText) {
      const std::string text = ScreenTextOf(Video.picture);
      Add(why, text.data(), text.size());
      return;
    }
    const Picture& p = Video.picture;
    Add(why, p.pixels.data(), p.pixels.size());
    Add("palette", p.paletteRegs.data(), p.paletteRegs.size());
  }
  void EndText() {
    const std::string text = ScreenTextOf(Video.picture);
    Add("end text", text.data(), text.size());
  }
  void RecordFiles() {
    for (const auto& [name, bytes] : files_) Add("file " + name, bytes.data(), bytes.size());
  }

  std::uint8_t ReadKeyByte() override {
    if (snapshotDue_) {
      Snapshot("commit");
      snapshotDue_ = false;
    }
    const std::uint8_t b = HeadlessHost::ReadKeyByte();
    if (extendedNext_) {
      // Up and Down commit an edited value; F3 saves; F1 and Esc change screens.
      snapshotDue_ = b == 0x48 || b == 0x50 || b == 0x3D || b == 0x3B;
      extendedNext_ = false;
    } else if (b == 0) {
      extendedNext_ = true;
    } else {
      snapshotDue_ = b == 13 || b == 27 || b == 'S';
    }
    return b;
  }

  int ListDirectory(std::vector<std::string>& names) override {
    names.clear();
    for (const auto& entry : files_) names.push_back(entry.first);
    return 0;
  }
  int BeginNewFile(FileHandle& handle) override {
    pending_.emplace_back();
    handle = static_cast<FileHandle>(pending_.size() - 1);
    return 0;
  }
  int WriteFile(FileHandle handle, const void* data, std::size_t size) override {
    pending_[static_cast<std::size_t>(handle)].append(static_cast<const char*>(data), size);
    return 0;
  }
  int LinkNewFile(FileHandle handle, const std::string& name) override {
    if (files_.count(name) != 0) return EEXIST;
    files_[name] = pending_[static_cast<std::size_t>(handle)];
    return 0;
  }
  void DiscardNewFile(FileHandle handle) override {
    pending_[static_cast<std::size_t>(handle)].clear();
  }

 private:
  bool snapshotDue_ = false;
  bool extendedNext_ = false;
  std::map<std::string, std::string> files_;
  std::vector<std::string> pending_;
};

// The session's digest, or with asText its records.
std::uint64_t RunSession(const std::string& keys, bool asText = false) {
  KeyScriptResult parsed = ParseKeyScript(keys);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "session_runner: bad session script: %s\n", parsed.error.c_str());
    std::exit(1);
  }
  RecordingHost host(std::move(parsed.items));
  host.asText = asText;
  SetCurrentHost(&host);
  ResetProgramState();
  try {
    RunProgram("");
  } catch (const ScriptEnded&) {
  } catch (const ProgramEnd&) {
  }
  host.Snapshot("end");
  if (!asText) host.EndText();
  host.RecordFiles();
  SetCurrentHost(nullptr);
  for (const std::string& record : host.records) std::printf("%s\n", record.c_str());
  return host.digest;
}

// A value as typed into a field, read as the field reads it.
Extended TypedExtended(SessionRandom& r) {
  const std::string text = TypedValue(r);
  return ReadExtended(text.find_first_of("0123456789") == std::string::npos ? "1" : text);
}

// A template as the page and the program draw it: the cutter's sheet in SVG and, for a
// template of a few pages, its printed pages on the paper (a large one takes long on the
// WebAssembly build and tiles the same way).
std::string TemplateText(const templates::Template& plan, templates::Paper paper) {
  std::string text = templates::SvgDocument(templates::CutterSheet(plan));
  if (templates::LayOut(plan, paper).pages.size() <= 12) {
    text += templates::PagesJson(templates::PrintedPages(plan, paper), {});
  }
  return text;
}

// A value in full: its sign, its 64 significand bits and its exponent, in hexadecimal. The
// feed's integrals take the elementary functions computed alike on every host, so not a
// bit may differ.
std::string AllBits(Extended value) {
  if (!IsFinite(value)) return FixedFormText(value, 0, 0);
  int exponent = 0;
  const Extended fraction = Frexp(Fabs(value), &exponent);
  char text[48];
  std::snprintf(text, sizeof text, "%s%016llxp%d", SignBit(value) ? "-" : "",
                static_cast<unsigned long long>(Ldexp(fraction, 64)), exponent);
  return text;
}

// A feed the command line takes: cos:N (N of 0.5 to 12, or as typed), bw10 of 40 to 179
// degrees, w2imu, a can of 0.6 to 2 wavelengths across at the dish's frequency (or as
// typed), or a measured pattern of 2 to 60 samples to 30 to 180 degrees, falling by up to
// 3 dB a sample, in one plane or two; with a shadow now and then.
FeedInputs RandomFeed(SessionRandom& r, Extended wavelengthM) {
  FeedInputs feed;
  switch (r.Below(5)) {
    case 4: {
      feed.model = FeedModel::Pattern;
      feed.patternTwoPlanes = r.OneIn(2);
      const int samples = 2 + r.Below(59);
      const long end = 30 + r.Below(151);
      Extended eDb = 0;
      Extended hDb = 0;
      for (int i = 0; i < samples; ++i) {
        PatternSample sample;
        // Angles of tenths of a degree, evenly to the end.
        sample.angleDeg = Extended(end * 10 * i / (samples - 1)) / 10;
        sample.ePlaneDb = eDb;
        sample.hPlaneDb = feed.patternTwoPlanes ? hDb : eDb;
        feed.pattern.push_back(sample);
        // One draw a statement: the order of a call's arguments differs between compilers.
        const long eWhole = r.Below(3);
        const int eHundredths = r.Below(100);
        const long hWhole = r.Below(3);
        const int hHundredths = r.Below(100);
        eDb -= ReadExtended(Decimal(eWhole, 2, eHundredths));
        hDb -= ReadExtended(Decimal(hWhole, 2, hHundredths));
      }
      break;
    }
    case 0: {
      feed.model = FeedModel::Cosine;
      const long whole = r.Below(12);
      const int hundredths = 50 + r.Below(50);
      feed.exponent = ReadExtended(Decimal(whole, 2, hundredths));
      // A typed N as the command line takes it: above 0, no narrower than a 10 degree beam.
      const Extended typed = TypedExtended(r);
      if (typed > 0 && typed <= ExponentForBeamwidth(kLeastBeamwidthDeg) && r.OneIn(4)) {
        feed.exponent = typed;
      }
      break;
    }
    case 1: {
      feed.model = FeedModel::Beamwidth;
      const long degrees = 40 + r.Below(139);
      const int tenths = r.Below(10);
      feed.beamwidthDeg = ReadExtended(Decimal(degrees, 1, tenths));
      break;
    }
    case 2:
      feed.model = FeedModel::W2imu;
      break;
    default: {
      feed.model = FeedModel::OpenWaveguide;
      const int hundredths = 60 + r.Below(140);
      feed.canDiameterM = r.OneIn(4) ? TypedExtended(r) / 1000
                                     : ReadExtended(Decimal(0, 2, hundredths)) * wavelengthM;
      break;
    }
  }
  if (r.OneIn(3)) {
    const int centimetres = 2 + r.Below(20);
    feed.shadowM = ReadExtended(Decimal(0, 2, centimetres));
  }
  return feed;
}

// A measured dish for every other design session: a table as text (stations on one to
// three radii, or for one in four points on a grid off a tilted, shifted paraboloid), read
// and fitted, its figures in full; exact micrometres, so both hosts read the same numbers.
void MeasureSession(SessionRandom& r, std::string& text) {
  const long focalMm = 300 + r.Below(1700);
  const long radiusMm = 200 + r.Below(1300);
  const auto micrometres = [](long um) { return std::to_string(um) + "e-3"; };
  const auto noise = [&r] { return static_cast<long>(r.Below(3001)) - 1500; };
  std::string table;
  if (r.OneIn(4)) {
    const long tilt = r.Below(60);  // thousandths of z per mm of x
    const long shift = r.Below(50);
    table = "x_mm,y_mm,z_mm\n";
    const long step = radiusMm / 4;
    for (long x = -4; x <= 4; ++x) {
      for (long y = -4; y <= 4; ++y) {
        if (x * x + y * y > 16) continue;
        const long px = x * step, py = y * step;
        const long um = (px * px + py * py) * 1000 / (4 * focalMm) + tilt * px + noise() / 10;
        table += std::to_string(px + shift) + "," + std::to_string(py) + "," +
                 micrometres(um + shift * 1000) + "\n";
      }
    }
  } else {
    table = "radius_mm,depth_mm,angle_deg\n";
    const long deep = radiusMm * radiusMm * 1000 / (4 * focalMm);
    for (int radius = 0, radii = 1 + r.Below(3); radius < radii; ++radius) {
      for (long i = 0, n = 2 + r.Below(14); i <= n; ++i) {
        const long at = radiusMm * i / n;
        table += std::to_string(at) + "," +
                 micrometres(deep - at * at * 1000 / (4 * focalMm) + noise()) + "," +
                 std::to_string(radius * 120) + "\n";
      }
    }
  }
  const MeasurementTable read = ReadMeasurementTable(table);
  if (!read.refused.empty()) {
    text += "measure refused " + RefusalText(read) + "\n";
    return;
  }
  const auto show = [&text](const Fitted<SurfaceFit>& fitted) {
    if (const auto* refusal = std::get_if<FitRefusal>(&fitted)) {
      text += "measure refused " + refusal->why + "\n";
      return;
    }
    const SurfaceFit& f = std::get<SurfaceFit>(fitted);
    for (const Extended value : {f.focalMm, f.fd, f.depthMm, f.focusFromRimMm, f.tiltDeg,
                                 f.errors.rmsAxialMm, f.errors.rmsNormalMm, f.errors.rmsHalfPathMm,
                                 f.vertexMm[0], f.vertexMm[1], f.vertexMm[2]}) {
      text += "measure " + AllBits(value) + "\n";
    }
    text += "measure evaluations " + std::to_string(f.evaluations) + "\n";
  };
  if (read.kind == MeasurementKind::Points) {
    show(FitSurfacePoints(read.points));
  } else {
    show(FitRadialTable(read.stations, true));
    show(FitRadialTable(read.stations, false));
  }
}

// The feed's budget at one to three F/D on a dish of 1 to 3 m (the feed subcommand's
// numbers), and for one design session in ten the budget on the session's dish with the
// best F/D and N (the dish subcommand's --feed).
void FeedSession(SessionRandom& r, std::uint64_t index, const Designed<DishDesign>& dish,
                 std::string& text) {
  auto json = [&text](const char* name, Extended value) {
    text += std::string(name) + " " + AllBits(value) + "\n";
  };
  auto budget = [&json](const EfficiencyBudget& b) {
    for (const Extended value :
         {b.rimAngleDeg, b.spillover, b.taper, b.spilloverTaper, b.blockage, b.surface, b.total,
          b.gainDbi, b.gain55Dbi, b.edgeTaperDb, b.edgeTaperWithSpaceDb}) {
      json("budget", value);
    }
  };
  auto refused = [&text](const Refusal& refusal) {
    text += "refused " + std::to_string(static_cast<int>(refusal.input)) + " " + refusal.limit +
            refusal.reason + "\n";
  };
  static const char* const kBands[] = {"1.296", "2.32", "3.4", "5.76", "10.368"};
  FeedTableInputs table;
  table.frequencyGhz = ReadExtended(kBands[r.Below(5)]);
  const long metres = 1 + r.Below(3);
  const int centimetres = r.Below(50);
  table.diameterM = ReadExtended(Decimal(metres, 2, 2 * centimetres));
  table.feed = RandomFeed(r, 0.299792458L / *table.frequencyGhz);
  for (int rows = 1 + r.Below(3); rows > 0; --rows) {
    const int thousandths = 250 + r.Below(700);
    table.fdRatios.push_back(ReadExtended(Decimal(0, 3, thousandths)));
  }
  const Designed<FeedTable> designed = DesignFeedTable(table);
  if (const auto* t = std::get_if<FeedTable>(&designed)) {
    text += t->feed.description + "\n";
    for (const std::string& note : t->feed.notes) text += note + "\n";
    for (const FeedTableRow& row : t->rows) budget(row.budget);
    json("best fd", t->bestFd.value);
    json("efficiency", t->bestFd.efficiency);
  } else {
    refused(std::get<Refusal>(designed));
  }
  const auto* design = std::get_if<DishDesign>(&dish);
  if (index % 40 != 3 || design == nullptr) return;
  const Designed<FeedBudgetDesign> onDish = FeedBudget(*design, RandomFeed(r, design->wavelengthM));
  if (const auto* b = std::get_if<FeedBudgetDesign>(&onDish)) {
    budget(b->result.budget);
    json("best fd", b->result.bestFd.value);
    json("efficiency", b->result.bestFd.efficiency);
    if (b->result.bestExponent) {
      json("best n", b->result.bestExponent->value);
      json("efficiency", b->result.bestExponent->efficiency);
      json("beamwidth", b->result.bestExponentBeamwidthDeg);
    }
  } else {
    refused(std::get<Refusal>(onDish));
  }
}

// A station's noise on random inputs within the command line's limits: its figures in
// full, bit for bit; and for one session in eight the noise command line's JSON for
// random words (a feed's budget, a mesh, the flux between two observatories).
void NoiseSession(SessionRandom& r, std::uint64_t index, std::string& text) {
  auto full = [&text](const char* name, Extended value) {
    text += std::string(name) + " " + AllBits(value) + "\n";
  };
  // WHOLE.FRACTION from two draws, taken one after the other (the order in which a
  // compiler evaluates a call's arguments is its own).
  auto number = [&r](long least, int wholes, int decimals, int fractions) {
    const long whole = least + r.Below(wholes);
    const int fraction = r.Below(fractions);
    return Decimal(whole, decimals, fraction);
  };
  static const char* const kBands[] = {"0.144", "0.432", "1.296", "2.32", "3.4", "5.76", "10.368"};
  const std::string band = kBands[r.Below(7)];
  const std::string diameter = number(2, 9, 1, 10);
  noise::StationInputs in;
  in.frequencyHz = ReadExtended(band) * 1e9L;
  in.diameterM = ReadExtended(diameter);
  in.efficiency = ReadExtended(number(0, 1, 2, 35)) + 0.4L;
  in.spillover = ReadExtended(number(0, 1, 3, 250)) + 0.75L;
  if (r.OneIn(2)) in.meshLeakage = noise::RatioFromDb(-ReadExtended(number(10, 30, 1, 10)));
  in.around.skyK =
      r.OneIn(2) ? noise::ColdSkyTemperature(in.frequencyHz) : ReadExtended(number(0, 40, 1, 10));
  in.around.groundShare = ReadExtended(number(0, 1, 2, 100));
  in.receiver.lnaK = noise::TemperatureFromNoiseFigure(ReadExtended(number(0, 2, 2, 100)));
  in.receiver.lineLossDb = ReadExtended(number(0, 1, 2, 60));
  if (r.OneIn(2)) {
    in.receiver.lnaGainDb = ReadExtended(number(10, 30, 1, 10));
    in.receiver.secondK = ReadExtended(number(100, 900, 0, 1));
  }
  if (!r.OneIn(4)) {
    if (r.OneIn(2)) {
      in.fluxSfu = ReadExtended(number(40, 300, 1, 10));
    } else {
      in.fluxSfu = noise::InterpolatedFlux(in.frequencyHz / 1e6L, 1415, 65, 2695, 80);
    }
    in.correction = static_cast<noise::BeamCorrection>(r.Below(3));
    in.sunDeg = ReadExtended(number(0, 1, 2, 15)) + 0.45L;
    if (r.OneIn(2)) in.measuredRiseDb = ReadExtended(number(1, 20, 2, 100));
  }
  if (r.OneIn(2)) {
    noise::EchoInputs echo;
    echo.powerW = ReadExtended(number(10, 1500, 0, 1));
    echo.bandwidthHz = ReadExtended(number(1, 2500, 0, 1));
    echo.distanceM = ReadExtended(number(356400, 50000, 0, 1)) * 1000;
    in.echo = echo;
  }
  const noise::StationNoise s = noise::ComputeStationNoise(in);
  for (const Extended value :
       {s.gainDbi, s.hpbwDeg, s.effectiveAreaM2, s.tAntennaK, s.tLineK, s.tSysK, s.gOverTDbk,
        s.moon.fluxJy, s.moon.correction, s.moon.tMoonK, s.moon.riseDb}) {
    full("noise", value);
  }
  if (s.sun) {
    for (const Extended value : {s.sun->correction, s.sun->tSunK, s.sun->riseDb})
      full("sun", value);
  }
  if (s.measured) {
    for (const Extended value :
         {s.measured->gOverTDbk, s.measured->tSysK, s.measured->efficiency}) {
      full("measured", value);
    }
  }
  if (s.echo) {
    full("echo", s.echo->pathLossDb);
    full("echo", s.echo->snrDb);
  }
  if (index % 8 != 7) return;
  const std::string nf = std::to_string(2 + r.Below(8));
  std::string words = "[\"noise\", \"--frequency\", \"" + band + "\", \"--diameter\", \"" +
                      diameter + "\", \"--lna-nf\", \"0." + nf + "\"";
  if (r.OneIn(2)) {
    static const char* const kFeeds[] = {"cos:2", "cos:3.5", "w2imu", "bw10:120"};
    const std::string fd = std::to_string(30 + r.Below(40));
    const std::string feed = kFeeds[r.Below(4)];
    words += ", \"--fd\", \"0." + fd + "\", \"--feed\", \"" + feed + "\"";
  }
  if (r.OneIn(2)) words += ", \"--flux-at\", \"1415:65,2695:80\"";
  if (r.OneIn(2)) words += ", \"--eme-power\", \"500\", \"--bandwidth\", \"50\"";
  words += ", \"--format\", \"json\"]";
  text += tarvone_design(words.c_str(), 2026, 12, 24);
  text += "\n";
}

// The design library's results as shown: every number in the display form, the results
// file's lines, the curve's rows, or the refusal's words.
std::string DesignSession(std::uint64_t seed, std::uint64_t index) {
  SessionRandom r(seed ^ (index * 0xD1B54A32D192ED03ull));
  r.Next();
  std::string text;
  auto shown = [&text](const char* name, Extended value) {
    text += std::string(name) + " " + FormatValue(value, 1) + "\n";
  };
  // The design's numbers, or the refusal's words.
  auto report = [&text](const auto& designed, auto&& show) {
    using Design = std::variant_alternative_t<0, std::decay_t<decltype(designed)>>;
    if (const auto* design = std::get_if<Design>(&designed)) {
      show(*design);
    } else {
      const Refusal& refusal = std::get<Refusal>(designed);
      text += "refused " + std::to_string(static_cast<int>(refusal.input)) + " " + refusal.limit +
              refusal.reason + "\n";
    }
  };
  // Mostly values the dish takes: a band, a diameter of 1 to 20 m, an F/D of 0.3 to 0.8.
  const bool usual = !r.OneIn(4);
  static const char* const kBands[] = {"1.296", "2.305", "2.32", "3.4", "5.76", "10.368", "24.048"};
  DishInputs dish;
  dish.frequencyGhz = usual ? ReadExtended(kBands[r.Below(7)]) : TypedExtended(r);
  if (usual) {
    const long metres = 1 + r.Below(20);
    const int centimetres = r.Below(50);
    dish.diameterM = ReadExtended(Decimal(metres, 2, 2 * centimetres));
  } else {
    dish.diameterM = TypedExtended(r);
  }
  dish.shape = usual ? DishShape::FdRatio : static_cast<DishShape>(r.Below(3));
  if (usual) {
    const int thousandths = 300 + r.Below(500);
    dish.shapeValue = ReadExtended(Decimal(0, 3, thousandths));
  } else {
    dish.shapeValue = TypedExtended(r);
  }
  // The optional parts: a hub of 0.1 to 0.5 m, ribs, a surface error of up to 5 mm, the
  // horn's F/D of 0.52 to 0.91.
  auto inRange = [&r, usual](long whole, int decimals, long fraction) {
    return usual ? ReadExtended(Decimal(whole, decimals, fraction)) : TypedExtended(r);
  };
  if (r.OneIn(3)) {
    const int hundredths = 10 + r.Below(40);
    dish.hubDiameterM = inRange(0, 2, hundredths);
  }
  if (r.OneIn(3)) dish.ribs = 3 + r.Below(20);
  if (r.OneIn(3)) {
    const long millimetres = r.Below(5);
    const int tenths = r.Below(10);
    dish.surfaceRmsMm = inRange(millimetres, 1, tenths);
  }
  if (r.OneIn(2)) {
    const int hundredths = 52 + r.Below(40);
    dish.hornFdRatio = inRange(0, 2, hundredths);
  }
  // Of every other design session, the dish's template or the horn's.
  const bool inches = r.OneIn(3);
  const auto paper = static_cast<templates::Paper>(r.Below(3));
  const int drawn = r.Below(4);
  const Designed<DishDesign> designedDish = DesignDish(dish);
  report(designedDish, [&](const DishDesign& d) {
    for (const Extended value :
         {d.focalDistanceM, d.fdRatio, d.depthM, d.stepMm, d.beamwidthDeg, d.gainDbi,
          d.feedBeamwidthDeg, d.rimTaperDb, d.ribLengthMm, d.surface.lossDb}) {
      shown("dish", value);
    }
    for (const std::string& line : d.resultsFileLines) text += line + "\n";
    for (const CurvePoint& p : d.curve) {
      text += FixedText(p.vx, 8, 0, Ties::AwayFromZero) +
              FixedText(p.vr, 8, 0, Ties::AwayFromZero) +
              FixedText(p.height, 8, 1, Ties::AwayFromZero) +
              FixedText(p.depth, 8, 1, Ties::AwayFromZero) + "\n";
    }
    templates::DishViewInput view = templates::DishViewInputOf(d);
    view.inches = inches;
    text += templates::SvgDocument(templates::DishView(view).sheet);
    if (drawn != 0) return;
    templates::DishTemplateInput input = templates::DishTemplateInputOf(d);
    input.inches = inches;
    text += TemplateText(templates::DishTemplate(input), paper);
  });
  OffsetInputs offset;
  offset.frequencyGhz = TypedExtended(r);
  offset.rimWidthM = TypedExtended(r);
  offset.rimHeightM = TypedExtended(r);
  offset.rimDepthM = TypedExtended(r);
  report(DesignOffset(offset), [&](const OffsetDesign& o) {
    const OffsetGeometry& g = o.geometry;
    for (const Extended value :
         {g.focalMm, g.offsetAngleDeg, g.rimCentreMm, g.parentDiameterMm, g.focusToNearMm,
          g.focusToFarMm, g.subtendedDeg, g.aimDeg, g.equivalentFd, o.gainDbi, o.beamwidthDeg}) {
      shown("offset", value);
    }
    templates::OffsetViewInput view = templates::OffsetViewInputOf(o);
    view.inches = inches;
    text += templates::SvgDocument(templates::OffsetView(view).sheet);
  });
  HornInputs horn;
  horn.frequencyGhz = TypedExtended(r);
  if (r.OneIn(2)) horn.formulaFdRatio = TypedExtended(r);
  report(DesignHorn(horn), [&](const HornDesign& h) {
    for (const Extended value : {h.angleDeg, h.diameterBMm, h.lengthBMm, h.diameterAMm, h.lengthAMm,
                                 h.probeLengthMm, h.probePositionMm}) {
      shown("horn", value);
    }
    if (drawn != 1) return;
    templates::HornTemplateInput input = templates::HornTemplateInputOf(h, 0.5L * (index % 3), 5);
    input.inches = inches;
    text += TemplateText(templates::HornTemplate(input), paper);
  });
  MeshInputs mesh;
  mesh.frequencyGhz = TypedExtended(r);
  mesh.wireDiameterMm = TypedExtended(r);
  mesh.wireSpacingMm = TypedExtended(r);
  report(DesignMesh(mesh), [&](const MeshDesign& m) {
    for (const Extended value : {m.leakageDb, m.gainLossDb, m.groundNoiseK}) shown("mesh", value);
  });
  FeedSession(r, index, designedDish, text);
  NoiseSession(r, index, text);
  if (index % 8 == 7) MeasureSession(r, text);
  return text;
}

bool IsDesignSession(std::uint64_t index) {
  return index % 4 == 3;
}

std::uint64_t Number(const char* text) {
  return std::strtoull(text, nullptr, 10);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && (std::string(argv[1]) == "--script" || std::string(argv[1]) == "--text")) {
    if (IsDesignSession(Number(argv[3]))) {
      std::printf("%s", DesignSession(Number(argv[2]), Number(argv[3])).c_str());
      return 0;
    }
    const std::string keys = Session(Number(argv[2]), Number(argv[3]));
    if (std::string(argv[1]) == "--script") {
      std::printf("%s\n", keys.c_str());
    } else {
      RunSession(keys, true);
    }
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--design") {
    std::printf("%s\n", tarvone_design(argv[2], 2026, 12, 24));
    return 0;
  }
  if (argc == 3 && std::string(argv[1]) == "--keys") {
    RunSession(argv[2], true);
    return 0;
  }
  if (argc != 4) {
    std::fputs(
        "usage: session_runner SEED FIRST COUNT | --script SEED N | --text SEED N | --keys "
        "SCRIPT\n",
        stderr);
    return 2;
  }
  const std::uint64_t seed = Number(argv[1]);
  const std::uint64_t first = Number(argv[2]);
  const std::uint64_t count = Number(argv[3]);
  for (std::uint64_t i = first; i < first + count; ++i) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    if (IsDesignSession(i)) {
      const std::string text = DesignSession(seed, i);
      hash = Fnv(hash, text.data(), text.size());
    } else {
      hash = RunSession(Session(seed, i));
    }
    std::printf("%llu %016llx\n", static_cast<unsigned long long>(i),
                static_cast<unsigned long long>(hash));
  }
  return 0;
}
