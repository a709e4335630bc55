#include "output/window/solution_lines.h"

#include <gtest/gtest.h>

namespace korvi {
namespace {

std::string English(int32_t, std::string_view text) { return std::string(text); }

std::vector<std::string> Block(const SolutionControlLinesData& c, float loweredRelaxation = -1,
                               float loweredTolerance = -1) {
  std::vector<std::string> lines;
  AddSolutionControlLines(lines, c, loweredRelaxation, loweredTolerance, English);
  return lines;
}

SolutionControlLinesData Typical() {
  SolutionControlLinesData c;
  c.Method = 4;
  c.MachSize = 0.01f;
  c.Segments = 10;
  c.SegmentUnits = "none";
  c.Pressure = {2, 0.0001f, " psia ", 0.0001f};
  c.Flow = {3, 0.001f, "lbm/sec", 0.0001f};
  c.Enthalpy = {0, 0.01f, "Btu/lbm", 0.0001f};
  c.Concentration = {1, 0, "None", 0.001f};
  c.RelaxationType = 1;
  c.FlowRelaxation = 0.5f;
  c.PresRelaxation = 1;
  c.ResistRelaxation = 1;
  return c;
}

TEST(SolutionLinesTest, MarchMethodWithBothToleranceForms) {
  const std::vector<std::string> expected = {
      " ",
      "Mach Number March Solution Method with Length Limits",
      "Mach Number Increment= 0.01",
      "Segments Per Pipe= 10",
      "Pressure Tolerance= 0.0001 psia",
      "OR = 0.0001 relative change",
      "Mass Flow Rate Tolerance= 0.001 lbm/sec",
      "AND = 0.0001 relative change",
      "Relative flow tolerance lowered to 1.0E-06 because relaxation was reduced automatically.",
      "Enthalpy Tolerance= 0.01 Btu/lbm",
      "Flow Relaxation= 0.5",
      "Flow relaxation automatically lowered to 0.05",
      "Pressure Relaxation= 1",
      "Resistance Relaxation= 1",
  };
  EXPECT_EQ(Block(Typical(), 0.05f, 1.0e-6f), expected);
}

TEST(SolutionLinesTest, MethodsAndOptionalLines) {
  SolutionControlLinesData c = Typical();
  c.Method = 8;
  EXPECT_EQ(Block(c)[1], "Pressure Tolerance= 0.0001 psia");
  c.Method = 3;
  c.SegmentUnits = "feet";
  EXPECT_EQ(Block(c)[2], "Length Step Size= 10 feet");
  c.Method = 7;
  c.IsothermalTemp = 70;
  c.IsothermalTempUnits = "deg. F ";
  EXPECT_EQ(Block(c)[2], "Temperature= 70 deg. F");

  c.ConcentrationBalance = true;
  c.RelaxationType = 0;
  c.FlowBalance = false;
  c.TempLimitUnits = "None";
  c.TempLimitUpper = 500;
  c.PresLimitUnits = "psia";
  c.PresLimitUpper = 0;
  c.PresLimitLower = 200;
  const std::vector<std::string> lines = Block(c);
  const std::vector<std::string> tail(lines.end() - 6, lines.end());
  const std::vector<std::string> expected = {
      "Concentration Tolerance= 0.001 relative change",
      "Flow Relaxation=  (Automatic)",
      "Pressure Relaxation=  (Automatic)",
      "Resistance Relaxation=  (Automatic)",
      "Global Mass Balance Disabled",
      "Minimum Pressure Limit= 200 psia",
  };
  EXPECT_EQ(tail, expected);
}

TEST(SolutionLinesTest, DefaultTitle) { EXPECT_EQ(GetDefaultOutputTitle("QEB Korvi"), "QEB Korvi Model"); }

}  // namespace
}  // namespace korvi
