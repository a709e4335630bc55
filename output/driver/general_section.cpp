#include "output/driver/general_section.h"

#include <cmath>

#include "common/text/not_specified.h"
#include "common/text/number_format.h"
#include "common/text/number_pattern.h"
#include "common/support/time_formats.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "output/driver/balance.h"
#include "output/driver/clamped_states.h"
#include "output/driver/general_page.h"
#include "output/driver/goal_seek.h"
#include "output/driver/output_driver.h"
#include "output/driver/settings_blocks.h"
#include "output/driver/special_models.h"
#include "output/junctions/junction_output_context.h"
#include "output/junctions/junction_result_services.h"
#include "output/junctions/junction_state.h"
#include "output/window/output_form.h"
#include "platform/controls/lists.h"
#include "solver/run/run_status.h"
#include "solver/steady/linear_solvers.h"
#include "units/unit_converter.h"

namespace korvi {

namespace {

int32_t TypeCount(const GeneralSectionInputs& in, int16_t type) {
  return in.JunctionTypeCount ? in.JunctionTypeCount(type) : 0;
}

void AddLines(GeneralPage& page, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) page.AddGeneral(l);
}

LabelLookup Labels(const GeneralPage& page) {
  return [&page](int32_t group, std::string_view english) { return page.Text(group, english); };
}

std::string ScenarioPath(const GeneralSectionInputs& in, int16_t scenario) {
  if (in.ScenarioFullPath) return in.ScenarioFullPath(scenario);
  if (in.ScenarioMgr != nullptr) return in.ScenarioMgr->FullPath(scenario);
  return {};
}

//! Pads \p n on the left to the width of the decimal text of \p widest.
std::string RightAlignNumber(int n, int widest) {
  std::string s = std::to_string(n);
  const std::size_t w = std::to_string(widest).size();
  if (s.size() < w) s.insert(0, w - s.size(), ' ');
  return s;
}

//! The multi-scenario report: the shown scenarios in order and those that
//! could not be shown with the reason.
void AddMultiScenarioReport(GeneralPage& page, const GeneralSectionInputs& in) {
  const int16_t count = in.Scenarios != nullptr ? in.Scenarios->OutputScenarioCount() : 0;
  if (count > 0) {
    page.AddGeneral(" ");
    page.AddGeneral("===== " + page.Text(textgroup::Words, "Multiple Scenario Output Order") + " =====");
    for (int16_t i = 1; i <= count; ++i)
      page.AddGeneral("  #" + RightAlignNumber(i, count) + " -- " +
                      ScenarioPath(in, in.Scenarios->OutputScenarioNumbers[static_cast<std::size_t>(i)]));
  }
  if (in.ScenarioMgr != nullptr) {
    bool first = true;
    for (int16_t p = 1; p <= in.ScenarioMgr->NumMSOutputScenarios(); ++p) {
      const int32_t status = in.ScenarioMgr->MSOutputScenarioError(p);
      if (status == 0) continue;
      if (first) {
        page.AddGeneral(" ");
        page.AddGeneral("===== " + page.Text(textgroup::Words, "The Following Scenarios Could Not Be Shown In The Output") +
                        " =====");
        first = false;
      }
      page.AddGeneral("   " + ScenarioPath(in, in.ScenarioMgr->MSOutputScenarioIndex(p)) + " -- " +
                      page.Text(textgroup::Words, ScenarioStatusText(status)));
    }
  }
  if (count == 0) {
    const std::string note =
        page.Text(textgroup::Words, "Note: No scenarios have been set in the Multi-Scenario Output display.");
    page.AddGeneral(" ");
    page.AddGeneral(note);
    page.InsertWarningText(0, "***" + page.Text(textgroup::Words, warningword::Caution) + "*** " + note,
                           warninglevel::Warning);
    page.InsertWarningText(1, "", warninglevel::None);
  }
}

//! The solver's state lines: the error text and the banner, at level 4.
struct SolverBanner {
  std::string Prefix;
  std::string Banner;
};

SolverBanner BannerOf(const GeneralPage& page, int16_t code) {
  SolverBanner b;
  if (code == 0) return b;
  const std::string critical = page.Text(textgroup::Words, warningword::Critical);
  if (code == -105 || code == -205) {
    b.Prefix = "*** " + critical + "*** ";
    b.Banner = b.Prefix + page.Text(textgroup::General,
                                    "These results do not represent a valid optimized solution. See Pipe or Junction "
                                    "Constraint tables for a list of violated constraints. Use only for error "
                                    "resolution purposes.");
  } else {
    b.Prefix = "*** " + page.Text(textgroup::Words, warningword::Error) + "*** ";
    b.Banner = "***" + critical + "*** " +
               page.Text(textgroup::General,
                         "These results do not represent a converged solution. Use only for error resolution "
                         "purposes.");
  }
  return b;
}

}  // namespace

void BuildGeneralHeader(GeneralPage& page, const GeneralSectionInputs& in) {
  const GeneralHeaderData& h = in.Header;
  const SolverBanner banner = BannerOf(page, h.SolverErrorCode);
  const std::string errorLine = banner.Prefix + SolverErrorMessage(h.SolverErrorCode);
  if (in.Options.TitleAndFileName) {
    auto label = [&](std::string_view l, const std::string& v) {
      page.AddGeneral(page.Text(textgroup::General, l) + ": " + v);
    };
    label("Title", TrimSpaces(h.Title));
    label("Analysis run on", h.RunDateText);
    label("Application version", h.VersionText);
    label("Input File", h.ModelFileName);
    if (h.ScenarioCount > 1) label("Scenario", h.ScenarioFullPath);
    label("Output File", h.OutputFileFullPath);
    if (h.SolverErrorCode != 0) {
      page.AddGeneral(" ");
      page.AddGeneral(errorLine);
      page.AddWarningText(errorLine, warninglevel::Critical);
      page.AddGeneral(banner.Banner);
      page.AddWarningText(banner.Banner, warninglevel::Critical);
    }
    if (h.OptimizationStoppedByUser)
      page.AddWarning(warninglevel::Warning, warningword::Warning,
                      "User prematurely terminated optimization. Results may not represent the best possible "
                      "optimum.");
    if (h.NusseltCorrelation == 1)
      page.AddGeneral(page.Text(textgroup::General, "Kays and Crawford Nusselt number correlation was used"));
    if (h.UseFilmReynolds)
      page.AddGeneral(page.Text(textgroup::General, "Friction factor calculated using film temperature"));
    if (h.UseAlternateSmoothFriction)
      page.AddGeneral(page.Text(textgroup::General, "Alternate smooth pipe friction model used"));
    page.AddGeneral(" ");
  } else if (h.SolverErrorCode != 0) {
    // Results of a run that failed or was cancelled are never shown as
    // valid: its lines stand in the Warnings list whatever the options.
    page.AddWarningText(errorLine, warninglevel::Critical);
    page.AddWarningText(banner.Banner, warninglevel::Critical);
  }

  if (!in.Options.IterationsAndTolerances) return;
  const std::string seconds = page.Text(textgroup::Words, "seconds");
  const std::string inSeconds = FormatSinglePattern(h.ExecutionTime, "0.00") + " " + seconds;
  const std::string execLabel = page.Text(textgroup::General, "Execution Time") + "= ";
  if (h.ExecutionTime < 60.0f)
    page.AddGeneral(execLabel + inSeconds);
  else
    page.AddGeneral(execLabel + FormatSecondsAsClock(h.ExecutionTime) + " (" + inSeconds + ")");
  if (h.KeepIterationHistory == 1)
    page.AddGeneral("   (" + page.Text(textgroup::General, "Iteration History was ON") + ")");
  auto count = [&](std::string_view l, int64_t v) {
    page.AddGeneral(page.Text(textgroup::General, l) + "= " + std::to_string(v));
  };
  count("Total Number Of Pressure Iterations", h.PressureIterationCount);
  count("Total Number Of Flow Iterations", h.FlowIterationCount);
  count("Total Number Of Enthalpy Iterations", h.EnthalpyIterationCount);
  if (h.ConcentrationBalance) count("Total Number Of Concentration Iterations", h.ConcentrationIterationCount);
  count("Total Number Of Optimization Calls", h.OptimizationCallCount);
  count("Number Of Pipes", h.PipeCount);
  count("Number Of Junctions", h.JunctionCount);
  const char* level = nullptr;
  switch (h.OptimizationLevel) {
    case 0: level = "No Optimization"; break;
    case 3: level = "Calculate Costs Only"; break;
    case 4: level = "Continous Optimization"; break;
    case 5: level = "Full Discrete Optimization"; break;
    default: break;
  }
  if (level != nullptr)
    page.AddGeneral(page.Text(textgroup::General, "Optimization Level") + "= " + page.Text(textgroup::General, level));
  page.AddGeneral(page.Text(textgroup::General, "Matrix Method") + "= " +
                  page.Text(textgroup::General, GetMatrixMethodName(h.MatrixMethod)));
}

void AddOverallDeltaPressureLine(OutputCheckContext& ctx, const GeneralSectionInputs&) {
  JunctionOutputContext* jctx = ctx.Junctions;
  if (jctx == nullptr || jctx->Services == nullptr || ctx.JunctionIndexByNumber == nullptr) return;
  const JunctionResultServices& svc = *jctx->Services;
  int16_t supply = 0, discharge = 0;
  double compressors = 0.0;
  for (int16_t j : *ctx.JunctionIndexByNumber) {
    const CJctCommon& jct = jctx->Jct(j);
    if (jct.PipeIndex(2) == 0) {
      const float out = svc.NetLegOutflow(j);
      if (out > 0.0f) supply = j;
      if (out < 0.0f) discharge = j;
    }
    if (jct.JctType != 17) continue;
    if (!svc.IsFlowControlledCompressor(j)) {
      const int16_t first = jct.GetConnectedPipeIndex(1, false);
      const double flow = first > 0 ? jctx->Pipe->Pipe(first).OutputFlowPipe : 0.0;
      compressors += svc.CompressorPressureRise(j, flow) * (flow < 0.0 ? -1.0 : 1.0);
    } else {
      compressors -= GetJunctionStagnationPressureDrop(*jctx, j);
    }
  }
  if (supply == 0 || discharge == 0) return;
  const std::string& unit = ctx.Preferred.PressureDifferential;
  const double factor = ctx.Units != nullptr ? ctx.Units->PsiToPressureDiffFactor(unit) : 1.0;
  const double a = (jctx->Jct(discharge).OutputPressureStag - jctx->Jct(supply).OutputPressureStag) * factor;
  const double value = a - compressors * factor;
  GeneralPage& page = *ctx.Page;
  page.AddGeneral(page.Text(textgroup::OutputLabels, "Overall Delta Pressure") + " = " +
                  FormatOutputNumber(value, std::fabs(value), std::fabs(value), ctx.NumberFormat.Digits,
                                     ctx.NumberFormat) +
                  " " + TrimSpaces(unit));
}

void BuildGeneralAndWarnings(OutputCheckContext& ctx, GeneralSectionInputs& in) {
  GeneralPage& page = *ctx.Page;
  OutputForm& form = page.Form();
  const BalanceInputs defaultBalance;
  const BalanceInputs& balance = in.Balance != nullptr ? *in.Balance : defaultBalance;
  auto step = [&](std::string_view name, const std::function<void()>& f) { RunOutputStep(page, name, f); };
  auto check = [&](std::string_view name, const OutputCheck& f) {
    if (f) RunOutputStep(page, name, [&] { f(ctx); });
  };

  // 1, 2: empty lists and tabs, level 0.
  form.LST_GeneralOutput.Clear();
  form.LST_GeneralWarnings.Clear();
  while (form.TBS_OutputGeneral.Tabs() > 0) form.TBS_OutputGeneral.RemoveTab(form.TBS_OutputGeneral.Tabs() - 1);
  form.TBS_OutputGeneral.AddTab(page.Text(textgroup::Words, "General"), "General");
  form.TBS_OutputGeneral.AddTab(page.Text(textgroup::Words, "Warnings"), "Warnings");
  form.ClearWarningLevel();

  // 3, 4: goal results and the header.
  step("goal result warnings", [&] { AddGSCGoalResultWarnings(page, in); });
  step("General section header", [&] { BuildGeneralHeader(page, in); });
  // 5, 6: solution control and fluid.
  if (in.Options.IterationsAndTolerances)
    step("solution control lines", [&] {
      std::vector<std::string> lines;
      AddSolutionControlLines(lines, in.SolutionControl, in.LoweredFlowRelaxation, in.LoweredFlowTolerance,
                              Labels(page));
      AddLines(page, lines);
    });
  if (in.Options.ModelFluidData && in.Fluid.Fluids != nullptr) {
    step("fluid data lines", [&] {
      std::vector<std::string> lines;
      BuildFluidDataText(lines, in.Fluid, Labels(page));
      AddLines(page, lines);
    });
    if (in.Special != nullptr) step("mixture fluid properties", [&] { AddMixtureFluidPropertyLines(ctx, *in.Special); });
    step("system property lines", [&] {
      std::vector<std::string> lines;
      AddSystemPropertiesLines(lines, in.Fluid, Labels(page));
      AddLines(page, lines);
    });
  }
  // 7: totals and extremes.
  if (in.Options.OverallPressuresTemperaturesFlows) {
    ListBox& general = form.LST_GeneralOutput;
    const int n = general.ListCount();
    if (n > 1 && !TrimSpaces(general.List(n - 1)).empty()) general.AddItem("");
    if (in.LegCount == 1) step("overall delta pressure", [&] { AddOverallDeltaPressureLine(ctx, in); });
    step("flow totals", [&] { AddFlowTotalsLines(ctx, balance); });
    step("energy totals", [&] { AddEnergyTotalsLines(ctx, balance); });
    step("heat transferred", [&] { AddHeatTransferredLine(ctx, balance); });
    check("pressure extremes", in.Checks.AddPressureExtremesLines);
    check("temperature extremes", in.Checks.AddTemperatureExtremesLines);
  }
  // 8: optimization and goal seek and control.
  if (in.Settings != nullptr) {
    SettingsBlockInputs& s = *in.Settings;
    if (in.GscAccess == 1) {
      step("optimization settings", [&] { AddOptimizationSettingsLines(page, form.LST_GeneralOutput, s, true); });
    } else {
      if (in.OptimizationLevel == 2) step("initial cost constraint", [&] { CheckMaxInitialCostConstraint(page, s); });
      if (in.OptimizationLevel >= 2)
        step("optimization settings", [&] { AddOptimizationSettingsLines(page, form.LST_GeneralOutput, s, false); });
    }
  }
  if (in.GscAccess != 1 && in.OptimizationLevel >= 4 && in.Checks.AddOptimizationConstraintErrors)
    step("optimization constraint errors",
         [&] { in.Checks.AddOptimizationConstraintErrors(ctx, form.LST_GeneralOutput); });
  // 9.
  if (in.Settings != nullptr) {
    step("cost databases", [&] { AddCostDatabaseLines(page, form.LST_GeneralOutput, *in.Settings); });
    step("system life caution", [&] { CheckSystemLifeAgainstRunTime(ctx, *in.Settings); });
  }
  check("relaxation warnings", in.Checks.AddRelaxationWarnings);
  check("saturation warnings", in.Checks.AddSaturationWarnings);
  check("property range warnings", in.Checks.AddChempakRangeWarnings);
  check("sonic choking warnings", in.Checks.AddSonicChokingWarnings);
  check("fluid temperature range warnings", in.Checks.AddFluidTemperatureRangeWarnings);
  check("standard flow unit warnings", in.Checks.AddStandardFlowUnitWarnings);
  check("local iteration warnings", in.Checks.ReportLocalIterationWarnings);
  if (in.Checks.AddClampedStateWarnings)
    check("property clamp warnings", in.Checks.AddClampedStateWarnings);
  else if (in.Clamped != nullptr)
    step("property clamp warnings", [&] { AddClampedStateWarnings(ctx, *in.Clamped); });
  // 10 to 14.
  if (TypeCount(in, 26) > 0) check("separator species warnings", in.Checks.AddSeparatorSpeciesWarnings);
  if (in.BuildJunctionDeltaTable) step("Junction Deltas table", in.BuildJunctionDeltaTable);
  if (TypeCount(in, 17) > 0 && in.Options.DetailedCompressorFan)
    check("compressor and fan warnings", in.Checks.AddCompressorWarnings);
  if (TypeCount(in, 21) + TypeCount(in, 10) + TypeCount(in, 9) > 0)
    check("valve state warnings", in.Checks.AddValveStateWarnings);
  if (TypeCount(in, 9) > 0) check("control valve open percentage", in.Checks.AddControlValveOpenPercentWarnings);
  // 15.
  step("flow balance warnings", [&] { AddFlowBalanceWarnings(ctx, balance); });
  step("energy balance warnings", [&] { AddEnergyBalanceWarnings(ctx, balance); });
  check("negative flow cautions", in.Checks.AddNegativeFlowCautions);
  check("pipe elevation cautions", in.Checks.AddPipeElevationCautions);
  // 16, 17.
  if (!in.SolutionControl.FlowBalance)
    page.AddWarning(warninglevel::Caution, warningword::Caution,
                    "Global mass balance disabled by user in Solution Control window");
  if (!in.SolutionControl.EnergyBalance)
    page.AddWarning(warninglevel::Caution, warningword::Caution,
                    "Global energy balance disabled by user in Solution Control window");
  // 18.
  if (in.OutputScenarioMode == 1) step("multi-scenario report", [&] { AddMultiScenarioReport(page, in); });
  // 19.
  if (in.Special != nullptr) {
    step("valve pressure ratios", [&] { AddValvePressureRatioLines(ctx, *in.Special); });
    step("special pipe models", [&] { AddSpecialPipeModelLines(ctx, *in.Special); });
  }
  // 20.
  if (in.CostLevel >= 2 && in.WriteCostReport) {
    step("cost report", [&] {
      form.TBS_OutputGeneral.AddTab(page.Text(textgroup::Words, "Cost Report"), "Cost Report");
      in.WriteCostReport();
      if (form.GRD_CostReport.Rows() < 2 || form.GRD_CostReport.Cols() < 2) {
        for (int t = form.TBS_OutputGeneral.Tabs() - 1; t >= 0; --t)
          if (form.TBS_OutputGeneral.TabKey(t) == "Cost Report") form.TBS_OutputGeneral.RemoveTab(t);
        form.GRD_CostReport.SetVisible(false);
      }
    });
  }
  // 21.
  if (in.Options.ShowDetailedOptimizerControls && in.Settings != nullptr)
    step("optimizer control details",
         [&] { AddOptimizerControlDetails(form.LST_GeneralOutput, *in.Settings, in.GscAccess == 1); });
}

std::string ScenarioStatusText(int32_t status) {
  switch (status) {
    case 0: return {};
    case 1: return "The output file could not be opened";
    case 2: return "The number of calculation time steps does not match current scenario";
    case 3: return "The output data frequency does not match current scenario";
    case 4: return "The calculation starting time does not match current scenario";
    case 5: return "The calculation time step length does not match current scenario";
    default: return "Incompatible output file";
  }
}

}  // namespace korvi
