#include "output/window/property_lines.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvi {
namespace {

// English output: the trimmed English text.
std::string English(int32_t, std::string_view text) { return std::string(text); }

class PropertyLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fluids_.Resize(1);
    data_.Fluids = &fluids_;
  }
  std::vector<std::string> Fluid() {
    std::vector<std::string> lines;
    BuildFluidDataText(lines, data_, English);
    return lines;
  }
  OneBased<CFluid> fluids_;
  PropertyLinesData data_;
};

TEST_F(PropertyLinesTest, OwnLibraryWithAlias) {
  CFluid& f = fluids_[1];
  f.Fluidname = "Methane";
  f.FluidNameAlias = "Natural Gas";
  f.MaxTemp = 1000;
  f.MinTemp = -100;
  f.TemperatureUnits = "deg. F";
  f.MolecularWeight = 16.043f;
  f.PC = 667.8f;
  f.PcUnits = "psia";
  f.TcUnits = "None";
  f.AcentricFactor = 0.011f;
  data_.StateModel = 5;
  data_.EnthalpyModel = 2;
  const std::vector<std::string> expected = {
      " ",
      "Fluid Database: QEB Standard",
      "Fluid: Natural Gas (Methane)",
      "Max Fluid Temperature Data= 1000 deg. F",
      "Min Fluid Temperature Data= -100 deg. F",
      "Molecular Weight =16.043 amu",
      "Gas Constant =0.1238 Btu/lbm-R",
      "Critical Pressure =667.8 psia",
      "Acentric Factor =0.011",
      "Equation of State= Redlich-Kwong",
      "Enthalpy Model= Generalized",
  };
  EXPECT_EQ(Fluid(), expected);
}

TEST_F(PropertyLinesTest, FluidBlockEdges) {
  fluids_[1].Fluidname = "None";
  EXPECT_EQ(Fluid(), std::vector<std::string>{" "});
  fluids_[1].Fluidname = "Air";
  for (int16_t method : {3, 0, 7}) {
    data_.FluidPropertyMethod = method;
    EXPECT_EQ(Fluid(), std::vector<std::string>{" "}) << method;
  }
  data_.FluidPropertyMethod = 1;
  fluids_[1].FluidNameAlias = "AIR";
  fluids_[1].MolecularWeight = 0;  // no division: the gas constant is not available
  const auto lines = Fluid();
  EXPECT_EQ(lines[2], "Fluid: Air");
  EXPECT_EQ(lines[6], "Gas Constant =N/A Btu/lbm-R");
}

TEST_F(PropertyLinesTest, ChempakMixtureAndSteam) {
  data_.FluidPropertyMethod = 2;
  data_.FractionUnitsType = 1;
  CFluid& f = fluids_[1];
  f.Fluidname = "Flue Gas";
  f.AddMixtureItem();
  f.AddMixtureItem();
  auto n2 = std::make_shared<CCPMixture>();
  n2->Fluidname = "Nitrogen";
  n2->FluidNameAlias = "Nitrogen";
  n2->MixtureFraction = 0.85f;
  auto co2 = std::make_shared<CCPMixture>();
  co2->Fluidname = "Carbon Dioxide";
  co2->FluidNameAlias = "CO2";
  co2->MixtureFraction = 0.15f;
  f.SetCPMixture(1, n2);
  f.SetCPMixture(2, co2);
  const std::vector<std::string> chempak = {
      " ",
      "Fluid Database: Chempak",
      "Fraction Basis for Mixture= Mass",
      "Fluid 1: Flue Gas (mixture)",
      "Fluid 1: Nitrogen (85%)",
      "Fluid 2: CO2 (Carbon Dioxide) (15%)",
  };
  EXPECT_EQ(Fluid(), chempak);

  data_.FluidPropertyMethod = 4;
  fluids_[1] = CFluid{};
  fluids_[1].Fluidname = "Steam";
  fluids_[1].FluidNameAlias = "Steam";
  const std::vector<std::string> steam = {
      " ",
      "Fluid Database: ASME Steam Tables",
      "Fluid: Steam",
      "Molecular Weight= 18.016 amu",
      "Gas Constant= 0.11022720348367 Btu/lbm-R",
  };
  EXPECT_EQ(Fluid(), steam);
}

TEST_F(PropertyLinesTest, SystemPropertyBlock) {
  data_.FluidPropertyMethod = 2;
  data_.InterpolationType = 1;
  data_.SonicAccuracy = 2;
  data_.GammaSource = 0;
  data_.GammaAccuracy = 7;
  data_.AtmosphericPressure = 14.696f;
  data_.AtmosphericPressureUnits = "psia";
  data_.Gravity = 1;
  data_.StpPressure = 1;
  data_.StpPressureUnits = "atm";
  data_.StpTemperature = 60;
  data_.StpTemperatureUnits = "deg. F";
  data_.ReTransTurb = 4000;
  data_.ReTransLam = 2300;
  std::vector<std::string> lines;
  AddSystemPropertiesLines(lines, data_, English);
  const std::vector<std::string> expected = {
      "State Property Accuracy = High",           "Sonic Velocity Accuracy = Standard",
      "Specific Heat Ratio Accuracy = ",          "Atmospheric Pressure= 14.696 psia",
      "Gravitational Acceleration= 1 g",          "Standard Pressure= 1 atm",
      "Standard Temperature= 60 deg. F",          "Turbulent Flow Above Reynolds Number= 4000",
      "Laminar Flow Below Reynolds Number= 2300",
  };
  EXPECT_EQ(lines, expected);

  data_.FluidPropertyMethod = 1;
  data_.Gravity = 0.5f;
  lines.clear();
  AddSystemPropertiesLines(lines, data_, English);
  EXPECT_EQ(lines[2], "Gravitational Acceleration= 0.5 g's");
  data_.AccelerationSource = 1;
  data_.Gravity = 3000;
  lines.clear();
  AddSystemPropertiesLines(lines, data_, English);
  EXPECT_EQ(lines[2], "Rotational Velocity= 3000 rpm");
  data_.AccelerationSource = 2;
  lines.clear();
  AddSystemPropertiesLines(lines, data_, English);
  EXPECT_EQ(lines.size(), 6u);
}

}  // namespace
}  // namespace korvi
