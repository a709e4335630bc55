#include "output/services/solver_output_contexts.h"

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
}

void SolverOutputContexts::Refresh() {}

}  // namespace korvi
