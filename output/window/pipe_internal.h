#pragma once
//! \file
//! The pipe internal table: the values along one pipe, point by point, in
//! the segment columns that the pipe output selection brings in.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/one_based.h"
#include "common/support/output_prefs.h"
#include "output/catalogue/output_catalogue.h"
#include "output/catalogue/output_selection.h"
#include "output/window/property_lines.h"
#include "platform/grid.h"
#include "platform/services.h"
#include "units/unit_converter.h"

namespace korvi {

//! The solver's per-point results of the pipes, as the table reads them.
class PipePointResults {
 public:
  virtual ~PipePointResults() = default;
  //! Number of segments n of the pipe (points 0..n); negative when the
  //! pipe has no per-point results.
  virtual int32_t SegmentCount(int16_t pipe) const = 0;
  //! The internal-unit value of segment parameter \p segmentId (1..28) at
  //! point \p point (0..n).
  virtual float PointValue(int16_t pipe, int32_t point, int16_t segmentId) const = 0;
  //! The pipe's mass flow rate in \p units.
  virtual double MassFlowRate(int16_t pipe, std::string_view units) const = 0;
  virtual int16_t SolutionStatus(int16_t pipe) const = 0;
};

//! The segment columns shown, in column order.
struct PipeSegmentSelection {
  int16_t NumShownSegmentParams = 0;
  OneBased<int16_t> ShownSegmentParams{28};
};

//! The segment parameter a pipe output parameter selects; 0 for none.
int16_t SegmentParamForPipeParam(int16_t pipeId);

//! Derives the segment columns ("Length" first) and their units from the
//! pipe selection list and the pipe descriptors' units.
void SetupPipeSegmentOutputParams(OutputCatalogues& c, const OutputParamList& pipeOrder,
                                  const std::string& preferredLengthUnits, PipeSegmentSelection& selection);

//! Values of segment parameter \p segmentId at points 0..n (elements 1..n+1)
//! converted to \p units.
std::vector<double> GetPipeSegmentValues(const PipePointResults& results, int16_t segmentId, std::string_view units,
                                         int16_t pipe, int32_t segmentCount, const UnitConverter& converter);

//! What the fill needs besides the results.
struct PipeInternalFill {
  const OutputCatalogues* Catalogues = nullptr;
  const PipeSegmentSelection* Selection = nullptr;
  const PipePointResults* Results = nullptr;
  const UnitConverter* Converter = nullptr;
  const TextMeasure* Measure = nullptr;
  FontSpec Font;
  OutputPrefsRecord Prefs;
  bool WrapHeaders = false;
  float ComboHeight = 0;
  LabelLookup Label;  //!< output-language texts ("No Solution", group 5)
};

//! Lays out and fills \p grid for pipe \p pipe.  A pipe without per-point
//! results gets the header row only.
void FillPipeInternalGrid(Grid& grid, int16_t pipe, const PipeInternalFill& fill);

}  // namespace korvi
