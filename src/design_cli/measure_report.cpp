/*
 * Writes the result of fitting a measured dish as text, JSON or CSV. RenderMeasureReport picks the
 * writer, and all three draw on the same MeasureReport without refitting anything. The text rounds
 * for reading, JSON carries doubles and CSV uses ExactNumberText. Text and JSON share WorstPoints
 * for the largest errors, which CSV leaves out. The JSON and CSV writers pair the deviations from
 * the fit with those from the design by index, so both lists must have the same length and order.
 */
#include "design_cli/measure_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "design_cli/report_output.h"
#include "numeric/extended.h"

namespace tarvone {

namespace {

using Json = nlohmann::ordered_json;

// Drops the sign of a value that rounds to zero: -0.0004 at three decimals would read "-0.000" and
// becomes "0.000". A text such as "-0.500" also starts with "-0" but holds another digit, so it
// keeps its sign.
std::string Fixed(Extended value, int decimals) {
  std::string shown = FixedFormText(value, 0, decimals);
  if (shown.rfind("-0", 0) == 0 && shown.find_first_not_of("-0.") == std::string::npos) {
    shown.erase(0, 1);
  }
  return shown;
}

// Text already as wide as the column is returned whole, not cut. The test also keeps the unsigned
// subtraction from wrapping round.
std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Values start after 26 characters; a label that long or longer still gets one blank before its
// value.
std::string Line(const std::string& label, const std::string& value) {
  return label + std::string(label.size() < 26 ? 26 - label.size() : 1, ' ') + value + "\n";
}

// Counts the distinct angles by exact comparison, so stations with the same angle count as one
// radius, while 0 and 360 would count as two.
std::size_t Radii(const MeasurementTable& table) {
  std::set<Extended> angles;
  for (const RadialStation& s : table.stations) angles.insert(s.angleDeg);
  return angles.size();
}

std::string WhatWasFitted(const MeasureReport& r) {
  if (r.fit.kind == MeasurementKind::Points) {
    return std::to_string(r.table.points.size()) +
           " points; the paraboloid fitted with its vertex, axis and focal distance free";
  }
  // In the formula quoted below, f = 500 mm makes the dish 600^2 / 2000 = 180 mm shallower at a
  // radius of 600 mm than at its centre.
  const std::size_t radii = Radii(r.table);
  return std::to_string(r.table.stations.size()) + " stations on " + std::to_string(radii) +
         (radii == 1 ? " radius" : " radii") + "; depth = a0 - r^2 / 4f fitted, " +
         (r.fit.weighted ? "each station weighted by its radius (it stands for a ring)"
                         : "every station alike (--unweighted)");
}

std::string Vector3(const std::array<Extended, 3>& v, int decimals) {
  return "(" + Fixed(v[0], decimals) + ", " + Fixed(v[1], decimals) + ", " + Fixed(v[2], decimals) +
         ")";
}

// A missing band name still fills its ten columns, so the frequencies stay aligned.
std::string RuzeLine(const RuzeAt& at) {
  return Padded(at.band.empty() ? "" : at.band, 10) + Padded(Fixed(at.frequencyGhz, 3), 10) +
         " GHz" + Padded(Fixed(at.lossDb, 3), 10) + " dB\n";
}

std::string Text(const MeasureReport& r) {
  const SurfaceFit& f = r.fit;
  std::string out = "Measured dish: " + r.file + "\n" + WhatWasFitted(r) + ".\n\n";
  out += Line("Focal distance f", Fixed(f.focalMm, 2) + " mm");
  out += Line("Measured diameter D", Fixed(f.diameterMm, 1) + " mm");
  out += Line("F/D", Fixed(f.fd, 4));
  out += Line(f.kind == MeasurementKind::Radial ? "Depth at the centre" : "Depth, vertex to rim",
              Fixed(f.depthMm, 2) + " mm");
  // The words carry the sign, so the distance is printed without it. A focus exactly in the rim
  // plane counts as beyond it.
  out += Line("Focus from the rim plane",
              Fixed(Fabs(f.focusFromRimMm), 2) + " mm " +
                  (f.focusFromRimMm >= 0 ? "beyond it (away from the vertex)"
                                         : "inside the dish (towards the vertex)"));
  // Position and tilt are printed only for a table of points, where the vertex and axis were free
  // in the fit.
  if (f.kind == MeasurementKind::Points) {
    out += Line("Vertex (x, y, z)", Vector3(f.vertexMm, 2) + " mm");
    out += Line("Axis towards the focus", Vector3(f.axis, 6));
    out += Line("Axis from z", Fixed(f.tiltDeg, 3) + " degrees");
    out += Line("Focus (x, y, z)", Vector3(f.focusMm, 2) + " mm");
  }
  out += "\nSurface error against the fit, RMS:\n";
  out += Line("  along the axis", Fixed(f.errors.rmsAxialMm, 3) + " mm");
  out += Line("  normal to the surface", Fixed(f.errors.rmsNormalMm, 3) + " mm");
  out += Line("  half path length",
              Fixed(f.errors.rmsHalfPathMm, 3) + " mm (the one the Ruze loss takes)");
  out += "\nRuze loss of gain for that error:\n";
  // With a frequency given there is one loss line; otherwise there is one for each band in the
  // report.
  if (r.atFrequency) {
    out += RuzeLine(*r.atFrequency);
  } else {
    for (const RuzeAt& at : r.bands) out += RuzeLine(at);
  }
  out += "\nWorst points (deviation towards the focus, mm):\n";
  out += "      line    radius     axial    normal half path\n";
  // WorstPoints returns indices into deviations, while the printed number is d.line, the point's
  // own line number.
  for (const std::size_t i : WorstPoints(f.errors, r.worstCount)) {
    const Deviation& d = f.errors.deviations[i];
    out += Padded(std::to_string(d.line), 10) + Padded(Fixed(d.radiusMm, 1), 10) +
           Padded(Fixed(d.axialMm, 3), 10) + Padded(Fixed(d.normalMm, 3), 10) +
           Padded(Fixed(d.halfPathMm, 3), 10) + "\n";
  }
  if (r.against) {
    const AgainstDesign& a = *r.against;
    out += "\nAgainst the design " + a.given + ": f " + Fixed(a.focalMm, 2) + " mm, F/D " +
           Fixed(a.fd, 4) + ", placed where it fits best\n";
    out += Line("  RMS along the axis", Fixed(a.errors.rmsAxialMm, 3) + " mm");
    out += Line("  RMS normal", Fixed(a.errors.rmsNormalMm, 3) + " mm");
    out += Line("  RMS half path", Fixed(a.errors.rmsHalfPathMm, 3) + " mm");
    out += "      line    radius  from design (axial, mm)\n";
    // Unlike the worst points above, this lists every point and keeps the order of the deviations.
    for (const Deviation& d : a.errors.deviations) {
      out += Padded(std::to_string(d.line), 10) + Padded(Fixed(d.radiusMm, 1), 10) +
             Padded(Fixed(d.axialMm, 3), 10) + "\n";
    }
  }
  return out;
}

// The JSON library stores floating-point numbers as double, so digits beyond that precision are
// dropped here.
double D(Extended x) {
  return static_cast<double>(x);
}

Json Array3(const std::array<Extended, 3>& v) {
  return Json::array({D(v[0]), D(v[1]), D(v[2])});
}

Json DeviationJson(const Deviation& d) {
  return {{"line", d.line},
          {"radius_mm", D(d.radiusMm)},
          {"axial_mm", D(d.axialMm)},
          {"normal_mm", D(d.normalMm)},
          {"half_path_mm", D(d.halfPathMm)},
          {"weight", D(d.weight)}};
}

// The band key is left out when there is no name, so a reader must not count on it.
Json RuzeJson(const RuzeAt& at) {
  Json json;
  if (!at.band.empty()) json["band"] = at.band;
  json["frequency_ghz"] = D(at.frequencyGhz);
  json["ruze_db"] = D(at.lossDb);
  return json;
}

// ordered_json writes keys in the order they are first assigned, so moving a statement moves its
// key in the output.
std::string JsonText(const MeasureReport& r) {
  const SurfaceFit& f = r.fit;
  Json json;
  json["program"] = "tarvone";
  json["version"] = TARVONE_VERSION;
  json["design"] = "measure";
  json["file"] = r.file;
  json["table"] = f.kind == MeasurementKind::Radial ? "radial" : "points";
  json["weighted"] = f.weighted;
  json["count"] = f.errors.deviations.size();
  // The fit is in millimetres and keys ending in _m are in metres: 450 mm is written as 0.45.
  json["focal_m"] = D(f.focalMm / 1000);
  json["diameter_m"] = D(f.diameterMm / 1000);
  json["fd"] = D(f.fd);
  json["depth_mm"] = D(f.depthMm);
  json["focus_from_rim_mm"] = D(f.focusFromRimMm);
  // These keys are missing for a radial table, not null or zero.
  if (f.kind == MeasurementKind::Points) {
    json["vertex_mm"] = Array3(f.vertexMm);
    json["axis"] = Array3(f.axis);
    json["focus_mm"] = Array3(f.focusMm);
    json["tilt_deg"] = D(f.tiltDeg);
    json["evaluations"] = f.evaluations;
  }
  json["rms_axial_mm"] = D(f.errors.rmsAxialMm);
  json["rms_normal_mm"] = D(f.errors.rmsNormalMm);
  json["rms_half_path_mm"] = D(f.errors.rmsHalfPathMm);
  // Names the key whose error the Ruze loss is based on, so a reader need not guess among the
  // three.
  json["ruze_rms"] = "rms_half_path_mm";
  // A given frequency puts its loss at the top level; otherwise a bands array takes its place. The
  // two forms do not occur together.
  if (r.atFrequency) {
    json["frequency_ghz"] = D(r.atFrequency->frequencyGhz);
    json["ruze_db"] = D(r.atFrequency->lossDb);
  } else {
    Json bands = Json::array();
    for (const RuzeAt& at : r.bands) bands.push_back(RuzeJson(at));
    json["bands"] = bands;
  }
  Json worst = Json::array();
  for (const std::size_t i : WorstPoints(f.errors, r.worstCount))
    worst.push_back(f.errors.deviations[i].line);
  json["worst_lines"] = worst;
  Json points = Json::array();
  for (std::size_t i = 0; i < f.errors.deviations.size(); ++i) {
    Json point = DeviationJson(f.errors.deviations[i]);
    // Reads the design's deviation at the same index, which holds only while both lists describe
    // the same points in the same order.
    if (r.against) point["against_axial_mm"] = D(r.against->errors.deviations[i].axialMm);
    points.push_back(point);
  }
  json["points"] = points;
  if (r.against) {
    const AgainstDesign& a = *r.against;
    json["against"] = {{"given", a.given},
                       {"focal_m", D(a.focalMm / 1000)},
                       {"fd", D(a.fd)},
                       {"rms_axial_mm", D(a.errors.rmsAxialMm)},
                       {"rms_normal_mm", D(a.errors.rmsNormalMm)},
                       {"rms_half_path_mm", D(a.errors.rmsHalfPathMm)}};
  }
  // dump throws on a string that is not valid UTF-8, so r.file and a.given have to be UTF-8.
  return json.dump(2) + "\n";
}

// RFC 4180: the fit in one row under its heading, an empty line, then a row per point.
std::string CsvText(const MeasureReport& r) {
  const SurfaceFit& f = r.fit;
  // The columns are the same for every report; one that does not apply has an empty value. The
  // losses per band have no column, so without a given frequency the last two are empty.
  std::vector<std::pair<std::string, std::string>> summary = {
      {"table", f.kind == MeasurementKind::Radial ? "radial" : "points"},
      {"focal_m", ExactNumberText(f.focalMm / 1000)},
      {"diameter_m", ExactNumberText(f.diameterMm / 1000)},
      {"fd", ExactNumberText(f.fd)},
      {"depth_mm", ExactNumberText(f.depthMm)},
      {"focus_from_rim_mm", ExactNumberText(f.focusFromRimMm)},
      {"tilt_deg", f.kind == MeasurementKind::Points ? ExactNumberText(f.tiltDeg) : ""},
      {"rms_axial_mm", ExactNumberText(f.errors.rmsAxialMm)},
      {"rms_normal_mm", ExactNumberText(f.errors.rmsNormalMm)},
      {"rms_half_path_mm", ExactNumberText(f.errors.rmsHalfPathMm)},
      {"frequency_ghz", r.atFrequency ? ExactNumberText(r.atFrequency->frequencyGhz) : ""},
      {"ruze_db", r.atFrequency ? ExactNumberText(r.atFrequency->lossDb) : ""},
  };
  std::string head, row;
  for (const auto& [name, value] : summary) {
    head += (head.empty() ? "" : ",") + name;
    // An empty row is taken to mean the first column, which works because the first value, the
    // table kind, is not empty. A column that may be empty must not be put first, or its comma
    // would be lost.
    row += (row.empty() ? "" : ",") + value;
  }
  std::string out = head + "\r\n" + row + "\r\n\r\n";
  out += "line,radius_mm,axial_mm,normal_mm,half_path_mm,weight";
  // This extra heading and the extra value in the loop depend on the same condition and must
  // change together.
  out += r.against ? ",against_axial_mm\r\n" : "\r\n";
  for (std::size_t i = 0; i < f.errors.deviations.size(); ++i) {
    const Deviation& d = f.errors.deviations[i];
    out += std::to_string(d.line) + "," + ExactNumberText(d.radiusMm) + "," +
           ExactNumberText(d.axialMm) + "," + ExactNumberText(d.normalMm) + "," +
           ExactNumberText(d.halfPathMm) + "," + ExactNumberText(d.weight);
    if (r.against) out += "," + ExactNumberText(r.against->errors.deviations[i].axialMm);
    out += "\r\n";
  }
  return out;
}

}  // namespace

// Sorts indices by the size of the half path error, sign ignored, and keeps the first count.
// Errors of 0.2, -0.9 and 0.5 with a count of 2 give indices 1 and 2. The stable sort leaves equal
// errors in their given order, and a count beyond the list returns every index.
std::vector<std::size_t> WorstPoints(const SurfaceErrors& errors, std::size_t count) {
  std::vector<std::size_t> order(errors.deviations.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&errors](std::size_t a, std::size_t b) {
    return Fabs(errors.deviations[a].halfPathMm) > Fabs(errors.deviations[b].halfPathMm);
  });
  if (order.size() > count) order.resize(count);
  return order;
}

std::string RenderMeasureReport(const MeasureReport& report, OutputFormat format) {
  switch (format) {
    case OutputFormat::Json:
      return JsonText(report);
    case OutputFormat::Csv:
      return CsvText(report);
    case OutputFormat::Text:
      // Text leaves the switch for the return below, which gives the function a result on every
      // path.
      break;
  }
  return Text(report);
}

}  // namespace tarvone
