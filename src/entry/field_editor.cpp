#include "entry/field_editor.h"

#include "entry/parameter_tables.h"
#include "screen/keyboard.h"

namespace tarvone {

FieldEditorState FieldEditor;

void ResetFieldEditorState() { FieldEditor = FieldEditorState{}; }

void EditKeyStep() {
  LastKey = ReadKey();
  if (LastKey == 0) LastKey = ReadKey();
}

}  // namespace tarvone
