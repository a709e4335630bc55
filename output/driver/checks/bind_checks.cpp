#include "output/driver/checks/bind_checks.h"

#include "output/driver/checks/compressor_checks.h"
#include "output/driver/checks/constraint_checks.h"
#include "output/driver/checks/design_alert_checks.h"
#include "output/driver/checks/extreme_lines.h"
#include "output/driver/checks/flow_direction_checks.h"
#include "output/driver/checks/fluid_range_checks.h"
#include "output/driver/checks/mixture_flow_checks.h"
#include "output/driver/checks/sonic_choking_checks.h"
#include "output/driver/checks/valve_checks.h"
#include "output/driver/general_page.h"
#include "output/window/output_form.h"
#include "solver/solver_context.h"

namespace korvi {

PageCheckSink::PageCheckSink(GeneralPage& page) : page_(page), form_(page.Form()) {}

void PageCheckSink::AddWarningLine(const std::string& line) { page_.AddWarningText(line, 0); }
std::string PageCheckSink::LastWarningLine() const { return form_.LastWarningLine(); }
void PageCheckSink::RaiseWarningLevel(int16_t level) { page_.RaiseLevel(level); }
void PageCheckSink::AddGeneralLine(const std::string& line) { page_.AddGeneral(line); }
void PageCheckSink::ClearSonicChoking() { form_.ClearSonicChoking(); }
void PageCheckSink::AddSonicChokingLine(const std::string& line) { form_.AddSonicChokingLine(line); }
void PageCheckSink::AddGeneralTab(const std::string& key, const std::string& caption) {
  form_.AddGeneralTab(key, caption);
}
void PageCheckSink::MarkPipeTableColoured() { form_.MarkPipeTableColoured(); }
void PageCheckSink::ColourPipeCell(int32_t row, int32_t col, uint32_t colour) { form_.ColourPipeCell(row, col, colour); }
std::string PageCheckSink::TimeText(int32_t step, bool withUnits) const { return form_.TimeText(step, withUnits); }

CheckEnv MakeCheckEnv(const OutputCheckContext& ctx, CheckSink& sink, const CheckBinding& binding) {
  CheckEnv env;
  env.Out = ctx.Junctions;
  env.Solver = binding.Solver;
  env.Sink = &sink;
  env.Properties = binding.Properties;
  env.Junctions = binding.Junctions;
  env.Fluid = binding.Fluid;
  env.NumberFormat = ctx.NumberFormat;
  env.OutputTimeUnits = binding.OutputTimeUnits;
  env.Preferred = &ctx.Preferred;
  env.ForcedSteamStates = binding.ForcedSteamStates;
  env.TransientStepCount = ctx.Transient.StepCount;
  env.TransientSaveInterval = ctx.Transient.SaveInterval < 1 ? 1 : ctx.Transient.SaveInterval;
  env.AnalysisType = ctx.AnalysisType;
  return env;
}

namespace {

using CheckFn = void (*)(const CheckEnv&);

OutputCheck Bound(const CheckBinding& binding, CheckFn fn) {
  return [binding, fn](OutputCheckContext& ctx) {
    if (ctx.Page == nullptr || ctx.Junctions == nullptr) return;
    PageCheckSink sink(*ctx.Page);
    fn(MakeCheckEnv(ctx, sink, binding));
  };
}

}  // namespace

void BindOutputChecks(OutputChecks& checks, const CheckBinding& binding) {
  checks.AddPressureExtremesLines = Bound(binding, AddPressureExtremesLines);
  checks.AddTemperatureExtremesLines = Bound(binding, AddTemperatureExtremesLines);
  checks.AddRelaxationWarnings = Bound(binding, AddRelaxationWarnings);
  checks.AddSaturationWarnings = Bound(binding, AddSaturationWarnings);
  checks.AddChempakRangeWarnings = Bound(binding, AddChempakRangeWarnings);
  checks.AddSonicChokingWarnings = Bound(binding, AddSonicChokingWarnings);
  checks.AddFluidTemperatureRangeWarnings = Bound(binding, AddFluidTemperatureRangeWarnings);
  checks.AddStandardFlowUnitWarnings = Bound(binding, AddStandardFlowUnitWarnings);
  checks.ReportLocalIterationWarnings = [binding](OutputCheckContext& ctx) {
    if (ctx.Page == nullptr || ctx.Junctions == nullptr) return;
    PageCheckSink sink(*ctx.Page);
    ReportLocalIterationWarnings(MakeCheckEnv(ctx, sink, binding), binding.StepFailures);
  };
  checks.AddClampedStateWarnings = Bound(binding, AddClampedPipeEndWarnings);
  checks.AddSeparatorSpeciesWarnings = Bound(binding, AddSeparatorSpeciesWarnings);
  checks.AddCompressorWarnings = Bound(binding, AddCompressorWarnings);
  checks.AddValveStateWarnings = Bound(binding, AddValveStateWarnings);
  checks.AddControlValveOpenPercentWarnings = Bound(binding, AddControlValveOpenPercentWarnings);
  checks.AddNegativeFlowCautions = Bound(binding, AddNegativeFlowCautions);
  checks.AddPipeElevationCautions = Bound(binding, AddPipeElevationCautions);
  checks.AddOptimizationConstraintErrors = [binding](OutputCheckContext& ctx, ListBox&) {
    // The lines always go to the Warnings list, whatever list is given.
    if (ctx.Page == nullptr || ctx.Junctions == nullptr) return;
    PageCheckSink sink(*ctx.Page);
    AddOptimizationConstraintErrors(MakeCheckEnv(ctx, sink, binding));
  };
  checks.CheckPipeDesignAlerts = Bound(binding, CheckPipeDesignAlerts);
}

}  // namespace korvi
