#include "solver/run/windows/solution_control_summary.h"

#include <algorithm>
#include <cmath>

#include "common/text/number_conversion.h"
#include "common/text/number_pattern.h"

namespace korvi {

namespace {

const std::string kIndent(15, ' ');
const char* const kCrLf = "\r\n";

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string Plain(float v) { return SingleToText(v); }

std::string Rounded(float v) { return IntegerToText(static_cast<long long>(RoundHalfToEven(v))); }

std::string LengthPart(const SolutionControlSettings& s, float stepFeet) {
  std::string l = Plain(s.Segments);
  if (stepFeet != 0.0f) l += " " + Trim(s.SegmentUnits);
  return l;
}

}  // namespace

std::string FormatSummaryTolerance(float value) { return FormatSinglePattern(value, "0.0#####E+00"); }

std::optional<std::string> ToleranceSummaryText(const std::string& name, int16_t type, float absTol,
                                                const std::string& absUnits, float relTol,
                                                const std::string& preferredUnit, bool concentration) {
  const std::string absPart = FormatSummaryTolerance(absTol) + " " +
                              (concentration ? Trim(absUnits) : absUnits) + " Absolute Change";
  const std::string relPart = FormatSummaryTolerance(relTol) + " Relative Change";
  const std::string notUsed = concentration ? "Not Used" : "Not used";
  switch (type) {
    case 0: return name + absPart + kCrLf + kIndent + notUsed + " (Relative Change)";
    case 1:
      return name + relPart + kCrLf + kIndent + notUsed +
             (concentration ? std::string(" (Absolute Change)") : " (Absolute Change " + preferredUnit + ")");
    case 2: return name + absPart + kCrLf + kIndent + "OR " + relPart;
    case 3: return name + absPart + kCrLf + kIndent + "AND " + relPart;
    default: return std::nullopt;
  }
}

std::string RelaxationSummaryText(const SolutionControlSettings& s, float flowRelax, float presRelax) {
  if (s.RelaxationType == 0) return "Automatic";
  return "Flow Rate = " + Plain(flowRelax) + ", Pressure = " + Plain(presRelax);
}

SolutionSummaryTexts BuildSolutionControlSummary(const SolutionControlSettings& s, const SolutionSummaryInputs& in) {
  SolutionSummaryTexts t;
  t.Flow = ToleranceSummaryText("Mass Flow Rate: ", s.FlowTolType, s.FlowAbsTol, s.FlowAbsTolUnits, s.FlowRelTol,
                                in.PreferredFlowUnit);
  t.Pressure = ToleranceSummaryText("Pressure: ", s.PresTolType, s.PresAbsTol, s.PresAbsTolUnits, s.PresRelTol,
                                    in.PreferredAbsPressureUnit);
  t.Temperature = ToleranceSummaryText("Enthalpy: ", s.EnthTolType, s.EnthAbsTol, s.EnthAbsTolUnits, s.EnthRelTol,
                                       in.PreferredEnthalpyUnit);
  t.Concentration = ToleranceSummaryText("Concentration: ", s.ConsTolType, s.ConsAbsTol, s.ConsAbsTolUnits,
                                         s.ConsRelTol, "", true);

  if (in.GoalSeekOn) {
    t.OptimizationHeading = "GSC Calls To Solver:";
    t.OptIterText = "1";
    t.TouchOptimizationLabels = false;
  } else {
    t.OptimizationHeading = "Optimizer Calls To Solver:";
    if (in.OptimizationLevel > 3) t.OptIterText = "1";
    if (in.OptimizationLevel > 2) {
      if (in.ObjectiveCategory == 10)
        t.OptimizationHeading += " (Objective Cost Units - " + in.CostDisplayUnits + ")";
      else if (in.ObjectiveCategory == 11)
        t.OptimizationHeading += " (Objective Units - " + in.CostDisplayUnits + ")";
    }
    t.ShowOptimizationLabels = in.OptimizationLevel >= 4;
    if (t.ShowOptimizationLabels) {
      std::string costs;
      const size_t n = std::min<size_t>(in.ObjectiveCostTypeNames.size(), 10);
      for (size_t i = 0; i < n; ++i) costs += (i ? ", " : "") + in.ObjectiveCostTypeNames[i];
      t.OptObj = std::string(in.OptimizationLevel == 4 ? "Continuous" : "Discrete") +
                 " - Objective Costs Include: " + (n == 0 ? std::string("None") : costs);
      t.OptMethod = in.OptimizerMethodName;
      if (in.GeneticMethod) {
        t.OptMethod += " - Population = " + Plain(in.GeneticPopulation);
        if (RoundHalfToEven(in.GeneticUnimprovedGenerations) < 1)
          t.OptMethod += ", Generations = " + Rounded(in.GeneticGenerations);
      }
    }
  }

  t.MaxIter = IntegerToText(in.MaximumIterations);
  t.Relaxation = RelaxationSummaryText(s, in.SolverFlowRelaxation, in.SolverPresRelaxation);

  const std::string l = LengthPart(s, in.LengthStepFeet);
  const std::string mach = Plain(s.MachSize);
  switch (s.Method) {
    case 2: t.Solution = "Mach Number March - Increment = " + mach; break;
    case 3: t.Solution = "Length March - Increment = " + l; break;
    case 4:
      t.Solution = "Mach Number March with Length Limit - Mach # Increment = " + mach + ", Length Limit = " + l;
      break;
    case 5:
      t.Solution = "Length March with Mach # Limit - Length Increment = " + l + ", Mach Limit = " + mach;
      break;
    case 6: t.Solution = "Lumped Adiabatic"; break;
    case 7:
      t.Solution = "Lumped Isothermal - Temperature = " + Plain(s.IsothermalTemp) + " " + Trim(s.IsothermalTempUnits);
      break;
    default: break;
  }
  return t;
}

}  // namespace korvi
