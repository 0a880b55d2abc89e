// What the field editor asks of the calculator on show. The shell fills the table in at
// the program's start, so the editor names no calculator's screen.
#pragma once

#include <array>

namespace tarvone {

struct CalculatorActions {
  // A committed field: compute again and show the results.
  void (*showResults)() = nullptr;
  // F3; none: F3 does nothing on this calculator.
  void (*saveResults)() = nullptr;
  // The S key switches between the scaled design and the formula method (the horn's).
  bool switchesMethod = false;
};

// Indexed by CalcKind: the menu, the three calculators, leaving.
extern std::array<CalculatorActions, 5> Calculators;

}  // namespace tarvone
