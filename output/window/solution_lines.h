#pragma once
//! \file
//! The solution control block of a General section (method, tolerances,
//! relaxation, disabled balances, limits) and the default output title.
//! Labels are looked up in group 11 ("[Solution Info]"); "Temperature" in
//! group 14, "Or", "And" and "Automatic" in group 2.

#include <cstdint>
#include <string>
#include <vector>

#include "output/window/property_lines.h"

namespace korvi {

//! One quantity's convergence tolerance: type 0 absolute, 1 relative,
//! 2 absolute or relative, 3 absolute and relative.
struct ToleranceSetting {
  int16_t Type = 1;
  float Absolute = 0;
  std::string AbsoluteUnits = "None";
  float Relative = 0;
};

//! The solution control settings the block shows.
struct SolutionControlLinesData {
  int16_t Method = 2;  //!< 2 to 7
  float MachSize = 0;
  float Segments = 0;
  std::string SegmentUnits = "None";
  float IsothermalTemp = 0;
  std::string IsothermalTempUnits;
  ToleranceSetting Pressure;
  ToleranceSetting Flow;
  ToleranceSetting Enthalpy;
  ToleranceSetting Concentration;
  int16_t RelaxationType = 0;  //!< 0 automatic
  float FlowRelaxation = 1;
  float PresRelaxation = 1;
  float ResistRelaxation = 1;
  bool FlowBalance = true;
  bool EnergyBalance = true;
  bool ConcentrationBalance = false;
  float TempLimitUpper = 0;
  float TempLimitLower = 0;
  std::string TempLimitUnits = "None";
  float PresLimitUpper = 0;
  float PresLimitLower = 0;
  std::string PresLimitUnits = "None";
};

//! Appends the solution control block.  A lowered value above 0 adds the
//! line that tells the last run lowered the flow relaxation or the relative
//! flow tolerance to it; the Model Data window passes -1 for both.
void AddSolutionControlLines(std::vector<std::string>& lines, const SolutionControlLinesData& control,
                             float loweredFlowRelaxation, float loweredFlowTolerance, const LabelLookup& label);

//! The application title followed by " Model".
std::string GetDefaultOutputTitle(const std::string& applicationTitle);

}  // namespace korvi
