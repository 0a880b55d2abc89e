/*
 * Owns the shell's global state and puts the whole program back to its start values.
 * ResetProgramState calls the reset of each module in turn and then fills in the table that
 * connects each calculator kind with its functions.
 */
#include "shell/shell_state.h"

#include "dish/curve_table.h"
#include "dish/dish_compute.h"
#include "dish/dish_screen.h"
#include "entry/calculators.h"
#include "entry/field_editor.h"
#include "entry/field_readback.h"
#include "entry/parameter_tables.h"
#include "help/help_viewer.h"
#include "horn/horn_compute.h"
#include "horn/horn_screen.h"
#include "mesh/mesh_compute.h"
#include "results/save_results.h"
#include "screen/palette.h"
#include "screen/picture.h"

namespace tarvone {

// With constinit, a member that needs set-up at run time stops the build.
constinit ShellState Shell;
ShellTexts ShellText;

void ResetShellState() {
  // Assigning in place keeps references such as MenuSel valid.
  Shell = ShellState{};
  ShellText = ShellTexts{};
}

void ResetProgramState() {
  ResetVideoState();
  Palette = PaletteState{};
  ResetParameterTables();
  ResetFieldReadback();
  ResetFieldEditorState();
  ResetDishState();
  ResetCurveTableState();
  ResetHornState();
  ResetMeshState();
  ResetHelpState();
  ResetShellState();
  Calculators[static_cast<std::size_t>(CalcKind::Dish)] = {ShowDishResults, SaveResults, false};
  Calculators[static_cast<std::size_t>(CalcKind::Horn)] = {ShowHornResults, SaveResults, true};
  Calculators[static_cast<std::size_t>(CalcKind::Mesh)] = {MeshCompute, nullptr, false};
}

}  // namespace tarvone
