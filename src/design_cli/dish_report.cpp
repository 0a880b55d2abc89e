#include "design_cli/dish_report.h"

#include "design_cli/horn_report.h"
#include "numeric/extended_math.h"

namespace tarvone {

namespace {

ReportSection DishSection(const DishDesign& dish) {
  ReportSection s{"", false, {}};
  s.AddFixed("frequency", QuantityUnit::GHz, dish.frequencyGhz, "Antenna frequency", 3);
  s.AddFixed("wavelength", QuantityUnit::Metre, dish.wavelengthM, "Wavelength", 4);
  s.AddFixed("diameter", QuantityUnit::Metre, dish.diameterM, "Antenna diameter", 3);
  s.AddFixed("focal_distance", QuantityUnit::Metre, dish.focalDistanceM, "Focal distance", 3);
  s.AddFixed("fd_ratio", QuantityUnit::None, dish.fdRatio, "F/D ratio", 3);
  s.AddFixed("depth", QuantityUnit::Metre, dish.depthM, "Dish depth", 3);
  s.AddFixed("step", QuantityUnit::Millimetre, dish.stepMm, "V X step", 0);
  s.AddFixed("beamwidth", QuantityUnit::Degree, dish.beamwidthDeg, "Antenna beamwidth", 3);
  s.AddFixed("gain", QuantityUnit::DecibelIsotropic, dish.gainDbi, "Gain at 55% efficiency", 2);
  s.AddFixed("feed_beamwidth", QuantityUnit::Degree, dish.feedBeamwidthDeg,
             "Optimum feed beam width", 1);
  s.AddFixed("rim_taper", QuantityUnit::Decibel, dish.rimTaperDb, "Space taper at dish rim", 2);
  s.AddFixed("mesh_hole", QuantityUnit::Millimetre, dish.meshHoleMm, "Maximum mesh hole size", 1);
  s.AddFixed("smallest_diameter", QuantityUnit::Metre, dish.smallestDiameterM, "Smallest diameter",
             3);
  return s;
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
  report.sections.push_back(ReportSection{"", false, HornQuantities(dish.horn, "horn_")});
  if (!stepNote.empty()) report.sections.push_back(ReportSection{stepNote, true, {}});
  report.sections.push_back(RibSection(dish));
  report.sections.push_back(SurfaceSection(dish.surface));
  return report;
}

}  // namespace tarvone
