// CCustomFluid: record, database look-up and property evaluation.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/support/app_context.h"
#include "fluids/custom_fluid.h"
#include "fluids/fluid_databases.h"
#include "fluids/fluid_equations.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

class CustomFluidTest : public ::testing::Test {
 protected:
  CustomFluidTest() {
    app_.Messages = &messages_;
    app_.ApplicationTitle = "QEB Korvi";
  }
  ScriptedMessages messages_;
  AppContext app_;
  FluidEquations eq_{app_};
};

// Empty name, six unit fields, 2 limits and 25 constants, five equations,
// file name, reference state.
const std::string kNewRecord = [] {
  std::string s = ", None, None, None, None, None, None";
  for (int i = 0; i < 27; ++i) s += ", 0";
  return s + ", None, None, None, None, None, , -99999, 0, None";
}();

TEST_F(CustomFluidTest, NewFluidRecord) {
  CCustomFluid f;
  EXPECT_EQ(f.BuildData(), kNewRecord);
  EXPECT_EQ(std::count(kNewRecord.begin(), kNewRecord.end(), ','), 42) << "43 fields";
}

TEST_F(CustomFluidTest, ParseThenBuildGivesTheSameLine) {
  const std::string lines[] = {
      kNewRecord,
      "Brine, deg. F, lbm/ft3, centipoise, psia, Btu/lbm-R, Btu/hr-ft-R, 250, 32, 64.2, -0.01, 2E-05, 0, 0,"
      " 1.8, -0.02, 0.0001, 0, 0, 0, 0, 0, 0, 0, 0.8, 0.0001, 0, 0, 0, 0.35, 0.0001, 0, 0, 0, None, None,"
      " exp(10-5000/(T+460)), None, 0.3+T/1000, brine.dat, 60, 28.1, Btu/lbm",
  };
  for (const std::string& line : lines) {
    CCustomFluid f;
    f.ParseData(line);
    EXPECT_EQ(f.BuildData(), line);
  }
}

TEST_F(CustomFluidTest, ShortRecordKeepsMissingFieldsAndEmptyTextBecomesEmpty) {
  CCustomFluid f;
  f.MaxTemp = 400;
  f.SetDensityConstant(0, 5);
  f.ParseData("Oil,, lbm/ft3, centipoise, psia, Btu/lbm-R, Btu/hr-ft-R,, 10");
  EXPECT_EQ(f.CustomName, "Oil");
  EXPECT_EQ(f.TemperatureUnits, "");
  EXPECT_FLOAT_EQ(f.MaxTemp, 400) << "an empty numeric field keeps its value";
  EXPECT_FLOAT_EQ(f.MinTemp, 10);
  EXPECT_FLOAT_EQ(f.DensityConstant(0), 5) << "a missing field keeps its value";
  EXPECT_EQ(f.RefEnthalpyUnits, "None");
}

TEST_F(CustomFluidTest, PolynomialsAndConstantBounds) {
  CCustomFluid f;
  EXPECT_EQ(f.GetDensityValue(50, eq_), 0.0f);
  f.SetDensityConstant(0, 1);
  f.SetDensityConstant(1, 2);
  EXPECT_FLOAT_EQ(f.GetDensityValue(3, eq_), 7);
  f.SetDensityConstant(5, 9);
  f.SetDensityConstant(-1, 9);
  EXPECT_EQ(f.DensityConstant(5), 0.0f);
  EXPECT_EQ(f.DensityConstant(-1), 0.0f);
  EXPECT_FLOAT_EQ(f.GetDensityValue(3, eq_), 7);

  const float c[5] = {0.5f, -0.25f, 0.125f, 0.0625f, 0.03125f};
  for (int16_t i = 0; i < 5; ++i) {
    f.SetViscosityConstant(i, c[i]);
    f.SetVaporPressureConstant(i, c[i]);
    f.SetSpecificHeatConstant(i, c[i]);
    f.SetThermalConductivityConstant(i, c[i]);
  }
  // 0.5 - 0.5 + 0.5 + 0.5 + 0.5 at T = 2
  EXPECT_FLOAT_EQ(f.GetViscosityValue(2, eq_), 1.5f);
  EXPECT_FLOAT_EQ(f.GetVaporPressureValue(2, eq_), 1.5f);
  EXPECT_FLOAT_EQ(f.GetSpecificHeatValue(2, eq_), 1.5f);
  EXPECT_FLOAT_EQ(f.GetThermalConductivityValue(2, eq_), 1.5f);
}

TEST_F(CustomFluidTest, EquationsForEveryProperty) {
  CCustomFluid f;
  f.DensityEquation = "1.2*T+3";
  f.ViscosityEquation = "T/2";
  f.VaporPressureEquation = "T^2";
  f.SpecificHeatEquation = "t+1";
  f.ThermalConductivityEquation = "2*T";
  eq_.SetEquationTemperature(-40);
  EXPECT_FLOAT_EQ(f.GetDensityValue(100, eq_), 123);
  EXPECT_FLOAT_EQ(f.GetViscosityValue(100, eq_), 50);
  EXPECT_FLOAT_EQ(f.GetVaporPressureValue(100, eq_), 10000);
  EXPECT_FLOAT_EQ(f.GetSpecificHeatValue(100, eq_), 101);
  EXPECT_FLOAT_EQ(f.GetThermalConductivityValue(100, eq_), 200);
  f.DensityEquation = "";  // empty selects the polynomial
  EXPECT_EQ(f.GetDensityValue(100, eq_), 0.0f);
  EXPECT_TRUE(messages_.Boxes().empty());
}

TEST_F(CustomFluidTest, LowerCaseNoneIsAnEquationAndFails) {
  CCustomFluid f;
  f.ViscosityEquation = "none";
  messages_.Expect("Equation error- Unrecognized variable.");
  EXPECT_EQ(f.GetViscosityValue(10, eq_), -100000.0f);
  EXPECT_TRUE(messages_.AllShown());
  EXPECT_EQ(messages_.Beeps(), 1);
}

TEST_F(CustomFluidTest, SetUpCustomDataByName) {
  korvi::testing::TempFolder folder;
  const std::string line =
      "Brine, deg. F, lbm/ft3, centipoise, psia, Btu/lbm-R, Btu/hr-ft-R, 250, 32, 64.2, -0.01, 2E-05, 0, 0,"
      " 1.8, -0.02, 0.0001, 0, 0, 0, 0, 0, 0, 0, 0.8, 0.0001, 0, 0, 0, 0.35, 0.0001, 0, 0, 0, None, None,"
      " None, None, 0.3+T/1000, brine.dat, 60, 28.1, Btu/lbm";
  const auto withSection = (folder.Path() / "user.dat").string();
  std::ofstream(withSection, std::ios::binary) << "[Fluid List]\r\nNumber= 2\r\nOther, deg. F\r\n" << line << "\r\n";
  const auto without = (folder.Path() / "empty.dat").string();
  std::ofstream(without, std::ios::binary) << "[Cost List]\r\n";
  FluidDatabaseFileList dbs;
  const int16_t db1 = dbs.Add(withSection);
  const int16_t db2 = dbs.Add(without);

  CCustomFluid found;
  found.CustomName = "Brine";
  found.DBSourceNum = db1;
  int16_t err = -1;
  found.SetUpCustomData(err, dbs);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(found.DensityUnits, "lbm/ft3");
  EXPECT_FLOAT_EQ(found.DensityConstant(0), 64.2f);
  EXPECT_EQ(found.ThermalConductivityEquation, "0.3+T/1000");
  EXPECT_EQ(found.BuildData(), line);

  CCustomFluid copy;
  copy.CopyMeFrom(found);
  EXPECT_EQ(copy.CustomName, "Brine");
  EXPECT_EQ(copy.DBSourceNum, db1);
  EXPECT_EQ(copy.DensityConstant(0), 0.0f) << "data come with SetUpCustomData only";

  CCustomFluid missing;
  missing.CustomName = "Nothing";
  missing.DBSourceNum = db1;
  missing.SetUpCustomData(err, dbs);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(missing.TemperatureUnits, "None") << "unchanged";

  CCustomFluid noSection;
  noSection.CustomName = "Brine";
  noSection.DBSourceNum = db2;
  noSection.SetUpCustomData(err, dbs);
  EXPECT_NE(err, 0);
}

}  // namespace
}  // namespace korvi
