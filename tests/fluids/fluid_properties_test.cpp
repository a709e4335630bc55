// Curve fit types, constants, tables and property evaluation of CFluid.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/rawdata/raw_data_set.h"
#include "common/support/app_context.h"
#include "common/support/sentinels.h"
#include "fluids/fluid.h"
#include "fluids/fluid_equations.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

class FluidPropertiesTest : public ::testing::Test {
 protected:
  FluidPropertiesTest() {
    app_.Messages = &messages_;
    app_.ApplicationTitle = "QEB Korvi";
  }
  ScriptedMessages messages_;
  AppContext app_;
  FluidEquations eq_{app_};
};

TEST_F(FluidPropertiesTest, NewFluidEvaluatesToZero) {
  CFluid f;
  EXPECT_EQ(f.GetDensityValue(300, eq_), 0.0f);
  EXPECT_EQ(f.GetViscosityValue(300, eq_), 0.0f);
  EXPECT_EQ(f.GetVaporPressureValue(300, eq_), 0.0f);
  EXPECT_EQ(f.GetRigidityCoefValue(0.3f), 0.0f);
}

// Polynomials against hand-computed values.
TEST_F(FluidPropertiesTest, PolynomialEvaluation) {
  struct Case {
    float c[5];
    float x;
    float expected;
  };
  const Case cases[] = {
      {{1, 2, 0, 0, 0.5f}, 2, 13},             // 1 + 4 + 0.5 * 16
      {{1, 2, 0, 0, 0.5f}, 0, 1},              // x^0 is 1 at x = 0
      {{0, 0, 1, 0, 0}, -3, 9},
      {{2.5f, -1, 0.25f, 0.125f, 0}, 4, 2.5f - 4 + 4 + 8},
      {{1e-3f, 4e-5f, -1e-8f, 0, 0}, 500, 1e-3f + 0.02f - 0.0025f},
  };
  for (const Case& c : cases) {
    CFluid f;
    for (int16_t i = 0; i < 5; ++i) {
      f.SetViscosityConstant(i, c.c[i]);
      f.SetSpecificHeatConstant(i, c.c[i]);
      f.SetThermalConductivityConstant(i, c.c[i]);
      f.SetVaporPressureConstant(i, c.c[i]);
      f.SetRigidityCoefConstant(i, c.c[i]);
      f.SetYieldStressConstant(i, c.c[i]);
    }
    EXPECT_NEAR(f.GetViscosityValue(c.x, eq_), c.expected, 1e-6 * (1 + std::abs(c.expected)));
    EXPECT_NEAR(f.GetSpecificHeatValue(c.x, eq_), c.expected, 1e-6 * (1 + std::abs(c.expected)));
    EXPECT_NEAR(f.GetThermalConductivityValue(c.x, eq_), c.expected, 1e-6 * (1 + std::abs(c.expected)));
    EXPECT_NEAR(f.GetVaporPressureValue(c.x, eq_), c.expected, 1e-6 * (1 + std::abs(c.expected)));
    EXPECT_NEAR(f.GetRigidityCoefValue(c.x), c.expected, 1e-6 * (1 + std::abs(c.expected)));
    EXPECT_NEAR(f.GetYieldStressValue(c.x), c.expected, 1e-6 * (1 + std::abs(c.expected)));
  }
}

TEST_F(FluidPropertiesTest, RunningSumIsSinglePrecisionExceptVaporPressure) {
  // 1 + 1e-8 * x^1 with x = 1: a 32-bit running sum loses the small term,
  // the 64-bit vapor pressure sum keeps it until the final rounding.
  CFluid f;
  f.SetViscosityConstant(0, 16777216.0f);  // 2^24
  f.SetViscosityConstant(1, 1.0f);
  f.SetViscosityConstant(2, 1.0f);
  f.SetVaporPressureConstant(0, 16777216.0f);
  f.SetVaporPressureConstant(1, 1.0f);
  f.SetVaporPressureConstant(2, 1.0f);
  // 2^24 + 1 rounds back to 2^24 in 32 bits, twice; the 64-bit sum gives 2^24 + 2.
  EXPECT_EQ(f.GetViscosityValue(1, eq_), 16777216.0f);
  EXPECT_EQ(f.GetVaporPressureValue(1, eq_), 16777218.0f);
}

TEST_F(FluidPropertiesTest, DensityTableSetterDropsDensityConstants) {
  CFluid f;
  f.SetDensityCurveFitType(curve_fit::Polynomial);
  f.SetDensityConstant(0, 62.4f);
  EXPECT_FLOAT_EQ(f.GetDensityValue(10, eq_), 62.4f);
  f.SetDensityTableCurveFitType(curve_fit::Polynomial);
  EXPECT_EQ(f.NumDensityCurveFitConstants(), 0);
  EXPECT_EQ(f.GetDensityValue(10, eq_), 0.0f);
}

TEST_F(FluidPropertiesTest, ConstantAccessorsOutsideTheirBounds) {
  CFluid f;
  f.SetDensityCurveFitType(curve_fit::Polynomial);
  f.SetDensityConstant(4, 7);
  for (int16_t index : {int16_t{-1}, int16_t{5}}) {
    f.SetDensityConstant(index, 3);
    EXPECT_EQ(f.DensityConstant(index), 0.0f) << index;
  }
  EXPECT_EQ(f.DensityConstant(4), 7.0f);

  // Tables: with 0 constants per curve neither constants nor pressure points exist.
  f.ReDimEnthalpyArrays(2, 0);
  f.SetEnthalpyPressurePoint(0, 14.7f);
  EXPECT_EQ(f.EnthalpyPressurePoint(0), 0.0f);
  f.ReDimEnthalpyArrays(2, 5);
  f.SetEnthalpyPressurePoint(1, 14.7f);
  f.SetEnthalpyConstant(1, 4, 2.5f);
  f.SetEnthalpyConstant(2, 0, 9);   // curve index = curve count
  f.SetEnthalpyConstant(0, 5, 9);   // constant index = constants per curve
  EXPECT_FLOAT_EQ(f.EnthalpyPressurePoint(1), 14.7f);
  EXPECT_FLOAT_EQ(f.EnthalpyConstant(1, 4), 2.5f);
  EXPECT_EQ(f.EnthalpyConstant(2, 0), 0.0f);
  EXPECT_EQ(f.EnthalpyConstant(0, 5), 0.0f);
  EXPECT_EQ(f.EnthalpyPressurePoint(-1), 0.0f);
}

TEST_F(FluidPropertiesTest, DensityPressurePointIsTheTablePressurePoint) {
  CFluid f;
  f.ReDimDensityArrays(3, 5);
  f.SetDensityPressurePoint(2, 100);
  EXPECT_FLOAT_EQ(f.DensityTablePressurePoint(2), 100);
  f.SetDensityTablePressurePoint(2, 200);
  EXPECT_FLOAT_EQ(f.DensityPressurePoint(2), 200);
}

TEST_F(FluidPropertiesTest, FitTypeSetterSideEffects) {
  CFluid f;
  f.SetVaporPressureCurveFitType(curve_fit::Polynomial);
  f.VaporPressureEquation = "T";
  f.SetVaporPressureCurveFitType(curve_fit::Equation);
  EXPECT_EQ(f.NumVaporPressureCurveFitConstants(), 0);
  EXPECT_EQ(f.VaporPressureEquation, "None");
  f.VaporPressureEquation = "2*T";
  EXPECT_EQ(f.VaporPressureEquation, "2*T");

  f.SetViscosityConstant(0, 3);
  f.ViscosityEquation = "T";
  f.SetViscosityCurveFitType(curve_fit::Equation);
  EXPECT_EQ(f.ViscosityEquation, "T") << "type 1 changes nothing else";
  EXPECT_EQ(f.NumViscosityCurveFitConstants(), 5);
  f.SetViscosityCurveFitType(curve_fit::Polynomial);
  EXPECT_EQ(f.ViscosityEquation, "None");
  EXPECT_EQ(f.ViscosityConstant(0), 0.0f);

  f.ReDimEnthalpyArrays(3, 5);
  f.SetEnthalpyCurveFitType(curve_fit::Polynomial);
  EXPECT_EQ(f.NumEnthalpyCurveFitConstants(), 0);
  EXPECT_EQ(f.NumPressure_EnthalpyCurves(), 0);
}

TEST_F(FluidPropertiesTest, EquationFluid) {
  CFluid f;
  f.SetDensityCurveFitType(curve_fit::Equation);
  f.DensityEquation = "1.2*T+3";
  EXPECT_FLOAT_EQ(f.GetDensityValue(100, eq_), 123);
  f.SetSpecificHeatCurveFitType(curve_fit::Equation);
  f.SpecificHeatEquation = "t^2 + 1";
  EXPECT_FLOAT_EQ(f.GetSpecificHeatValue(3, eq_), 10);
  EXPECT_FLOAT_EQ(eq_.EquationTemperature(), 3);
  f.SetVaporPressureCurveFitType(curve_fit::Equation);
  f.VaporPressureEquation = "exp(10 - 1000/T)";
  EXPECT_NEAR(f.GetVaporPressureValue(500, eq_), std::exp(8.0), 1e-2);
  f.SetRigidityCoefCurveFitType(curve_fit::Equation);
  EXPECT_EQ(f.GetRigidityCoefValue(2), 0.0f) << "no equation for the solids properties";
  EXPECT_TRUE(messages_.Boxes().empty());
}

TEST_F(FluidPropertiesTest, EquationErrorsShowTheirMessageAndGiveMinus100000) {
  struct Case {
    const char* equation;
    const char* text;
  };
  const Case cases[] = {
      {"2*X+T", "Equation error- Unrecognized variable."},
      {"none", "Equation error- Unrecognized variable."},
      {"(T+1", "Equation error- Unbalanced brackets."},
      {"T*/2", "Equation error- Syntax error."},
  };
  for (const Case& c : cases) {
    CFluid f;
    f.SetThermalConductivityCurveFitType(curve_fit::Equation);
    f.ThermalConductivityEquation = c.equation;
    f.SetVaporPressureCurveFitType(curve_fit::Equation);
    f.VaporPressureEquation = c.equation;
    messages_.Expect(c.text).Expect(c.text);
    EXPECT_EQ(f.GetThermalConductivityValue(5, eq_), -100000.0f) << c.equation;
    EXPECT_EQ(f.GetVaporPressureValue(5, eq_), -100000.0f) << c.equation;
    EXPECT_TRUE(messages_.AllShown()) << c.equation;
  }
  ASSERT_FALSE(messages_.Boxes().empty());
  EXPECT_EQ(messages_.Boxes().back().title, "QEB Korvi");
  EXPECT_EQ(messages_.Boxes().back().style, msg::Exclamation);
  EXPECT_EQ(messages_.Beeps(), 8);

  // A batch run logs the error instead of stopping at a box.
  const korvi::testing::TempFolder scratch("fluid-equation");
  const std::filesystem::path& folder = scratch.Path();
  FixedSystemServices system;
  system.working = folder;
  app_.System = &system;
  app_.ModelFilePath = "plant.krv";
  app_.BatchRunning = true;
  CFluid g;
  g.SetDensityCurveFitType(curve_fit::Equation);
  g.DensityEquation = "T+";
  const size_t boxes = messages_.Boxes().size();
  EXPECT_EQ(g.GetDensityValue(5, eq_), -100000.0f);
  EXPECT_EQ(messages_.Boxes().size(), boxes);
  std::ifstream log(folder / "BATCH.LOG", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "plant.krv: Equation error- Syntax error.\r\n");
  app_.System = nullptr;
}

TEST_F(FluidPropertiesTest, RawDataColumns) {
  // X 0 and 10; column c holds c at X 0 and 10 c at X 10.
  CRawDataSet set;
  set.ResetNumYGroups(8);
  for (int col = 1; col <= 8; ++col) {
    set.AddXYData(0, static_cast<float>(col), col, col == 1 ? CRawDataSet::kAppendPoint : 1);
  }
  for (int col = 1; col <= 8; ++col) {
    set.AddXYData(10, static_cast<float>(10 * col), col, col == 1 ? CRawDataSet::kAppendPoint : 2);
  }
  CFluid f;
  f.CreateRawDataSet(set);
  f.SetDensityCurveFitType(curve_fit::RawData);
  f.SetViscosityCurveFitType(curve_fit::RawData);
  f.SetSpecificHeatCurveFitType(curve_fit::RawData);
  f.SetThermalConductivityCurveFitType(curve_fit::RawData);
  f.SetVaporPressureCurveFitType(curve_fit::RawData);
  f.SetRigidityCoefCurveFitType(curve_fit::RawData);
  f.SetYieldStressCurveFitType(curve_fit::RawData);
  // At X = 5 column c gives 5.5 c; at X = 20 (extrapolated) 19 c.
  struct Case {
    float value5;
    float value20;
    int column;
  };
  const Case cases[] = {
      {f.GetDensityValue(5, eq_), f.GetDensityValue(20, eq_), 1},
      {f.GetViscosityValue(5, eq_), f.GetViscosityValue(20, eq_), 2},
      {f.GetSpecificHeatValue(5, eq_), f.GetSpecificHeatValue(20, eq_), 3},
      {f.GetThermalConductivityValue(5, eq_), f.GetThermalConductivityValue(20, eq_), 4},
      {f.GetVaporPressureValue(5, eq_), f.GetVaporPressureValue(20, eq_), 5},
      {f.GetRigidityCoefValue(5), f.GetRigidityCoefValue(20), 7},
      {f.GetYieldStressValue(5), f.GetYieldStressValue(20), 8},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.value5, 5.5f * static_cast<float>(c.column)) << c.column;
    EXPECT_FLOAT_EQ(c.value20, 19.0f * static_cast<float>(c.column)) << c.column;
  }

  // A set with fewer columns than the property's gives the N/A marker.
  CRawDataSet narrow;
  narrow.AddXYData(0, 1, 1, CRawDataSet::kAppendPoint);
  narrow.AddXYData(1, 2, 1, CRawDataSet::kAppendPoint);
  CFluid g;
  g.CreateRawDataSet(narrow);
  g.SetYieldStressCurveFitType(curve_fit::RawData);
  EXPECT_EQ(g.GetYieldStressValue(0.5f), UndefinedValueSingle(UndefinedKind::NotApplicable));

  CFluid none;
  none.SetViscosityCurveFitType(curve_fit::RawData);
  EXPECT_EQ(none.GetViscosityValue(5, eq_), 0.0f) << "no raw data set";
  none.SetViscosityCurveFitType(7);
  EXPECT_EQ(none.GetViscosityValue(5, eq_), 0.0f) << "unknown type";
}

TEST_F(FluidPropertiesTest, InterpolatedColumnsAndClassification) {
  CFluid f;
  struct Case {
    int16_t variableType;
    int16_t property;
    int16_t column;
  };
  const Case cases[] = {
      {0, 0, 1}, {0, 4, 5}, {1, 3, 4}, {0, 6, 0}, {0, 8, 0},
      {2, 0, 1}, {2, 1, 2}, {2, 2, 0}, {2, 6, 3}, {2, 7, 4},
      {5, 0, 0}, {5, 6, 0},
  };
  for (const Case& c : cases) {
    f.IndependentVariableType = c.variableType;
    EXPECT_EQ(f.InterpolatedColumn(c.property), c.column) << c.variableType << "/" << c.property;
  }
  for (int p = -1; p <= 10; ++p) {
    const bool used = p == 1 || p == 2 || p == 3 || p == 8 || p == 9;
    const bool poly = (p >= 0 && p <= 4) || (p >= 6 && p <= 9);
    EXPECT_EQ(CFluid::PhysicalPropertyIsUsed(p), used) << p;
    EXPECT_EQ(CFluid::PhysicalPropertyIsPolynomial(p), poly) << p;
  }
  EXPECT_EQ(CFluid::GetEnthalpyTableRawDataFirstCol(), 6);
  EXPECT_EQ(CFluid::GetDensityTableRawDataFirstCol(), 16);
}

}  // namespace
}  // namespace korvi
