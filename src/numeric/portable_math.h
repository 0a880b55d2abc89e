// The elementary functions computed the same way on every host, for sums of thousands of
// terms such as the feed's integrals: the host's functions (extended_math.h, the
// desktop's C library on x86) and another host's differ in the last bit now and then,
// and a sum carries such bits up into a double's seventeen digits, so a figure could read
// differently on the page and on the desktop. These are made of the basic operations
// alone (sums, products, quotients, the square root and exact scalings by powers of two),
// which every host rounds alike, so each gives the same bits everywhere; within a few
// units in the last place of the extended format, not always the nearest one.
//
// The rooms that compute with these are built with TARVONE_PORTABLE_MATH_ONLY, under
// which extended_math.h refuses to be included: a Log without its portable:: is then an
// undeclared name, not the host's function.
#pragma once

#include "numeric/extended.h"

namespace tarvone::portable {

Extended Sqrt(Extended x);  // correctly rounded
Extended Log(Extended x);
Extended Log10(Extended x);
Extended Exp(Extended x);
Extended Pow(Extended x, Extended y);
Extended Sin(Extended x);
Extended Cos(Extended x);
Extended Tan(Extended x);
// Both at once, for the cost of one.
void SinCos(Extended x, Extended& sine, Extended& cosine);
Extended Atan(Extended x);
Extended Acos(Extended x);

}  // namespace tarvone::portable
