#include "common/rawdata/raw_data_set.h"

#include <gtest/gtest.h>

#include "common/support/sentinels.h"
#include "common/text/number_conversion.h"
#include "common/rawdata/raw_data_test_views.h"

namespace korvi {
namespace {

const float kEmpty = CRawDataSet::EmptyMark();

CRawDataSet MakeSet(std::initializer_list<std::pair<float, float>> points) {
  CRawDataSet s;
  for (auto [x, y] : points) s.AddXYData(x, y, 1, CRawDataSet::kAppendPoint);
  return s;
}

TEST(RawDataSet, EditingAndQueries) {
  CRawDataSet s;
  for (float x : {3.0f, 1.0f, 2.0f}) s.AddXYData(x, x * 10, 1, CRawDataSet::kSortedInsert);
  EXPECT_EQ(s.AddXYData(2.0f, 99.0f, 1, CRawDataSet::kSortedInsert), 3);  // after the existing 2
  ASSERT_EQ(s.NumDataPoints(), 4);
  EXPECT_EQ(s.XValue(1), 1.0f);
  EXPECT_EQ(s.YValue(3, 1), 99.0f);
  EXPECT_EQ(s.XValue(0), 0.0f);
  EXPECT_EQ(s.YValue(1, 2), 0.0f);
  EXPECT_EQ(s.AddXYData(5, 5, 1, 9), 0);  // no point 9

  CRawDataSet e;
  EXPECT_EQ(e.AddXYData(4, 4, 1, CRawDataSet::kSortedInsert), 1);

  CRawDataSet v = MakeSet({{1, 5}, {2, 5}, {3, 5}});
  EXPECT_FALSE(v.YDataVaries(1));
  v.AddXYData(4, 6, 1, CRawDataSet::kAppendPoint);
  EXPECT_TRUE(v.YDataVaries(1));
  EXPECT_FALSE(MakeSet({{1, 5}}).YDataVaries(1));
  EXPECT_FALSE(v.YDataVaries(2));
  v.MarkYDataEmpty(1);
  EXPECT_FALSE(v.YDataExists(1));
  v.AddXYData(9, 0, 1, CRawDataSet::kLastPoint);
  EXPECT_TRUE(v.YDataExists(1));  // a single 0 counts

  CRawDataSet g;
  g.ResetNumYGroups(3);
  for (int c = 1; c <= 3; ++c) g.SetYUnits(c, "u" + std::to_string(c));
  int16_t p = g.AddXYData(1, 10, 1, CRawDataSet::kAppendPoint);
  g.AddXYData(1, 20, 2, p);
  g.AddXYData(1, 30, 3, p);
  g.RemoveYColumn(2);
  EXPECT_EQ(g.NumYGroups(), 2);
  EXPECT_EQ(g.YValue(1, 2), 30.0f);
  EXPECT_EQ(g.YUnits(2), "u3");
  CRawDataSet one;
  one.RemoveYColumn(1);
  EXPECT_EQ(one.NumYGroups(), 1);
}

TEST(RawDataSet, DataListCopyAndChangeDetection) {
  ScopedRegionalSymbols region(",", ".");
  CRawDataSet s;
  s.ResetNumYGroups(2);
  s.XUnits = "sec";
  int16_t p = s.AddXYData(0.5f, 1.25f, 1, CRawDataSet::kAppendPoint);
  s.AddXYData(0.5f, kEmpty, 2, p);
  p = s.AddXYData(1, kEmpty, 1, CRawDataSet::kAppendPoint);
  s.AddXYData(1, kEmpty, 2, p);
  p = s.AddXYData(2, 3, 1, CRawDataSet::kAppendPoint);
  s.AddXYData(2, 4, 2, p);
  EXPECT_EQ(s.DataList(0, true, 0, true), "1,0,5,1,25,\r\n2,2,3,4");
  EXPECT_EQ(s.DataList(2, false, 1, false), "0,5 \r\n1 \r\n2 4");

  CRawDataSet copy;
  copy.CopyMeFrom(s);
  EXPECT_FALSE(s.HasDataChanged(copy));
  copy.RefKey = "RDS9";
  EXPECT_FALSE(s.HasDataChanged(copy));
  copy.SetYUnits(2, "psia");
  EXPECT_TRUE(s.HasDataChanged(copy));
  copy.CopyMeFrom(s);
  copy.AddXYData(2, 4.5f, 2, 3);
  EXPECT_TRUE(s.HasDataChanged(copy));
}

TEST(RawDataSet, References) {
  CRawDataSet s;
  EXPECT_EQ(s.AddRefObj(5, 1, 1), 1);
  EXPECT_EQ(s.AddRefObj(5, 1, 1), 1);
  EXPECT_EQ(s.AddRefObj(5, 2, 2), 0);  // another object type
  s.AddRefObj(5, 2, 1);
  s.AddRefObj(6, 1, 1);
  s.AddRefObj(5, 3, 1);
  EXPECT_EQ(s.NumRefObjects(), 4);
  EXPECT_EQ(s.NumRefObjsFromScenario(1), 2);
  s.RemoveRefObj(5, 0);
  ASSERT_EQ(s.NumRefObjects(), 1);
  EXPECT_EQ(s.RefObject(1), 6);
  EXPECT_EQ(s.RefObject(2), 0);

  CRawDataSet d;
  d.AddRefObj(1, 2, 1);
  d.AddRefObj(2, 3, 1);
  d.AddRefObj(3, 5, 1);
  d.DeleteAndShiftScenarioReferences(3);
  ASSERT_EQ(d.NumRefObjects(), 2);
  EXPECT_EQ(d.RefObjectScenarioNum(1), 2);
  EXPECT_EQ(d.RefObjectScenarioNum(2), 4);
  d.ClearAllReferences(4);
  EXPECT_EQ(d.NumRefObjects(), 1);
  d.ClearAllReferences(0);
  EXPECT_EQ(d.NumRefObjects(), 0);
}

TEST(RawDataSet, GridTransfer) {
  testing::MemoryGrid grid(5, 3);
  const char* rows[4][2] = {{"3", "30"}, {"", "40"}, {"1", "10"}, {"2", ""}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 2; ++c) grid.SetTextMatrix(r + 1, c + 1, rows[r][c]);
  CRawDataSet s;
  s.TransferDataFromGrid(grid, 1, 1, true);
  ASSERT_EQ(s.NumDataPoints(), 2);
  EXPECT_EQ(s.XValue(1), 1.0f);
  EXPECT_EQ(s.YValue(2, 1), 30.0f);

  testing::MemoryGrid out(2, 2);
  s.LoadDataIntoGrid(out);
  EXPECT_EQ(out.Rows(), 4);
  EXPECT_EQ(out.Cols(), 3);
  EXPECT_EQ(out.TextMatrix(2, 1), "3");
  EXPECT_EQ(out.TextMatrix(2, 2), "30");
  EXPECT_EQ(out.TextMatrix(3, 1), "");
}

TEST(RawDataSet, SolverUnitCopy) {
  testing::FakeUnits units;
  CRawDataSet s;
  s.ResetNumYGroups(2);
  s.XUnits = "min";
  s.SetYUnits(1, "Percent");
  s.SetYUnits(2, "psig");
  int16_t p = s.AddXYData(1, 50, 1, CRawDataSet::kAppendPoint);
  s.AddXYData(1, 10, 2, p);
  p = s.AddXYData(2, kEmpty, 1, CRawDataSet::kAppendPoint);
  s.AddXYData(2, 20, 2, p);
  s.SetupArraysInSolverUnits(units, -1, 2);
  EXPECT_FLOAT_EQ(s.XSolver(1), 60);
  EXPECT_FLOAT_EQ(s.YSolver(1, 1), 1.0f);        // 50 * 0.01 * 2
  EXPECT_EQ(s.YSolver(2, 1), kEmpty);            // empty mark survives
  EXPECT_FLOAT_EQ(s.YSolver(1, 2), 24.7f);       // pressure: no scaling
  EXPECT_FLOAT_EQ(s.DeltaXSolver, 60);
  EXPECT_FLOAT_EQ(s.MinXSolver, 60);
  EXPECT_FLOAT_EQ(s.MaxXSolver, 120);
  EXPECT_FLOAT_EQ(s.GetInterpolatedValueSolverUnits(90, 2, true), 29.7f);

  CRawDataSet single = MakeSet({{3, 1}});
  single.XUnits = "sec";
  single.SetupArraysInSolverUnits(units);
  EXPECT_EQ(single.DeltaXSolver, 0.0f);
  EXPECT_EQ(single.MaxXSolver, 3.0f);
}

}  // namespace
}  // namespace korvi
