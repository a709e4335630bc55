#include "output/window/pipe_internal.h"

#include <gtest/gtest.h>

#include "common/support/sentinels.h"
#include "units/units_test_env.h"

namespace korvi {
namespace {

// Two pipes: pipe 1 with three segments, pipe 2 never solved.
class FakeResults : public PipePointResults {
 public:
  int32_t SegmentCount(int16_t pipe) const override { return pipe == 1 ? 3 : -1; }
  float PointValue(int16_t, int32_t point, int16_t s) const override {
    switch (s) {
      case 1:
        return 10.0f * static_cast<float>(point);
      case 5:
        return 100.0f - static_cast<float>(point);
      case 16:
        return 123456.0f;
      case 28:
        return 0.5f;
      default:
        return static_cast<float>(UndefinedValue(3));
    }
  }
  double MassFlowRate(int16_t, std::string_view) const override { return 2.5; }
  int16_t SolutionStatus(int16_t) const override { return status; }
  int16_t status = 0;
};

OutputParamList List(std::vector<int16_t> ids) {
  OutputParamList l;
  l.Count = static_cast<int16_t>(ids.size());
  l.Ids = std::move(ids);
  return l;
}

TEST(PipeInternalTest, SegmentColumnsFollowThePipeSelection) {
  OutputCatalogues c;
  PipeSegmentSelection sel;
  SetupPipeSegmentOutputParams(c, List({}), "meters", sel);
  EXPECT_EQ(sel.NumShownSegmentParams, 1);
  EXPECT_EQ(c.PipeSectionParams[1].Units, "meters");

  c.PipeOutputParams[102].DisplayOrder = 3;
  c.PipeOutputParams[102].Units = "feet";
  c.PipeOutputParams[6].Units = "m/sec";
  c.PipeOutputParams[5].Units = "ft/sec";
  SetupPipeSegmentOutputParams(c, List({114, 6, 4, 5, 88}), "meters", sel);
  EXPECT_EQ(sel.NumShownSegmentParams, 4);
  EXPECT_EQ(std::vector<int16_t>(sel.ShownSegmentParams.begin(), sel.ShownSegmentParams.begin() + 4),
            (std::vector<int16_t>{1, 14, 18, 16}));
  EXPECT_EQ(c.PipeSectionParams[1].Units, "feet");
  EXPECT_EQ(c.PipeSectionParams[14].Units, "m/sec");
  EXPECT_EQ(c.PipeSectionParams[16].DisplayOrder, 4);
}

TEST(PipeInternalTest, FillsOneRowPerPoint) {
  testing::UnitsEnv env;
  OutputCatalogues c;
  c.PipeOutputParams[8].Units = "psia";
  c.PipeOutputParams[18].Units = "psid";
  PipeSegmentSelection sel;
  SetupPipeSegmentOutputParams(c, List({8, 87, 18, 32}), "feet", sel);
  FakeResults results;
  PipeInternalFill fill;
  fill.Catalogues = &c;
  fill.Selection = &sel;
  fill.Results = &results;
  fill.Converter = &env.conv;
  Grid grid;
  FillPipeInternalGrid(grid, 1, fill);
  ASSERT_EQ(grid.Rows(), 5);
  ASSERT_EQ(grid.Cols(), 6);
  EXPECT_EQ(grid.TextMatrix(0, 0), "Point");
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(4, 0), "4");
  EXPECT_EQ(grid.TextMatrix(0, 1), "x\r\n(feet)");
  EXPECT_EQ(grid.TextMatrix(2, 3), "1.235E+05");       // Reynolds number at 4 digits
  EXPECT_EQ(grid.TextMatrix(1, 4).substr(0, 1), "-");  // losses change sign
  EXPECT_EQ(grid.TextMatrix(1, 5), "N/A");
  results.status = 2;
  FillPipeInternalGrid(grid, 1, fill);
  EXPECT_EQ(grid.TextMatrix(1, 5), "No Solution");

  FillPipeInternalGrid(grid, 2, fill);  // never solved: header row only
  EXPECT_EQ(grid.Rows(), 1);
  EXPECT_EQ(grid.Cols(), 6);
}

}  // namespace
}  // namespace korvi
