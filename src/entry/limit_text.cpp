/*
 * Makes a limit's text and its stored number agree, and can draw that text too.
 */
#include "entry/limit_text.h"

#include "calc/shown_limit.h"
#include "numeric/extended.h"
#include "screen/text_drawing.h"

namespace tarvone {

std::string LimitText;

std::string KeepLimitAsShown(Extended& limit) {
  // Taken before limit is overwritten, so both come from the same value.
  std::string text = ShownLimitText(limit);
  limit = ShownLimit(limit);
  return text;
}

void DrawLimitAsShown(Extended& limit, int col, int row) {
  LimitText = KeepLimitAsShown(limit);
  WriteAttrText(col, row, LimitText);
}

}  // namespace tarvone
