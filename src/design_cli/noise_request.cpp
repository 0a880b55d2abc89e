/*
 * Turns the options of a noise calculation into checked inputs for the station and refuses a bad
 * or contradictory one with a UsageError. Each reader takes its part of the options, holds the
 * values to a range or fills in a default, and writes the result into one shared NoiseRequest
 * together with a few words on where it came from. The dish is read first, because the mesh, the
 * default sky and the flux interpolation work from the frequency it stores. Nothing here computes
 * the station's noise itself; that is done later from the filled request.
 */
#include "design_cli/noise_request.h"

#include "design/mesh_design.h"
#include "design_cli/feed_request.h"
#include "design_cli/given_value.h"
#include "noise/antenna_noise.h"
#include "noise/physical_constants.h"
#include "noise/receiver_noise.h"
#include "noise/sun_noise.h"
#include "number_text/fixed_text.h"
#include "options/usage_error.h"

namespace tarvone {

namespace {

using noise::BeamCorrection;

// The screens' own figure for a dish whose feed is not known.
constexpr Extended kDefaultEfficiency = 0.55L;
// A feed tapered some 10 dB at the rim spills about a tenth of its power past it.
constexpr Extended kDefaultSpillover = 0.9L;
// The defaults from here to the moon's width are typed out again in the option table's help texts,
// so a change here needs the same change there.
constexpr Extended kDefaultGroundK = 290;
constexpr Extended kDefaultGroundShare = 0.5L;
constexpr Extended kDefaultLineK = 290;
constexpr Extended kDefaultSunDeg = 0.5L;
constexpr Extended kDefaultMoonK = 225;
constexpr Extended kDefaultMoonDeg = 0.518L;

// Hotter than any sky, ground, line or amplifier a station has (a 20 dB noise figure is
// 28 710 K): a larger number is a slip of the keys.
constexpr Extended kHottestK = 100000;
// From 50 MHz, where amateurs' moon-bounce begins, to 300 GHz.
constexpr Extended kLowestGhz = 0.05L;
// Also the ceiling for the frequencies of --flux-at, there times 1000 as 300000 MHz. The refusals
// write both limits out as text, so they don't follow a change made here.
constexpr Extended kHighestGhz = 300;
// The 70 lambda / D beam is a dish's: several wavelengths across.
constexpr Extended kLeastWavelengthsAcross = 4;
constexpr Extended kLargestDiameterM = 1000;

std::string Number(Extended value, int decimals) {
  std::string text = FixedText(value, 0, decimals, Ties::AwayFromZero);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// An allowed interval. The high end always belongs to it; lowIncluded says whether the low end
// does. The unit is printed straight after the number, so it carries its own leading space.
struct Range {
  Extended low;
  Extended high;
  bool lowIncluded;
  const char* unit;  // " K", " dB", ""
};

// "is outside 0 to 20 dB", "is not above 0 K and at most 100000 K".
std::string RangeText(const Range& r) {
  if (r.lowIncluded) return "is outside " + Number(r.low, 6) + " to " + Number(r.high, 6) + r.unit;
  return "is not above " + Number(r.low, 6) + r.unit + " and at most " + Number(r.high, 6) + r.unit;
}

// The value within its range, or a refusal that names the range and why it is there.
Extended Within(const GivenValue& value, const Range& range, const std::string& why) {
  // Both tests are written so that a value which is not a number fails them and is refused, since
  // every comparison with it is false. Turning them round into value < low or value > high would
  // let it through.
  const bool low = range.lowIncluded ? value.value >= range.low : value.value > range.low;
  if (!low || !(value.value <= range.high)) {
    throw UsageError{value.option + " " + value.shown + " " + RangeText(range) + ": " + why};
  }
  return value.value;
}

// Reads one plain number and checks it. Decibels, kelvins, watts and hertz all go through
// ValueKind::Ratio here, so the unit in the range serves the message and converts nothing. Callers
// make sure the option was given, or come through ReadOr.
Extended Read(const OptionValues& values, const std::string& option, const Range& range,
              const std::string& why) {
  return Within(ReadGivenValue(values, option, ValueKind::Ratio), range, why);
}

// The fallback is returned as it is, without the range check, so a new default has to lie within
// its range by the caller's own care.
Extended ReadOr(const OptionValues& values, const std::string& option, Extended fallback,
                const Range& range, const std::string& why) {
  if (!values.Has(option)) return fallback;
  return Read(values, option, range, why);
}

// Temperatures above 0 K: below a thousandth of a kelvin nothing in a station's noise
// counts, and the sums would lose the number.
const Range kTemperature{0.001L, kHottestK, true, " K"};
const char* const kTemperatureWhy =
    "a temperature in kelvin is above 0 (a thousandth of a kelvin the least that counts), and "
    "no part of a station is hotter than 100000 K";
// For efficiency and spillover. The low end is a thousandth rather than 0, which keeps a zero gain
// out of the figures; the ground's share has a range of its own that does allow 0.
const Range kShare{0.001L, 1, true, ""};

void Require(const OptionValues& values, const std::string& option, const std::string& why) {
  if (!values.Has(option)) throw UsageError{"give " + option + why};
}

// Options that mean something only beside another.
void OnlyWith(const OptionValues& values, const std::string& option, const std::string& needed,
              const std::string& why) {
  // The needed text does two jobs: it is looked up as an option and printed in the refusal.
  if (values.Has(option) && !values.Has(needed)) {
    throw UsageError{option + " needs " + needed + why};
  }
}

// The dish: frequency, diameter, and its efficiency and spillover from a feed or as given.
void ReadDish(const OptionValues& values, NoiseRequest& request) {
  // A reference into the request, so what is set through s is set in request.station.
  noise::StationInputs& s = request.station;
  const GivenValue frequency = ReadFrequency(values);
  request.given[DesignInput::Frequency] = frequency;
  // Checked before the wavelength is worked out, so the division below never meets a frequency of
  // 0; the negated form also refuses a value that is not a number.
  if (!(frequency.value >= kLowestGhz && frequency.value <= kHighestGhz)) {
    throw UsageError{frequency.option + " " + frequency.shown + " is outside 0.05 to 300 GHz: " +
                     "from the lowest moon-bounce band to the top of the millimetre waves"};
  }
  request.frequencyGhz = frequency.value;
  s.frequencyHz = frequency.value * 1e9L;
  const Extended lambda = noise::kSpeedOfLight / s.frequencyHz;

  Require(values, "--diameter", ", the dish's diameter");
  const GivenValue diameter = ReadGivenValue(values, "--diameter", ValueKind::LengthM);
  request.given[DesignInput::Diameter] = diameter;
  // At 1.296 GHz the wavelength is about 0.231 m, so the smallest dish taken is about 0.925 m
  // across.
  const Extended least = kLeastWavelengthsAcross * lambda;
  if (!(diameter.value >= least && diameter.value <= kLargestDiameterM)) {
    throw UsageError{"--diameter " + diameter.shown + " is outside " + Number(least, 3) +
                     " to 1000 m: a dish's 70 lambda / D beam needs it 4 wavelengths across at " +
                     Number(frequency.value, 6) + " GHz"};
  }
  s.diameterM = diameter.value;

  // Taken without --feed too, since the feed comparison needs the designed dish and has no use for
  // --feed.
  if (values.Has("--fd")) {
    const GivenValue fd = ReadGivenValue(values, "--fd", ValueKind::Ratio);
    request.given[DesignInput::FdRatio] = fd;
    request.fdRatio = fd.value;
  }
  // The feed's options are also recorded in request.given, which the design calls below hand on
  // for their refusals.
  request.feedInputs = ReadFeedInputs(values, request.given);
  OnlyWith(values, "--surface-rms", "--feed", ": the surface's loss is in the feed's budget");
  if (request.feedInputs) {
    // The budget sets both figures, so a given one would be silently overwritten if it were let
    // through.
    if (values.Has("--efficiency") || values.Has("--spillover")) {
      throw UsageError{
          "--feed gives the efficiency and the spillover from its budget: give "
          "--feed or --efficiency and --spillover, not both"};
    }
    // From here on a feed implies an F/D, and an F/D leads to a designed dish or a refusal. The
    // dereference of request.dish further down rests on that.
    if (!request.fdRatio) throw UsageError{"--feed needs --fd, the dish's F/D ratio"};
  }
  if (request.fdRatio) {
    // The dish designed at this F/D: the feed's budget and the comparison are on it.
    DishInputs dish;
    dish.frequencyGhz = frequency.value;
    dish.diameterM = diameter.value;
    dish.shape = DishShape::FdRatio;
    dish.shapeValue = *request.fdRatio;
    // The check above has already refused --surface-rms without --feed, so the error enters only a
    // dish whose feed budget will be worked out.
    if (values.Has("--surface-rms")) {
      const GivenValue rms = ReadGivenValue(values, "--surface-rms", ValueKind::LengthMm);
      request.given[DesignInput::SurfaceRms] = rms;
      dish.surfaceRmsMm = rms.value;
    }
    // The given values go along with the design so that a refusal can be put in terms of what was
    // typed. They must therefore be recorded before this call, as must those of the mesh before
    // its own.
    request.dish = DesignOrRefusal(DesignDish(dish), request.given);
  }
  if (request.feedInputs) {
    request.feedModel = values.Text("--feed");
    request.feed = DesignOrRefusal(FeedBudget(*request.dish, *request.feedInputs), request.given);
    // A reference into request.feed, valid as long as that is not assigned again. The total is the
    // aperture efficiency, and the spillover is kept apart because it also decides how much ground
    // noise comes in.
    const EfficiencyBudget& b = request.feed->result.budget;
    s.efficiency = b.total;
    s.spillover = b.spillover;
    request.efficiencySource =
        "the feed " + request.feedModel + "'s budget at F/D " + Number(*request.fdRatio, 4);
    request.spilloverSource = request.efficiencySource;
    for (const std::string& note : request.feed->feed.notes) request.notes.push_back(note);
    // Leaves before the defaults below, which would otherwise replace the budget's figures.
    return;
  }
  const std::string why =
      "a share of the power, above 0 (a thousandth the least) and at most all "
      "of it";
  // Either figure may be given alone, the other then taking its default; the source text records
  // which of the two happened.
  s.efficiency = ReadOr(values, "--efficiency", kDefaultEfficiency, kShare, why);
  request.efficiencySource =
      values.Has("--efficiency") ? "given" : "default, the screens' 55 % for a dish";
  s.spillover = ReadOr(values, "--spillover", kDefaultSpillover, kShare, why);
  request.spilloverSource = values.Has("--spillover")
                                ? "given"
                                : "default 0.9, a feed tapered some 10 dB at the rim; --feed "
                                  "gives a feed's own";
  // The comparison runs on the defaults too. --efficiency 0.95 alone is refused against the
  // default spillover of 0.9, and --spillover 0.5 alone against the default efficiency of 0.55.
  // Equal figures pass: the spillover is then the only loss.
  if (s.efficiency > s.spillover) {
    throw UsageError{"--efficiency " + Number(s.efficiency, 6) + " is above the spillover " +
                     Number(s.spillover, 6) +
                     ": the power spilled past the rim is lost to the gain too (give --spillover)"};
  }
}

// Takes the leakage from the wire and its spacing or as a given number, and leaves the station's
// own starting value alone when there is no mesh. It needs request.frequencyGhz, since a mesh
// leaks more as the wavelength shortens.
void ReadMesh(const OptionValues& values, NoiseRequest& request) {
  const std::string way = values.OneOf({"--wire", "--mesh-leakage"}, false);
  OnlyWith(values, "--spacing", "--wire", ", the mesh's wire diameter");
  // Tested after the check on --spacing, so that a spacing without a wire is refused instead of
  // passing as a solid surface.
  if (way.empty()) {
    request.meshSource = "none (a solid surface)";
    return;
  }
  request.hasMesh = true;
  if (way == "--wire") {
    // Asked for by hand because OneOf looks only at --wire; the reading of the spacing below
    // counts on it being there.
    Require(values, "--spacing", ", the mesh's centre-to-centre wire spacing");
    MeshInputs mesh;
    mesh.frequencyGhz = request.frequencyGhz;
    const GivenValue wire = ReadGivenValue(values, "--wire", ValueKind::LengthMm);
    const GivenValue spacing = ReadGivenValue(values, "--spacing", ValueKind::LengthMm);
    request.given[DesignInput::WireDiameter] = wire;
    request.given[DesignInput::WireSpacing] = spacing;
    mesh.wireDiameterMm = wire.value;
    mesh.wireSpacingMm = spacing.value;
    const MeshDesign design = DesignOrRefusal(DesignMesh(mesh), request.given);
    request.meshLeakageDb = design.leakageDb;
    request.meshSource = "the mesh calculation for " + wire.shown + " wire at " + spacing.shown;
  } else {
    request.meshLeakageDb =
        Read(values, "--mesh-leakage", Range{-100, 0, true, " dB"},
             "the power through the mesh against the power on it, so 0 dB or less (-25 for a "
             "mesh that passes 1/316)");
    request.meshSource = "given";
  }
  // The request keeps decibels for the report, the station takes the power ratio: -25 dB becomes
  // about 0.00316, and 0 dB becomes 1, a mesh that lets everything through.
  request.station.meshLeakage = noise::RatioFromDb(request.meshLeakageDb);
}

// Sets the sky and the ground around the dish. The default sky depends on station.frequencyHz, so
// the dish has to be read before.
void ReadSurroundings(const OptionValues& values, NoiseRequest& request) {
  noise::Surroundings& around = request.station.around;
  if (values.Has("--sky")) {
    // 0 leaves the sky out, as for a receiver's noise alone.
    around.skyK = Read(values, "--sky", Range{0, kHottestK, true, " K"},
                       "the sky's brightness temperature, 0 or more");
    request.skySource = "given";
  } else {
    // By the terms named in the source text, 1296 MHz gives 17 K times (1296 / 408)^-2.55, or 0.9
    // K of galaxy, and some 6.6 K with the background and the atmosphere.
    around.skyK = noise::ColdSkyTemperature(request.station.frequencyHz);
    request.skySource =
        "default, the cold sky at the zenith: 2.725 K cosmic background, the galaxy's 17 K "
        "at 408 MHz (its coldest, Haslam et al. 1982) times (f / 408 MHz)^-2.55, 3 K clear "
        "atmosphere";
    // Only a note, and only for the default sky: the calculation goes on with the low figure, and
    // a given --sky draws no remark.
    if (request.frequencyGhz > 15) {
      request.notes.push_back(
          "the default sky leaves out the atmosphere's water line at 22 GHz and its oxygen "
          "near 60 GHz: give --sky");
    }
  }
  around.groundK = ReadOr(values, "--ground-temp", kDefaultGroundK, kTemperature, kTemperatureWhy);
  // Unlike the efficiencies this share may be 0, for a dish whose spilled power sees no ground at
  // all.
  around.groundShare = ReadOr(values, "--ground-share", kDefaultGroundShare, Range{0, 1, true, ""},
                              "a share of the spilled power, 0 to all");
}

// Reads the amplifier, the stage behind it and the line before it. The amplifier's noise is the
// one figure here without a default, as no typical value would do for every station.
void ReadReceiver(const OptionValues& values, NoiseRequest& request) {
  noise::Receiver& r = request.station.receiver;
  const std::string lna = values.OneOf({"--lna-nf", "--lna-temp"}, false);
  if (lna.empty()) throw UsageError{"give --lna-nf DB or --lna-temp K, the LNA's noise"};
  if (lna == "--lna-nf") {
    const Extended nf = Read(values, "--lna-nf", Range{0, 20, true, " dB"},
                             "an amplifier adds noise (0 dB or more), and above 20 dB it is no "
                             "low-noise amplifier");
    // The station works in kelvin throughout. A noise figure of 0.5 dB is about 35 K against the
    // standard 290 K, and 0 dB is an amplifier without noise.
    r.lnaK = noise::TemperatureFromNoiseFigure(nf);
  } else {
    r.lnaK = Read(values, "--lna-temp", kTemperature, kTemperatureWhy);
  }
  const bool gain = values.Has("--lna-gain");
  // True when exactly one of the two was given. The next stage's noise counts divided by the gain
  // before it, 300 K behind 20 dB adding 3 K, so neither number means anything alone.
  if (gain != values.Has("--second-temp")) {
    throw UsageError{gain ? "--lna-gain needs --second-temp, the next stage's noise it divides"
                          : "--second-temp needs --lna-gain, which divides it"};
  }
  if (gain) {
    r.lnaGainDb = Read(values, "--lna-gain", Range{0, 80, true, " dB"},
                       "an amplifier's gain, 0 dB or more; above 80 dB one stage oscillates");
    r.secondK = Read(values, "--second-temp", kTemperature, kTemperatureWhy);
  }
  r.lineLossDb = ReadOr(values, "--line-loss", 0, Range{0, 30, true, " dB"},
                        "a line loses power (0 dB or more); above 30 dB nothing is left to hear");
  r.lineK = ReadOr(values, "--line-temp", kDefaultLineK, kTemperature, kTemperatureWhy);
}

// One range for --flux, for both fluxes of --flux-at and for the flux worked out from them. Its
// low end above 0 also keeps the logarithms finite.
constexpr Range kFlux{1, 100000, true, " SFU"};
const char* const kFluxWhy =
    "the quiet sun gives some 10 SFU at 100 MHz and thousands at 30 GHz; the largest bursts "
    "reach 100000";

// F1:S1,F2:S2, frequencies in MHz.
void ReadFluxAt(const std::string& text, NoiseRequest& request) {
  const std::size_t comma = text.find(',');
  // Reads one F:S pair; which is F1 or F2, so that a refusal tells the user which half is wrong.
  auto pair = [&](const std::string& part, const char* which) {
    const std::size_t colon = part.find(':');
    if (colon == std::string::npos) {
      throw UsageError{"--flux-at \"" + text + "\" is not F1:S1,F2:S2 (1415:65,2695:80)"};
    }
    const std::string name = std::string("--flux-at ") + which;
    const GivenValue f =
        ReadGivenText(name + " frequency", part.substr(0, colon), ValueKind::Ratio);
    // The frequency must be above 0 because its logarithm is taken. The 50 MHz floor of the
    // station's own frequency doesn't apply to the observatories'.
    if (!(f.value > 0 && f.value <= kHighestGhz * 1000)) {
      throw UsageError{name + " frequency " + f.shown +
                       " MHz is not above 0 and at most 300000 MHz"};
    }
    GivenValue s = ReadGivenText(name + " flux", part.substr(colon + 1), ValueKind::Ratio);
    // Called for its refusal alone; the value it returns is the one already in s.
    Within(s, kFlux, kFluxWhy);
    return std::pair<Extended, Extended>{f.value, s.value};
  };
  // Must come before the split: without a comma, comma + 1 wraps round to 0 and the second pair
  // would be the whole text again.
  if (comma == std::string::npos) {
    throw UsageError{"--flux-at \"" + text + "\" is not F1:S1,F2:S2 (1415:65,2695:80)"};
  }
  const auto [f1, s1] = pair(text.substr(0, comma), "F1");
  const auto [f2, s2] = pair(text.substr(comma + 1), "F2");
  // The slope is divided by the logarithm of f2 / f1, which is 0 for equal frequencies.
  if (f1 == f2) {
    throw UsageError{"--flux-at " + text +
                     ": the two frequencies are equal, so they give no slope to interpolate on"};
  }
  // In MHz, like the pairs. With 1415 and 2695 MHz the station may lie from 707.5 to 5390 MHz:
  // 1296 MHz is extrapolated with a note, 10368 MHz is refused.
  const Extended f = request.frequencyGhz * 1000;
  // The pairs may come in either order. Only the limits are sorted; the interpolation gets each
  // flux beside its own frequency.
  const Extended low = f1 < f2 ? f1 : f2;
  const Extended high = f1 < f2 ? f2 : f1;
  // The sun's spectrum bends: a straight line in log-log holds a little beyond two
  // observatories' frequencies, not far.
  if (f < low / 2 || f > high * 2) {
    throw UsageError{"--flux-at " + text + ": " + Number(f, 3) +
                     " MHz is more than a factor 2 outside " + Number(low, 3) + " to " +
                     Number(high, 3) +
                     " MHz, too far to extrapolate the sun's bending spectrum (the observatories "
                     "report 245, 410, 610, 1415, 2695, 4995, 8800 and 15400 MHz: take two "
                     "around it)"};
  }
  // For 1415:65,2695:80 at 1296 MHz the log-log slope is about 0.322, which gives some 63.2 SFU.
  const Extended flux = noise::InterpolatedFlux(f, f1, s1, f2, s2);
  // Two fluxes in range can still lead out of it: 1000:4,2000:1 falls to 0.25 SFU at 4000 MHz, the
  // farthest that pair may reach.
  if (!(flux >= kFlux.low && flux <= kFlux.high)) {
    throw UsageError{"--flux-at " + text + " gives " + Number(flux, 3) + " SFU at " + Number(f, 3) +
                     " MHz, which " + RangeText(kFlux) + ": " + kFluxWhy};
  }
  request.station.fluxSfu = flux;
  // A station exactly on one of the two frequencies counts as interpolated.
  const bool outside = f < low || f > high;
  request.fluxSource = std::string(outside ? "extrapolated" : "interpolated") + " log-log from " +
                       Number(s1, 3) + " SFU at " + Number(f1, 3) + " MHz and " + Number(s2, 3) +
                       " SFU at " + Number(f2, 3) + " MHz";
  if (outside) {
    request.notes.push_back("the flux is extrapolated: " + Number(f, 3) + " MHz is outside " +
                            Number(low, 3) + " to " + Number(high, 3) + " MHz");
  }
}

// Reads the flux first, since the sun's other options mean nothing without it. With no flux the
// sun's inputs stay as they were and its noise is not asked for.
void ReadSun(const OptionValues& values, NoiseRequest& request) {
  noise::StationInputs& s = request.station;
  const std::string way = values.OneOf({"--flux", "--flux-at"}, false);
  if (way.empty()) {
    // The needed text is a phrase here, not one option's name, so the check counts on nothing
    // being found under it. That fits, as this branch runs only when neither flux option was
    // given.
    for (const char* option : {"--sun-size", "--beam-correction", "--measured-y"}) {
      OnlyWith(values, option, "the sun's flux, --flux or --flux-at",
               ": the sun's figures stand on it");
    }
    return;
  }
  if (way == "--flux") {
    s.fluxSfu = Read(values, "--flux", kFlux, kFluxWhy);
    request.fluxSource = "given";
  } else {
    ReadFluxAt(values.Text("--flux-at"), request);
  }
  s.sunDeg = ReadOr(values, "--sun-size", kDefaultSunDeg, Range{0.1L, 5, true, " deg"},
                    "the sun's radio disc is some 0.5 degrees, a little more at low frequencies");
  // The enum goes to the calculation and the name to the report, so both are set together. Without
  // the option both keep their starting values.
  if (values.Has("--beam-correction")) {
    const std::string& kind = values.Text("--beam-correction");
    if (kind == "disc") {
      s.correction = BeamCorrection::Disc;
    } else if (kind == "empirical") {
      s.correction = BeamCorrection::Empirical;
    } else if (kind == "none") {
      s.correction = BeamCorrection::None;
    } else {
      throw UsageError{"--beam-correction \"" + kind + "\" is not one of disc, empirical, none"};
    }
    request.correctionName = kind;
  }
  if (values.Has("--measured-y")) {
    // The rise must be above 0 because the system temperature is worked back by dividing by the
    // ratio less 1, which is 0 at 0 dB.
    s.measuredRiseDb = Read(values, "--measured-y", Range{0.001L, 60, true, " dB"},
                            "a rise of 0 dB or less would mean a system temperature of "
                            "infinity or below 0 K, and less than 0.001 dB is not measured");
  }
}

// The moon's temperature and width are read on every run, as they have defaults. The echo is added
// only when the transmitter's power and the bandwidth are both there.
void ReadMoonAndEcho(const OptionValues& values, NoiseRequest& request) {
  noise::StationInputs& s = request.station;
  s.moonK = ReadOr(values, "--moon-temp", kDefaultMoonK, kTemperature, kTemperatureWhy);
  s.moonDeg = ReadOr(values, "--moon-size", kDefaultMoonDeg, Range{0.1L, 5, true, " deg"},
                     "the moon is 0.49 to 0.56 degrees across as seen from the earth");
  const bool power = values.Has("--eme-power");
  if (power != values.Has("--bandwidth")) {
    throw UsageError{power ? "--eme-power needs --bandwidth, the receiver's in Hz"
                           : "--bandwidth needs --eme-power, the transmitter's in W"};
  }
  OnlyWith(values, "--moon-distance", "--eme-power", ": the distance is the echo's path");
  // Leaves station.echo unset, which is how the request says that no echo is wanted. The pair
  // check above means that --bandwidth is missing here as well.
  if (!power) return;
  noise::EchoInputs echo;
  echo.powerW = Read(values, "--eme-power", Range{0.001L, 1e7L, true, " W"},
                     "a transmitter's power, from a milliwatt to a broadcaster's 10 MW");
  echo.bandwidthHz = Read(values, "--bandwidth", Range{0.001L, 1e9L, true, " Hz"},
                          "a receiver's bandwidth, from a thousandth of a hertz to 1 GHz");
  // The limits are set a little wider than the orbit named in the refusal, so its nearest and
  // farthest points both pass.
  const Extended km = ReadOr(values, "--moon-distance", noise::kMoonMeanDistanceKm,
                             Range{350000, 410000, true, " km"},
                             "the moon's orbit keeps it from 356 400 to 406 700 km away");
  // Kilometres for the user, metres for the station: 384400 km is 3.844e8 m.
  echo.distanceM = km * 1000;
  s.echo = echo;
}

}  // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. An
// option read above needs its row here, with any default and limit in its text matching the
// code's.
const std::vector<OptionRow>& NoiseInputOptions() {
  static const std::vector<OptionRow> kOptions = {
      {"--frequency", "F", "frequency in GHz, or with MHz or GHz (1296MHz, 10.368GHz)"},
      {"--band", "NAME", "a band preset instead of --frequency (tarvone bands lists them)"},
      {"--diameter", "M", "dish diameter in m (or with m, cm, mm, in)"},
      {"--fd", "R", "the dish's F/D, for --feed and --compare-feeds"},
      {"--feed", "MODEL", "efficiency and spillover from this feed's budget (models as for dish)"},
      {"--blockage", "M", "diameter of the feed's shadow in m (default: the horn's, the can's)"},
      {"--surface-rms", "MM", "RMS surface error in mm, in the feed's budget (Ruze)"},
      {"--efficiency", "E", "aperture efficiency without --feed (default 0.55)"},
      {"--spillover", "S", "spillover efficiency without --feed (default 0.9)"},
      {"--sky", "K", "the sky's temperature where the dish points (default: the cold sky)"},
      {"--ground-temp", "K", "the ground's temperature (default 290)"},
      {"--ground-share", "G", "share of the spilled power that sees the ground (default 0.5)"},
      {"--wire", "MM", "mesh wire diameter in mm, with --spacing: the mesh's leakage"},
      {"--spacing", "MM", "mesh centre-to-centre wire spacing in mm"},
      {"--mesh-leakage", "DB", "the mesh's leakage in dB (negative) instead of --wire"},
      {"--lna-nf", "DB", "the LNA's noise figure, 0 to 20 dB"},
      {"--lna-temp", "K", "the LNA's noise temperature instead of --lna-nf"},
      {"--lna-gain", "DB", "the LNA's gain, with --second-temp"},
      {"--second-temp", "K", "the next stage's noise temperature"},
      {"--line-loss", "DB", "loss of the line before the LNA (default 0)"},
      {"--line-temp", "K", "the line's temperature (default 290)"},
      {"--flux", "SFU", "the sun's flux at this frequency, 1 to 100000 SFU"},
      {"--flux-at", "F1:S1,F2:S2",
       "the sun's flux at two frequencies in MHz, log-log (1415:65,2695:80)"},
      {"--sun-size", "DEG", "the sun's width (default 0.5)"},
      {"--beam-correction", "KIND", "disc (default), empirical or none"},
      {"--measured-y", "DB", "a measured sun-noise rise: the G/T and efficiency it implies"},
      {"--moon-temp", "K", "the moon's brightness temperature (default 225)"},
      {"--moon-size", "DEG", "the moon's width (default 0.518)"},
      {"--eme-power", "W", "transmitter power at the feed, with --bandwidth: the echo's S/N"},
      {"--bandwidth", "HZ", "the receiver's bandwidth in Hz"},
      {"--moon-distance", "KM", "the moon's distance (default 384400)"},
  };
  return kOptions;
}

// The order matters: the dish sets the frequency that later readers use. It also decides which
// refusal is seen when several options are wrong, since the first one thrown ends the reading.
NoiseRequest ReadNoiseRequest(const OptionValues& values) {
  NoiseRequest request;
  ReadDish(values, request);
  ReadMesh(values, request);
  ReadSurroundings(values, request);
  ReadReceiver(values, request);
  ReadSun(values, request);
  ReadMoonAndEcho(values, request);
  return request;
}

noise::StationInputs WithFeedBudget(const noise::StationInputs& station,
                                    const EfficiencyBudget& budget) {
  // Works on a copy, so the request's own station stays as it was read and can be used for the
  // next feed.
  noise::StationInputs inputs = station;
  inputs.efficiency = budget.total;
  inputs.spillover = budget.spillover;
  // A measured rise belongs to the feed it was measured with; kept here, it would yield a G/T and
  // an efficiency for a feed that was never on the dish.
  inputs.measuredRiseDb.reset();
  return inputs;
}

}  // namespace tarvone
