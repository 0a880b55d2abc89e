// Texts the dish screen and the results file share.
#pragma once

#include <array>
#include <string>

namespace tarvone {

inline const std::string DishTitle = " Parabolic Dish Antenna Design";

// Results panel line k (1..8) on screen row 2k + 1; line 9 only in the results file.
inline const std::array<std::string, 10> ResultLabel = {
    "",
    "      Antenna frequency ",
    "       Antenna diameter ",
    "     V F Focal distance ",
    "      Antenna beamwidth ",
    "  Gain at 55% efficency ",
    "Optimum feed beam width ",
    "Space taper at dish rim ",
    "Maximum  mesh hole size ",
    "      Antenna F/D ratio ",
};
inline const std::array<std::string, 10> ResultUnit = {
    "", " Ghz", " m  ", " m  ", " deg", " dB ", " deg", " dB ", " mm ", "    ",
};
// The DishValue slot shown on panel line k.
inline constexpr std::array<int, 10> ResultSlot = {0, 1, 2, 3, 7, 8, 9, 10, 11, 4};

}  // namespace tarvone
