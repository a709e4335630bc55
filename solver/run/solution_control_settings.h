#pragma once
//! \file
//! \brief The solution control settings of a scenario (how the steady-state
//! solver runs): the record with its application defaults, the
//! "[Solution Preferences]" keys with their reading rules, and the scenario
//! copies (the parent's copy and the scenario's own; a scenario stores only
//! what differs from its parent).

#include <cstdint>
#include <string>
#include <vector>

namespace korvi {

//! The settings record; copied as a whole.  Booleans are kept as bool and
//! written as "True"/"False".
struct SolutionControlSettings {
  int16_t MatrixMethod = 0;
  float GSRelax = 0.0f;
  int32_t AutoDetect = 0;
  int16_t Method = 0;
  float MachSize = 0.0f;
  float Segments = 0.0f;
  std::string SegmentUnits;
  float IsothermalTemp = 0.0f;
  std::string IsothermalTempUnits;
  //! IsothermalTemp in deg R, worked out for the lumped isothermal method;
  //! never stored.
  float IsothermalTempDegR = 0.0f;
  bool UsePipeIsothermal = false;
  bool UseLumpedMethodToInitialize = false;
  int16_t PresTolType = 0;
  int16_t PresAbsTolType = 0;
  float PresAbsTol = 0.0f;
  std::string PresAbsTolUnits;
  float PresRelTol = 0.0f;
  bool Exhaustive = false;
  int16_t FlowTolType = 0;
  int16_t FlowAbsTolType = 0;
  float FlowAbsTol = 0.0f;
  std::string FlowAbsTolUnits;
  float FlowRelTol = 0.0f;
  int16_t EnthTolType = 0;
  float EnthAbsTol = 0.0f;
  std::string EnthAbsTolUnits;
  float EnthRelTol = 0.0f;
  int16_t ConsTolType = 0;
  float ConsAbsTol = 0.0f;
  std::string ConsAbsTolUnits;
  float ConsRelTol = 0.0f;
  int16_t RelaxationType = 0;
  float FlowRelaxation = 0.0f;
  float PresRelaxation = 0.0f;
  float ResistRelaxation = 0.0f;
  bool AutoRelax = false;
  int32_t MaximumIterations = 0;
  int32_t MaximumLocalIterations = 0;
  int32_t SolverNonProgress = 0;
  int16_t MaxLocalIterationRetries = 0;
  int16_t NumInternalSectionsSimplied = 0;
  float LocalIterationTolerance = 0.0f;
  float TempLimitUpper = 0.0f;
  float TempLimitLower = 0.0f;
  std::string TempLimitUnits;
  float PresLimitUpper = 0.0f;
  float PresLimitLower = 0.0f;
  std::string PresLimitUnits;
  bool EnergyBalance = false;
  bool FlowBalance = false;
  bool ConcentrationBalance = false;
  int16_t KeepIterationHistory = 0;

  bool operator==(const SolutionControlSettings&) const = default;
};

//! The pressure kind ("HGL/Pressure") and flow kind ("Flow Rate") of the
//! parameter preferences; always 1 in this product.
struct SolutionPreferenceKinds {
  int16_t PressureKind = 1;
  int16_t FlowKind = 1;
};

//! Fills \p s with the application defaults (method 5, two segments per
//! pipe, relative criteria of 0.0001, ...).  GSRelax and AutoRelax, and the
//! absolute tolerance values, are left as they are.
void LoadSolutionControlDefaults(SolutionControlSettings& s, const SolutionPreferenceKinds& kinds = {});

//! The 45 lines "Key= value" of the "[Solution Preferences]" section in
//! their fixed order.
std::vector<std::string> WriteSolutionPreferenceKeys(const SolutionControlSettings& s);

//! Reads "Key= value" lines (keys found by name, ignoring case, in any
//! order; a missing key leaves its field).  A "Method" outside 2..7 reads as
//! 5; "Segments" below 1 with "Segment Units" "None" reads as 2;
//! UseLumpedMethodToInitialize is false with methods 6 and 7.  An unreadable
//! "ConsAbsTol" pair sets its unit to "Percent"; an unreadable pair of any
//! other value-and-unit key ends the reading there: \p problem then gets
//! "Can't determine value and units for " and the key, and false returns.
bool ReadSolutionPreferenceKeys(const std::vector<std::string>& lines, SolutionControlSettings& s,
                                std::string* problem = nullptr);

//! The lines of \p own that differ from \p parent (every line when
//! \p isBase), in the fixed key order.
std::vector<std::string> SolutionControlDeltaLines(const SolutionControlSettings& own,
                                                   const SolutionControlSettings& parent, bool isBase);

//! The parent copy of a scenario: the application defaults, the user
//! defaults of "[Solution Preferences]", then each ancestor's stored lines
//! from the base scenario down.
SolutionControlSettings BuildParentSolutionControl(const std::vector<std::string>& userDefaultLines,
                                                   const std::vector<std::vector<std::string>>& ancestorLines,
                                                   const SolutionPreferenceKinds& kinds = {});

//! The levels of "Same As Parent": each copies one group of fields from the
//! parent's copy; 0 copies all six groups; any other level nothing.
//! ConcentrationBalance belongs to no group.
namespace SolutionControlGroup {
inline constexpr int16_t All = 0;
inline constexpr int16_t Tolerances = 1;
inline constexpr int16_t Relaxation = 2;
inline constexpr int16_t MaximumIterations = 3;
inline constexpr int16_t Limits = 4;
inline constexpr int16_t Method = 5;
inline constexpr int16_t Other = 6;
}  // namespace SolutionControlGroup

//! Copies one group of fields from \p parent into \p target.
void SetSettingsSameAsParent(SolutionControlSettings& target, const SolutionControlSettings& parent,
                             int16_t level);

}  // namespace korvi
