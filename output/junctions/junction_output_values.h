#pragma once
//! \file
//! The junction result getter: the values of one parameter of the junction
//! catalogue (ids 1 to 63), one per row, in the unit asked for, for all
//! live junctions, one junction, the rows of the multi-scenario junction
//! table or a stored extended-time step; and the net junction flow that the
//! net flow parameter and the tank table share.
//!
//! Every walked row receives a value or a marker; an id without a
//! computation gives the "N/A" marker.  Markers never take a unit step.

#include <cstdint>
#include <string>

#include "common/containers/one_based.h"
#include "output/junctions/junction_output_context.h"

namespace korvi {

//! Fills values[row] for the rows of \p rowSpec (-1 the junction table's
//! row map, 0 every junction, n >= 1 junction n).  \p requester 5 is the
//! Visual Report (its shown step is used), any other value the Output
//! window.
void GetJunctionOutputValues(JunctionOutputContext& ctx, OneBased<double>& values, int16_t paramId,
                             const std::string& unitName, int16_t rowSpec, bool convertUnits, int32_t timeStep,
                             bool fromResultsFile, int16_t requester = 3);

//! Net flow leaving a junction into its pipes [lbm/s] when it does not
//! balance within the run's flow tolerance, otherwise its boundary inflow
//! (with \p boundaryFlowMode 1 and \p suppressBoundaryFlow 0) or 0.
float GetJunctionThroughFlow(const JunctionOutputContext& ctx, int16_t jct, int16_t boundaryFlowMode,
                             int16_t suppressBoundaryFlow);

//! The flow entering the network from outside at a junction [lbm/s],
//! positive into the network; a discharge is negative.
float JunctionBoundaryInflow(const JunctionOutputContext& ctx, int16_t jct);

}  // namespace korvi
