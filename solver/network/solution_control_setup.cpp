#include "solver/network/solution_control_setup.h"

#include <cmath>

#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "model/pipes/pipe_collection.h"
#include "solver/network/solver_services.h"
#include "solver/solver_context.h"
#include "units/unit_codes.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {

namespace {

std::string Preferred(const SolverContext& ctx, int family) {
  if (ctx.UnitPrefs == nullptr || family < 0 || family >= UnitFamilyIndex::Count) return {};
  return ctx.UnitPrefs->PreferredUnits[static_cast<std::size_t>(family)];
}

//! The nearest integer, halves to even, as a 16-bit section count.
int16_t Sections(double v) { return static_cast<int16_t>(RoundHalfToEven(v)); }

}  // namespace

void SetupSolutionControl(SolverContext& ctx) {
  SolutionControlSettings& sc = ctx.SolutionControl;
  SolverTolerances& t = ctx.Tol;
  const UnitConverter* u = ctx.Units;
  t.PresAbsTolSolver = t.PresRelTolSolver = t.FlowAbsTolSolver = t.FlowRelTolSolver = 1e30f;
  t.EnthAbsTolSolver = t.EnthRelTolSolver = t.ConsAbsTolSolver = t.ConsRelTolSolver = 1e30f;
  t.PresTolUnitFactor = t.FlowTolUnitFactor = t.EnthTolUnitFactor = 1.0f;

  if (IsSpecified(sc.FlowAbsTolUnits) && sc.FlowTolType != 1) {
    t.FlowAbsTolSolver = (u != nullptr ? u->MassFlowToLbmPerSecFactor(sc.FlowAbsTolUnits) : 1.0f) * sc.FlowAbsTol;
    if (t.FlowAbsTolSolver > 0.0f) t.FlowTolUnitFactor = sc.FlowAbsTol / t.FlowAbsTolSolver;
    else ctx.SolverErrorCode = -57;
  } else if (u != nullptr) {
    const std::string pref = Preferred(ctx, UnitFamilyIndex::MassFlow);
    if (IsSpecified(pref)) t.FlowTolUnitFactor = u->LbmPerSecToMassFlowFactor(pref);
  }
  if (sc.FlowTolType != 0) t.FlowRelTolSolver = sc.FlowRelTol;

  if (IsSpecified(sc.PresAbsTolUnits) && sc.PresTolType != 1) {
    if (u != nullptr) {
      float absValue = 0.0f;
      std::string absUnit;
      u->ConvertGaugeToAbsolute(sc.PresAbsTol, sc.PresAbsTolUnits, absValue, absUnit);
      if (!absUnit.empty()) sc.PresAbsTolUnits = absUnit;
      t.PresAbsTolSolver = u->ConvertPressure(sc.PresAbsTol, sc.PresAbsTolUnits, "psia");
    } else {
      t.PresAbsTolSolver = sc.PresAbsTol;
    }
    if (t.PresAbsTolSolver > 0.0f) t.PresTolUnitFactor = sc.PresAbsTol / t.PresAbsTolSolver;
    else ctx.SolverErrorCode = -57;
  }
  if (sc.PresTolType != 0) t.PresRelTolSolver = sc.PresRelTol;

  if (IsSpecified(sc.EnthAbsTolUnits) && sc.EnthTolType != 1) {
    t.EnthAbsTolSolver = (u != nullptr ? u->EnthalpyToBtuPerLbmFactor(sc.EnthAbsTolUnits) : 1.0f) * sc.EnthAbsTol;
    if (t.EnthAbsTolSolver > 0.0f) t.EnthTolUnitFactor = sc.EnthAbsTol / t.EnthAbsTolSolver;
  } else if (u != nullptr) {
    const std::string pref = Preferred(ctx, UnitFamilyIndex::Enthalpy);
    if (IsSpecified(pref)) t.EnthTolUnitFactor = u->BtuPerLbmToEnthalpyFactor(pref);
  }
  if (sc.EnthTolType != 0) t.EnthRelTolSolver = sc.EnthRelTol;

  if (sc.ConsTolType != 1) t.ConsAbsTolSolver = sc.ConsAbsTol;
  if (sc.ConsTolType != 0) t.ConsRelTolSolver = sc.ConsRelTol;

  InitializeRelaxation(ctx, false);
  if (!sc.Exhaustive && t.PresRelTolSolver > 0.0f && t.FlowRelTolSolver > 0.0f &&
      !(t.PresRelTolSolver < t.FlowRelTolSolver) && t.PresRelaxationSolver < 1.0f)
    t.PresRelTolSolver = t.FlowRelTolSolver * 0.01f * t.PresRelaxationSolver;

  t.SectionLengthFt = 0.0f;
  if (IsSpecified(sc.SegmentUnits))
    t.SectionLengthFt = (u != nullptr ? u->LengthToFeetFactor(sc.SegmentUnits) : 1.0f) * sc.Segments;

  if (sc.Method == 7) {
    if (IsSpecified(sc.IsothermalTempUnits)) {
      sc.IsothermalTempDegR =
          u != nullptr ? u->ConvertTemperature(sc.IsothermalTemp, sc.IsothermalTempUnits, "deg. R") : sc.IsothermalTemp;
    } else {
      ctx.SolverErrorCode = -5;
    }
  }
  if (ctx.Pipes != nullptr) {
    PipeSolutionSettings& ps = ctx.Pipes->Context().Solution;
    ps.Method = sc.Method;
    ps.IsothermalTempDegR = sc.IsothermalTempDegR;
    ps.UsePipeIsothermal = sc.UsePipeIsothermal;
    for (int16_t i = 1; i <= ctx.Pipes->PipeCount(); ++i) {
      CPipe& p = *ctx.Pipes->Pipe(i);
      int16_t n = 0;
      if (sc.Method == 6 || sc.Method == 7) n = sc.NumInternalSectionsSimplied;
      else if (t.SectionLengthFt == 0.0f) n = Sections(sc.Segments);
      else if (!(t.SectionLengthFt < p.LengthTotalFeet())) n = 1;
      else if (t.SectionLengthFt > 0.0f) n = Sections(static_cast<double>(p.LengthTotalFeet() / t.SectionLengthFt) + 1e-6);
      else n = 1;  // a negative section length gives no count to divide into
      p.NumCompSectionsMin = n;
      p.NumCompSections = n;
    }
  }
  SetupSolverLimits(ctx);
  t.MaxIterationsSolver = sc.MaximumIterations;
}

void SetupSolverLimits(SolverContext& ctx) {
  const SolutionControlSettings& sc = ctx.SolutionControl;
  SolverTolerances& t = ctx.Tol;
  const UnitConverter* u = ctx.Units;
  t.TempLimitUpperR = 10000.0;
  t.TempLimitLowerR = 1e-5;
  t.PresLimitUpperPsia = 100000.0;
  t.PresLimitLowerPsia = 0.001;
  if (IsSpecified(sc.TempLimitUnits) && u != nullptr) {
    if (sc.TempLimitUpper > -10000.0f) t.TempLimitUpperR = u->ConvertTemperature(sc.TempLimitUpper, sc.TempLimitUnits, "deg. R");
    if (sc.TempLimitLower > -10000.0f) t.TempLimitLowerR = u->ConvertTemperature(sc.TempLimitLower, sc.TempLimitUnits, "deg. R");
  }
  if (IsSpecified(sc.PresLimitUnits) && u != nullptr) {
    if (sc.PresLimitUpper > -10000.0f) t.PresLimitUpperPsia = u->ConvertPressure(sc.PresLimitUpper, sc.PresLimitUnits, "psia");
    if (sc.PresLimitLower > -10000.0f) t.PresLimitLowerPsia = u->ConvertPressure(sc.PresLimitLower, sc.PresLimitUnits, "psia");
  }
  t.PropertyLimitsOff = false;
}

}  // namespace korvi
