// Model Data columns of the venturi, general component, heat exchanger and
// spray discharge: defaults, and one cell per header column for every id
// whatever the data; a few cells by value.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/junctions/components/jct_gen_comp.h"
#include "model/junctions/components/jct_heat_exch.h"
#include "model/junctions/components/jct_spray.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/restrictions/jct_venturi.h"
#include "platform/grid.h"
#include "tests/model/junctions/jct_data_test_env.h"

namespace korvi::testing {
namespace {

int CountCells(const std::string& clip) { return static_cast<int>(std::count(clip.begin(), clip.end(), '\t')); }

//! Every id 102..130 gives as many cells as header columns.
void ExpectAligned(const CJctType& t, const CJctCommon& owner) {
  for (int16_t id = 102; id <= 130; ++id) {
    Grid grid;
    grid.SetRows(1);
    grid.SetCols(100);
    grid.SetRow(0);
    int16_t col = 0;
    t.LoadJctTypeMDHeader(grid, col, id);
    std::string clip;
    t.FillJctTypeMDGrid(owner, grid, id, clip);
    EXPECT_EQ(CountCells(clip), col) << t.JctTypeName << " id " << id;
  }
}

struct ModelDataFixture : ::testing::Test {
  JctDataEnv env;
};

TEST_F(ModelDataFixture, CellsMatchTheHeaderForEveryLossAndAreaKind) {
  CJctCommon& jv = env.Add(JctTypeNum::Venturi, 1);
  CJctCommon& jg = env.Add(JctTypeNum::GenComp, 2);
  CJctCommon& jh = env.Add(JctTypeNum::HeatExch, 3);
  CJctCommon& js = env.Add(JctTypeNum::Spray, 4);
  for (int16_t loss = 0; loss <= 4; ++loss) {
    for (int16_t area = 0; area <= 5; ++area) {
      for (CJctCommon* j : {&jv, &jg, &jh}) {
        auto* t = dynamic_cast<CJctRestrictionLoss*>(j->SpecificJunctionType());
        t->SetLossType(loss);
        t->FlowType = static_cast<int16_t>(area % 4);
        t->CurveFitType = area % 2 == 0 ? int16_t{1} : int16_t{2};
        t->SetBaseAreaType(area);
        ExpectAligned(*t, *j);
      }
    }
    js.JSpray()->LossTypeValue = loss;
    js.JSpray()->SprayType = loss % 2;
    ExpectAligned(*js.JSpray(), js);
  }
}

TEST_F(ModelDataFixture, DefaultsAndCells) {
  OneBased<int16_t> common(5);
  const int16_t ids[] = {2, 9, 5, 6, 3};
  for (size_t i = 0; i < 5; ++i) common[i + 1] = ids[i];
  CJctCommon& jv = env.Add(JctTypeNum::Venturi, 1);
  CJctVenturi& v = *jv.JVenturi();
  v.SetMDDefaults(common, 5, 0);
  EXPECT_EQ(v.NumMDParams(), 10);
  EXPECT_EQ(v.MDParam(6), 106);
  v.SetLossValueUser(0.5f);
  std::string clip;
  Grid grid;
  for (int16_t id : {106, 102, 103, 104, 105}) v.FillJctTypeMDGrid(jv, grid, id, clip);
  EXPECT_EQ(clip, "\t\t\tK Constant\t0.5\t\t\t\t\t\t\t\t\t");

  CJctHeatExch& h = *env.Add(JctTypeNum::HeatExch, 2).JHeatExch();
  h.SetMDDefaults(common, 5, 0);
  EXPECT_EQ(h.NumMDParams(), 11);
  h.SetLossType(4);
  h.HexType = 2;
  h.HeatRateUnits = "kW";
  h.HeatRate = 3.0f;
  clip.clear();
  for (int16_t id : {106, 102, 103, 107, 108, 127, 128, 129}) h.FillJctTypeMDGrid(jv, grid, id, clip);
  EXPECT_EQ(clip, "\tCounter-Flow\tTube Configuration\tVariable\t3\tkW\t3\tkW\t3\tkW\t3\tkW\t");

  env.AddPipe(5);
  env.AddPipe(8);
  CJctCommon& js = env.Add(JctTypeNum::Spray, 3);
  js.AddPipe(5, false, false);
  js.AddPipe(-8, false, false);
  CJctSpray& s = *js.JSpray();
  s.SetMDDefaults(common, 5, 0);
  EXPECT_EQ(s.NumMDParams(), 14);
  s.NumJctTypePipes = 2;
  s.SetK_In(2, 0.5f);
  s.SetK_Out(2, 1.5f);
  clip.clear();
  s.FillJctTypeMDGrid(js, grid, 113, clip);
  EXPECT_EQ(clip, "\t(P5) 0, 0\t(P8) 0.5, 1.5\t\t");
  clip.clear();
  s.LossValueData = 0.0f;
  for (int16_t id : {103, 104, 112}) s.FillJctTypeMDGrid(js, grid, id, clip);
  EXPECT_EQ(clip, "\t\t\t");
}

}  // namespace
}  // namespace korvi::testing
