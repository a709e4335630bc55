// Physical properties of materials and insulations: constants, evaluation,
// copies, the merge rule of material lines and the insulation line.

#include <gtest/gtest.h>

#include "common/rawdata/raw_data_set.h"
#include "model/pipe_library/insulation.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/pipe_names.h"

namespace korvi {
namespace {

const char kFiveZeros[] = "1,5,0,0,0,0,0";

std::string MaterialLine(const std::string& block) { return "0,Steel,,,,,,,10,,0,1,,0,1," + block; }

TEST(PhysicalPropertiesTest, CatalogueDescriptors) {
  CPipeMaterial material;
  CInsulation insulation;
  EXPECT_TRUE(material.PhysicalPropertyIsUsed(0));
  EXPECT_TRUE(material.PhysicalPropertyIsPolynomial(1));
  EXPECT_FALSE(material.PhysicalPropertyIsUsed(2));
  EXPECT_EQ(material.PhysicalPropertyUnitFamily(4), -1);
  EXPECT_EQ(material.PhysicalPropertyUnitFamily(3), 6);
  EXPECT_EQ(insulation.PhysicalPropertyUnitFamily(3), 0);
  EXPECT_EQ(insulation.InterpolatedColumn(1), 1);
  EXPECT_EQ(material.InterpolatedColumn(0), 0);
  EXPECT_EQ(GetMaterialPropertyName(3, false), "Bulk Modulus of Elasticity");
  EXPECT_EQ(GetInsulationPropertyName(3, true), "");
}

TEST(PhysicalPropertiesTest, ConstantsBeyondTheCountReadAndStoreZero) {
  CPipeMaterial m;
  m.SetNumCurveFitConsts(1, 5);
  for (int16_t k = 0; k < 5; ++k) m.SetCurveFitConstant(1, k, static_cast<float>(k + 1));
  m.SetNumCurveFitConsts(1, 3);
  EXPECT_EQ(m.CurveFitConstant(1, 3), 0.0f);  // old fourth constant still in its slot
  EXPECT_EQ(m.RawConstantSlot(1, 3), 4.0f);
  EXPECT_EQ(m.CurveFitConstant(1, 2), 3.0f);
  m.SetNumCurveFitConsts(0, 1);
  m.SetCurveFitConstant(0, 2, 7.0f);
  EXPECT_EQ(m.RawConstantSlot(0, 2), 0.0f);
  m.SetCurveFitConstant(0, 7, 7.0f);  // ignored
  EXPECT_EQ(m.CurveFitConstant(0, 7), 0.0f);
}

TEST(PhysicalPropertiesTest, EvaluatesPolynomialAndInterpolatedData) {
  CPipeMaterial m;
  m.SetNumCurveFitConsts(1, 3);
  m.SetCurveFitConstant(1, 0, 30.0f);
  m.SetCurveFitConstant(1, 1, -0.01f);
  m.SetCurveFitConstant(1, 2, 1e-6f);
  EXPECT_NEAR(m.PropertyValue(1, 100.0f), 30.0f - 1.0f + 0.01f, 1e-4);
  const float c[5] = {1, 2, 3, 0, 0};
  EXPECT_EQ(EvalPropertyPolynomial(2, 2.0f, c), 0.0f);
  EXPECT_EQ(EvalPropertyPolynomial(-3, 2.0f, c), 17.0f);

  CRawDataSet data;
  data.ResetNumYGroups(1);
  data.AddXYData(0.0f, 10.0f, 1, CRawDataSet::kAppendPoint);
  data.AddXYData(100.0f, 20.0f, 1, CRawDataSet::kAppendPoint);
  m.CreateRawDataSet(data);
  m.SetCurveFitType(1, CurveFit::Interpolated);
  EXPECT_NEAR(m.PropertyValue(1, 25.0f), 12.5f, 1e-5);
  EXPECT_FALSE(m.DataExists(0));  // raw data do not count
  EXPECT_TRUE(m.DataExists(1));
}

TEST(PhysicalPropertiesTest, CopyLeavesTheRawDataSetBehind) {
  CPipeMaterial source;
  source.TemperatureUnits = "deg. F";
  source.MaxTemp = 500;
  source.SetPropertyUnits(0, "lbm/ft3");
  source.SetNumCurveFitConsts(0, 1);
  source.SetCurveFitConstant(0, 0, 490);
  CRawDataSet data;
  source.CreateRawDataSet(data);
  CPipeMaterial copy;
  copy.CopyMeFromPhysicalProperties(source);
  EXPECT_EQ(copy.TemperatureUnits, "deg. F");
  EXPECT_EQ(copy.CurveFitConstant(0, 0), 490.0f);
  EXPECT_EQ(copy.NumRawDataSets(), 0);
  CPipeMaterial whole(source);  // a whole copy owns its own raw data set
  EXPECT_EQ(whole.NumRawDataSets(), 1);
  EXPECT_NE(whole.RawDataSet(), source.RawDataSet());
}

TEST(PhysicalPropertiesTest, MaterialLinesMergeByCompleteness) {
  CPipeMaterial m;
  const std::string first = MaterialLine(std::string("deg. F,500,-100,5,0,lbm/ft3,1,1,490,1,Btu/hr-ft-R,1,3,30,-0.01,1E-06,") +
                                         "2,None," + kFiveZeros + ",3,None," + kFiveZeros + ",4,None," + kFiveZeros +
                                         ",1,None,1,2,deg. F,Btu/hr-ft-R,0,30,100,25");
  m.ParsePhysicalProperties(first, 1);
  EXPECT_EQ(m.CurveFitConstant(0, 0), 490.0f);
  EXPECT_EQ(m.NumCurveFitConsts(1), 3);
  EXPECT_EQ(m.NumRawDataSets(), 1);

  // Second database: units None and no constants for density and
  // conductivity, another range, no raw data.
  const std::string second = MaterialLine(std::string("deg. C,200,0,5,0,None,1,0,1,None,1,0,") + "2,Btu/lbm-R,1,1,0.11,3,None," +
                                          kFiveZeros + ",4,None," + kFiveZeros + ",0");
  m.ParsePhysicalProperties(second, 2);
  EXPECT_EQ(m.PropertyUnits(0), "lbm/ft3");
  EXPECT_EQ(m.CurveFitConstant(0, 0), 490.0f);
  EXPECT_EQ(m.NumCurveFitConsts(1), 3);
  EXPECT_EQ(m.PropertyUnits(2), "Btu/lbm-R");  // more complete data replace
  EXPECT_EQ(m.TemperatureUnits, "deg. C");    // the range always replaces
  EXPECT_EQ(m.MaxTemp, 200.0f);
  EXPECT_EQ(m.NumRawDataSets(), 0);  // and the raw data set goes

  // A size line or a line without the block changes nothing.
  m.ParsePhysicalProperties("0,Steel,2 inch,,,,,,10,,0,1,,0", 1);
  m.ParsePhysicalProperties("0,Steel,,,,,,,10,,0,1,,0", 1);
  EXPECT_EQ(m.TemperatureUnits, "deg. C");
}

TEST(InsulationTest, FreshInsulationLineAndRoundTrip) {
  CInsulation fresh;
  fresh.Name = "X";
  std::string expected = "X,1,None,0,0,3";
  for (int i = 0; i < 3; ++i) expected += "," + std::to_string(i) + ",None,1,5,0,0,0,0,0";
  expected += ",0";
  EXPECT_EQ(fresh.BuildData(), expected);

  const std::string lines[] = {
      "Mineral Wool,1,deg. F,1200,0,3,0,lbm/ft3,1,1,8,1,Btu/hr-ft-R,1,3,1.833333E-02,2.083333E-05,4.166667E-08,"
      "2,Btu/lbm-R,1,1,0.2,0",
      "Board,2,deg. C,300,-20,3,0,kg/m3,1,1,48,1,W/m-K,2,0,2,None,1,0,1,None,1,2,deg. C,W/m-K,0,0.035,100,0.045",
  };
  for (const std::string& line : lines) {
    CInsulation ins;
    ins.Name = InsulationLineName(line);
    ins.ParseInsulationData(line);
    EXPECT_EQ(ins.BuildData(), line);
  }
}

TEST(InsulationTest, RawDataCountZeroDropsTheSetAndCopyTakesOnlyIdentity) {
  CInsulation ins;
  ins.Name = "Board";
  ins.ParseInsulationData("Board,2,deg. C,300,-20,3,0,kg/m3,1,1,48,1,W/m-K,2,0,2,None,1,0,1,None,1,2,deg. C,W/m-K,0,0.035,100,0.045");
  ASSERT_EQ(ins.NumRawDataSets(), 1);
  ins.ParseInsulationData("Board,3,deg. C,300,-20,3,0,kg/m3,1,1,48,1,W/m-K,1,1,0.04,2,None,1,0,0");
  EXPECT_EQ(ins.NumRawDataSets(), 0);
  EXPECT_EQ(ins.Version(), 3);

  CInsulation other;
  other.Name = "Other";
  other.DBSourceNum = 2;
  other.ReadOnly = true;
  ins.CopyMeFrom(other);
  EXPECT_EQ(ins.Name, "Other");
  EXPECT_TRUE(ins.ReadOnly);
  EXPECT_EQ(ins.Version(), 3);
  EXPECT_EQ(ins.CurveFitConstant(1, 0), 0.04f);
}

}  // namespace
}  // namespace korvi
