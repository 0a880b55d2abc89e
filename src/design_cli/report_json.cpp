/*
 * Builds one JSON object from a report: program and design first, then words and sections at the
 * top level, then each group as an object of its own, and for a dish the curve as an array. The
 * ordered JSON type keeps keys in the order they are added, so the order of the statements is the
 * order in the output. Values are taken unrounded, not from the text shown to the user.
 */
#include <nlohmann/json.hpp>

#include "design_cli/report_output.h"
#include "number_text/inch_text.h"

namespace tarvone {

namespace {

using Json = nlohmann::ordered_json;

Json NumberOf(const Quantity& q) {
  // A count is written as an integer, so 12 and not 12.0; the cast drops a fraction.
  if (q.unit == QuantityUnit::Count) return static_cast<long long>(q.value);
  return static_cast<double>(q.value);
}

Json CurvePointJson(const DesignReport& report, const CurvePoint& p, const CurvePoint& exact,
                    bool inches) {
  Json point;
  const std::pair<const char*, Extended> columns[] = {
      {"vx", p.vx}, {"vr", p.vr}, {"height", p.height}, {"depth", p.depth}};
  for (const auto& [name, mm] : columns) point[std::string(name) + "_mm"] = static_cast<double>(mm);
  if (report.hubRadiusMm) {
    // Inside the hub there is no rib.
    if (p.vx >= *report.hubRadiusMm) {
      point["vr_from_hub_mm"] = static_cast<double>(p.vr - report.hubEdgeVrMm);
    } else {
      // Null, not a missing key, so every point of one curve has the same keys.
      point["vr_from_hub_mm"] = nullptr;
    }
  }
  if (inches) {
    for (const auto& [name, mm] : columns) {
      point[std::string(name) + "_in"] = static_cast<double>(mm / 25.4L);
      point[std::string(name) + "_in_fraction"] = SixteenthsText(mm);
    }
  }
  // The exact paraboloid at the stated x, beside the table's values.
  const std::pair<const char*, Extended> paraboloid[] = {
      {"x", exact.vx}, {"vr", exact.vr}, {"height", exact.height}, {"depth", exact.depth}};
  for (const auto& [name, mm] : paraboloid) {
    point["paraboloid_" + std::string(name) + "_mm"] = static_cast<double>(mm);
  }
  return point;
}

void AddQuantities(Json& json, const ReportSection& section, bool inches) {
  for (const Quantity& q : section.quantities) {
    // Assigning to a key that exists replaces its value, so a key used in two sections of a report
    // would keep only the later one.
    json[QuantityName(q)] = NumberOf(q);
    if (inches && IsLength(q.unit)) json[q.key + "_in"] = static_cast<double>(InchesOf(q));
  }
}

}  // namespace

std::string ReportJson(const DesignReport& report, bool inches) {
  Json json;
  json["program"] = "tarvone";
  json["version"] = TARVONE_VERSION;
  json["design"] = report.design;
  for (const auto& [key, word] : report.words) json[key] = word;
  for (const ReportSection& section : report.sections) AddQuantities(json, section, inches);
  for (const ReportGroup& group : report.groups) {
    Json object;
    for (const auto& [key, word] : group.words) object[key] = word;
    AddQuantities(object, group.section, inches);
    object["notes"] = group.notes;
    // Nesting under the group's key lets two groups use the same quantity names, and each have its
    // own "notes".
    json[group.key] = object;
  }
  if (!report.summary.lines.empty()) {
    Json object;
    for (const auto& [key, word] : report.summary.words) object[key] = word;
    object["summary"] = report.summary.lines;
    json[report.summary.key] = object;
  }
  if (report.design == "dish") {
    json["paraboloid_depth_m"] = static_cast<double>(report.paraboloidDepthM);
    Json curve = Json::array();
    for (std::size_t i = 0; i < report.curve.size(); ++i) {
      // Each curve point is paired by index with its exact counterpart; at() throws if that one is
      // absent.
      curve.push_back(CurvePointJson(report, report.curve[i], report.paraboloid.at(i), inches));
    }
    json["curve"] = curve;
  }
  // No key when the report carries no notes; an empty array when it carries an empty list.
  if (report.notes) json["notes"] = *report.notes;
  // dump writes a number that isn't finite as null and throws on text that isn't valid UTF-8.
  return json.dump(2) + "\n";
}

}  // namespace tarvone
