// Property grid rows, graph headings and graph points of the pipe material
// and insulation windows.

#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "model/pipe_library/insulation.h"
#include "model/pipe_library/pipe_material.h"
#include "model/pipe_library/windows/property_view.h"

namespace korvi {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

TEST(PropertyViewTest, GridRows) {
  CPipeMaterial m;
  EXPECT_EQ(PhysicalPropertyGridRows(m),
            (Rows{{"Parameter", "RHO"}, {"Data", "None"}, {"Parameter", "K"}, {"Data", "None"}}));
  m.SetCurveFitConstant(0, 0, 490);  // a constant without units is still no data
  m.SetPropertyUnits(1, "Btu/hr-ft-R");
  m.SetNumCurveFitConsts(1, 2);
  m.SetCurveFitConstant(1, 0, 30);
  m.SetCurveFitConstant(1, 1, -0.5f);
  EXPECT_EQ(PhysicalPropertyGridRows(m), (Rows{{"Parameter", "RHO"},
                                               {"Data", "None"},
                                               {"Parameter", "K"},
                                               {"Units", "Btu/hr-ft-R"},
                                               {"a", "30"},
                                               {"b", "-0.5"}}));
  m.SetPropertyUnits(0, "lbm/ft3");
  m.SetCurveFitType(1, CurveFit::Interpolated);
  EXPECT_EQ(PhysicalPropertyGridRows(m), (Rows{{"Parameter", "RHO"},
                                               {"Units", "lbm/ft3"},
                                               {"a", "490"},
                                               {"Parameter", "K"},
                                               {"Interpolated Data", "N/A"}}));
}

TEST(PropertyViewTest, GraphHeadingsAndPoints) {
  CInsulation ins;
  ins.TemperatureUnits = "deg. F";
  ins.MinTemp = 0;
  ins.MaxTemp = 100;
  ins.SetPropertyUnits(1, "Btu/hr-ft-R");
  ins.SetNumCurveFitConsts(1, 2);
  ins.SetCurveFitConstant(1, 0, 0.02f);
  ins.SetCurveFitConstant(1, 1, 0.0001f);
  EXPECT_EQ(PropertyGraphHeadings(ins, 1, "Wool"),
            (std::vector<std::string>{"Wool", "Polynomial, k (Btu/hr-ft-R) vs. Temperature (deg. F)",
                                      "k(T) = a + bT + cT^2 + dT^3 + eT^4", "a: 0.02", "b: 0.0001"}));
  auto points = PropertyGraphPoints(ins, 1, 100);
  ASSERT_TRUE(points.has_value());
  ASSERT_EQ(points->size(), 101u);
  EXPECT_EQ(points->front().first, 0.0f);
  EXPECT_LE(points->back().first, 100.0f);
  EXPECT_NEAR(points->back().first, 100.0f, 1e-3);
  EXPECT_NEAR(points->back().second, 0.03f, 1e-6);

  ins.MaxTemp = ins.MinTemp;  // the sweep does not advance: it ends all the same
  points = PropertyGraphPoints(ins, 1, 10);
  ASSERT_TRUE(points.has_value());
  EXPECT_EQ(points->size(), 11u);

  // X-Y data that end before the range: the curve is extrapolated, a set
  // without points gives an undefined value and no graph.
  ins.MaxTemp = 100;
  ins.SetCurveFitType(1, CurveFit::Interpolated);
  CRawDataSet empty;
  ins.CreateRawDataSet(empty);
  EXPECT_FALSE(PropertyGraphPoints(ins, 1, 10).has_value());
}

}  // namespace
}  // namespace korvi

namespace korvi {
namespace {

TEST(PropertyViewTest, InsulationPropertyLines) {
  CInsulation ins;
  ins.ParseInsulationData("Wool,1,deg. F,600,0,3,0,lbm/ft3,1,1,8,1,Btu/hr-ft-R,1,2,0.02,3E-05,2,None,1,0,0");
  EXPECT_EQ(InsulationPropertyLines(ins),
            (std::vector<std::string>{"Max Temperature= 600 (deg. F)", "Min Temperature= 0 (deg. F)",
                                      std::string(32, '='), "Density:", "Rho = 8 (lbm/ft3)", std::string(32, '='),
                                      "Thermal Conductivity:", "Polynomial",
                                      "k (Btu/hr-ft-R) vs. Temperature (deg. F)", "k(T) = a + bT + cT^2 + dT^3 + eT^4",
                                      "a= \t0.02", "b= \t3E-05"}));
  ins.ParseInsulationData(
      "Board,1,deg. C,300,-20,3,0,kg/m3,1,1,48,1,W/m-K,2,0,2,None,1,0,1,None,1,2,deg. C,W/m-K,0,0.035,100,0.045");
  const std::vector<std::string> lines = InsulationPropertyLines(ins);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "Num\tX Data\tY Data");
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 2), "1\t");
  EXPECT_EQ(lines.back().substr(0, 2), "2\t");
}

}  // namespace
}  // namespace korvi
