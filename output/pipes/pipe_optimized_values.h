#pragma once
//! \file
//! The optimization results of pipes: texts (material, size, type, linking,
//! name, discrete size steps) and numbers (diameters, duct sides, flow area,
//! cost or objective value), from the live pipes, the scenarios' results
//! files (optimized pipes) or the scenarios' optimized-pipe archives.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/pipes/pipe_output_context.h"

namespace korvi {

//! One resolved optimized-pipe row: PipeIndex >= 1 the live pipe, else
//! RowValue or RowText.
struct OptimizedRow {
  int16_t PipeIndex = 0;
  double RowValue = 0.0;
  std::string RowText;
};

OptimizedRow ResolvePipeOptimizedRow(const PipeOutputContext& ctx, int16_t rowSelector, int32_t row,
                                     const OneBased<int16_t>& pipeIndexes, int16_t paramNumber, int32_t timeStep,
                                     bool fromResultsFile, bool fromArchive);

//! Text parameters 1, 2, 3, 7, 8, 14, 15 and 16.
void GetPipeOptimizedTextValues(PipeOutputContext& ctx, int32_t rowCount, const OneBased<int16_t>& pipeIndexes,
                                OneBased<std::string>& texts, int16_t paramNumber, int16_t rowSelector,
                                bool multiScenario);

//! Numeric parameters 4, 5, 6 and 9 to 13; nothing is written after a goal
//! seek and control run.
void GetPipeOptimizedValues(PipeOutputContext& ctx, int32_t rowCount, const OneBased<int16_t>& pipeIndexes,
                            OneBased<double>& values, int16_t paramNumber, const std::string& unitName,
                            int16_t rowSelector, bool convertUnits, bool multiScenario);

//! "Basis pipe", "Linked to P4", "Dependent Linked to P4", "Not linked" or
//! "N/A" (also whenever no optimization of type 4 or more is set up).
std::string GetPipeLinkingText(const PipeOutputContext& ctx, int32_t optimizeFlag, int16_t linkData);

}  // namespace korvi
