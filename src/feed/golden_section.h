// The largest value of a function with one peak in a bracket, by golden-section search: the
// bracket shrinks by the golden ratio each step, towards the larger of its two inner values.
#pragma once

#include "numeric/portable_math.h"

namespace tarvone {

// The middle of the last bracket [a, b], once narrowEnough(a, b) says so. With tiesGoLeft a
// tie between the inner values keeps the left part, else the right.
template <class Function, class NarrowEnough>
Extended GoldenSectionPeak(Function&& f, Extended a, Extended b, NarrowEnough&& narrowEnough,
                           bool tiesGoLeft = false) {
  const Extended ratio = (portable::Sqrt(5.0L) - 1) / 2;
  Extended c = b - ratio * (b - a);
  Extended d = a + ratio * (b - a);
  Extended fc = f(c);
  Extended fd = f(d);
  while (!narrowEnough(a, b)) {
    if (fc > fd || (tiesGoLeft && fc == fd)) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = f(d);
    }
  }
  return (a + b) / 2;
}

}  // namespace tarvone
