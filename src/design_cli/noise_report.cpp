/*
 * Renders a station's noise figures as text, JSON or CSV. The three renderers share SourceWords,
 * Sections and Notes, so a figure added there appears in all of them, while the formulas of
 * NoiseModelLines go into the text and the JSON only. The numbers arrive already computed, apart
 * from a few changes of unit. report.request must point to a request that outlives the rendering.
 */
#include "design_cli/noise_report.h"

#include <nlohmann/json.hpp>

#include "design_cli/csv_row.h"
#include "design_cli/report_output.h"
#include "number_text/fixed_text.h"

namespace tarvone {

namespace {

using Json = nlohmann::ordered_json;

// A figure: its JSON and CSV name, its line in the text.
struct Figure {
  // Must differ from the key of every other figure and word: a repeated one would overwrite the
  // earlier value in JSON and give two CSV columns the same name. Hence moon_beam_correction
  // beside the sun's beam_correction.
  std::string key;
  std::string label;
  Extended value = 0;
  // For the text alone; JSON and CSV are given the value without this rounding.
  int decimals = 2;
  // Starts with its own space, since Shown adds none, and is empty for a plain ratio.
  std::string unit;
};

// The heading appears in the text only; JSON and CSV run the figures of all sections together.
struct FigureSection {
  std::string heading;
  std::vector<Figure> figures;
};

// The counterpart of Figure for a value that is itself text.
struct Words {
  std::string key;
  std::string label;
  std::string text;
};

std::vector<Words> SourceWords(const NoiseReport& report) {
  const NoiseRequest& r = *report.request;
  std::vector<Words> words = {
      {"efficiency_source", "Efficiency from", r.efficiencySource},
      {"spillover_source", "Spillover from", r.spilloverSource},
      {"mesh_source", "Mesh", r.meshSource},
      {"sky_source", "Sky", r.skySource},
  };
  if (r.feed) {
    // Both go in at the very front, so the later insert comes out first: the model's name, then
    // its description.
    words.insert(words.begin(), {"feed_description", "Feed", r.feed->feed.description});
    words.insert(words.begin(), {"feed_model", "Feed model", r.feedModel});
  }
  if (report.station.sun) {
    words.push_back({"flux_source", "Sun's flux", r.fluxSource});
    words.push_back({"beam_correction_kind", "Beam correction", r.correctionName});
  }
  return words;
}

// The dish, the noise and the moon are always present; the sun, the echo and the measured sun
// noise appear only when the station holds them. The order built here is the order of all three
// outputs.
std::vector<FigureSection> Sections(const NoiseReport& report) {
  const NoiseRequest& r = *report.request;
  const noise::StationInputs& in = r.station;
  const noise::StationNoise& s = report.station;
  std::vector<FigureSection> sections;

  FigureSection dish{"The dish", {}};
  dish.figures = {
      {"frequency_ghz", "Frequency", r.frequencyGhz, 4, " GHz"},
      {"diameter_m", "Diameter", in.diameterM, 3, " m"},
      {"efficiency", "Aperture efficiency", in.efficiency, 3, ""},
      {"spillover", "Spillover efficiency", in.spillover, 3, ""},
      {"gain_dbi", "Gain", s.gainDbi, 2, " dBi"},
      {"effective_area_m2", "Effective area", s.effectiveAreaM2, 4, " m^2"},
      {"hpbw_deg", "Half-power beamwidth", s.hpbwDeg, 3, " deg"},
  };
  if (r.fdRatio) {
    dish.figures.insert(dish.figures.begin() + 2, {"fd_ratio", "F/D", *r.fdRatio, 3, ""});
  }
  // This insert and the one before it both aim at position 2, just after the diameter, so the
  // later one comes out first: frequency, diameter, inches, F/D. A diameter of 3 m shows as 3 /
  // 0.0254 = 118.11 in.
  if (report.inches) {
    dish.figures.insert(dish.figures.begin() + 2,
                        {"diameter_in", "Diameter in inches", in.diameterM / 0.0254L, 2, " in"});
  }
  sections.push_back(dish);

  FigureSection noise{"Noise", {}};
  noise.figures = {
      {"sky_k", "Sky", s.skyK, 2, " K"},
      {"ground_temp_k", "Ground", in.around.groundK, 1, " K"},
      {"ground_share", "Spill onto the ground", in.around.groundShare, 3, ""},
  };
  if (r.hasMesh) {
    noise.figures.push_back({"mesh_leakage_db", "Mesh leakage", r.meshLeakageDb, 2, " dB"});
  }
  // Kept apart so that the mesh row, when there is one, falls between the ground's share and T_A.
  const std::vector<Figure> more = {
      {"t_antenna_k", "Antenna temperature T_A", s.tAntennaK, 2, " K"},
      {"line_loss_db", "Line loss", in.receiver.lineLossDb, 2, " dB"},
      {"t_line_k", "Line's noise", s.tLineK, 2, " K"},
      {"t_lna_k", "LNA temperature", s.tLnaK, 2, " K"},
      {"t_sys_k", "System temperature T_sys", s.tSysK, 2, " K"},
      {"g_over_t_dbk", "G/T", s.gOverTDbk, 2, " dB/K"},
  };
  noise.figures.insert(noise.figures.end(), more.begin(), more.end());
  // The next stage is listed only when it adds noise. end() - 2 is the place just before T_sys and
  // G/T, so the parts stay above their sum; a figure added after G/T in the list above would shift
  // that place.
  if (in.receiver.secondK > 0) {
    noise.figures.insert(noise.figures.end() - 2,
                         {{"lna_gain_db", "LNA gain", in.receiver.lnaGainDb, 1, " dB"},
                          {"second_temp_k", "Next stage", in.receiver.secondK, 1, " K"}});
  }
  sections.push_back(noise);

  if (s.sun) {
    FigureSection sun{"The sun", {}};
    sun.figures = {
        {"flux_sfu", "Flux", s.sun->fluxSfu, 3, " SFU"},
        {"sun_size_deg", "Size", in.sunDeg, 3, " deg"},
        {"beam_correction", "Beam correction K", s.sun->correction, 5, ""},
        {"t_sun_k", "Sun's antenna temperature", s.sun->tSunK, 1, " K"},
        {"sun_y_db", "Sun noise Y", s.sun->riseDb, 2, " dB"},
    };
    sections.push_back(sun);
  }
  FigureSection moon{"The moon", {}};
  moon.figures = {
      {"moon_temp_k", "Brightness temperature", in.moonK, 1, " K"},
      {"moon_size_deg", "Size", in.moonDeg, 3, " deg"},
      {"moon_flux_jy", "Flux", s.moon.fluxJy, 1, " Jy"},
      {"moon_beam_correction", "Beam correction K (disc)", s.moon.correction, 5, ""},
      {"t_moon_k", "Moon's antenna temperature", s.moon.tMoonK, 2, " K"},
      {"moon_y_db", "Moon noise Y", s.moon.riseDb, 3, " dB"},
  };
  sections.push_back(moon);
  // The distance is held in m and shown in km: 384400000 m becomes 384400 km.
  if (s.echo) {
    FigureSection echo{"Moon-bounce (EME)", {}};
    echo.figures = {
        {"eme_power_w", "Power", in.echo->powerW, 1, " W"},
        {"bandwidth_hz", "Bandwidth", in.echo->bandwidthHz, 1, " Hz"},
        {"moon_distance_km", "Moon's distance", in.echo->distanceM / 1000, 0, " km"},
        {"eme_path_loss_db", "Path loss", s.echo->pathLossDb, 2, " dB"},
        {"echo_snr_db", "Echo S/N", s.echo->snrDb, 2, " dB"},
    };
    sections.push_back(echo);
  }
  if (s.measured) {
    FigureSection measured{"From the measured sun noise", {}};
    measured.figures = {
        {"measured_y_db", "Measured Y", s.measured->riseDb, 2, " dB"},
        {"measured_g_over_t_dbk", "G/T it implies", s.measured->gOverTDbk, 2, " dB/K"},
        {"measured_t_sys_k", "T_sys at the gain above", s.measured->tSysK, 2, " K"},
        {"measured_efficiency", "Efficiency at T_sys above", s.measured->efficiency, 3, ""},
    };
    sections.push_back(measured);
  }
  return sections;
}

// Works on a copy of the request's notes, so NoiseText, NoiseJson and NoiseCsv can each call it
// without the additions piling up.
std::vector<std::string> Notes(const NoiseReport& report) {
  std::vector<std::string> notes = report.request->notes;
  // No real dish has an efficiency above 1, so the result points to inputs that contradict each
  // other. The figure is still shown as it came out, with this note to explain it.
  if (report.station.measured && report.station.measured->efficiency > 1) {
    notes.push_back(
        "the measured Y implies an efficiency above 1: the flux, the Y or the "
        "receiver's noise is not what was given");
  }
  if (report.feeds) {
    for (const FeedComparisonRow& row : *report.feeds) {
      if (!row.note.empty()) notes.push_back(row.model + ": " + row.note);
    }
  }
  if (report.request->hasMesh) {
    notes.push_back(
        "the mesh's leakage counts in T_A; the gain it costs is not in the gain "
        "(tarvone mesh gives it)");
  }
  return notes;
}

// Text as long as the width or longer is returned whole and pushes the rest of its line to the
// right. The test also guards the subtraction, which is unsigned and would wrap to a huge count.
// "Gain" in 28 columns gets 24 blanks.
std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string Shown(const Figure& f) {
  return FixedText(f.value, 0, f.decimals, Ties::AwayFromZero) + f.unit;
}

// A missing value becomes a dash in the last place of its column: width 10 gives 9 blanks and the
// dash, as wide as a number's cell. width must be at least 1.
std::string OptionalCell(const std::optional<Extended>& value, int width, int decimals) {
  if (!value) return std::string(static_cast<std::size_t>(width) - 1, ' ') + "-";
  return FixedText(*value, width, decimals, Ties::AwayFromZero);
}

std::string NoiseText(const NoiseReport& report) {
  std::string out = "Station noise\n";
  for (const Words& w : SourceWords(report)) {
    out += Padded(w.label, 28) + w.text + "\n";
  }
  for (const FigureSection& section : Sections(report)) {
    out += "\n" + section.heading + "\n";
    for (const Figure& f : section.figures) out += "  " + Padded(f.label, 28) + Shown(f) + "\n";
  }
  if (report.feeds) {
    out += "\nFeeds on this dish, best G/T first\n";
    // This heading is spaced by hand to match the rows: 2 blanks, 16 columns for the model, then
    // 11, 11, 8, 10, 10 and 10. A width changed in one place must be changed in the other. Rows
    // are printed in the order they arrive, so report.feeds must already be sorted by G/T.
    out += "  model            efficiency  spillover   T_A K  gain dBi  G/T dB/K  sun Y dB\n";
    for (const FeedComparisonRow& row : *report.feeds) {
      out += "  " + Padded(row.model, 16) + FixedText(row.efficiency, 11, 3, Ties::AwayFromZero) +
             FixedText(row.spillover, 11, 3, Ties::AwayFromZero) +
             FixedText(row.tAntennaK, 8, 2, Ties::AwayFromZero) +
             FixedText(row.gainDbi, 10, 2, Ties::AwayFromZero) +
             FixedText(row.gOverTDbk, 10, 2, Ties::AwayFromZero) + OptionalCell(row.sunYDb, 10, 2) +
             "\n";
    }
  }
  out += "\nModel\n";
  // A formula to a line, whole, to be read or copied as it is.
  for (const std::string& line : NoiseModelLines(report)) out += "  " + line + "\n";
  const std::vector<std::string> notes = Notes(report);
  if (!notes.empty()) out += "\n";
  for (const std::string& note : notes) out += "Note: " + note + "\n";
  return out;
}

// Starting from an explicit array makes an empty comparison come out as [] rather than null. A row
// without a sun Y has no sun_y_db key at all, where the text shows a dash and the CSV an empty
// cell.
Json FeedsJson(const std::vector<FeedComparisonRow>& rows) {
  Json list = Json::array();
  for (const FeedComparisonRow& row : rows) {
    Json item = {{"model", row.model},
                 {"description", row.description},
                 {"efficiency", static_cast<double>(row.efficiency)},
                 {"spillover", static_cast<double>(row.spillover)},
                 {"t_antenna_k", static_cast<double>(row.tAntennaK)},
                 {"gain_dbi", static_cast<double>(row.gainDbi)},
                 {"g_over_t_dbk", static_cast<double>(row.gOverTDbk)}};
    if (row.sunYDb) item["sun_y_db"] = static_cast<double>(*row.sunYDb);
    list.push_back(item);
  }
  return list;
}

// ordered_json keeps keys in the order they are set, so the sources come before the figures as in
// the text. The figures all sit at the top level, whatever their section. dump throws if a string
// is not valid UTF-8 and writes null for a number that is not finite.
std::string NoiseJson(const NoiseReport& report) {
  Json json;
  json["program"] = "tarvone";
  json["version"] = TARVONE_VERSION;
  json["design"] = "noise";
  for (const Words& w : SourceWords(report)) json[w.key] = w.text;
  for (const FigureSection& section : Sections(report)) {
    for (const Figure& f : section.figures) json[f.key] = static_cast<double>(f.value);
  }
  if (report.feeds) json["feeds"] = FeedsJson(*report.feeds);
  json["model"] = NoiseModelLines(report);
  json["notes"] = Notes(report);
  return json.dump(2) + "\n";
}

// One header row and one row of values; with the comparison, its table after an empty line.
std::string NoiseCsv(const NoiseReport& report) {
  // Filled in pairs, so each name stays above its value. The set of columns depends on the input,
  // for instance on whether there is a mesh or a sun, so a reader should find them by name and not
  // by position.
  std::vector<std::string> header, values;
  for (const Words& w : SourceWords(report)) {
    header.push_back(w.key);
    values.push_back(w.text);
  }
  for (const FigureSection& section : Sections(report)) {
    for (const Figure& f : section.figures) {
      header.push_back(f.key);
      values.push_back(ExactNumberText(f.value));
    }
  }
  std::string notes;
  // All notes share one cell, joined by "; ", so their number does not change the columns.
  for (const std::string& note : Notes(report)) notes += (notes.empty() ? "" : "; ") + note;
  header.push_back("notes");
  values.push_back(notes);
  std::string csv = CsvRow(header) + CsvRow(values);
  if (report.feeds) {
    csv += "\r\n" + CsvRow({"model", "efficiency", "spillover", "t_antenna_k", "gain_dbi",
                            "g_over_t_dbk", "sun_y_db"});
    // A missing sun Y still gets its empty cell, which keeps the row at the seven columns of its
    // heading.
    for (const FeedComparisonRow& row : *report.feeds) {
      csv +=
          CsvRow({row.model, ExactNumberText(row.efficiency), ExactNumberText(row.spillover),
                  ExactNumberText(row.tAntennaK), ExactNumberText(row.gainDbi),
                  ExactNumberText(row.gOverTDbk), row.sunYDb ? ExactNumberText(*row.sunYDb) : ""});
    }
  }
  return csv;
}

}  // namespace

// These formulas are text and are not evaluated here, so a change to the computation needs the
// matching change in its line. Neighbouring string pieces join into one entry and only a comma
// starts the next; a lost comma would merge two formulas.
std::vector<std::string> NoiseModelLines(const NoiseReport& report) {
  std::vector<std::string> lines = {
      "k = 1.380649e-23 J/K, c = 299792458 m/s, lambda = c / f.",
      "T_LNA = 290 (10^(NF/10) - 1): the noise figure's definition at T0 = 290 K.",
      "T_sys = T_A + (L - 1) T_line + L (T_LNA + T_second / G_LNA): the line's loss L before "
      "the LNA at T_line, the next stage divided by the LNA's gain (Friis).",
      "T_A = eta_s ((1 - t) T_sky + t T_ground) + (1 - eta_s) (g T_ground + (1 - g) T_sky): "
      "eta_s the spillover efficiency, t the mesh's power leakage, g the ground's share of "
      "the spill.",
      "G = 10 log10(eta (pi D / lambda)^2), A_e = G lambda^2 / (4 pi), HPBW = 70 lambda / D "
      "degrees; G/T = G - 10 log10(T_sys).",
  };
  if (report.station.sun) {
    // With sun and beam equally wide, x = ln 2 = 0.693 and the disc K is 0.693 / (1 - 0.5) =
    // 1.386, close to the empirical 1.38.
    const std::vector<std::string> sun = {
        "T_sun = S 1e-22 A_e / (2 k K), S in SFU, one polarisation; Y = 1 + T_sun / T_sys, "
        "in dB.",
        "K for the sun's width W_s in the beam W_a: disc K = x / (1 - e^-x), x = ln 2 "
        "(W_s / W_a)^2 (a uniform disc in a Gaussian beam); empirical K = 1 + 0.38 "
        "(W_s / W_a)^2; none K = 1.",
    };
    lines.insert(lines.end(), sun.begin(), sun.end());
    // Sits inside the sun's block because its formulas use the S, K and T_sun explained there.
    if (report.station.measured) {
      lines.push_back(
          "From a measured Y: G/T = 10 log10((10^(Y/10) - 1) 8 pi k K / (S 1e-22 lambda^2)); "
          "T_sys = T_sun / (10^(Y/10) - 1); efficiency = (G/T) T_sys / (pi D / lambda)^2.");
    }
  }
  lines.push_back(
      "Moon: S = 2 k T_B Omega / lambda^2, Omega = pi (theta / 2)^2 (Rayleigh-Jeans), its "
      "antenna temperature as the sun's with the disc K.");
  if (report.station.echo) {
    lines.push_back(
        "EME: path loss 10 log10((4 pi)^3 d^4 / (lambda^2 sigma)), sigma = 0.065 pi r^2, "
        "r = 1737.4 km; echo S/N = P + 2 G - loss - 10 log10(k T_sys B).");
    // These omissions concern the echo estimate, so they are listed only when there is one.
    lines.push_back(
        "Left out: the echo's libration spreading, Faraday rotation of its polarisation, the "
        "sky behind the moon and the moon's own noise, the ground seen at low elevations.");
  }
  return lines;
}

// There is no default label, so a compiler that checks switches over enums can point out a format
// added later. Text leaves the switch for the final return, which also gives every path a value.
// Only the format is read from choice.
std::string RenderNoiseReport(const NoiseReport& report, const OutputChoice& choice) {
  switch (choice.format) {
    case OutputFormat::Json:
      return NoiseJson(report);
    case OutputFormat::Csv:
      return NoiseCsv(report);
    case OutputFormat::Text:
      break;
  }
  return NoiseText(report);
}

}  // namespace tarvone
