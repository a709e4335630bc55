#pragma once
//! \file
//! \brief Checks made before a run: events that refer to deleted objects or
//! name a trigger without a value, steady input that contradicts the initial
//! extended-time input, boundary fluids missing from the Chempak fluids, a
//! custom fluid without reference data, pipe materials missing from the
//! databases, compressor curve fits that do not close the first quadrant,
//! and the Optimization Assistant.

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

struct SolverContext;

//! False after listing events based on objects that no longer exist or on
//! trigger parameters that have no value to compare ("Invalid Events").
bool CheckTransientEventReferences(SolverContext& ctx);
//! Sets the code -27 after listing junctions whose steady and initial
//! extended-time input disagree ("Inconsistent Input").
void CheckTransientInitialConsistency(SolverContext& ctx);
//! Sets the code -5 after listing boundary junctions whose fluid the
//! Chempak fluids do not hold (Chempak method 2 only).
void CheckChempakJunctionFluids(SolverContext& ctx);
//! Sets the code -22 when the custom fluid lacks its reference temperature
//! or enthalpy (property method 1).
void CheckCustomFluidReference(SolverContext& ctx);
//! 0, or -35 after listing pipes whose material, size or type the databases
//! do not hold (skipped in a batch run).
int16_t CheckPipeMaterialsInDatabase(SolverContext& ctx);
//! True to go on: no faulty curve fit, or the user answered OK (never in a
//! batch run).
bool CheckCompressorCurveFits(SolverContext& ctx);

//! What the Optimization Assistant needs of the optimization settings and
//! diagnostics.
struct OptimizationAssistantInput {
  int16_t OptimizationLevel = 0;
  int16_t NumberOfObjectiveCostTypes = 0;
  //! Findings of the cost and design diagnostics, in their order.
  std::vector<std::string> Findings;
};
//! The lines the Optimization Assistant shows.
std::vector<std::string> OptimizationAssistantLines(const OptimizationAssistantInput& input);
//! Shows the Optimization Assistant ("Items found analyzing model:").
void ShowOptimizationAssistant(SolverContext& ctx, const OptimizationAssistantInput& input);

}  // namespace korvi
