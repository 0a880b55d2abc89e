// The elementary functions computed the same way on every host: ours, in the quadruple
// format and rounded to the extended one, where those of extended_math.h are the desktop
// C library's on x86. For sums of thousands of terms, such as the feed's integrals: the
// library's results and ours differ in the last bit now and then, and a sum carries such
// bits up into a double's seventeen digits, so a figure could read differently on the page
// and on the desktop. On the desktop these are slower (the quadruple format is software).
#pragma once

#include "numeric/extended.h"

namespace tarvone::portable {

Extended Log(Extended x);
Extended Log10(Extended x);
Extended Exp(Extended x);
Extended Pow(Extended x, Extended y);
Extended Sin(Extended x);
Extended Cos(Extended x);
Extended Tan(Extended x);
Extended Atan(Extended x);
Extended Acos(Extended x);

}  // namespace tarvone::portable
