#include "entry/limit_text.h"

#include "number_text/decimal_text.h"
#include "number_text/format_value.h"
#include "numeric/extended.h"
#include "screen/text_drawing.h"

namespace tarvone {

std::string LimitText;

std::string KeepLimitAsShown(Extended& limit) {
  std::string text = FormatValue(limit, 1).substr(0, 10);
  Extended shown = 0;
  if (ConvertDecimalText(text, shown) == 0) limit = shown;
  return text;
}

void DrawLimitAsShown(Extended& limit, int col, int row) {
  LimitText = KeepLimitAsShown(limit);
  WriteAttrText(col, row, LimitText);
}

}  // namespace tarvone
