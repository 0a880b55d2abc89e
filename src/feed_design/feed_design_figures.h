// What every designed feed reports of its pattern: the budget on a dish of a given F/D,
// and at the F/D that suits it best.
#pragma once

#include "feed/feed_pattern.h"
#include "numeric/extended.h"

namespace tarvone {

// The wavelength in metres at a frequency in GHz, from c = 299 792 458 m/s.
Extended WavelengthM(Extended frequencyGhz);

// The budget a feed gives at one F/D on its own (no dish diameter: no blockage or gain).
struct FeedFdFigures {
  Extended fdRatio = 0;
  Extended rimHalfAngleDeg = 0;
  Extended spillover = 0;
  Extended taper = 0;
  Extended spilloverTaper = 0;
  Extended edgeTaperDb = 0;
  Extended edgeTaperWithSpaceDb = 0;
};

FeedFdFigures FiguresAt(const FeedPattern& pattern, Extended fd);
// At the F/D with the largest spillover x taper for the pattern.
FeedFdFigures BestFiguresOf(const FeedPattern& pattern);

}  // namespace tarvone
