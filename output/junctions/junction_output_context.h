#pragma once
//! \file
//! Everything the junction result getters read: the pipe output context
//! (pipes, junctions, units, row frame, pipe services and the junction
//! pressure changes at the pipe ends), the junction services of the solver,
//! the analysis kind, and the output-owned stagnation enthalpy changes
//! between each pipe's upstream junction and its inlet.

#include <cstdint>

#include "common/containers/one_based.h"
#include "output/pipes/pipe_output_context.h"

namespace korvi {

class CJctCommon;
class JunctionResultServices;

struct JunctionOutputContext {
  PipeOutputContext* Pipe = nullptr;
  JunctionResultServices* Services = nullptr;
  //! Stagnation enthalpy of each pipe's upstream junction minus that of the
  //! pipe's inlet (1..PipeCount, Btu/lbm); refreshed after each solution.
  OneBased<float> UpstreamJunctionEnthalpyChanges;

  CJctCommon& Jct(int16_t index) const;
  int32_t JunctionCount() const;
  //! The steady-state analysis (no extended-time run).
  bool SteadyOnly() const;
};

}  // namespace korvi
