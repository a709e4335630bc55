#pragma once
//! \file
//! Everything the pipe result getters read: the live pipes and junctions,
//! units, catalogues, the row frame (shown scenarios, row maps, readers),
//! the solver's services, the optimization and cost views, the output
//! settings and the mixture species.  Also the output's own copy of the
//! pressure changes across the junctions at the pipe ends.

#include <cstdint>
#include <functional>
#include <string>

#include "common/containers/one_based.h"
#include "output/rows/output_rows.h"

namespace korvi {

class PipeCollection;
class JunctionCollection;
class UnitConverter;
struct UnitState;
class CLanguage;
class PipeResultServices;
class OptimizationView;
class CostModelView;
class CPipe;

//! The stagnation pressure change across the junction at each end of every
//! pipe (1..PipeCount, psi), worked out for the junction tables from the
//! converged results.  Output-owned: the solver's arrays are only read.
struct PipeEndQuantities {
  OneBased<float> JunctionDPAtPipeInlet;
  OneBased<float> JunctionDPAtPipeOutlet;
};

struct PipeOutputContext {
  PipeCollection* Pipes = nullptr;
  JunctionCollection* Junctions = nullptr;
  const UnitConverter* Units = nullptr;
  const UnitState* UnitPrefs = nullptr;
  //! The catalogues; parameters 6 (optimized) and 121 may get their unit
  //! replaced by the preferred monetary unit.
  OutputCatalogues* Catalogues = nullptr;
  //! Shown scenarios, row maps, readers, fluid method and species ids.
  OutputRowContext Rows;
  PipeResultServices* Services = nullptr;
  const OptimizationView* Optimization = nullptr;
  const CostModelView* Cost = nullptr;
  const CLanguage* Language = nullptr;
  //! The "Digits= " output setting.
  int16_t Digits = 4;

  // Mixture species of the last run.
  bool ConcentrationsTracked = false;
  int16_t MixtureSpeciesCount = 1;
  OneBased<std::string> MixtureSpeciesNames;
  OneBased<float> SpeciesMolecularWeight;
  //! Name of the model's first fluid.
  std::string FirstFluidName;

  // System and solver switches.
  float Gravity = 1.0f;
  int16_t AccelerationSource = 0;
  int16_t NusseltCorrelation = 0;
  //! 1 after a goal seek and control run (optimized values are not written).
  int32_t GscRunActive = 0;

  //! The scenario's optimized-pipe archive line of a pipe number; false
  //! when the scenario's archive does not hold it.
  std::function<bool(int16_t scenario, int16_t pipeNumber, std::string& line)> OptimizedArchiveLine;

  PipeEndQuantities EndQuantities;

  CPipe& Pipe(int16_t index) const;
  int32_t PipeCount() const;
  const OutputScenarioSet& Scenarios() const { return *Rows.Scenarios; }
};

}  // namespace korvi
