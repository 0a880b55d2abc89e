#include "results/save_results.h"

#include <string>
#include <vector>

#include "dish/dish_compute.h"
#include "dish/dish_screen.h"
#include "entry/input_panel.h"
#include "entry/parameter_tables.h"
#include "horn/horn_compute.h"
#include "platform/host.h"
#include "results/results_lines.h"
#include "results/results_naming.h"
#include "results/save_error_text.h"
#include "screen/keyboard.h"
#include "screen/picture.h"
#include "screen/text_attributes.h"
#include "screen/text_drawing.h"

namespace tarvone {

namespace {

// The message line of both calculator panels, cleared first so a second notice is not
// XORed over the first.
void ShowNotice(const std::string& text) {
  ClearMessageLine();
  TextAttr = kHintAttr;
  WriteAttrText(kMessageColumn, kMessageRow, text);
}

void Refuse(const std::string& text) {
  ShowNotice(text);
  Beep();
}

// Writes every line with CR LF; the first error code, or 0.
int WriteLines(FileHandle handle, const std::vector<std::string>& lines) {
  Host& host = CurrentHost();
  for (const std::string& line : lines) {
    const std::string text = line + "\r\n";
    const int error = host.WriteFile(handle, text.data(), text.size());
    if (error != 0) return error;
  }
  return 0;
}

}  // namespace

void SaveResults() {
  Host& host = CurrentHost();
  const CalendarDate date = host.Today();
  // Dish first, then horn: on the horn screen the horn field is committed last.
  if (DishScreenActive) {
    ShowDishResults();
  } else {
    DishCompute();
  }
  const long double dishFrequency = DishValue[1];
  HornCompute();
  // A frequency typed on the horn screen and saved without Enter reaches the dish only
  // now: compute the dish again, so its results in the file are for the frequency the
  // file names, not the previous one.
  if (DishValue[1] != dishFrequency) DishCompute();
  const std::vector<std::string> lines = ResultsFileLines(date);

  std::vector<std::string> names;
  if (const int error = host.ListDirectory(names); error != 0) {
    Refuse(ListErrorText(error));
    return;
  }
  const int number = NextResultsNumber(names);
  const std::string name = ResultsFileName(DishValue[1], number);
  // Only 999 can already be in use: numbering never goes past it.
  if (NameTaken(name, names)) {
    Refuse(NoNumberText);
    return;
  }

  FileHandle handle = -1;
  if (const int error = host.CreateNewFile(name, handle); error != 0) {
    Refuse(SaveErrorText(error));  // nothing of ours exists to remove
    return;
  }
  int error = WriteLines(handle, lines);
  const int closeError = host.CloseFile(handle);
  if (error == 0) error = closeError;
  if (error != 0) {
    host.RemoveFile(name);
    Refuse(SaveErrorText(error));
    return;
  }
  ShowNotice("Saved as " + name);
}

}  // namespace tarvone
