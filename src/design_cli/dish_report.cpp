#include "design_cli/dish_report.h"

#include "design_cli/horn_report.h"
#include "design_cli/report_shown.h"
#include "number_text/format_value.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

// A figure as the dish screen and its results file show it: FormatValue with the screen's
// trim (7 where they show one decimal fewer), in a field as wide as the other sections'.
void AddShown(ReportSection& s, const std::string& key, QuantityUnit unit, Extended value,
              const std::string& label, std::uint8_t trim) {
  Quantity q = FixedQuantity(key, unit, value, label, 0);
  q.shown = " " + RightAligned(Trimmed(FormatValue(value, trim)), 7);
  s.quantities.push_back(q);
}

// The values of the results file, which the text carries in the file's own lines; the
// heading and the digits are the screen's, for a reader that shows them apart.
ReportSection DishSection(const DishDesign& dish) {
  ReportSection s{"Parabolic dish", false, {}};
  using U = QuantityUnit;
  AddShown(s, "frequency", U::GHz, dish.frequencyGhz, "Antenna frequency", 1);
  s.AddFixed("wavelength", U::Metre, dish.wavelengthM, "Wavelength", 4);
  AddShown(s, "diameter", U::Metre, dish.diameterM, "Antenna diameter", 1);
  AddShown(s, "focal_distance", U::Metre, dish.focalDistanceM, "Focal distance", 1);
  AddShown(s, "fd_ratio", U::None, dish.fdRatio, "F/D ratio", 1);
  AddShown(s, "depth", U::Metre, dish.depthM, "Dish depth", 1);
  AddShown(s, "step", U::Millimetre, dish.stepMm, "V X step", 1);
  AddShown(s, "beamwidth", U::Degree, dish.beamwidthDeg, "Antenna beamwidth", 1);
  AddShown(s, "gain", U::DecibelIsotropic, dish.gainDbi, "Gain at 55% efficiency", 1);
  AddShown(s, "feed_beamwidth", U::Degree, dish.feedBeamwidthDeg, "Optimum feed beam width", 1);
  AddShown(s, "rim_taper", U::Decibel, dish.rimTaperDb, "Space taper at dish rim", 7);
  AddShown(s, "mesh_hole", U::Millimetre, dish.meshHoleMm, "Maximum mesh hole size", 7);
  AddShown(s, "smallest_diameter", U::Metre, dish.smallestDiameterM, "Smallest diameter", 1);
  return s;
}

const Quantity* Find(const ReportSection& section, const std::string& key) {
  for (const Quantity& q : section.quantities) {
    if (q.key == key) return &q;
  }
  return nullptr;
}

ReportSection RibSection(const DishDesign& dish) {
  ReportSection s{"Ribs, along the surface from the vertex or the hub's edge.", true, {}};
  s.AddFixed("rib_length", QuantityUnit::Millimetre, dish.ribLengthMm, "Vertex to rim", 1);
  if (dish.hub) {
    s.AddFixed("hub_diameter", QuantityUnit::Metre, dish.hub->diameterM, "Hub diameter", 3);
    s.AddFixed("rib_length_from_hub", QuantityUnit::Millimetre, dish.hub->ribLengthMm,
               "Hub edge to rim", 1);
  }
  if (dish.ribs) {
    s.AddFixed("ribs", QuantityUnit::Count, dish.ribs->count, "Number of ribs", 0);
    s.AddFixed("rib_spacing_rim", QuantityUnit::Millimetre, dish.ribs->spacingAtRimMm,
               "Rib tips apart at rim", 1);
    // Spacing at the hub needs both a rib count and a hub, so it is nested inside the check for
    // ribs.
    if (dish.hub) {
      s.AddFixed("rib_spacing_hub", QuantityUnit::Millimetre, dish.hub->ribSpacingMm,
                 "Rib ends apart at hub", 1);
    }
  }
  return s;
}

ReportSection SurfaceSection(const SurfaceDesign& surface) {
  ReportSection s{"Surface accuracy (Ruze).", true, {}};
  s.AddFixed("surface_rms_for_0_5_db", QuantityUnit::Millimetre, surface.rmsForHalfDbMm,
             "RMS error for 0.5 dB", 3);
  s.AddFixed("surface_rms_for_1_db", QuantityUnit::Millimetre, surface.rmsForOneDbMm,
             "RMS error for 1 dB", 3);
  // lossDb and gainAfterLossDbi are plain fields that go with a given RMS error, so they are read
  // only when there is one.
  if (surface.rmsMm) {
    s.AddFixed("surface_rms", QuantityUnit::Millimetre, *surface.rmsMm, "Surface RMS error", 3);
    s.AddFixed("surface_loss", QuantityUnit::Decibel, surface.lossDb, "Loss from the surface", 3);
    s.AddFixed("gain_after_surface", QuantityUnit::DecibelIsotropic, surface.gainAfterLossDbi,
               "Gain at 55% after loss", 2);
  }
  return s;
}

// The paraboloid z = x^2 / 4f at each table point's stated x (the step it stands for, in
// hundredths of a mm: the table's 0.001 mm falls away): the length along it from the
// vertex, s = (x / 2) sqrt(1 + u^2) + f asinh u with u = x / 2f, the height, and the depth
// below the rim plane, (R^2 - x^2) / 4f.
std::vector<CurvePoint> ExactParaboloid(const DishDesign& dish) {
  const Extended f = dish.focalDistanceM * 1000, rim = dish.diameterM * 500;
  std::vector<CurvePoint> points;
  for (const CurvePoint& p : dish.curve) {
    const Extended x = Round(p.vx * 100) / 100;
    const Extended u = x / (2 * f);
    const Extended root = Sqrt(1 + u * u);
    points.push_back(
        {x, x / 2 * root + f * Log(u + root), x * x / (4 * f), (rim * rim - x * x) / (4 * f)});
  }
  return points;
}

}  // namespace

DesignReport DishReport(const DishDesign& dish, const std::string& stepNote) {
  DesignReport report;
  report.design = "dish";
  report.leadLines = dish.resultsFileLines;
  report.curve = dish.curve;
  report.fileCurveRows = dish.fileCurveRows;
  report.curveDecimals = dish.curveDecimals;
  report.paraboloid = ExactParaboloid(dish);
  report.paraboloidDepthM = dish.diameterM * dish.diameterM / (16 * dish.focalDistanceM);
  if (dish.hub) {
    report.hubRadiusMm = dish.hub->radiusMm;
    report.hubEdgeVrMm = dish.hub->edgeVrMm;
  }
  report.sections.push_back(DishSection(dish));
  report.words.emplace_back("horn_method", dish.horn.scaled ? "scaled" : "formula");
  report.sections.push_back(
      ReportSection{"W2IMU Dual mode feed horn for " + Trimmed(dish.horn.frequencyText), false,
                    HornQuantities(dish.horn, "horn_")});
  if (!stepNote.empty()) report.sections.push_back(ReportSection{stepNote, true, {}});
  report.sections.push_back(RibSection(dish));
  report.sections.push_back(SurfaceSection(dish.surface));
  return report;
}

void AddDishFeed(DesignReport& report, ReportGroup efficiency, bool feedIsTheHorn) {
  // One gain at 55 %: the results file's, to its digits.
  const Quantity* gain55 = Find(report.sections.front(), "gain");
  for (Quantity& q : efficiency.section.quantities) {
    if (q.key == "gain_at_55_percent" && gain55 != nullptr) q.shown = gain55->shown;
  }
  if (!feedIsTheHorn) {
    const Quantity* total = Find(efficiency.section, "total");
    const Quantity* gain = Find(efficiency.section, "gain");
    const std::string model = efficiency.words.front().second;
    report.summary.key = "feed";
    report.summary.words = {{"feed_model", model}};
    report.summary.lines = {
        "Feed " + model + " on this dish: total efficiency " + Trimmed(total->shown) + ", gain " +
            Trimmed(gain->shown) + " dB (" + Trimmed(gain55->shown) + " dB at 55 %).",
        "The horn in the results below is the W2IMU horn the screens design for this dish, not",
        "this feed; the feed's whole budget follows them, under \"Efficiency with this feed\"."};
  }
  report.groups.push_back(std::move(efficiency));
}

}  // namespace tarvone
