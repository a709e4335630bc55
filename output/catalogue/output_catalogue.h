#pragma once
//! \file
//! The sixteen output parameter catalogues: ten steady catalogues built from
//! constant rows and six extended-time copies derived from them.  Built once
//! at start-up; afterwards only the descriptors' display state and shown
//! texts change.

#include <cstdint>

#include "common/containers/one_based.h"
#include "common/files/language.h"
#include "output/catalogue/output_param.h"

namespace korvi {

using OutputParamArray = OneBased<COutputParam>;

//! Sizes of the catalogues.
namespace OutputCatalogueSize {
inline constexpr int16_t Pipe = 152;
inline constexpr int16_t Jct = 63;
inline constexpr int16_t PipeSection = 28;
inline constexpr int16_t OptimizedPipe = 16;
inline constexpr int16_t Compressor = 41;
inline constexpr int16_t Valve = 21;
inline constexpr int16_t Hex = 22;
inline constexpr int16_t Tank = 7;
inline constexpr int16_t CostReport = 14;
inline constexpr int16_t PipeHeatTransfer = 20;
}  // namespace OutputCatalogueSize

//! The program-wide catalogues.  Construction runs the build.
class OutputCatalogues final : public OutputCatalogueSet {
 public:
  OutputCatalogues();

  OutputParamArray PipeOutputParams;
  OutputParamArray JctOutputParams;
  OutputParamArray PipeSectionParams;
  OutputParamArray PipeTransientOutputParams;
  OutputParamArray OptimizedPipeParams;
  OutputParamArray JctTransientOutputParams;
  OutputParamArray CompressorSummaryParams;
  OutputParamArray CompressorTransientSummaryParams;
  OutputParamArray ValveSummaryParams;
  OutputParamArray ValveTransientSummaryParams;
  OutputParamArray HexSummaryParams;
  OutputParamArray HexTransientSummaryParams;
  OutputParamArray TankSummaryParams;
  OutputParamArray TankTransientSummaryParams;
  OutputParamArray CostReportParams;
  OutputParamArray PipeHeatTransferParams;

  //! The steady catalogue that the language loader translates.
  OutputParamArray& Catalogue(OutputCatalogue catalogue);

  int Count(OutputCatalogue catalogue) const override;
  TranslatableOutputParam& Param(OutputCatalogue catalogue, int index) override;

 private:
  void SetupOutputParameterObjects();
};

//! Renumbers the positive AppDefault values of descriptors 1..count so that
//! the positions in use run from 1 without gaps (order and ties kept).
void CompactAppDefaults(int16_t count, OutputParamArray& catalogue);

}  // namespace korvi
