#pragma once
//! \file
//! The numeric pipe result getter: the values of one pipe output parameter,
//! one per row, in the unit asked for, for all live pipes, one pipe, the
//! rows of the multi-scenario pipe table or a stored extended-time step;
//! with the state and pressure routines its cases share.
//!
//! A row without a value holds an undefined-value marker; markers never
//! take a unit step, and no NaN or infinity is written.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/pipes/pipe_output_context.h"

namespace korvi {

//! Callers of the getters (the current stored step is taken from them).
namespace OutputCaller {
inline constexpr int16_t OutputWindow = 3;
inline constexpr int16_t VisualReport = 5;
}  // namespace OutputCaller

//! Fills values[First..Last] with parameter \p paramNumber (1..152).
//! \p rowSelector -1 the multi-scenario pipe table rows, >= 1 that pipe,
//! otherwise all pipes.  Elements outside the rows are left untouched.
void GetPipeOutputValues(PipeOutputContext& ctx, OneBased<double>& values, int16_t paramNumber,
                         const std::string& unitName, int16_t rowSelector, bool diameterOption, bool convertUnits,
                         int32_t timeStep, bool fromResultsFile, int16_t callerWindow = OutputCaller::OutputWindow);

//! Where one row's value comes from: PipeIndex >= 1 the live pipe, else
//! RowValue (a stored value or a marker).
struct PipeRow {
  int16_t PipeIndex = 0;
  double RowValue = 0.0;
};
PipeRow ResolvePipeOutputRow(const PipeOutputContext& ctx, int16_t rowSelector, int32_t row, int16_t paramNumber,
                             int32_t timeStep, bool fromResultsFile);

//! Static temperature [deg R] of an end (1, 2) or the mean of both (0).
double GetPipeStaticTemperature(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t location);
//! Static pressure [psia] of an end, or the mean of both ends' ideal-gas values.
double GetPipeStaticPressure(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t location);
//! One pressure of a pipe [psia] by mode 1..8, or the "No Solution" marker.
float GetPipePressureByMode(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t mode);
//! A pressure difference from the station records [psid] by code.
double GetPipePressureChangeSum(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t code);
//! Static enthalpy [Btu/lbm] of an end, or the mean of both.
double GetPipeStaticEnthalpy(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t location);
//! Stagnation density [lbm/ft3] of an end, or the mean of both.
double GetPipeStagnationDensity(const PipeOutputContext& ctx, int16_t pipeIndex, int16_t location);
//! Heat into the fluid [Btu/s].
float GetPipeHeatRate(const PipeOutputContext& ctx, int16_t pipeIndex);
//! Length-weighted overall convection coefficient [Btu/hr-ft2-R]; "N/A"
//! marker for a pipe of zero length.
float GetPipeOverallConvectionCoef(const PipeOutputContext& ctx, int16_t pipeIndex);
//! Fittings K with the losses design factor.
float GetPipeAddLossK(const PipeOutputContext& ctx, int16_t pipeIndex);

}  // namespace korvi
