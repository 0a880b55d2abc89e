#include "design_cli/dish_report.h"

#include "design_cli/horn_report.h"

namespace tarvone {

namespace {

ReportSection DishSection(const DishDesign& dish) {
  ReportSection s{"", false, {}};
  auto add = [&](const char* key, QuantityUnit unit, Extended value, const char* label,
                 int decimals) {
    s.quantities.push_back(FixedQuantity(key, unit, value, label, decimals));
  };
  add("frequency", QuantityUnit::GHz, dish.frequencyGhz, "Antenna frequency", 3);
  add("wavelength", QuantityUnit::Metre, dish.wavelengthM, "Wavelength", 4);
  add("diameter", QuantityUnit::Metre, dish.diameterM, "Antenna diameter", 3);
  add("focal_distance", QuantityUnit::Metre, dish.focalDistanceM, "Focal distance", 3);
  add("fd_ratio", QuantityUnit::None, dish.fdRatio, "F/D ratio", 3);
  add("depth", QuantityUnit::Metre, dish.depthM, "Dish depth", 3);
  add("step", QuantityUnit::Millimetre, dish.stepMm, "V X step", 0);
  add("beamwidth", QuantityUnit::Degree, dish.beamwidthDeg, "Antenna beamwidth", 3);
  add("gain", QuantityUnit::DecibelIsotropic, dish.gainDbi, "Gain at 55% efficiency", 2);
  add("feed_beamwidth", QuantityUnit::Degree, dish.feedBeamwidthDeg, "Optimum feed beam width", 1);
  add("rim_taper", QuantityUnit::Decibel, dish.rimTaperDb, "Space taper at dish rim", 2);
  add("mesh_hole", QuantityUnit::Millimetre, dish.meshHoleMm, "Maximum mesh hole size", 1);
  add("smallest_diameter", QuantityUnit::Metre, dish.smallestDiameterM, "Smallest diameter", 3);
  return s;
}

ReportSection RibSection(const DishDesign& dish) {
  ReportSection s{"Ribs, along the surface from the vertex or the hub's edge.", true, {}};
  s.quantities.push_back(
      FixedQuantity("rib_length", QuantityUnit::Millimetre, dish.ribLengthMm, "Vertex to rim", 1));
  if (dish.hub) {
    s.quantities.push_back(
        FixedQuantity("hub_diameter", QuantityUnit::Metre, dish.hub->diameterM, "Hub diameter", 3));
    s.quantities.push_back(FixedQuantity("rib_length_from_hub", QuantityUnit::Millimetre,
                                         dish.hub->ribLengthMm, "Hub edge to rim", 1));
  }
  if (dish.ribs) {
    s.quantities.push_back(
        FixedQuantity("ribs", QuantityUnit::Count, dish.ribs->count, "Number of ribs", 0));
    s.quantities.push_back(FixedQuantity("rib_spacing_rim", QuantityUnit::Millimetre,
                                         dish.ribs->spacingAtRimMm, "Rib tips apart at rim", 1));
    if (dish.hub) {
      s.quantities.push_back(FixedQuantity("rib_spacing_hub", QuantityUnit::Millimetre,
                                           dish.hub->ribSpacingMm, "Rib ends apart at hub", 1));
    }
  }
  return s;
}

ReportSection SurfaceSection(const SurfaceDesign& surface) {
  ReportSection s{"Surface accuracy (Ruze).", true, {}};
  s.quantities.push_back(FixedQuantity("surface_rms_for_0_5_db", QuantityUnit::Millimetre,
                                       surface.rmsForHalfDbMm, "RMS error for 0.5 dB", 3));
  s.quantities.push_back(FixedQuantity("surface_rms_for_1_db", QuantityUnit::Millimetre,
                                       surface.rmsForOneDbMm, "RMS error for 1 dB", 3));
  if (surface.rmsMm) {
    s.quantities.push_back(FixedQuantity("surface_rms", QuantityUnit::Millimetre, *surface.rmsMm,
                                         "Surface RMS error", 3));
    s.quantities.push_back(FixedQuantity("surface_loss", QuantityUnit::Decibel, surface.lossDb,
                                         "Loss from the surface", 3));
    s.quantities.push_back(FixedQuantity("gain_after_surface", QuantityUnit::DecibelIsotropic,
                                         surface.gainAfterLossDbi, "Gain at 55% after loss", 2));
  }
  return s;
}

}  // namespace

DesignReport DishReport(const DishDesign& dish, const std::string& stepNote) {
  DesignReport report;
  report.design = "dish";
  report.leadLines = dish.resultsFileLines;
  report.curve = dish.curve;
  report.fileCurveRows = dish.fileCurveRows;
  report.curveDecimals = dish.curveDecimals;
  if (dish.hub) {
    report.hubRadiusMm = ToLongDouble(dish.hub->radiusMm);
    report.hubEdgeVrMm = ToLongDouble(dish.hub->edgeVrMm);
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
