// The tables every calculator works on, and the edit state the screens share. Tables are
// indexed from 1 as the calculators number their slots and rows; slot 0 is unused.
// Everything here lives for the whole run and is never reset while the program runs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "numeric/extended.h"

namespace tarvone {

// The slots of the tables, numbered from 1 as the calculators number them.
// DishValue: the six rows of the dish screen, then its five results.
inline constexpr int kFrequency = 1;      // GHz
inline constexpr int kDiameter = 2;       // m
inline constexpr int kFocalDistance = 3;  // m
inline constexpr int kFdRatio = 4;
inline constexpr int kDepth = 5;          // m, vertex to rim plane
inline constexpr int kStep = 6;           // mm, the V X step of the curve table
inline constexpr int kBeamwidth = 7;      // deg
inline constexpr int kGain = 8;           // dB, at 55 % efficiency
inline constexpr int kFeedBeamwidth = 9;  // deg, the optimum feed's
inline constexpr int kRimTaper = 10;      // dB, the space taper at the rim
inline constexpr int kMeshHole = 11;      // mm, the largest mesh hole that will do
// HornValue: the horn screen's rows 5 and 6.
inline constexpr int kHornFdRatio = 5;    // the dish F/D the horn is designed for
inline constexpr int kHornFrequency = 6;  // GHz
// MeshValue: the mesh screen's rows 4 to 6.
inline constexpr int kMeshFrequency = 4;  // GHz
inline constexpr int kWireDiameter = 5;   // mm
inline constexpr int kWireSpacing = 6;    // mm, centre to centre
// MinLimit and MaxLimit: slots 1 to 6 are the dish rows (kFrequency .. kStep), then
inline constexpr int kHornFdLimits = 7;
inline constexpr int kHornFrequencyLimits = 8;
inline constexpr int kMeshFrequencyLimits = 8;  // the horn's and the mesh's frequency share one
inline constexpr int kWireDiameterLimits = 9;
inline constexpr int kWireSpacingLimits = 10;

struct ParameterTables {
  // Dish: 1 frequency GHz, 2 diameter m, 3 focal distance m, 4 F/D, 5 depth m, 6 V X step
  // mm; results 7 beamwidth deg, 8 gain dB, 9 feed beamwidth deg, 10 taper dB, 11 mesh
  // hole mm.
  Extended DishValue[12] = {0,      1.296L, 10.0L, 5.0L,   0.5L,   1.25L,
                            250.0L, 2.31L,  37.0L, 106.3L, -1.92L, 0.231L};
  // Horn rows: 5 the dish F/D the horn is designed for, 6 frequency GHz.
  Extended HornValue[7] = {0, 0, 0, 0, 0, 0.55L, 1.296L};
  // Mesh rows: 4 frequency GHz, 5 wire diameter mm, 6 wire spacing S mm.
  Extended MeshValue[7] = {0, 0, 0, 0, 1.296L, 1.54L, 23.1L};
  // Slot k: dish row k (1..6), horn row k - 2 (7, 8), mesh row k - 4 (8..10).
  Extended MinLimit[11] = {0, 0.1L, 0.3L, 0.15L, 0.251L, 248.8L, 10.0L, 0.52L, 0.1L, 0.3L, 1.0L};
  Extended MaxLimit[11] = {0,       50.0L, 100.0L, 50.0L, 1.0L, 392.8L,
                           2500.0L, 0.77L, 50.0L,  10.0L, 99.9L};
};
extern ParameterTables Tables;
inline auto& DishValue = Tables.DishValue;
inline auto& HornValue = Tables.HornValue;
inline auto& MeshValue = Tables.MeshValue;
inline auto& MinLimit = Tables.MinLimit;
inline auto& MaxLimit = Tables.MaxLimit;

// The open calculator. The menu's items 1..4 give their numbers: the three calculators
// and leaving the program.
enum class CalcKind : std::uint8_t { Menu = 0, Dish = 1, Horn = 2, Mesh = 3, Leave = 4 };
// The screen on show.
enum class ScreenKind : std::uint8_t { MainMenu = 1, Dish = 2, Horn = 3, Mesh = 4 };

struct EditState {
  CalcKind CalcMode = CalcKind::Menu;
  ScreenKind ScreenId = ScreenKind::MainMenu;
  std::uint8_t EditRow = 0;
  std::uint8_t PrevRow = 0;
  std::uint8_t FirstRow = 0;
  std::uint8_t EditColumn = 59;  // 58..63, the value field
  bool InsertMode = false;
  bool FieldDirty = false;
  bool HornScaled = true;
  bool DishScreenActive = false;
  std::uint8_t LastKey = 0;
};
extern EditState Edit;
inline auto& CalcMode = Edit.CalcMode;
inline auto& ScreenId = Edit.ScreenId;
inline auto& EditRow = Edit.EditRow;
inline auto& PrevRow = Edit.PrevRow;
inline auto& FirstRow = Edit.FirstRow;
inline auto& EditColumn = Edit.EditColumn;
inline auto& InsertMode = Edit.InsertMode;
inline auto& FieldDirty = Edit.FieldDirty;
inline auto& HornScaled = Edit.HornScaled;
inline auto& DishScreenActive = Edit.DishScreenActive;
inline auto& LastKey = Edit.LastKey;

void ResetParameterTables();

// Row r of every screen is drawn on text row r + 19; the value field is columns 58..63.
inline constexpr int kRowTextColumn = 46;
inline constexpr int kFieldFirstColumn = 58;
inline constexpr int kFieldLastColumn = 63;
inline constexpr int kMinLimitColumn = 64;
inline constexpr int kMaxLimitColumn = 70;
inline constexpr int ScreenRowOf(int row) {
  return row + 19;
}

// Row texts, drawn once at column 46 when their screen opens ("Freqency" as on screen).
extern const std::array<std::string, 7> DishRowText;  // rows 1..6
extern const std::array<std::string, 7> HornRowText;  // rows 5..6
extern const std::array<std::string, 7> MeshRowText;  // rows 4..6

// The value of row r and its limit slot on the open calculator's screen.
Extended& RowValue(int row);
int LimitSlot(int row);

}  // namespace tarvone
