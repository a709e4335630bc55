#pragma once
//! \file
//! \brief The settings of a run in words, as the run window shows them: the
//! tolerance of each converged quantity with its criterion, the solution
//! method with its increments, the relaxation, the iteration limit and, for
//! goal seek and control or an optimization, the heading of the solver-call
//! counter and the optimization method and objective.
//!
//! The texts are built from the settings record and the working values the
//! run set-up derived from it, so the summary is made after that set-up.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/run/solution_control_settings.h"

namespace korvi {

//! What the summary reads besides the settings record.
struct SolutionSummaryInputs {
  //! The run's global iteration limit (copy of MaximumIterations).
  int32_t MaximumIterations = 0;
  //! Length step in feet (0 when the segments are a count per pipe).
  float LengthStepFeet = 0.0f;
  //! Relaxation the solver works with.
  float SolverFlowRelaxation = 1.0f;
  float SolverPresRelaxation = 1.0f;
  //! Preferred units: mass flow, absolute form of the pressure unit, enthalpy.
  std::string PreferredFlowUnit = "lbm/sec";
  std::string PreferredAbsPressureUnit = "psia";
  std::string PreferredEnthalpyUnit = "Btu/lbm";
  //! Goal seek and control is turned on.
  bool GoalSeekOn = false;
  //! 0 none, 2 cost report, 4 continuous, 5 discrete optimization.
  int16_t OptimizationLevel = 0;
  //! 10 monetary cost, 11 engineering parameter, 12 non-monetary parameter.
  int16_t ObjectiveCategory = 10;
  std::string CostDisplayUnits;
  //! Names of the objective cost types in list order.
  std::vector<std::string> ObjectiveCostTypeNames;
  std::string OptimizerMethodName;
  bool GeneticMethod = false;
  //! Genetic parameters 2 (initial population), 3 (generations) and 5
  //! (consecutive unimproved generations).
  float GeneticPopulation = 0.0f;
  float GeneticGenerations = 0.0f;
  float GeneticUnimprovedGenerations = 0.0f;
};

//! The texts of the summary.  An empty optional leaves the label as it was.
struct SolutionSummaryTexts {
  std::optional<std::string> Flow, Pressure, Temperature, Concentration;
  std::string OptimizationHeading;
  //! "1" or nothing (the counter keeps its text).
  std::optional<std::string> OptIterText;
  //! The cost boxes are emptied (always, except they are not touched when
  //! false).
  bool ClearCosts = true;
  //! Whether the optimization method and objective labels change and show.
  bool TouchOptimizationLabels = true;
  bool ShowOptimizationLabels = false;
  std::string OptMethod, OptObj;
  std::string MaxIter;
  std::string Relaxation;
  std::optional<std::string> Solution;
};

//! A tolerance in the summary's pattern: "1.0E-04", "1.2345E-04".
std::string FormatSummaryTolerance(float value);

//! One tolerance label: \p name ("Mass Flow Rate: "), criterion \p type
//! 0..3 (else nothing), the two tolerances, the unit of the absolute one and
//! \p preferredUnit for the "Not used" line.  \p concentration gives the
//! concentration wording ("Not Used", no unit).
std::optional<std::string> ToleranceSummaryText(const std::string& name, int16_t type, float absTol,
                                                const std::string& absUnits, float relTol,
                                                const std::string& preferredUnit, bool concentration = false);

//! The relaxation label: "Automatic" or "Flow Rate = x, Pressure = y".
std::string RelaxationSummaryText(const SolutionControlSettings& s, float flowRelax, float presRelax);

//! The whole summary.
SolutionSummaryTexts BuildSolutionControlSummary(const SolutionControlSettings& s, const SolutionSummaryInputs& in);

}  // namespace korvi
