#include "output/services/solver_output_contexts.h"

#include "fluids/fluid.h"
#include "output/junctions/junction_state.h"
#include "output/pipes/pipe_end_quantities.h"
#include "solver/network/solver_fluids.h"
#include "solver/run/run_services.h"
#include "solver/solver_context.h"

namespace korvi {

SolverOutputContexts::SolverOutputContexts(SolverContext& ctx, PipeFlowRun& flow, RunJunctionModels& junctions,
                                           OutputCatalogues& catalogues, ReferenceDensities* densities)
    : PipeServices(ctx, flow, junctions, densities), JunctionServices(PipeServices), ctx_(ctx) {
  Pipe.Pipes = ctx.Pipes;
  Pipe.Junctions = ctx.Junctions;
  Pipe.Units = ctx.Units;
  Pipe.UnitPrefs = ctx.UnitPrefs;
  Pipe.Catalogues = &catalogues;
  Pipe.Rows.Scenarios = &Scenarios;
  Pipe.Rows.Maps = &Maps;
  Pipe.Rows.Junctions = ctx.Junctions;
  Pipe.Rows.Catalogues = &catalogues;
  Pipe.Services = &PipeServices;
  Pipe.Optimization = &Optimization;
  Pipe.Cost = &Cost;
  Junction.Pipe = &Pipe;
  Junction.Services = &JunctionServices;
  Scenarios.CurrentScenario = 1;
  Refresh();
}

void SolverOutputContexts::Refresh() {
  SolverContext& c = ctx_;
  Scenarios.AnalysisType = c.AnalysisType == 1 ? int16_t{1} : int16_t{0};
  const int16_t method = c.Fluids != nullptr ? c.Fluids->FluidPropertyMethod() : int16_t{1};
  Pipe.Rows.FluidPropertyMethod = method;
  Pipe.Rows.MixtureSpeciesIds = c.SpeciesChempakIds;
  Pipe.ConcentrationsTracked = c.SolutionControl.ConcentrationBalance;
  Pipe.MixtureSpeciesCount = c.SpeciesCount > 0 ? c.SpeciesCount : int16_t{1};
  Pipe.MixtureSpeciesNames = c.SpeciesNames;
  Pipe.SpeciesMolecularWeight = c.SpeciesMolecularWeight;
  Pipe.FirstFluidName.clear();
  if (c.Fluids != nullptr && c.Fluids->Fluid(1) != nullptr) Pipe.FirstFluidName = c.Fluids->Fluid(1)->Fluidname;
  Pipe.Gravity = c.SystemData.Gravity;
  Pipe.AccelerationSource = c.SystemData.AccelerationSource;
  Pipe.NusseltCorrelation = c.NusseltCorrelation;
  Pipe.GscRunActive = c.GscAccess != 0 ? 1 : 0;
  if (Pipe.Pipes == nullptr || Pipe.Junctions == nullptr) return;
  CalcJunctionPressureDropsAtPipeEnds(Pipe);
  CalcUpstreamJunctionEnthalpyChanges(Junction);
}

}  // namespace korvi

namespace korvi {

void SolverOutputContexts::BindRunSteps(RunServices& services) {
  services.CalcUpstreamJunctionEnthalpyChanges = [this](SolverContext&) { Refresh(); };
}

}  // namespace korvi
