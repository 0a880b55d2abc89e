/*
 * Turns a text table into typed stations or points, collecting refusals instead of stopping at the
 * first bad line. The heading is matched first and fixes which column feeds which of three value
 * slots; each later line then passes a column count, number and range checks and a test for
 * repeats before it is stored. A bad heading ends the reading, while a bad data line is only
 * skipped. Good lines are therefore kept beside refusals, and a caller has to look at the refused
 * list to know whether the table was taken whole.
 */
#include "measure/measurement_table.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "number_text/text_table.h"

namespace tarvone {
namespace {

// Farther than 10 km from the frame's origin is no dish's measurement (and squares of such
// numbers would leave a fit no digits).
constexpr Extended kLargestMm = 1e7L;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

const char* const kHeadings = "radius_mm,depth_mm[,angle_deg] or x_mm,y_mm,z_mm";

// Where each quantity's column is: radius, depth, angle or x, y, z.
struct Layout {
  MeasurementKind kind = MeasurementKind::Radial;
  // Indexed by slot, giving the field's place in a line, or -1 for a column the heading lacks:
  // "depth_mm,radius_mm" gives 1, 0, -1.
  std::array<int, 3> column = {-1, -1, -1};
  std::array<std::string, 3> name;
  std::size_t count = 0;
};

std::optional<Layout> ReadHeading(const std::vector<std::string_view>& fields, std::string& why) {
  const std::array<std::string, 3> radial = {"radius_mm", "depth_mm", "angle_deg"};
  const std::array<std::string, 3> points = {"x_mm", "y_mm", "z_mm"};
  Layout layout;
  layout.count = fields.size();
  bool isRadial = false, isPoints = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string name = Lowered(fields[i]);
    // Gives the index of the match, or 3 when there is none, which the tests below rely on.
    const auto in = [&name](const std::array<std::string, 3>& names) {
      return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    const int r = in(radial), p = in(points);
    const int slot = r < 3 ? r : p;
    if (slot == 3) {
      why = "the heading's column " + QuotedField(fields[i]) + " is none of " + kHeadings;
      return std::nullopt;
    }
    isRadial = isRadial || r < 3;
    isPoints = isPoints || p < 3;
    // This has to come before the test for a repeated name: both tables use slots 0 to 2, so
    // radius_mm with x_mm would otherwise be reported as one name given twice.
    if (isRadial && isPoints) {
      why = std::string("the heading mixes a radial table's columns with a point's (") + kHeadings +
            ")";
      return std::nullopt;
    }
    if (layout.column[slot] >= 0) {
      why = "the heading names " + name + " twice";
      return std::nullopt;
    }
    layout.column[slot] = static_cast<int>(i);
    layout.name[slot] = name;
  }
  layout.kind = isPoints ? MeasurementKind::Points : MeasurementKind::Radial;
  const std::array<std::string, 3>& names = isPoints ? points : radial;
  const int needed = isPoints ? 3 : 2;
  for (int slot = 0; slot < needed; ++slot) {
    if (layout.column[slot] < 0) {
      why = "the heading has no " + names[slot] + " column (" + kHeadings + ")";
      return std::nullopt;
    }
  }
  return layout;
}

}  // namespace

MeasurementTable ReadMeasurementTable(std::string_view text) {
  MeasurementTable table;
  std::optional<Layout> layout;
  // The first line of each set of values, for telling a repeated line.
  std::map<std::array<Extended, 3>, int,
           bool (*)(const std::array<Extended, 3>&, const std::array<Extended, 3>&)>
      seen([](const std::array<Extended, 3>& a, const std::array<Extended, 3>& b) {
        // Values that are not finite are refused before they reach the map, since a NaN would
        // break the ordering it needs.
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
      });
  std::size_t refusals = 0;
  const auto refuse = [&table, &refusals](int line, std::string why) {
    ++refusals;
    if (table.refused.size() < kMostRefusedLinesListed) table.refused.push_back({line, why});
  };
  int number = 0;
  TableLines lines(text);
  std::string_view line;
  while (lines.Next(line, number)) {
    const std::vector<std::string_view> fields = CommaFields(line);
    if (!layout) {
      if (std::all_of(fields.begin(), fields.end(), IsPlainDecimal)) {
        refuse(number, std::string("there is no heading line before the numbers: the first line "
                                   "names the columns, ") +
                           kHeadings);
        break;
      }
      std::string why;
      layout = ReadHeading(fields, why);
      if (!layout) {
        refuse(number, why);
        break;
      }
      table.kind = layout->kind;
      // Slot 2 is z in a table of points, so the kind has to be tested too.
      table.hasAngle = layout->kind == MeasurementKind::Radial && layout->column[2] >= 0;
      continue;
    }
    if (fields.size() != layout->count) {
      refuse(number, std::to_string(fields.size()) + " columns where the heading has " +
                         std::to_string(layout->count));
      continue;
    }
    std::array<Extended, 3> values = {0, 0, 0};
    std::string why;
    for (int slot = 0; slot < 3 && why.empty(); ++slot) {
      const int column = layout->column[slot];
      // A missing angle stays 0, both in the stored station and in the key for repeats.
      if (column < 0) continue;
      const std::string_view field = fields[static_cast<std::size_t>(column)];
      const std::string& name = layout->name[slot];
      if (!IsPlainDecimal(field)) {
        why = name + " " + QuotedField(field) + " is not a number";
        continue;
      }
      const Extended value = ReadExtended(field);
      if (!IsFinite(value) || Fabs(value) > kLargestMm) {
        why = name + " " + QuotedField(field) + " is beyond 10 km, no dish's measurement";
      } else if (slot == 0 && layout->kind == MeasurementKind::Radial && value < 0) {
        why = name + " " + QuotedField(field) +
              " is below 0 (a radius; give the angle for the other side)";
      }
      values[slot] = value;
    }
    if (!why.empty()) {
      refuse(number, why);
      continue;
    }
    // Numbers are compared, not text, so 100 and 100.0 are the same. A repeat leaves the first
    // entry in place, so a third copy also names the first line.
    const auto [at, fresh] = seen.emplace(values, number);
    if (!fresh) {
      refuse(number, "repeats line " + std::to_string(at->second));
      continue;
    }
    if (layout->kind == MeasurementKind::Radial) {
      table.stations.push_back({values[0], values[1], values[2], number});
    } else {
      table.points.push_back({values[0], values[1], values[2], number});
    }
  }
  // A refused heading has already been reported; this is for text that yielded no line at all.
  if (!layout && refusals == 0) {
    refuse(0, std::string("there is no heading line and no measurement: the first line names the "
                          "columns, ") +
                  kHeadings);
  }
  // With 25 refusals, 20 are listed and this adds "and 5 more lines refused" as entry 21; with
  // exactly 20 nothing is added.
  if (refusals > table.refused.size()) {
    table.refused.push_back(
        {0, "and " + std::to_string(refusals - table.refused.size()) + " more lines refused"});
  }
  return table;
}

std::string RefusalText(const MeasurementTable& table) {
  std::string text;
  for (const RefusedLine& refused : table.refused) {
    if (!text.empty()) text += "; ";
    text += refused.line > 0 ? "line " + std::to_string(refused.line) + ": " + refused.why
                             : refused.why;
  }
  return text;
}

}  // namespace tarvone
