#pragma once
//! \file
//! The output selection lists: per catalogue of table columns, the shown
//! parameter IDs in display order.  The output preferences hold one list per
//! catalogue; the file reading and the Output control dialog fill them.

#include <cstdint>
#include <vector>

namespace korvi {

//! One selection list: a 16-bit count and the shown IDs, of which only the
//! first Count are meaningful.
struct OutputParamList {
  int16_t Count = 0;
  std::vector<int16_t> Ids;

  //! The i-th ID (1-based); 0 when the list holds no such entry.
  int16_t Id(int i) const {
    return i >= 1 && static_cast<std::size_t>(i) <= Ids.size() ? Ids[static_cast<std::size_t>(i - 1)] : 0;
  }
};

//! The selection lists of the output preferences.
struct OutputSelectionLists {
  OutputParamList PipeOrder;
  OutputParamList JctOrder;
  OutputParamList PipeTransientOrder;
  OutputParamList JctTransientOrder;
  OutputParamList CompressorSummaryOrder;
  OutputParamList HexSummaryOrder;
  OutputParamList ValveSummaryOrder;
  OutputParamList TankSummaryOrder;
  OutputParamList CompressorTransientOrder;
  OutputParamList HexTransientOrder;
  OutputParamList ValveTransientOrder;
  OutputParamList TankTransientOrder;
  OutputParamList OptimizedPipeOrder;
  OutputParamList CostReportOrder;
  OutputParamList PipeHeatTransferOrder;
};

}  // namespace korvi
