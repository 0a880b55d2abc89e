#include "results/save_results.h"

#include <cerrno>
#include <string>
#include <vector>

#include "dish/dish_compute.h"
#include "dish/dish_screen.h"
#include "entry/input_panel.h"
#include "entry/parameter_tables.h"
#include "horn/horn_compute.h"
#include "host/host.h"
#include "numeric/extended.h"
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

// The results file's values as the tables hold them after the last dish and horn
// computation.
ResultsFileValues ValuesOfTables() {
  const auto& v = DishValue;
  ResultsFileValues values;
  values.rows = {v[kFrequency], v[kDiameter], v[kFocalDistance], v[kFdRatio], v[kDepth], v[kStep]};
  values.results = {v[kBeamwidth], v[kGain], v[kFeedBeamwidth], v[kRimTaper], v[kMeshHole]};
  values.curve = {v[kFocalDistance], DepthMm, v[kStep], v[kDiameter]};
  values.curveDecimals = CurveDecimals;
  values.hornFdRatio = HornValue[kHornFdRatio];
  for (std::size_t slot = 0; slot < values.hornDimension.size(); ++slot) {
    values.hornDimension[slot] = HornDimension[slot];
  }
  values.wavelengthM = Wavelength;
  values.frequencyText = FrequencyText;
  return values;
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
  const Extended dishFrequency = DishValue[kFrequency];
  HornCompute();
  // A frequency typed on the horn screen and saved without Enter reaches the dish only
  // now: compute the dish again, so its results in the file are for the frequency the
  // file names, not the previous one.
  if (DishValue[kFrequency] != dishFrequency) DishCompute();
  const std::vector<std::string> lines = ResultsFileLines(ValuesOfTables(), date);

  std::vector<std::string> names;
  if (const int error = host.ListDirectory(names); error != 0) {
    Refuse(ListErrorText(error));
    return;
  }

  // The file is written whole before it gets a name, so a failure or a signal part way
  // leaves nothing under any name.
  FileHandle handle = -1;
  if (const int error = host.BeginNewFile(handle); error != 0) {
    Refuse(SaveErrorText(error));
    return;
  }
  if (const int error = WriteLines(handle, lines); error != 0) {
    host.DiscardNewFile(handle);
    Refuse(SaveErrorText(error));
    return;
  }
  // The number comes from the ordinary files; a name held by anything else (a directory,
  // a symlink, a FIFO) passes to the next number, up to 999.
  std::string name;
  int error = EEXIST;
  for (int number = NextResultsNumber(names); number <= kResultsNumberLimit && error == EEXIST;
       ++number) {
    name = ResultsFileName(DishValue[kFrequency], number);
    if (!NameTaken(name, names)) error = host.LinkNewFile(handle, name);
  }
  host.DiscardNewFile(handle);
  if (error != 0) {
    Refuse(error == EEXIST ? NoNumberText : SaveErrorText(error));
    return;
  }
  ShowNotice("Saved as " + name);
}

}  // namespace tarvone
