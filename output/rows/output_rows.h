#pragma once
//! \file
//! The row frame every result getter shares: where the values come from
//! (live model or results file) and at which stored step, which rows are
//! walked, how one row resolves to a live object or to a stored value, the
//! marker test and the unit step.  Also the look-ups of object positions in
//! results files and of stored state codes.
//!
//! Rows are 32-bit.  A value without meaning holds an undefined-value marker
//! (common/support/sentinels.h); a marker never takes a unit step, and no
//! NaN or infinity leaves a getter.

#include <cstdint>
#include <string_view>

#include "common/containers/one_based.h"
#include "output/catalogue/output_catalogue.h"
#include "output/rows/ms_output.h"
#include "output/rows/results_reader.h"

namespace korvi {

class JunctionCollection;
class UnitConverter;

//! What the row frame reads: the shown scenarios, the row maps, the live
//! junctions (numbers of type-table rows), the catalogues (text-only test)
//! and the species of the model's mixture.
struct OutputRowContext {
  const OutputScenarioSet* Scenarios = nullptr;
  const OutputRowMaps* Maps = nullptr;
  const JunctionCollection* Junctions = nullptr;
  const OutputCatalogues* Catalogues = nullptr;
  //! 1 own library, 2 and 3 Chempak, 4 steam.
  int16_t FluidPropertyMethod = 1;
  //! Chempak component numbers of the mixture species, 1..count.
  OneBased<int16_t> MixtureSpeciesIds;
};

//! Effective source and stored step of one getter call.
struct RowSource {
  int32_t TimeStep = -1;
  bool ReadFromFile = false;
};

//! Settles the source and step once per call.  \p requester 5 is the
//! Visual Report; any other value the Output window.
RowSource ResolveRowSource(const OutputScenarioSet& scenarios, int16_t rowSpec, int32_t timeStep,
                           bool fromResultsFile, int16_t requester);

//! Rows walked: \p rowSpec >= 1 that row; -1 the rows of \p map; otherwise
//! 1..\p liveCount.  Last < First means none.
struct RowRange {
  int32_t First = 1;
  int32_t Last = 0;
};
RowRange ResolveRowRange(int16_t rowSpec, const CMSOutput* map, int32_t liveCount);

//! How a table kind resolves its rows.
struct RowKind {
  int32_t GridType = OutputGridType::Junctions;
  int32_t ObjectType = ResultsObjectType::Junction;
  //! Catalogue of the text-only test; nullptr makes none.
  const OutputParamArray* TextCatalogue = nullptr;
  //! Type tables: live rows come from a row list and their file position is
  //! looked up by junction number; multi-scenario rows use ObjTypeIndex.
  bool TypeTable = false;
  //! Valve table: the junction index is taken without its sign.
  bool AbsoluteIndex = false;
  //! Concentration rows: the species number read (below 1: N/A).
  bool Concentration = false;
};

RowKind JunctionRowKind(const OutputRowContext& ctx);
RowKind CompressorRowKind(const OutputRowContext& ctx);
RowKind ValveRowKind(const OutputRowContext& ctx);
RowKind HeatExchangerRowKind(const OutputRowContext& ctx);
RowKind TankRowKind(const OutputRowContext& ctx);
RowKind PipeRowKind(const OutputRowContext& ctx);
RowKind PipeConcentrationRowKind();
RowKind JunctionConcentrationRowKind();

//! One resolved row: ObjectIndex >= 1 names the live object whose results
//! give the value; otherwise StoredValue is the row's value.
struct ResolvedRow {
  int16_t ObjectIndex = 0;
  double StoredValue = 0.0;
};

//! Resolves row \p row of a table kind.  \p rowList gives the junction of a
//! live row of a type table.  \p species is the species number of the
//! concentration rows (0 otherwise).  A closed or missing results file, or
//! an object the file does not hold, gives the "N/A" marker.  A live value
//! of a multi-scenario row is computed from the row's current-scenario
//! object (its ObjIndex is a position in a results file).
ResolvedRow ResolveOutputRow(const OutputRowContext& ctx, const RowKind& kind, int16_t rowSpec, int32_t row,
                             const OneBased<int16_t>* rowList, int16_t paramId, int32_t timeStep, bool readFromFile,
                             int16_t species = 0);

ResolvedRow ResolveJunctionOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row, int16_t paramId,
                                     int32_t timeStep, bool readFromFile);
ResolvedRow ResolveCompressorOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                       const OneBased<int16_t>& rowList, int16_t paramId, int32_t timeStep,
                                       bool readFromFile);
ResolvedRow ResolveValveOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                  const OneBased<int16_t>& rowList, int16_t paramId, int32_t timeStep,
                                  bool readFromFile);
ResolvedRow ResolveHeatExchangerOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                          const OneBased<int16_t>& rowList, int16_t paramId, int32_t timeStep,
                                          bool readFromFile);
ResolvedRow ResolveTankOutputRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                 const OneBased<int16_t>& rowList, int16_t paramId, int32_t timeStep,
                                 bool readFromFile);
ResolvedRow ResolvePipeConcentrationRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row, int16_t paramId,
                                        int16_t speciesPosition, int32_t timeStep, bool readFromFile);
ResolvedRow ResolveJunctionConcentrationRow(const OutputRowContext& ctx, int16_t rowSpec, int32_t row,
                                            int16_t paramId, int16_t speciesPosition, int32_t timeStep,
                                            bool readFromFile);

//! Position of an object in the results file at \p readerSlot (0
//! TransientOutput); 0 when absent or the slot holds no reader.
int16_t GetTransientObjectIndex(const OutputScenarioSet& scenarios, int32_t readerSlot, int32_t objectType,
                                int16_t objectNumber);

//! The first reader slot (1..count) whose file holds the current scenario;
//! 0 when none.
int16_t FindCurrentScenarioTransientOutput(const OutputScenarioSet& scenarios);

//! The Chempak component number of the mixture species at \p position, or
//! -1 (not a Chempak method, or a position outside the species).
int16_t GetOutputSpeciesIndex(const OutputRowContext& ctx, int16_t speciesPosition);

//! The integer state stored for a multi-scenario row at a step (a negative
//! step reads step 0); 0 when none is stored, for row 0, for an unknown grid
//! type or when the file is closed.
int16_t GetStoredStateValue(const OutputRowContext& ctx, int32_t gridType, int32_t row, int16_t paramId,
                            int32_t timeStep);

//! Reads a stored value: the "N/A" marker when the slot has no reader, its
//! file is closed or \p position is below 1; otherwise the stored 4-byte
//! value widened.
double ReadStoredValue(const OutputScenarioSet& scenarios, int32_t slot, int32_t objectType, int32_t position,
                       int16_t paramId, int32_t timeStep, int16_t species = 0);

// ------------------------------------------------------------ marker and unit rule

//! True when \p v is an undefined-value marker (at or below -0.15e30).
bool IsMarker(double v);
//! Anything that is not a finite number becomes the "N/A" marker; a marker
//! rounded to single precision becomes its exact marker.
double Finite(double v);
//! The factor step: a marker unchanged, otherwise factor x v (finite); a
//! factor of 0 (a unit whose reference density is unknown) gives "N/A".
double ByFactor(double v, float factor);
//! The pressure step: a marker unchanged; otherwise \p v (as a 4-byte real)
//! converted from psia to \p unit when \p convert, else the 4-byte value.
double ByPressure(const UnitConverter& units, double v, bool convert, std::string_view unit);
//! The same for temperatures from deg R.
double ByTemperature(const UnitConverter& units, double v, bool convert, std::string_view unit);
//! The factor of a factor family once per call: 1 when \p convert is false.
float FactorOnce(const UnitConverter& units, int family, bool convert, std::string_view unit);

}  // namespace korvi
