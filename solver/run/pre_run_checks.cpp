#include "solver/run/pre_run_checks.h"

#include <algorithm>
#include <charconv>

#include "common/support/app_context.h"
#include "common/support/messages.h"
#include "common/text/display_text.h"
#include "common/text/not_specified.h"
#include "fluids/fluid.h"
#include "model/junctions/boundary/jct_flow_known.h"
#include "model/junctions/boundary/jct_pressure_known.h"
#include "model/junctions/boundary/jct_tank.h"
#include "model/junctions/compressor/compressor_configuration.h"
#include "model/junctions/compressor/jct_compressor.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/solver_fluids.h"
#include "solver/run/run_status.h"
#include "solver/run/transient_events.h"
#include "solver/solver_context.h"

namespace korvi {

namespace {

bool Batch(const SolverContext& ctx) { return ctx.Run.BatchMode || (ctx.App && ctx.App->BatchRunning); }

// Information list: to the batch status in a batch run, else shown.
bool ShowList(SolverContext& ctx, const RunInfoList& list) {
  RunServices& svc = ctx.Run.Services;
  if (Batch(ctx)) {
    if (svc.AddBatchStatusLine) {
      svc.AddBatchStatusLine("  - Error: See information below");
      svc.AddBatchStatusLine("\t" + list.Caption);
      svc.AddBatchStatusLine("\t" + list.Header);
      for (const std::string& l : list.Lines) svc.AddBatchStatusLine("\t" + l);
    }
    return !list.OkCancel;
  }
  return svc.ShowInfo ? svc.ShowInfo(list) : true;
}

std::vector<std::string> SplitLines(const std::string& text, bool keepBlank) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (keepBlank || !line.empty()) out.push_back(line);
    start = end + 1;
  }
  return out;
}

std::string SingleText(float v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

int16_t EventParameterKind(int16_t code) {
  switch (code) {
    case 0:
    case 23: return 3;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 22: return -1;
    case 15:
    case 16:
    case 17:
    case 18: return -2;
    case 11:
    case 12:
    case 13:
    case 14: return 2;
    case 8:
    case 9:
    case 10: return 1;
    case 7:
    case 19:
    case 20:
    case 21:
    case 24:
    case 25: return 1;
    default: return 0;
  }
}

}  // namespace

bool CheckTransientEventReferences(SolverContext& ctx) {
  if (!ctx.Junctions || !ctx.Pipes) return true;
  RunInfoList list;
  list.Caption = "Invalid Events";
  list.Header = "The following events were based on pipes or junctions that no longer exist:";
  for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
    const CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j || !j->JctHasEvents || j->TransientSpecialCondition >= 1 || j->AbsoluteTime <= 0) continue;
    const int16_t lastIndex = j->AbsoluteTime == 1 ? 0 : 1;
    for (int16_t k = 0; k <= lastIndex; ++k) {
      const std::string name =
          j->AbsoluteTime == 1 ? "The event" : (k == 0 ? "The first event" : "The second event");
      const std::string jctText = j->NumberAndName(false, 1, false);
      const int16_t code = j->EventParameter(k);
      const int16_t kind = EventParameterKind(code);
      std::string first, second;
      if (kind < 0 && ctx.Pipes->GetPipeIndexFromNumber(j->EventFirstObject(k)) == 0) {
        first = name + " for Junction " + jctText + " was based on Pipe " + std::to_string(j->EventFirstObject(k)) +
                ", which does not exist.";
      }
      if (kind == -2 && ctx.Pipes->GetPipeIndexFromNumber(j->EventSecondObject(k)) == 0) {
        second = name + " for Junction " + jctText + " was based on Pipe " + std::to_string(j->EventSecondObject(k)) +
                 ", which does not exist.";
      }
      if (kind > 0 && kind != 3 && ctx.Junctions->GetJctIndexFromNumber(j->EventFirstObject(k)) == 0) {
        first = name + " for Junction " + jctText + " was based on Junction " +
                std::to_string(j->EventFirstObject(k)) + ", which does not exist.";
      }
      if (kind == 2 && ctx.Junctions->GetJctIndexFromNumber(j->EventFirstObject(k)) != 0) {
        const CJctCommon* obj = ctx.Junctions->Junction(j->EventFirstObjectIndex(k));
        if (obj && obj->NumberOfPipes() == 1) {
          first = "Transient event at Junction " + jctText +
                  " is not valid. Event uses differential pressure or head at Junction " +
                  obj->NumberAndName(false, 1, false) + ", but there is only one pipe at the junction.";
        }
      }
      if (first.empty() && !IsOfferedEventParameter(code)) {
        // A trigger without a value to compare would never start.
        first = name + " for Junction " + jctText + " uses trigger parameter " + std::to_string(code) +
                ", which has no value to compare.";
      }
      if (!first.empty()) list.Lines.push_back(first);
      if (!second.empty()) list.Lines.push_back(second);
    }
  }
  if (list.Lines.empty()) return true;
  ShowList(ctx, list);
  return false;
}

void CheckTransientInitialConsistency(SolverContext& ctx) {
  if (!ctx.Junctions) return;
  RunInfoList list;
  list.Caption = "Inconsistent Input";
  list.Header = "Inconsistencies exist between steady-state and initial transient input:";
  bool failed = false;
  for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
    const CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j) continue;
    const bool hasData = j->JctType == 2 || (j->SpecificJunctionType() && j->SpecificJunctionType()->TransientExists());
    if (!hasData || !ctx.Run.Services.SteadyTransientConsistent) continue;
    std::string message;
    if (ctx.Run.Services.SteadyTransientConsistent(ctx, i, message)) continue;
    if (failed) list.Lines.emplace_back();
    failed = true;
    for (const std::string& l : SplitLines("Junction " + j->NumberAndName(false, 1, true) + " - " + message, false))
      list.Lines.push_back(l);
  }
  if (!failed) return;
  ShowList(ctx, list);
  ctx.SolverErrorCode = RunError::TransientInconsistent;
}

void CheckChempakJunctionFluids(SolverContext& ctx) {
  if (!ctx.Junctions || !ctx.Fluids || ctx.Fluids->FluidPropertyMethod() != 2) return;
  std::string report;
  for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
    const CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j) continue;
    std::string fluid;
    if (j->JctType == 2 && j->JTank()) fluid = j->JTank()->Fluidname;
    else if (j->JctType == 4 && j->JPresKnown()) fluid = j->JPresKnown()->Fluidname;
    else if (j->JctType == 3 && j->JFlowKnown()) fluid = j->JFlowKnown()->Fluidname;
    else continue;
    const std::string bare = RemoveParenthesizedSuffix(fluid);
    bool found = false;
    for (int16_t f = 1; f <= ctx.Fluids->FluidCount() && !found; ++f) {
      const CFluid* cf = ctx.Fluids->Fluid(f);
      if (!cf) continue;
      const std::string& n = cf->Fluidname;
      found = n.size() == bare.size() &&
              std::equal(n.begin(), n.end(), bare.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    }
    if (found) continue;
    if (report.empty()) {
      report = "The following junctions do not have a defined fluid.\r\nPlease check System Properties for the fluids "
               "listed.\r\n\r\n";
    } else {
      report += "\r\n";
    }
    report += "   J" + std::to_string(j->Number()) + " - fluid: " + fluid;
    ctx.SolverErrorCode = RunError::General;
  }
  if (report.empty()) return;
  RunInfoList list;
  list.Caption = "Chempak Fluid Problems";
  list.Header = "Junction and Undefined Fluid Names";
  list.Lines = SplitLines(report, true);
  ShowList(ctx, list);
}

void CheckCustomFluidReference(SolverContext& ctx) {
  if (!ctx.Fluids || ctx.Fluids->FluidPropertyMethod() != 1 || ctx.Fluids->FluidCount() < 1) return;
  const CFluid* f = ctx.Fluids->Fluid(1);
  if (!f) return;
  std::string message = "This model uses a user specified custom fluid. This fluid is not properly specified.";
  bool missing = false;
  if (f->RefTemp < -99998.0f) {
    message += " No reference temperature was entered.";
    missing = true;
  }
  if (!IsSpecified(f->RefEnthalpyUnits)) {
    message += " No reference enthalpy was entered.";
    missing = true;
  }
  message += " This data can be entered in the Fluid Database window.";
  if (!missing) return;
  ctx.SolverErrorCode = RunError::CustomFluidReference;
  // Shown in batch runs as well.
  if (ctx.App && ctx.App->Messages) ctx.App->Messages->Box(message, msg::Exclamation | msg::OkOnly, ctx.App->ApplicationTitle);
}

int16_t CheckPipeMaterialsInDatabase(SolverContext& ctx) {
  if (Batch(ctx) || !ctx.Pipes) return 0;
  std::vector<std::pair<int16_t, std::string>> reported;
  for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i) {
    const CPipe* p = ctx.Pipes->Pipe(i);
    if (!p || IsNotSpecified(p->Material)) continue;
    const bool found = ctx.Run.Services.PipeMaterialFound
                           ? ctx.Run.Services.PipeMaterialFound(p->Material, p->Size, p->MaterialType)
                           : true;
    if (found) continue;
    reported.emplace_back(p->Number(), p->NumberAndName(true, 2, false) + " -- " + p->Material + ", " + p->Size +
                                           ", " + p->MaterialType);
  }
  if (reported.empty()) return 0;
  std::stable_sort(reported.begin(), reported.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  RunInfoList list;
  list.Header = "The material was not found in the databases for the following pipes.";
  for (auto& r : reported) list.Lines.push_back(r.second);
  if (ctx.App && ctx.App->Messages) ctx.App->Messages->SetDefaultPointer();
  ShowList(ctx, list);
  return RunError::PipeMaterialNotFound;
}

bool CheckCompressorCurveFits(SolverContext& ctx) {
  if (!ctx.Junctions || !ctx.Run.Services.CompressorCurveFitValid) return true;
  std::string report;
  for (int16_t i = 1; i <= ctx.Junctions->JunctionCount(); ++i) {
    const CJctCommon* j = ctx.Junctions->Junction(i);
    if (!j || j->JctType != 17 || ctx.Run.Services.CompressorCurveFitValid(ctx, i)) continue;
    report += "Junction " + j->NumberAndName(false, 1, false);
    const CJctCompressor* c = j->JCompressor();
    if (c && c->NumConfigs() > 1) {
      if (const CCompressorConfiguration* cfg = c->CompConfig(c->CurrentConfig)) {
        report += " - Configuration: RPM= " + SingleText(cfg->RPM) + ", Impeller= " + SingleText(cfg->ImpellerDia) +
                  " " + cfg->ImpellerDiaUnits;
      }
    }
    report += "\r\n";
  }
  if (report.empty()) return true;
  report += "\r\nThe above compressor(s)/fan(s) appears to have an invalid curve fit. The curve fit constants do not "
            "close off the first quandrant. Please consult the User Guide or Help System for more information.";
  if (ctx.App) ShowMessage(*ctx.App, report, msg::Critical, 583);
  if (Batch(ctx)) return false;
  if (!ctx.App || !ctx.App->Messages) return false;
  return ctx.App->Messages->Box("Do you still want to run this model?", msg::OkCancel, ctx.App->ApplicationTitle) ==
         msg::ResultOk;
}

std::vector<std::string> OptimizationAssistantLines(const OptimizationAssistantInput& input) {
  std::vector<std::string> lines;
  if (input.OptimizationLevel == 0) {
    lines = {"The model is not being optimized. ",
             "You can choose the optimization type from the Optimization Control on the Analysis Menu."};
  } else if (input.NumberOfObjectiveCostTypes == 0) {
    lines = {"No objective has been set for the optimization. ",
             "Please choose an objective from the Optimization Control on the Analysis Menu."};
  } else {
    lines = input.Findings;
  }
  if (lines.empty()) lines.push_back("No problems found with model.");
  return lines;
}

void ShowOptimizationAssistant(SolverContext& ctx, const OptimizationAssistantInput& input) {
  RunInfoList list;
  list.Caption = "Optimization Assistant";
  list.Header = "Items found analyzing model:";
  list.HelpTopic = 2523;
  list.Lines = OptimizationAssistantLines(input);
  if (ctx.Run.Services.ShowInfo) ctx.Run.Services.ShowInfo(list);
}

}  // namespace korvi
