#pragma once
//! \file
//! Units of output parameters: validation of the chosen units against each
//! parameter's unit family, the unit combo fillers of the pipe and junction
//! catalogues, and whether a pipe or junction parameter has a column.

#include <cstdint>
#include <string_view>

#include "output/catalogue/output_catalogue.h"
#include "output/catalogue/output_selection.h"
#include "units/unit_lists.h"
#include "units/unit_state.h"

namespace korvi {

//! Makes the units of every parameter of \p catalogue that the list selects
//! a unit of its family: missing or foreign units become the preferred unit
//! of the family.  An ID without a descriptor ends the list.
void ValidateParamListUnits(OutputParamArray& catalogue, const OutputParamList& list, const UnitState& units);

//! ValidateParamListUnits over the fifteen catalogues with selection lists.
void ValidateOutputParamUnits(OutputCatalogues& catalogues, const OutputSelectionLists& lists, const UnitState& units);

//! The units of the family of parameter \p id of \p catalogue, with the
//! default unit selected, then \p unitsText when it is specified and listed.
//! Empty for a parameter without unit family or an unknown ID.
UnitListContent FillParamUnitsCombo(const OutputParamArray& catalogue, int16_t id, std::string_view unitsText,
                                    const UnitState& units);

inline UnitListContent FillPipeParamUnitsCombo(const OutputCatalogues& c, int16_t id, std::string_view unitsText,
                                               const UnitState& units) {
  return FillParamUnitsCombo(c.PipeOutputParams, id, unitsText, units);
}
inline UnitListContent FillJctParamUnitsCombo(const OutputCatalogues& c, int16_t id, std::string_view unitsText,
                                              const UnitState& units) {
  return FillParamUnitsCombo(c.JctOutputParams, id, unitsText, units);
}
inline UnitListContent FillPipeTransientParamUnitsCombo(const OutputCatalogues& c, int16_t id,
                                                        std::string_view unitsText, const UnitState& units) {
  return FillParamUnitsCombo(c.PipeTransientOutputParams, id, unitsText, units);
}
inline UnitListContent FillJctTransientParamUnitsCombo(const OutputCatalogues& c, int16_t id,
                                                       std::string_view unitsText, const UnitState& units) {
  return FillParamUnitsCombo(c.JctTransientOutputParams, id, unitsText, units);
}

//! True when pipe (junction) parameter \p id has a column (DisplayOrder >= 1).
bool IsPipeOutputParamShown(const OutputCatalogues& c, int16_t id);
bool IsJctOutputParamShown(const OutputCatalogues& c, int16_t id);

}  // namespace korvi
