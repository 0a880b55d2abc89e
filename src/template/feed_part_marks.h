// Marks the feed templates share: a centre cross, a hole with its cross, a part moved to
// start at (0, 0), and a bold heading over lines of measures above a part.
#pragma once

#include <string>
#include <vector>

#include "template/drawing.h"

namespace tarvone::templates {

inline const Stroke kFeedCut{0.35L};
inline const Stroke kFeedThin{0.25L};
inline const Stroke kFeedDashed{0.3L, Ink::Black, true};

Drawing MovedToOrigin(const Drawing& part);
void AddCentreCross(Drawing& d, Point centre, Extended arm);
// A hole to drill: its circle (none for a diameter of 0) and a cross through its centre.
void AddHole(Drawing& d, Point centre, Extended diameter, const std::string& id);
// A glue overlap, dashed, beyond the right side (at x) of a strip `height` tall.
void AddOverlap(Drawing& d, Extended x, Extended height, Extended width, const std::string& id);
// A heading in bold over lines of measures, the last line's baseline `bottom`.
void AddPartHeading(Drawing& d, Extended left, Extended bottom, const std::string& heading,
                    const std::vector<std::string>& lines);
// A disc of the given diameter with its centre crossed, headed.
Drawing DiscPart(Extended diameter, const std::string& id, const std::string& heading,
                 const std::vector<std::string>& lines);

// Parts laid one under another at the left, each `gap` below the last.
struct Template;
void StackParts(Template& plan, Extended gap);

}  // namespace tarvone::templates
