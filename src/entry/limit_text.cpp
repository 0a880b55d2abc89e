#include "entry/limit_text.h"

#include "entry/field_readback.h"
#include "entry/format_value.h"
#include "screen/text_drawing.h"

namespace tarvone {

std::string LimitText;

void DrawLimitAsShown(long double& limit, int col, int row) {
  LimitText = FormatValue(limit, 1).substr(0, 10);
  long double shown = 0;
  if (ConvertDecimalText(LimitText, shown) == 0) limit = shown;
  WriteAttrText(col, row, LimitText);
}

}  // namespace tarvone
