// Helpers of the junction types' Model Data columns.

#include "model/junctions/compressor/type_md_columns.h"

#include "common/text/number_conversion.h"
#include "model/junctions/jct_type.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"

namespace korvi {

void WriteMDHeaderColumns(Grid& grid, int16_t& gridCol, std::initializer_list<MDHeaderColumn> columns) {
  for (const MDHeaderColumn& c : columns) {
    ++gridCol;
    if (gridCol >= grid.Cols()) grid.SetCols(gridCol + 1);
    grid.SetTextMatrix(0, gridCol, c.Caption);
    grid.SetColAlignment(gridCol, c.Alignment);
    grid.SetFixedAlignment(gridCol, gridalign::CenterTop);
  }
}

void InsertMDChoiceItems(const CJctType& type, ListControl& list, int16_t& insertLineNum,
                         std::initializer_list<std::pair<const char*, int16_t>> items) {
  for (const auto& [caption, id] : items) {
    ++insertLineNum;
    list.AddItem(caption, insertLineNum);
    list.SetItemData(insertLineNum, id);
  }
  if (auto* box = dynamic_cast<ListBox*>(&list)) {
    for (int i = 0; i < box->ListCount(); ++i)
      if (type.MDParamIndex(static_cast<int16_t>(box->ItemData(i))) > 0) box->SetSelected(i, true);
  }
}

std::string MDNumber(float value) { return SingleToText(value); }

}  // namespace korvi
