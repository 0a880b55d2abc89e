// A measured dish's table: any bytes are either refused, naming lines that the text has
// (or the table as a whole), or fitted, with every figure finite and every report whole.
#include <cstdlib>
#include <string>
#include <variant>

#include "design_cli/measure_report.h"
#include "fuzz/fuzz_target.h"
#include "measure/measurement_table.h"
#include "measure/surface_fit.h"

namespace {

using namespace tarvone;

void CheckFinite(Extended x) {
  if (!IsFinite(x)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  MeasureReport report;
  report.file = "fuzz.csv";
  report.table = ReadMeasurementTable(text);
  if (!report.table.refused.empty()) {
    int lines = 1;
    for (const char c : text) lines += c == '\n';
    for (const RefusedLine& refused : report.table.refused) {
      if (refused.line < 0 || refused.line > lines || refused.why.empty()) std::abort();
    }
    if (RefusalText(report.table).find('\n') != std::string::npos) std::abort();
    return 0;
  }
  const bool radial = report.table.kind == MeasurementKind::Radial;
  for (const bool weighted : {true, false}) {
    if (!radial && !weighted) break;
    Fitted<SurfaceFit> fitted = radial ? FitRadialTable(report.table.stations, weighted)
                                       : FitSurfacePoints(report.table.points);
    if (const auto* refusal = std::get_if<FitRefusal>(&fitted)) {
      if (refusal->why.empty()) std::abort();
      continue;
    }
    report.fit = std::get<SurfaceFit>(fitted);
    const SurfaceFit& f = report.fit;
    if (!(f.focalMm > 0)) std::abort();
    for (const Extended x :
         {f.focalMm, f.fd, f.diameterMm, f.depthMm, f.focusFromRimMm, f.errors.rmsAxialMm,
          f.errors.rmsNormalMm, f.errors.rmsHalfPathMm, f.tiltDeg}) {
      CheckFinite(x);
    }
    // The three RMS: the normal and the half path never above the axial one.
    if (f.errors.rmsNormalMm > f.errors.rmsAxialMm * (1 + 1e-12L) ||
        f.errors.rmsHalfPathMm > f.errors.rmsNormalMm * (1 + 1e-12L)) {
      std::abort();
    }
    for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Json, OutputFormat::Csv}) {
      const std::string out = RenderMeasureReport(report, format);
      if (out.empty() || out.find("nan") != std::string::npos ||
          out.find("inf") != std::string::npos) {
        std::abort();
      }
    }
  }
  return 0;
}
