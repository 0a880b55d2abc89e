/*
 * Holds the table of subcommands and runs the one the command line names. ProduceDesignOutput
 * finds the row by its name, parses the remaining words against that row's options and calls its
 * produce function. The design producers here read a request, have the design calculated, turn it
 * into a report and pass that to ReportOutput, then add template or view files where asked. A
 * UsageError or a ProgramEnd thrown on the way ends as a status and a message in the
 * DesignOutcome. The files come back to the caller as data.
 */
#include "design_cli/subcommands.h"

#include <nlohmann/json.hpp>

#include "design_cli/can_subcommand.h"
#include "design_cli/design_inputs.h"
#include "design_cli/dish_report.h"
#include "design_cli/feed_drawn.h"
#include "design_cli/feed_models_list.h"
#include "design_cli/feed_report.h"
#include "design_cli/feed_request.h"
#include "design_cli/feed_subcommand.h"
#include "design_cli/helix_subcommand.h"
#include "design_cli/horn_report.h"
#include "design_cli/measure_subcommand.h"
#include "design_cli/mesh_report.h"
#include "design_cli/noise_subcommand.h"
#include "design_cli/offset_report.h"
#include "design_cli/patch_subcommand.h"
#include "design_cli/report_output.h"
#include "design_cli/report_shown.h"
#include "design_cli/template_request.h"
#include "design_cli/view_request.h"
#include "host/program_end.h"
#include "number_text/decimal_text.h"
#include "number_text/fixed_text.h"
#include "options/usage_error.h"

namespace tarvone {

// Filled during the program's static initialisation, while Subcommands builds its table from
// copies on its first call. That first call must therefore not come from another file's static
// initialiser, where this list could still be empty.
const std::vector<OptionRow> kFrequencyOptions = {
    {"--frequency", "F", "frequency in GHz, or with MHz or GHz (1296MHz, 10.368GHz)"},
    {"--band", "NAME", "a band preset instead of --frequency (tarvone bands lists them)"},
};

const std::vector<OptionRow> kOutputOptions = {
    {"--format", "FORMAT", "text (default), json or csv"},
    {"--output", "FILE",
     "write to FILE, a new file (never one that exists), or - for standard output"},
    {"--units", "UNITS", "in: every length in inches too; metric (default)"},
};

// A const at namespace scope is private to its file, so other files get at the list through this
// function. It returns a reference to the one list, not a copy.
const std::vector<OptionRow>& FrequencyOptions() {
  return kFrequencyOptions;
}
const std::vector<OptionRow>& OutputOptions() {
  return kOutputOptions;
}

namespace {

// The order is fixed: frequency and band, the subcommand's own rows, the extra rows, then the
// output rows. For horn that gives --frequency, --band, --fd, --scaled, the template rows from
// --template to --rectangles, and last --format, --output and --units.
std::vector<OptionRow> Table(std::vector<OptionRow> own, const std::vector<OptionRow>& more = {}) {
  std::vector<OptionRow> table = kFrequencyOptions;
  table.insert(table.end(), own.begin(), own.end());
  table.insert(table.end(), more.begin(), more.end());
  table.insert(table.end(), kOutputOptions.begin(), kOutputOptions.end());
  return table;
}

// Takes the rows by value, so the shared static list a caller passes, such as
// DishTemplateOptions(), is copied and stays as it was.
std::vector<OptionRow> WithView(std::vector<OptionRow> rows) {
  rows.insert(rows.begin(), ViewOption());
  return rows;
}

std::vector<OptionRow> WithFeedOptions(std::vector<OptionRow> rows) {
  // The begin and end come from two separate calls, so FeedOptions has to return a reference to
  // one and the same list; with a fresh copy from each call the two iterators would not form a
  // range.
  rows.insert(rows.begin(), FeedOptions().begin(), FeedOptions().end());
  return rows;
}

// The screens keep the V X step a whole number of millimetres: a step given otherwise is
// rounded, and the text says so.
std::string StepNote(const DesignRequest<DishInputs>& request, const DishDesign& dish) {
  // Empty, meaning no note, when no step was given or when the design uses exactly the step given.
  // With 7.3 given and 7 in the design, the note names both. A set stepMm must have its Step entry
  // in request.given, because at() throws when the key is absent.
  if (!request.inputs.stepMm || *request.inputs.stepMm == dish.stepMm) return "";
  return "--step " + request.given.at(DesignInput::Step).shown + " is rounded to " +
         FixedText(dish.stepMm, 0, 0, Ties::AwayFromZero) +
         " mm: the curve table steps by whole millimetres.";
}

// Each design: the output options, the date, the design's own options; then the design,
// its report as the output options ask, and a template when one is asked for.
DesignOutput ProduceDish(const OptionValues& values, const ReportDateSource& readDate) {
  const OutputChoice output = ReadOutputChoice(values);
  const ReportDate date = readDate();
  auto request = ReadDishRequest(values, date.day);
  // Read before the dish is designed, so a feed option that cannot be read is refused ahead of the
  // calculation. The same request.given then serves the refusals of both the dish and the feed
  // budget.
  const std::optional<FeedInputs> feed = ReadFeedInputs(values, request.given);
  const DishDesign dish = DesignOrRefusal(DesignDish(request.inputs), request.given);
  DesignReport report = DishReport(dish, StepNote(request, dish));
  // The feed's budget is worked out on the finished dish, so it has to follow DesignDish. Without
  // a feed the report stays as DishReport made it.
  if (feed) {
    AddDishFeed(report,
                EfficiencyGroup(DesignOrRefusal(FeedBudget(dish, *feed), request.given),
                                values.Text("--feed")),
                feed->model == FeedModel::W2imu);
  }
  // Renders the report as it stands at this point, text and shown form alike, so the step note and
  // the feed's figures must already be in it.
  DesignOutput produced = ReportOutput(report, output);
  if (const auto wanted = ReadTemplateRequest(values)) {
    // This replaces the whole list of files, which is why the view's files come later and are
    // appended: with both asked for, the template stands first and the views follow it.
    produced.files = DishTemplateFiles(*wanted, dish, date.epochSeconds);
  }
  if (const auto wanted = ReadViewRequest(values)) {
    // The horn drawn is the design's W2IMU; a feed the builder makes is drawn to scale,
    // another is a mark at the focus.
    const bool otherFeed = feed && feed->model != FeedModel::W2imu;
    // Stays empty in two cases: the design's own horn is to be drawn, or DrawnFeed has no outline
    // for the feed. The name passed below tells them apart, being empty for the design's horn and
    // the --feed text otherwise.
    const auto outline = otherFeed ? DrawnFeed(*feed, dish.frequencyGhz) : std::nullopt;
    for (OutputFile& file :
         DishViewFiles(*wanted, dish, otherFeed ? values.Text("--feed") : "", outline)) {
      produced.files.push_back(std::move(file));
    }
  }
  return produced;
}

// Takes the same course as the dish, but the day enters at the report and not while the request is
// read. There is no view here, so the template's files are the whole list.
DesignOutput ProduceHorn(const OptionValues& values, const ReportDateSource& readDate) {
  const OutputChoice output = ReadOutputChoice(values);
  const ReportDate date = readDate();
  const auto request = ReadHornRequest(values);
  const HornDesign horn = DesignOrRefusal(DesignHorn(request.inputs), request.given);
  DesignOutput produced = ReportOutput(HornReport(horn, date.day), output);
  if (const auto wanted = ReadTemplateRequest(values)) {
    produced.files = HornTemplateFiles(*wanted, horn, date.epochSeconds);
  }
  return produced;
}

// Has neither template nor view, so the list of files stays empty as ReportOutput leaves it.
DesignOutput ProduceMesh(const OptionValues& values, const ReportDateSource& readDate) {
  const OutputChoice output = ReadOutputChoice(values);
  const ReportDate date = readDate();
  const auto request = ReadMeshRequest(values);
  const MeshDesign mesh = DesignOrRefusal(DesignMesh(request.inputs), request.given);
  return ReportOutput(MeshReport(mesh, date.day), output);
}

DesignOutput ProduceOffset(const OptionValues& values, const ReportDateSource& readDate) {
  const OutputChoice output = ReadOutputChoice(values);
  const ReportDate date = readDate();
  const auto request = ReadOffsetRequest(values);
  const OffsetDesign offset = DesignOrRefusal(DesignOffset(request.inputs), request.given);
  DesignOutput produced = ReportOutput(OffsetReport(offset, date.day), output);
  // Plain assignment is enough here, unlike in the dish, because an offset dish has no template
  // whose files could be lost.
  if (const auto wanted = ReadViewRequest(values))
    produced.files = OffsetViewFiles(*wanted, offset);
  return produced;
}

// Lists presets without designing anything, so the date source is never asked and a bad date
// cannot refuse the list; the unnamed parameter is there to fit Subcommand::produce. The shown
// form stays empty, and the page then shows the text itself.
DesignOutput ProduceBands(const OptionValues& values, const ReportDateSource&) {
  const OutputChoice output = ReadOutputChoice(values);
  std::string text;
  switch (output.format) {
    case OutputFormat::Text:
      for (const BandPreset& band : BandPresets()) {
        // Pads names to 12 characters and frequencies to 8: a name of 4 gets 8 blanks. The
        // subtraction is unsigned, so a preset's name must not be longer than 12 nor its frequency
        // text longer than 8, or the count wraps round to a huge number.
        text += band.name + std::string(12 - band.name.size(), ' ') + band.ghz + " GHz" +
                std::string(8 - band.ghz.size(), ' ') + band.use + "\n";
      }
      break;
    case OutputFormat::Json: {
      nlohmann::ordered_json list = nlohmann::ordered_json::array();
      for (const BandPreset& band : BandPresets()) {
        // JSON gets the frequency as a number, so the preset's text is converted first; the text
        // and CSV forms print the preset's own digits. The cast gives the JSON library a double,
        // its default floating type.
        Extended ghz = 0;
        ConvertDecimalText(band.ghz, ghz);
        list.push_back({{"band", band.name}, {"frequency_ghz", static_cast<double>(ghz)}});
      }
      text = list.dump(2) + "\n";
      break;
    }
    case OutputFormat::Csv:
      // Lines end in CR LF here and in a plain LF in the other two formats.
      text = "band,frequency_ghz\r\n";
      for (const BandPreset& band : BandPresets()) text += band.name + "," + band.ghz + "\r\n";
      break;
  }
  return {text, {}};
}

}  // namespace

// The shown form is made whatever the format, so a JSON or CSV run carries it too; of the output
// options just the inches affect it. The files are left empty for the producer to fill in
// afterwards.
DesignOutput ReportOutput(const DesignReport& report, const OutputChoice& output) {
  return {RenderReport(report, output), {}, ShownJson(ShownOf(report, output.inches))};
}

// Builds the table once, on the first call, and returns a reference that stays valid while the
// program runs. Names must differ, since the search in ProduceDesignOutput runs the first match.
// The example figures in the summaries are plain text that nothing here ties to the calculation,
// so a change to a model means working them out again: for dish, 0.916 x 0.903 x 0.967 x 0.954 =
// 0.763.
const std::vector<Subcommand>& Subcommands() {
  static const std::vector<Subcommand> kSubcommands = {
      {"dish",
       "dish (--frequency F | --band NAME) --diameter M (--fd R | --focal M | --depth M) "
       "[options]",
       "A parabolic dish: the results file of the dish screen (focal distance, depth, gain,\n"
       "beamwidths, taper, mesh hole, the W2IMU horn and the curve table), then the ribs and\n"
       "the surface accuracy. Text, JSON, or the whole curve table as CSV. --feed MODEL adds\n"
       "that feed's efficiency on the dish in place of the fixed 55 %: for example\n"
       "tarvone dish --frequency 10.368 --diameter 1 --fd 0.4 --surface-rms 0.5 --feed cos:2\n"
       "--blockage 0.1 gives spillover 0.916, taper 0.903, blockage 0.967, surface 0.954,\n"
       "in all 0.763 and 39.54 dBi.",
       Table(
           {
               {"--diameter", "M", "dish diameter in m (or with m, cm, mm, in)"},
               {"--fd", "R", "F/D ratio, 0.251 to 1.0"},
               {"--focal", "M", "focal distance in m, instead of --fd"},
               {"--depth", "M", "depth in m, vertex to rim plane, instead of --fd"},
               {"--step", "MM",
                "V X step of the curve table in mm, rounded to a whole mm; in another unit, a "
                "whole number of mm (default D / 40)"},
               {"--hub", "M", "hub diameter in m: ribs and V R from the hub's edge"},
               {"--ribs", "N", "number of ribs: spacing of their tips at rim and hub"},
               {"--surface-rms", "MM",
                "RMS surface error in mm: its loss (Ruze) and the gain after"},
               {"--horn-fd", "R", "the horn by the formula method for F/D R (0.52 to 0.77)"},
               {"--horn-scaled", "", "the horn scaled from the F/D 0.55 design (default)"},
           },
           WithFeedOptions(WithView(DishTemplateOptions()))),
       ProduceDish},
      {"offset", "offset (--frequency F | --band NAME) --width M --height M --depth M [options]",
       "The focal point of an offset dish from its rim: width W (the shorter diameter),\n"
       "height H (the longer, in the plane of the offset) and the greatest depth d measured\n"
       "square to the rim plane; f = W^3 / (16 d H).",
       Table(
           {
               {"--width", "M", "rim width in m, the shorter diameter"},
               {"--height", "M", "rim height in m, the longer diameter"},
               {"--depth", "M", "greatest depth in m, square to the rim plane"},
           },
           {ViewOption()}),
       ProduceOffset},
      {"horn", "horn (--frequency F | --band NAME) (--fd R | --scaled) [options]",
       "A W2IMU dual-mode feed horn: scaled from the F/D 0.55 design, or by the formula\n"
       "method for the F/D of the dish it is to feed.",
       Table(
           {
               {"--fd", "R", "the formula method for a dish of F/D R, 0.52 to 0.77"},
               {"--scaled", "", "the design scaled from F/D 0.55"},
           },
           HornTemplateOptions()),
       ProduceHorn},
      {"mesh", "mesh (--frequency F | --band NAME) --wire MM --spacing MM [options]",
       "Leakage through a wire-mesh dish surface, the gain it costs and the ground noise\n"
       "that leaks through. Spacing 0.02 to 0.2 wavelengths, wire S/25 to S/3.",
       Table({
           {"--wire", "MM", "wire diameter in mm"},
           {"--spacing", "MM", "centre-to-centre wire spacing S in mm"},
       }),
       ProduceMesh},
      {"bands",
       "bands [--format FORMAT] [--output FILE]",
       "The band presets that --band takes, with their frequencies.",
       {{"--format", "FORMAT", "text (default), json or csv"},
        {"--output", "FILE",
         "write to FILE, a new file (never one that exists), or - for standard output"}},
       ProduceBands},
      // Last, so that each subcommand before it keeps its place in the list.
      {"feed", "feed --feed MODEL [--fd R | --fd-range FROM:TO:STEP] [--frequency F] [options]",
       "A feed on its own: spillover, taper, blockage and their product against F/D, the best\n"
       "F/D for the feed, and its pattern in dB against the angle off its axis; --plot draws\n" +
           FeedModelsHelp("both. ") +
           "\nThe F/D is from 0.05 to 10 (a rim from 157 to 2.9 degrees off the feed's axis).\n"
           "Example: tarvone feed --feed cos:2 --fd 0.4 gives spillover 0.916, taper 0.903,\n"
           "product 0.827, edge taper -7.17 dB (-10.03 dB with the space loss), best F/D 0.385.",
       FeedSubcommandOptions(), ProduceFeed},
      {"noise",
       "noise (--frequency F | --band NAME) --diameter M (--lna-nf DB | --lna-temp K) [options]",
       "What the station will hear: the antenna's noise from the sky, the ground, the spillover\n"
       "and the mesh, the receiver's, T_sys and G/T, the sun's and the moon's noise rise and,\n"
       "with --eme-power, the moon echo's S/N; the model it comes from is printed with it.\n"
       "--measured-y turns a measured sun rise into the G/T it implies. Example: tarvone noise\n"
       "--frequency 1296MHz --diameter 3 --spillover 0.916 --sky 6 --line-loss 0.1\n"
       "--lna-temp 35 --flux 100 --beam-correction empirical gives T_A 17.93 K, T_sys 60.50 K,\n"
       "G/T 11.79 dB/K and a sun noise Y of 13.84 dB.",
       NoiseSubcommandOptions(), ProduceNoise},
      CanSubcommand(),
      HelixSubcommand(),
      PatchSubcommand(),
      {"measure", "measure --points FILE [--frequency F | --band NAME] [options]",
       "A dish one already has, from its measurements: the paraboloid that fits them best,\n"
       "its focal length and F/D, where the focus is from the rim plane, the RMS surface\n"
       "error three ways (along the axis, normal to the surface and half the path length,\n"
       "the one Ruze's formula takes) with the worst points, and the gain it costs at F or\n"
       "at each band up to where the loss passes 3 dB. FILE is CSV with a heading:\n"
       "radius_mm,depth_mm[,angle_deg] (the depth below a straightedge across the rim, fitted\n"
       "as depth = a0 - r^2 / 4f, each station weighted by its radius) or x_mm,y_mm,z_mm\n"
       "(points in any frame with z roughly along the axis; vertex, axis and f all fitted).\n"
       "Example: a 3 m dish 468.75 mm deep gives f = D^2 / 16d = 1200 mm.",
       MeasureSubcommandOptions(), ProduceMeasure},
  };
  return kSubcommands;
}

// Compares the whole word, case included: "dish" is found, while "Dish", "dis" and an empty word
// are not.
bool IsDesignSubcommand(const std::string& word) {
  for (const Subcommand& subcommand : Subcommands()) {
    if (subcommand.name == word) return true;
  }
  return false;
}

std::string SubcommandHelpText(const Subcommand& subcommand) {
  std::vector<OptionRow> options = subcommand.options;
  // Added to a copy, for the help text alone. The table's rows go to ParseOptions without it, as
  // the list of bands shows, so the parser itself has to accept --help for the test in
  // ProduceDesignOutput to see it.
  options.push_back({"--help", "", "this text"});
  return "Usage: tarvone " + subcommand.synopsis + "\n" + subcommand.summary + "\n\nOptions:\n" +
         OptionsHelpText(options) +
         "\nExit status: 0 done, 1 failure while writing, 2 usage error (nothing written).\n";
}

DesignOutcome ProduceDesignOutput(const std::vector<std::string>& args,
                                  const ReportDateSource& date) {
  DesignOutcome outcome;
  for (const Subcommand& subcommand : Subcommands()) {
    // The empty test comes first so that args[0] is not read from an empty list. Once a name
    // matches, each path through the body returns, so the lines after the loop are for no match.
    if (args.empty() || subcommand.name != args[0]) continue;
    try {
      const OptionValues values =
          ParseOptions(subcommand.options, std::vector<std::string>(args.begin() + 1, args.end()));
      // Checked after parsing but before produce, so help works without the options a design
      // requires, while an option that cannot be parsed is still refused first.
      if (values.Has("--help")) {
        outcome.text = SubcommandHelpText(subcommand);
        return outcome;
      }
      DesignOutput produced = subcommand.produce(values, date);
      // The outcome is filled only after produce has returned, so a refusal or fault inside it
      // leaves text, path, files and shown form empty beside the status and message.
      outcome.text = std::move(produced.text);
      outcome.outputPath = ReadOutputChoice(values).path;
      outcome.files = std::move(produced.files);
      outcome.shown = std::move(produced.shown);
    } catch (const UsageError& error) {
      outcome.status = 2;
      outcome.message = error.message;
    } catch (const ProgramEnd& end) {
      // A fault in the calculation arrives as an exception with an exit code. Turning it into
      // status 1 and a message lets the caller carry on and keeps it apart from the 2 of a usage
      // error.
      outcome.status = 1;
      outcome.message = "arithmetic fault " + std::to_string(end.exitCode) + " in the calculation";
    }
    return outcome;
  }
  // Reached with no words at all as well as with an unknown first word.
  outcome.status = 2;
  outcome.message = "no such subcommand";
  return outcome;
}

}  // namespace tarvone
