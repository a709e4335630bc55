#pragma once
//! \file
//! Small routines over the output selections: junction-pair difference
//! items, compaction of display orders, the Visual Report parameter lists,
//! the database that supplies a preference section, and the cell colours an
//! output grid keeps while the sort dialog reorders its rows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/containers/dyn_array.h"
#include "common/containers/one_based.h"
#include "output/catalogue/output_catalogue.h"
#include "output/catalogue/output_selection.h"
#include "platform/grid.h"

namespace korvi {

//! One junction-pair difference item.  A junction number > 0 means its
//! inlet value, < 0 its outlet value.
struct JctDeltaItem {
  int16_t Parameter = 0;  //!< junction parameter ID (1, 3, 7, 9, 14, 36)
  std::string Units;
  int16_t FirstJct = 0;
  int16_t SecondJct = 0;
};

//! The difference items 1..count; element 0 is the scratch item.
using JctDeltaList = OneBased<JctDeltaItem>;

//! "dP", "dPo", "dHGL", "dEGL", "dT", "dEl" for 1, 3, 7, 9, 14, 36; "" else.
std::string GetJctDeltaKindText(int16_t parameter);
//! "dP (psid) J5(out)->J12(in)"; position 0 is the scratch item.  An
//! unknown position gives an empty text.
std::string GetJctDeltaText(const JctDeltaList& items, std::size_t position);
//! Junction \p oldNumber becomes \p newNumber in every item (sign kept,
//! first junction tried first).  The caller then updates the scenarios.
void ChangeJctDeltaNumbers(JctDeltaList& items, int16_t oldNumber, int16_t newNumber);
//! Removes the items of which a junction number finds no junction
//! (\p jctIndexFromNumber gives 0), keeping the order of the others.
void RemoveInvalidJctDeltas(JctDeltaList& items, const std::function<int32_t(int16_t number)>& jctIndexFromNumber);

//! Numbers the shown parameters 1..count in the order of their display
//! orders (higher IDs first among equal ones); hidden ones using units get
//! "None".  \p order receives the IDs at positions 1..count, then zeros.
void CompactDisplayOrders(OutputParamArray& catalogue, int16_t n, OneBased<int16_t>& order, int16_t& count);

//! Position of \p id in a Visual Report list (1-based); 0 when absent.
int16_t GetVRParamPosition(const OutputParamList& list, int16_t id);
//! Number of list entries that name a parameter of \p catalogue with units.
int16_t CollectVRParams(const OutputParamArray& catalogue, const OutputParamList& list);

//! The first database (positions 1..) whose flag for the section is
//! positive: \p flag gets that value and \p position the database's place.
//! With none, \p flag is 0 and \p position stays as it was.
void FindDBProvidingSection(const std::vector<int16_t>& sectionFlags, int16_t& flag, int16_t& position);

//! Saves, per data row r (array r), the columns (from 1) whose background
//! colour is set and not 0, with the colour as second value.
void SaveGridCellColors(const Grid& grid, OneBased<CDynArray>& rows);
//! Puts the colours of \p saved back onto row \p row.
void RestoreGridCellColors(Grid& grid, const CDynArray& saved, int32_t row);

}  // namespace korvi
