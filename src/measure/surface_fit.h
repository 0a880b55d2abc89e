// The paraboloid that best fits a dish's measurements, and how far each measurement lies
// from it. A radial table (depth below a straightedge across the rim at each radius) is
// fitted by linear least squares, depth = a0 - r^2 / 4f; points anywhere in space by
// non-linear least squares with the vertex, the axis's direction and f all free.
//
// Each deviation is the measured surface less the fitted one, positive towards the focus,
// three ways: along the axis (dz); normal to the surface, dz / sqrt(1 + (r / 2f)^2); and
// half the change of the path from the focus to the aperture plane, dz / (1 + (r / 2f)^2),
// the surface error Ruze's formula takes (J. Ruze, "Antenna tolerance theory: a review",
// Proc. IEEE 54 (4), 1966).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "measure/measurement_table.h"
#include "numeric/extended.h"

namespace tarvone {

struct Deviation {
  int line = 0;           // the measurement's line in the file
  Extended radiusMm = 0;  // from the fitted axis
  Extended axialMm = 0;
  Extended normalMm = 0;
  Extended halfPathMm = 0;
  Extended weight = 1;  // its share in the fit and the RMS
};

struct SurfaceErrors {
  std::vector<Deviation> deviations;  // in the file's order
  Extended rmsAxialMm = 0;
  Extended rmsNormalMm = 0;
  Extended rmsHalfPathMm = 0;
};

struct SurfaceFit {
  MeasurementKind kind = MeasurementKind::Radial;
  bool weighted = false;  // a radial table's stations weighted by their radius
  Extended focalMm = 0;
  Extended diameterMm = 0;  // twice the outermost measurement's radius from the axis
  Extended fd = 0;
  Extended depthMm = 0;         // the vertex below the rim plane (a0 for a radial table)
  Extended focusFromRimMm = 0;  // f - depth: positive, the focus is beyond the rim plane
  // Points only: in the file's frame; the axis a unit vector from the vertex to the focus.
  std::array<Extended, 3> vertexMm = {0, 0, 0};
  std::array<Extended, 3> axis = {0, 0, 1};
  std::array<Extended, 3> focusMm = {0, 0, 0};
  Extended tiltDeg = 0;  // the axis from the file's z (or -z, where the dish faces down)
  int evaluations = 0;   // of the non-linear fit
  SurfaceErrors errors;
};

struct FitRefusal {
  std::string why;
};

template <typename T>
using Fitted = std::variant<T, FitRefusal>;

// weighted: each station stands for a ring of the surface, so it counts by its radius; a
// station at the centre stands for a disc out to half the nearest station's radius r1, and
// counts as r1 / 8 (the disc's area against a ring's 2 pi r dr).
Fitted<SurfaceFit> FitRadialTable(const std::vector<RadialStation>& stations, bool weighted);
Fitted<SurfaceFit> FitSurfacePoints(const std::vector<SurfacePoint>& points);

// The same measurements against a paraboloid of focal distance focalMm placed where it fits
// them best (its vertex, and for points its axis, fitted with f held).
Fitted<SurfaceErrors> ErrorsAgainst(const MeasurementTable& table, const SurfaceFit& fit,
                                    Extended focalMm);

// The deviations' RMS three ways, each weighted as in the fit.
void SumUp(SurfaceErrors& errors);
// The deviations of a surface dz off along the axis at radius r from the axis.
Deviation DeviationAt(int line, Extended radiusMm, Extended axialMm, Extended focalMm,
                      Extended weight);

}  // namespace tarvone
