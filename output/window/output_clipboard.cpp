#include "output/window/output_clipboard.h"

#include "common/text/field_encoding.h"

namespace korvi {

std::string SelectedListText(const ListBox& list) {
  std::string text;
  for (int i = 0; i < list.ListCount(); ++i) {
    if (list.Selected(i)) text += list.List(i) + '\r';
  }
  return text;
}

std::string SelectedGridText(const Grid& grid) {
  int32_t firstRow = grid.Row();
  const int32_t lastRow = grid.RowSel();
  if (lastRow == grid.Rows() - 1 && firstRow == 1) firstRow = 0;
  int32_t firstCol = grid.Col();
  const int32_t lastCol = grid.ColSel();
  if (lastCol == grid.Cols() - 1 && firstCol == 1) firstCol = 0;
  std::string text;
  for (int32_t r = std::max(firstRow, 0); r <= lastRow && r < grid.Rows(); ++r) {
    for (int32_t c = std::max(firstCol, 0); c <= lastCol && c < grid.Cols(); ++c) {
      std::string marker = " ";
      text += r == 0 ? EncodeLineBreaks(grid.TextMatrix(r, c), marker, true) : grid.TextMatrix(r, c);
      text += c < lastCol ? '\t' : '\r';
    }
  }
  return text;
}

bool CopyOutputToClipboard(const ListBox* activeList, const Grid* activeGrid, Clipboard& clipboard) {
  std::string text;
  if (activeList != nullptr) {
    text = SelectedListText(*activeList);
  } else if (activeGrid != nullptr) {
    text = SelectedGridText(*activeGrid);
  }
  if (text.empty()) return false;  // keep what the clipboard holds
  clipboard.Clear();
  clipboard.SetText(text);
  return true;
}

}  // namespace korvi
