// A dish's measurements as a table of text: a heading line, then one line per
// measurement, columns split at commas. Either stations across the dish (radius_mm,
// depth_mm, with angle_deg where several radii were measured: the depth below a
// straightedge laid across the rim) or points on its surface (x_mm, y_mm, z_mm, in any
// frame whose z runs roughly along the dish's axis). Blank lines and lines starting with
// '#' are passed over. Every line that cannot be taken is named with its number and why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "numeric/extended.h"

namespace tarvone {

enum class MeasurementKind { Radial, Points };

struct RadialStation {
  Extended radiusMm = 0;
  Extended depthMm = 0;
  Extended angleDeg = 0;  // 0 where the table has no angle column
  int line = 0;           // in the file, from 1
};

struct SurfacePoint {
  Extended xMm = 0;
  Extended yMm = 0;
  Extended zMm = 0;
  int line = 0;
};

struct RefusedLine {
  int line = 0;  // 0: the table as a whole
  std::string why;
};

struct MeasurementTable {
  MeasurementKind kind = MeasurementKind::Radial;
  bool hasAngle = false;
  std::vector<RadialStation> stations;  // a radial table
  std::vector<SurfacePoint> points;     // a table of points
  std::vector<RefusedLine> refused;     // empty: every line was taken
};

// At most this many refused lines are listed; the count says how many there were.
inline constexpr std::size_t kMostRefusedLinesListed = 20;

MeasurementTable ReadMeasurementTable(std::string_view text);

// The refusals in one line, "line 7: ...; line 9: ...", with the count of any not listed.
std::string RefusalText(const MeasurementTable& table);

}  // namespace tarvone
