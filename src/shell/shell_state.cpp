/*
 * Holds the shell's state and resets it together with that of the other modules. ResetShellState
 * assigns into the same object, so the references MenuSel, MenuPrevSel and MenuRedraw stay bound
 * to it.
 */
#include "shell/shell_state.h"

#include "dish/curve_table.h"
#include "dish/dish_compute.h"
#include "entry/field_editor.h"
#include "entry/field_readback.h"
#include "entry/parameter_tables.h"
#include "help/help_viewer.h"
#include "horn/horn_compute.h"
#include "mesh/mesh_compute.h"
#include "screen/palette.h"
#include "screen/picture.h"

namespace tarvone {

ShellState Shell;

void ResetShellState() {
  Shell = ShellState{};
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
}

}  // namespace tarvone
