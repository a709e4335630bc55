#include "output/catalogue/output_units.h"

#include <gtest/gtest.h>

namespace korvi {
namespace {

class OutputUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    units_.PreferredUnits[UnitFamilyIndex::Pressure] = "bar";
    units_.PreferredUnits[UnitFamilyIndex::Velocity] = "m/sec";
  }
  static OutputParamList List(std::vector<int16_t> ids) {
    OutputParamList list;
    list.Count = static_cast<int16_t>(ids.size());
    list.Ids = std::move(ids);
    return list;
  }
  OutputCatalogues c_;
  UnitState units_;
};

TEST_F(OutputUnitsTest, SelectedParametersGetUnitsOfTheirFamily) {
  OutputParamArray& pipe = c_.PipeOutputParams;
  pipe[8].Units = "None";   // pressure, no units yet
  pipe[9].Units = "PSIA";   // pressure unit in other case: kept
  pipe[10].Units = "feet";  // foreign: replaced
  pipe[83].Units = "None";  // Mach number: no family, kept
  pipe[11].Units = "feet";  // not selected: kept
  ValidateParamListUnits(pipe, List({8, 9, 10, 83}), units_);
  EXPECT_EQ(pipe[8].Units, "bar");
  EXPECT_EQ(pipe[9].Units, "PSIA");
  EXPECT_EQ(pipe[10].Units, "bar");
  EXPECT_EQ(pipe[83].Units, "None");
  EXPECT_EQ(pipe[11].Units, "feet");
}

TEST_F(OutputUnitsTest, ListEndsAtAnIdWithoutDescriptor) {
  OutputParamArray& pipe = c_.PipeOutputParams;
  ValidateParamListUnits(pipe, List({8, 9, 400, 10}), units_);
  EXPECT_EQ(pipe[8].Units, "bar");
  EXPECT_EQ(pipe[9].Units, "bar");
  EXPECT_EQ(pipe[10].Units, "None");

  OutputParamList empty = List({8});
  empty.Count = 0;
  ValidateParamListUnits(pipe, empty, units_);
  // A count beyond the stored IDs reads no further than the list.
  OutputParamList shortList = List({5});
  shortList.Count = 3;
  ValidateParamListUnits(pipe, shortList, units_);
  EXPECT_EQ(pipe[5].Units, "m/sec");
}

TEST_F(OutputUnitsTest, EveryCatalogueIsValidated) {
  OutputSelectionLists lists;
  lists.JctOrder = List({1});
  lists.CostReportOrder = List({3});
  ValidateOutputParamUnits(c_, lists, units_);
  EXPECT_EQ(c_.JctOutputParams[1].Units, "bar");
  EXPECT_EQ(c_.CostReportParams[3].Units, units_.PreferredUnits[UnitFamilyIndex::Monetary]);
}

TEST_F(OutputUnitsTest, ComboFillers) {
  const UnitListContent pressure = FillPipeParamUnitsCombo(c_, 8, "None", units_);
  ASSERT_FALSE(pressure.Items.empty());
  EXPECT_EQ(pressure.SelectedText(), "bar");
  EXPECT_EQ(FillPipeParamUnitsCombo(c_, 8, " psia ", units_).SelectedText(), "psia");
  EXPECT_EQ(FillPipeParamUnitsCombo(c_, 8, "furlong", units_).SelectedText(), "bar");
  EXPECT_TRUE(FillPipeParamUnitsCombo(c_, 83, "None", units_).Items.empty());
  EXPECT_TRUE(FillPipeParamUnitsCombo(c_, 0, "None", units_).Items.empty());
  EXPECT_TRUE(FillJctTransientParamUnitsCombo(c_, 7, "None", units_).Items.empty());
}

TEST_F(OutputUnitsTest, ShownParameters) {
  c_.PipeOutputParams[4].DisplayOrder = 1;
  c_.PipeOutputParams[5].DisplayOrder = 0;
  EXPECT_TRUE(IsPipeOutputParamShown(c_, 4));
  EXPECT_FALSE(IsPipeOutputParamShown(c_, 5));
  EXPECT_FALSE(IsPipeOutputParamShown(c_, 16));
  c_.JctOutputParams[3].DisplayOrder = 12;
  EXPECT_TRUE(IsJctOutputParamShown(c_, 3));
  EXPECT_FALSE(IsJctOutputParamShown(c_, 7));
}

}  // namespace
}  // namespace korvi
