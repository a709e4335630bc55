// Records of CFluid: the three forms, the light and full copies, the
// database look-up and the fluid line of the sibling product.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "common/rawdata/raw_data_set.h"
#include "fluids/fluid.h"
#include "fluids/fluid_databases.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

constexpr const char* kNewFluidLine =
    "None,1,None,0,None,0,0,0,0,0,None,0,None,0,0,0,-3,None,0,-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,-3,None,5,"
    "0,0,0,0,0,-3,None,5,0,0,0,0,0,-3,None,None,0,0,,-99999,0,None,0,-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,-3,"
    "None,5,0,0,0,0,0,-3,None,None,0,0";

// A library record with every block filled: two enthalpy curves, a raw data
// set, solids blocks and a density table of interpolated data (a density
// table of type -3 would drop the plain density constants).
constexpr const char* kFullLibraryLine =
    "Test Gas,1,TG,0,deg. F,500,-20,28.5,0.98,-200,deg. F,500,psia,0.04,0,0,"
    "-3,lbm/ft3,2,62.4,-0.01,"
    "-3,centipoise,5,0.01,2E-05,-1.5E-08,0,0,"
    "1,None,0,"
    "-3,Btu/lbm-R,5,0.24,1E-05,0,0,0,"
    "2,Btu/hr-ft-R,5,0.014,0,0,0,0,"
    "-3,Btu/lbm,psia,5,2,100,0.24,0,0,0,14.7,110,0.25,0,0,0,100,"
    "None,77,120.5,Btu/lbm,"
    "1,RDS7,2,3,deg. F,lbm/ft3,centipoise,0,1,2,100,3,4,200,5,6,"
    "-3,psia,5,1,2,3,4,5,"
    "-3,lbf/ft2,5,0,0,0,0,0,"
    "-3,psia,5,0,0,0,0,0,"
    "2,lbm/ft3,psia,5,1,1,0.5,0,0,0,50";

TEST(FluidRecord, NewFluidWritesTheDefaultLibraryRecord) {
  CFluid f;
  EXPECT_EQ(f.BuildData(), kNewFluidLine);
  EXPECT_EQ(f.NumViscosityCurveFitConstants(), 5);
  EXPECT_EQ(f.NumDensityCurveFitConstants(), 0);
}

// Parse then build gives the same line, for every record form.
TEST(FluidRecord, ParseThenBuildGivesTheSameLine) {
  const char* lines[] = {
      "Helium,0,He",                                   // form A
      "Steam,4,Water vapour",                          // form A, type 4
      "Water,2,0,0,None,0,1,Water,H2O,7,1",            // form B, single component
      "Mix 1,3,300,-40,deg. F,2,2,Methane,CH4,1,0.9,Ethane,C2H6,2,0.1",  // form B, mixture
      kNewFluidLine,                                   // form C, defaults
      kFullLibraryLine,                                // form C, every block
  };
  for (const char* line : lines) {
    CFluid f;
    f.ParseData(line);
    EXPECT_EQ(f.BuildData(), line) << line;
  }
}

TEST(FluidRecord, FullLibraryRecordReadsIntoTheRightPlaces) {
  CFluid f;
  f.ParseData(kFullLibraryLine);
  EXPECT_EQ(f.Fluidname, "Test Gas");
  EXPECT_EQ(f.FluidNameAlias, "TG");
  EXPECT_EQ(f.TemperatureUnits, "deg. F");
  EXPECT_FLOAT_EQ(f.MaxTemp, 500);
  EXPECT_FLOAT_EQ(f.MinTemp, -20);
  EXPECT_FLOAT_EQ(f.Z, 0.98f);
  EXPECT_EQ(f.NumDensityCurveFitConstants(), 2);
  EXPECT_FLOAT_EQ(f.DensityConstant(1), -0.01f);
  EXPECT_EQ(f.VaporPressureCurveFitType(), curve_fit::Equation);
  EXPECT_EQ(f.ThermalConductivityCurveFitType(), curve_fit::RawData);
  EXPECT_EQ(f.NumPressure_EnthalpyCurves(), 2);
  EXPECT_FLOAT_EQ(f.EnthalpyConstant(1, 0), 110);
  EXPECT_FLOAT_EQ(f.EnthalpyPressurePoint(1), 100);
  EXPECT_FLOAT_EQ(f.RefTemp, 77);
  EXPECT_FLOAT_EQ(f.RefEnthalpy, 120.5f);
  ASSERT_NE(f.RawDataSet(), nullptr);
  EXPECT_EQ(f.RawDataSet()->NumDataPoints(), 3);
  EXPECT_EQ(f.RawDataSet()->RefKey, "RDS7");
  EXPECT_EQ(f.BulkModulusUnits, "psia");
  EXPECT_FLOAT_EQ(f.BulkModulusConstant(4), 5);
  EXPECT_EQ(f.YieldStressUnits, "psia");
  EXPECT_EQ(f.NumPressure_DensityCurves(), 1);
  EXPECT_FLOAT_EQ(f.DensityPressurePoint(0), 50);
  EXPECT_FLOAT_EQ(f.DensityTableConstant(0, 1), 0.5f);
}

TEST(FluidRecord, SingleComponentChempakFluid) {
  CFluid f;
  f.Fluidname = "Water";
  f.FluidNameAlias = "H2O";
  f.FluidType = fluid_type::Chempak;
  f.CPFluid_IR = 7;
  f.CPMixtureNumber = 0;
  EXPECT_EQ(f.BuildData(), "Water,2,0,0,None,0,1,Water,H2O,7,1");

  CFluid g;
  g.ParseData("Water,2,0,0,None,0,1,Water,H2O,7,1");
  EXPECT_EQ(g.CPNumFluidsInMixture(), 0);
  EXPECT_EQ(g.FluidNameAlias, "H2O");
  EXPECT_EQ(g.CPFluid_IR, 7);
}

TEST(FluidRecord, ChempakMixtureWithoutComponentsBecomesOneComponent) {
  CFluid f;
  f.Fluidname = "Gas, sour";
  f.FluidNameAlias = "Sour";
  f.FluidType = fluid_type::ChempakAlt;
  f.CPFluid_IR = 12;
  f.CPMixtureNumber = 3;
  const std::string line = f.BuildData();
  EXPECT_EQ(line.find("Gas, sour"), std::string::npos) << "the comma in the name is encoded";

  CFluid g;
  g.ParseData(line);
  EXPECT_EQ(g.Fluidname, "Gas, sour");
  ASSERT_EQ(g.CPNumFluidsInMixture(), 1);
  EXPECT_EQ(g.CPMixture(1)->Fluidname, "Gas, sour");
  EXPECT_EQ(g.CPMixture(1)->FluidNameAlias, "Sour");
  EXPECT_EQ(g.CPMixture(1)->Fluid_IR, 12);
  EXPECT_FLOAT_EQ(g.CPMixture(1)->MixtureFraction, 1.0f);
}

TEST(FluidRecord, NameOnlyAndUnknownTypes) {
  CFluid f;
  f.AddMixtureItem();
  f.ParseData("Gas X,-1,Alias X");
  EXPECT_EQ(f.Fluidname, "Gas X");
  EXPECT_EQ(f.FluidType, -1);
  EXPECT_EQ(f.FluidNameAlias, "Alias X");
  EXPECT_EQ(f.CPNumFluidsInMixture(), 0);
  EXPECT_EQ(f.BuildData(), "");

  CFluid g;
  g.Fluidname = "Kept";
  g.AddMixtureItem();
  g.ParseData("Other,7,Alias");
  EXPECT_EQ(g.FluidType, 7);
  EXPECT_EQ(g.Fluidname, "Kept");
  EXPECT_EQ(g.CPNumFluidsInMixture(), 0);
}

// A record carries only what it holds: an empty record (also the record of
// a fluid whose type has no form, taken over by a full copy) changes nothing
// but the components, and a short library record leaves the property blocks
// it does not reach as they were.
TEST(FluidRecord, EmptyOrShortRecordKeepsWhatItDoesNotCarry) {
  CFluid full;
  full.ParseData(kFullLibraryLine);
  const std::string before = full.BuildData();

  CFluid empty;
  empty.ParseData(kFullLibraryLine);
  empty.AddMixtureItem();
  empty.ParseData("");
  EXPECT_EQ(empty.CPNumFluidsInMixture(), 0);
  EXPECT_EQ(empty.BuildData(), before);

  CFluid unknown;
  unknown.FluidType = fluid_type::NameOnlyUndefined;
  CFluid copied;
  copied.ParseData(kFullLibraryLine);
  copied.CopyMeFromFluidData(unknown);
  EXPECT_EQ(copied.BuildData(), before);

  // The record ends after the alias: the curve fits and the enthalpy table
  // stay; the raw data set, solids and density table take the defaults of
  // their missing blocks.
  CFluid shortRecord;
  shortRecord.ParseData(kFullLibraryLine);
  shortRecord.ParseData("Renamed,1,R");
  EXPECT_EQ(shortRecord.Fluidname, "Renamed");
  EXPECT_EQ(shortRecord.FluidNameAlias, "R");
  EXPECT_EQ(shortRecord.NumViscosityCurveFitConstants(), 5);
  EXPECT_FLOAT_EQ(shortRecord.ViscosityConstant(1), 2E-05f);
  EXPECT_FLOAT_EQ(shortRecord.SpecificHeatConstant(0), 0.24f);
  EXPECT_EQ(shortRecord.ThermalConductivityCurveFitType(), curve_fit::RawData);
  EXPECT_FLOAT_EQ(shortRecord.ThermalConductivityConstant(0), 0.014f);
  EXPECT_EQ(shortRecord.NumPressure_EnthalpyCurves(), 2);
  EXPECT_FLOAT_EQ(shortRecord.EnthalpyPressurePoint(1), 100);
  EXPECT_EQ(shortRecord.NumRawDataSets(), 0);
  EXPECT_EQ(shortRecord.BulkModulusUnits, "None");
  EXPECT_EQ(shortRecord.NumPressure_DensityCurves(), 0);
}

TEST(FluidRecord, OlderLibraryRecordEndingAfterTheRawDataCount) {
  CFluid f;
  f.SetBulkModulusCurveFitType(curve_fit::Equation);
  f.ParseData(
      "Old,1,None,0,deg. F,0,0,0,0,0,None,0,None,0,0,0,-3,lbm/ft3,2,1,2,-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,"
      "-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,-3,None,None,0,0,,-99999,0,None,0");
  EXPECT_EQ(f.BulkModulusUnits, "None");
  EXPECT_EQ(f.RigidityCoefUnits, "None");
  EXPECT_EQ(f.YieldStressUnits, "None");
  EXPECT_EQ(f.NumBulkModulusCurveFitConstants(), 0);
  EXPECT_EQ(f.NumRigidityCoefCurveFitConstants(), 0);
  EXPECT_EQ(f.NumYieldStressCurveFitConstants(), 0);
  EXPECT_EQ(f.BulkModulusCurveFitType(), curve_fit::Equation) << "types stay";
  EXPECT_EQ(f.DensityTableCurveFitType(), curve_fit::Polynomial);
  EXPECT_EQ(f.DensityTableUnits, "None");
  EXPECT_EQ(f.Pressure_DensityUnits, "None");
  EXPECT_EQ(f.NumPressure_DensityCurves(), 0);
  EXPECT_EQ(f.NumDensityCurveFitConstants(), 0) << "the density table setter drops the density constants";
}

TEST(FluidRecord, TypeZeroIsReadAsPolynomialWithTheBlockCount) {
  CFluid f;
  f.ParseData(
      "Old,1,None,0,deg. F,0,0,0,0,0,None,0,None,0,0,0,-3,None,0,0,centipoise,3,1,2,3,-3,None,5,0,0,0,0,0,"
      "-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,0,None,None,0,0,,-99999,0,None,0");
  EXPECT_EQ(f.ViscosityCurveFitType(), curve_fit::Polynomial);
  EXPECT_EQ(f.NumViscosityCurveFitConstants(), 3);
  EXPECT_FLOAT_EQ(f.ViscosityConstant(2), 3);
  EXPECT_EQ(f.EnthalpyCurveFitType(), curve_fit::Polynomial);
}

TEST(FluidRecord, DamagedTableSizeEndsTheReadingWithoutClaimingTheMemory) {
  CFluid f;
  f.ParseData(
      "Damaged,1,D,0,deg. F,0,0,0,0,0,None,0,None,0,0,0,-3,None,0,-3,centipoise,5,1,2,3,4,5,-3,None,5,0,0,0,0,0,"
      "-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,-3,Btu/lbm,psia,30000,30000,1,2,3,None,77,0,Btu/lbm,0");
  EXPECT_EQ(f.Fluidname, "Damaged");
  EXPECT_FLOAT_EQ(f.ViscosityConstant(4), 5) << "fields before the table stay";
  EXPECT_EQ(f.EnthalpyUnits, "Btu/lbm");
  EXPECT_EQ(f.NumPressure_EnthalpyCurves(), 0);
  EXPECT_EQ(f.NumEnthalpyCurveFitConstants(), 0);
  EXPECT_FLOAT_EQ(f.RefTemp, -99999) << "the reading ended at the table";
  EXPECT_LT(f.BuildData().size(), 400u);
  EXPECT_THROW(f.ReDimDensityArrays(32767, 32767), std::length_error);
  EXPECT_EQ(f.NumPressure_DensityCurves(), 0);
}

// Counts at the top of the 16-bit range in a damaged record end their loops:
// a mixture of 32767 groups and a table curve of 32767 constants.
TEST(FluidRecord, LargestCountsInADamagedRecordEndTheirLoops) {
  CFluid mixture;
  mixture.ParseData("Mix,2,0,0,None,3,32767,Methane,CH4,1,0.5");
  ASSERT_EQ(mixture.CPNumFluidsInMixture(), 32767);
  EXPECT_EQ(mixture.CPMixture(1)->Fluidname, "Methane");
  EXPECT_EQ(mixture.CPMixture(32767)->Fluidname, "");
  EXPECT_EQ(mixture.BuildData().rfind("Mix,2,0,0,None,3,32767,Methane,CH4,1,0.5,,,0,0", 0), 0u);

  CFluid table;
  table.ParseData(
      "Wide,1,W,0,deg. F,0,0,0,0,0,None,0,None,0,0,0,-3,None,0,-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,"
      "-3,None,5,0,0,0,0,0,-3,None,5,0,0,0,0,0,-3,Btu/lbm,psia,32767,1,7");
  EXPECT_EQ(table.NumEnthalpyCurveFitConstants(), 32767);
  EXPECT_EQ(table.NumPressure_EnthalpyCurves(), 1);
  EXPECT_FLOAT_EQ(table.EnthalpyConstant(0, 0), 7);
  EXPECT_GT(table.BuildData().size(), 32767u * 2);
}

TEST(FluidRecord, RawDataCountAboveOneKeepsItsCountWithOneSet) {
  std::string line = kFullLibraryLine;
  const std::string marker = ",1,RDS7,";
  line.replace(line.find(marker), marker.size(), ",2,RDS7,");
  CFluid f;
  f.ParseData(line);
  EXPECT_EQ(f.NumRawDataSets(), 2);
  EXPECT_EQ(f.BuildData(), line);
}

TEST(FluidRecord, FluidWithoutRawDataSetWritesCountZero) {
  CFluid f;
  CRawDataSet set;
  set.AddXYData(1, 2, 1, CRawDataSet::kAppendPoint);
  f.CreateRawDataSet(set);
  EXPECT_EQ(f.NumRawDataSets(), 1);
  f.DestroyRawDataSet();
  EXPECT_EQ(f.NumRawDataSets(), 0);
  EXPECT_EQ(f.BuildData(), kNewFluidLine);
}

TEST(FluidRecord, CopiesLightAndFull) {
  CFluid source;
  source.ParseData(kFullLibraryLine);
  source.DBSourceNum = 3;
  source.ReadOnly = true;

  CFluid light;
  light.AddMixtureItem();
  light.SetViscosityConstant(0, 9);
  light.CopyMeFrom(source);
  EXPECT_EQ(light.Fluidname, "Test Gas");
  EXPECT_EQ(light.DBSourceNum, 3);
  EXPECT_TRUE(light.ReadOnly);
  EXPECT_FLOAT_EQ(light.ViscosityConstant(0), 9) << "curve fits untouched";
  EXPECT_EQ(light.CPNumFluidsInMixture(), 1) << "components untouched";

  CFluid full;
  full.AddMixtureItem();
  full.CopyMeFromFluidData(source);
  EXPECT_EQ(full.CPNumFluidsInMixture(), 0);
  EXPECT_EQ(full.BuildData(), kFullLibraryLine);
  EXPECT_EQ(full.DBSourceNum, 0) << "the database number is in no record";
}

TEST(FluidRecord, MixtureListKeepsOrderOnRemoval) {
  CFluid f;
  for (int i = 1; i <= 3; ++i) {
    f.AddMixtureItem();
    f.CPMixture(static_cast<int16_t>(i))->Fluid_IR = static_cast<int16_t>(i * 10);
  }
  f.RemoveMixtureItem(1);
  ASSERT_EQ(f.CPNumFluidsInMixture(), 2);
  EXPECT_EQ(f.CPMixture(1)->Fluid_IR, 20);
  EXPECT_EQ(f.CPMixture(2)->Fluid_IR, 30);
  EXPECT_EQ(f.CPMixture(3), nullptr);
  f.RemoveMixtureItem(1);
  f.RemoveMixtureItem(1);
  EXPECT_EQ(f.CPNumFluidsInMixture(), 0);
  f.RemoveMixtureItem(1);  // outside the list: nothing happens
  EXPECT_EQ(f.CPNumFluidsInMixture(), 0);
}

// The sibling product's fluid line: 116 fields.
std::string BrannLine(bool secondCurveZero) {
  std::string s = "Brann Gas,deg. F,400,-10,30,0.99,-150,deg. F,600,psia,0.05,1,2,3";
  s += ",centipoise,0.011,1E-05,0,0,0,9";  // viscosity
  s += ",Btu/hr-ft-R,0.015,2E-05,0,0,0,9";  // thermal conductivity
  s += ",Btu/lbm-R,0.25,1E-04,0,0,0,9";  // specific heat
  s += ",x,1,2,3,4,5,9";                 // skipped block
  s += ",Btu/lbm,psia,150,60";
  for (int k = 0; k < 10; ++k) {
    const bool zero = (secondCurveZero && k == 1) || k >= 3;
    s += zero ? ",0,0,0,0,0" : ",1" + std::to_string(k) + ",0.2,0,0,0";
    s += "," + std::to_string(100 * (k + 1)) + ",9";
  }
  return s;
}

TEST(FluidRecord, BrannLine) {
  CFluid f;
  f.ReadInBrann2FluidString(BrannLine(true));
  EXPECT_EQ(f.Fluidname, "Brann Gas");
  EXPECT_EQ(f.FluidType, fluid_type::Library);
  EXPECT_EQ(f.TemperatureUnits, "deg. F");
  EXPECT_FLOAT_EQ(f.PC, 600);
  EXPECT_FLOAT_EQ(f.AcentricFactor, 0.05f);
  EXPECT_EQ(f.ViscosityUnits, "centipoise");
  EXPECT_FLOAT_EQ(f.ViscosityConstant(1), 1e-5f);
  EXPECT_EQ(f.ThermalConductivityUnits, "Btu/hr-ft-R");
  EXPECT_FLOAT_EQ(f.ThermalConductivityConstant(0), 0.015f);
  EXPECT_FLOAT_EQ(f.SpecificHeatConstant(1), 1e-4f);
  EXPECT_EQ(f.EnthalpyUnits, "Btu/lbm");
  EXPECT_EQ(f.RefEnthalpyUnits, "Btu/lbm");
  EXPECT_FLOAT_EQ(f.RefEnthalpy, 150);
  EXPECT_FLOAT_EQ(f.RefTemp, 60);
  EXPECT_EQ(f.NumEnthalpyCurveFitConstants(), 5);
  EXPECT_EQ(f.NumPressure_EnthalpyCurves(), 2) << "curves 0 and 2 carry constants";
  EXPECT_FLOAT_EQ(f.EnthalpyConstant(0, 0), 10);
  EXPECT_FLOAT_EQ(f.EnthalpyPressurePoint(1), 200) << "the data stay at curves 0 and 2";

  CFluid g;
  g.ReadInBrann2FluidString(BrannLine(false));
  EXPECT_EQ(g.NumPressure_EnthalpyCurves(), 3);
  EXPECT_FLOAT_EQ(g.EnthalpyConstant(2, 0), 12);
  EXPECT_FLOAT_EQ(g.EnthalpyPressurePoint(2), 300);
  // The result is an ordinary library record that reads back unchanged.
  CFluid h;
  h.ParseData(g.BuildData());
  EXPECT_EQ(h.BuildData(), g.BuildData());
}

class FluidDatabaseTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = (folder_.Path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  korvi::testing::TempFolder folder_;
};

TEST_F(FluidDatabaseTest, SetUpCustomDataFindsTheRecordByExactName) {
  FluidDatabaseFileList dbs;
  dbs.Add(Write("a.dat", "[Other]\r\nx=1\r\n[Fluid List]\r\nNumber= 3\r\n"
                         "Air,0,Air\r\n"
                         "Test Gas,1,first,0,deg. F\r\n" +
                             std::string(kFullLibraryLine) + "\r\n"));
  dbs.Add(Write("b.dat", "[fluid list]\nNumber= 1\n" + std::string(kFullLibraryLine) + "\n"));
  dbs.Add(Write("c.dat", "[Pipe List]\r\nNumber= 0\r\n"));
  dbs.Add(Write("d.dat", "[Fluid List]\r\nCount= 1\r\n" + std::string(kFullLibraryLine) + "\r\n"));

  struct Case {
    int16_t db;
    std::string name;
    int16_t err;
    std::string alias;  // after the call
  };
  const Case cases[] = {
      {1, "Test Gas", 0, "first"},  // the first line of that name wins
      {2, "Test Gas", 0, "TG"},     // header matched ignoring case, LF lines
      {1, "test gas", 1, "None"},   // the name is case-sensitive
      {3, "Test Gas", 1, "None"},   // no fluid section
      {4, "Test Gas", 1, "None"},   // no "Number" line after the header
      {9, "Test Gas", 2, "None"},   // no such database file
  };
  for (const Case& c : cases) {
    CFluid f;
    f.Fluidname = c.name;
    f.DBSourceNum = c.db;
    int16_t err = -5;
    f.SetUpCustomData(err, dbs);
    EXPECT_EQ(err, c.err) << c.db << " " << c.name;
    EXPECT_EQ(f.FluidNameAlias, c.alias) << c.db << " " << c.name;
  }
}

}  // namespace
}  // namespace korvi
