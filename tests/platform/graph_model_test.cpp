// The graph control's model: 1-based sets and points that keep their
// values when counts grow, axis ranges, clear kinds, and the look file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/graph_model.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

TEST(GraphModel, ValuesStayWhenCountsGrowAndIndexesAreChecked) {
  GraphModel g;
  g.SetNumPoints(2);
  g.SetX(1, 2, 5.5);
  g.SetY(1, 2, -1.25);
  g.SetNumSets(3);
  g.SetNumPoints(10);
  EXPECT_EQ(g.X(1, 2), 5.5);
  EXPECT_EQ(g.Y(1, 2), -1.25);
  EXPECT_THROW(g.Y(4, 1), ControlError);
  EXPECT_THROW(g.SetX(1, 0, 1), ControlError);
  EXPECT_THROW(g.SetNumSets(0), ControlError);
  g.SetThisSet(3);
  g.SetThisPoint(10);
  g.SetGraphData(7);
  EXPECT_EQ(g.Y(3, 10), 7);
  g.ClearKind(1);
  EXPECT_EQ(g.Y(3, 10), 0);
  EXPECT_EQ(g.NumPoints(), 10);
}

TEST(GraphModel, AxisRangesFromDataOrFixed) {
  GraphModel g;
  g.SetNumPoints(3);
  const double xs[] = {1, 2, 3}, ys[] = {5, 9, 7};
  for (int p = 1; p <= 3; ++p) g.SetX(1, p, xs[p - 1]), g.SetY(1, p, ys[p - 1]);
  g.SetNoData(1, 2, true);
  double x0, x1, y0, y1;
  g.AxisRanges(x0, x1, y0, y1);
  EXPECT_EQ(x0, 1);
  EXPECT_EQ(x1, 3);
  EXPECT_EQ(y0, 0);  // automatic scaling starts at the origin
  EXPECT_EQ(y1, 7);  // the point without data does not count
  g.SetYScaling(1);
  g.SetYRange(4, 8);
  g.SetXRange(0, 10);
  g.AxisRanges(x0, x1, y0, y1);
  EXPECT_EQ(x0, 0);
  EXPECT_EQ(x1, 10);
  EXPECT_EQ(y0, 4);
  EXPECT_EQ(y1, 8);
}

TEST(GraphModel, LookFileRoundTripAndBadFilesLeaveTheLook) {
  testing::TempFolder dir;
  const std::string path = (dir.Path() / "look.txt").string();
  GraphModel g;
  g.SetNumSets(2);
  g.SetColorIndex(2, 12);
  g.SetThickness(1, 4);
  g.SetMarkersOnly(2, true);
  g.SetBackgroundColorIndex(7);
  g.SetLookFile(path);
  g.SetDrawMode(graphdraw::WriteLook);
  EXPECT_EQ(g.LookError(), "");

  GraphModel h;
  h.SetNumSets(2);
  h.SetLookFile(path);
  h.SetDrawMode(graphdraw::ReadLook);
  EXPECT_EQ(h.LookError(), "");
  EXPECT_EQ(h.Look(), g.Look());
  EXPECT_EQ(h.ColorIndex(2), 12);

  std::ofstream(path, std::ios::binary) << "[Graph Look]\r\nBackground=99\r\n";
  h.SetDrawMode(graphdraw::ReadLook);
  EXPECT_NE(h.LookError().find("Background"), std::string::npos);
  EXPECT_EQ(h.BackgroundColorIndex(), 7);
  h.SetLookFile((dir.Path() / "missing.txt").string());
  h.SetDrawMode(graphdraw::ReadLook);
  EXPECT_FALSE(h.LookError().empty());
}

}  // namespace
}  // namespace korvi
