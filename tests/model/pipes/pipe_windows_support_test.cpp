// What the windows read of pipes without a window: the label text and line
// thickness, the definition check, the pipe lists and combos, the detailed
// input text, the parameter changes by identifier, and the Model Data
// columns with the global-edit dependents.

#include <gtest/gtest.h>

#include "common/text/number_conversion.h"
#include "model/pipes/pipe_label.h"
#include "model/pipes/pipe_lists.h"
#include "pipe_test_env.h"
#include "platform/controls/lists.h"
#include "platform/grid.h"

namespace korvi {
namespace {

using testing::PipeEnv;

class MeasuringWorkspace : public testing::FakeWorkspace {
 public:
  float TextWidth(const std::string& text) const override { return 100.0f * static_cast<float>(text.size()); }
  float TextHeight(const std::string&) const override { return 200.0f; }
};

class PipeWindowsSupportTest : public ::testing::Test {
 protected:
  PipeWindowsSupportTest() { env.ctx.Workspace = &ws; }
  CPipe& Drawn(int16_t number, float x1, float y1, float x2, float y2) {
    CPipe& p = *env.pipes.AddNewPipe();
    p.UpdateTagOnly(number);
    p.AddVertex(0, x1, y1, 0);
    p.AddVertex(0, x2, y2, 0);
    return p;
  }
  PipeEnv env;
  MeasuringWorkspace ws;
};

TEST_F(PipeWindowsSupportTest, LabelTextByDirection) {
  env.ctx.Prefs.DirectionMarks = 0;
  struct Case {
    float x2, y2;
    const char* text;
  };
  const Case cases[] = {{2000, 1000, " P7> "},  {0, 1000, " <P7 "},   {1100, 0, " P7^ "},
                        {900, 0, " ^P7 "},     {1000, 3000, " P7v "}, {1000, 1000, "P7"}};
  for (const Case& c : cases) {
    CPipe& p = Drawn(7, 1000, 1000, c.x2, c.y2);
    p.UpdateLabel(true);
    EXPECT_EQ(p.LabelText, c.text) << c.x2 << "," << c.y2;
  }
  env.ctx.Prefs.DirectionMarks = 3;
  CPipe& slope = Drawn(7, 0, 0, 1000, 500);
  slope.UpdateLabel(true);
  EXPECT_EQ(slope.LabelText, " P7 ");
  CPipe& vertical = Drawn(7, 0, 0, 0, 1000);
  vertical.UpdateLabel(true);
  EXPECT_EQ(vertical.LabelText, " P7");

  env.ctx.Prefs.DirectionMarks = 0;
  CPipe& bent = Drawn(7, 2000, 0, 0, 0);
  bent.AddVertex(1, 1000, 500, 0);
  bent.UpstreamJctLabel = 3;
  bent.WSLabelDefaultLocation = false;
  bent.LabelX = 11;
  bent.UpdateLabel(true);
  EXPECT_EQ(bent.LabelText, "  (3>NA)P7 ");
  EXPECT_EQ(bent.LabelX, 11.0f);  // a moved label stays

  CPipe& closed = Drawn(8, 0, 1000, 0, 0);
  closed.WSLabelDefaultLocation = false;
  closed.UpdateLabel(true);
  EXPECT_TRUE(closed.WSLabelDefaultLocation == false);
  CPipe& point = Drawn(9, 50, 50, 50, 50);
  point.WSLabelDefaultLocation = false;
  point.UpdateLabel(true);
  EXPECT_EQ(point.LabelY, -200.0f);
  EXPECT_TRUE(point.WSLabelDefaultLocation);
}

TEST_F(PipeWindowsSupportTest, LabelPlaceBesideAStraightPipe) {
  env.ctx.Prefs.DirectionMarks = 0;
  env.ctx.Prefs.PipeThicknessPixels = 3;
  CPipe& p = Drawn(7, 0, 1000, 2000, 1000);  // level, drawn left to right
  p.ShowNameNum = 1;
  p.UpdateLabel(true);
  // Text " P7> ": 500 wide, 200 high.  Level chord: r = R sin(atan(H/W)),
  // label centre above the midpoint.
  const float d = (3 + 2) * 15 / 2.0f;
  const float bigR = std::sqrt(200.0f * 200 + 500.0f * 500) / 2 + d;
  const float r = bigR * std::sin(std::atan(200.0f / 500));
  EXPECT_NEAR(p.LabelX, -250.0f, 1e-3);
  EXPECT_NEAR(p.LabelY, -r - 100.0f, 1e-2);

  CPipe& down = Drawn(8, 0, 0, 0, 2000);  // vertical, drawn downwards
  down.UpdateLabel(true);
  EXPECT_NEAR(down.LabelX, d, 1e-4);
  EXPECT_NEAR(down.LabelY, -100.0f, 1e-4);

  EXPECT_FALSE(p.IsTextShownOnWksp(3));
  EXPECT_FALSE(p.IsTextShownOnWksp(16));
  p.ShowNameNum = 0;
  EXPECT_TRUE(p.IsTextShownOnWksp(0));
  EXPECT_EQ(env.NewPipe()->ShowOnVR, 1 + 8 + 16);
}

TEST_F(PipeWindowsSupportTest, LineThickness) {
  CPipe& own = Drawn(1, 0, 0, 100, 0);
  own.PipeThickness = 0;
  EXPECT_EQ(GetPipeLineThickness(env.pipes, own.PipeIndex, 2.0f), 0);
  CPipe& small = Drawn(2, 0, 0, 100, 0);
  small.SetID(1);
  small.SetIDUnits("inches");
  CPipe& large = Drawn(3, 0, 0, 100, 0);
  large.SetID(10);
  large.SetIDUnits("inches");
  env.pipes.UpdatePipeIDRange();
  EXPECT_NEAR(env.ctx.MaxPipeIDFeet, 10.0f / 12, 1e-6);
  env.ctx.Prefs.VaryThickness = 1;
  EXPECT_EQ(GetPipeLineThickness(env.pipes, large.PipeIndex, 1.0f), 3);
  EXPECT_EQ(GetPipeLineThickness(env.pipes, small.PipeIndex, 1.0f), 1);
  env.ctx.Prefs.VaryThickness = 0;
  EXPECT_EQ(GetPipeLineThickness(env.pipes, small.PipeIndex, 1.5f), 4);  // 4.5 to even
}

TEST_F(PipeWindowsSupportTest, DefinitionCheck) {
  CPipe& p = Drawn(1, 0, 0, 100, 0);
  EXPECT_FALSE(p.IsPipeDefined(false));
  EXPECT_EQ(p.SpecWindowStatusLines(),
            (std::vector<std::string>{" 1)   Pipe Length", " 2)   Pipe Inner Diameter", " 3)   Upstream Junction",
                                      " 4)   Downstream Junction", " 5)   Roughness/Friction"}));
  p.SetLengthUnits("(None)");
  p.SetID(2);
  p.SetIDUnits("inches");
  p.UpstreamJctLabel = 1;
  p.DownstreamJctLabel = 2;
  struct Friction {
    int16_t model;
    float value;
    bool defined;
  };
  for (const Friction& f : {Friction{1, 0, true}, Friction{2, 0, true}, Friction{3, 0, false}, Friction{4, 0, false},
                            Friction{0, 5, false}}) {
    p.SetRoughnessType(f.model);
    p.SetRoughness(f.value);
    EXPECT_EQ(p.IsPipeDefined(false), f.defined) << f.model;
  }
  p.SetRoughnessType(2);
  p.SetHeatTransferModel(3);
  p.SetU_Units("Btu/s-ft2");
  EXPECT_FALSE(p.IsPipeDefined(false));
  p.SetHeatTransferModel(1);
  EXPECT_FALSE(p.IsPipeDefined(false));
  int16_t line = 0;
  std::string text;
  p.GetPropertyDefinedString(line, 0, false, text);
  EXPECT_EQ(text, "Ambient Temperature = Undefined");
  p.SetAmbientTemperatureUnits("deg. F");
  env.ctx.WorkspaceRedrawPending = false;
  EXPECT_TRUE(p.IsPipeDefined(true));
  EXPECT_TRUE(env.ctx.WorkspaceRedrawPending);
  EXPECT_EQ(p.SpecWindowStatusLines(), std::vector<std::string>{"   All Items Defined"});
  ListBox list("LST_Status");
  p.ShowSpecWindowStatus(list);
  ASSERT_EQ(list.ListCount(), 1);
  EXPECT_EQ(list.List(0), "   All Items Defined");
  line = 0;
  p.GetPropertyDefinedString(line, 2, false, text);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(text, "Pipe Length = Defined");
}

TEST_F(PipeWindowsSupportTest, ListsAndCombos) {
  for (int16_t n : {int16_t{9}, int16_t{30000}, int16_t{5}}) Drawn(n, 0, 0, 100, 0).SetName("Line " + std::to_string(n));
  ListBox list("LST_Pipes");
  FillPipeList(env.pipes, list, false, true);
  ASSERT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.List(0), "5\tLine 5");
  EXPECT_EQ(list.ItemData(2), 30000);
  EXPECT_EQ(list.ListIndex(), 0);
  ComboBox combo("CMB_Pipes");
  FillPipeList(env.pipes, combo, false, false);
  EXPECT_EQ(combo.List(1), "9   (Line 9)");
  EXPECT_EQ(combo.ItemData(1), 1);

  const int16_t nine = env.pipes.GetPipeIndexFromNumber(9);
  const int16_t big = env.pipes.GetPipeIndexFromNumber(30000);
  const int16_t five = env.pipes.GetPipeIndexFromNumber(5);
  EXPECT_EQ(GetAdjacentPipeIndex(env.pipes, nine), big);
  EXPECT_EQ(GetAdjacentPipeIndex(env.pipes, big), five);
  EXPECT_EQ(GetAdjacentPipeIndex(env.pipes, static_cast<int16_t>(-five)), big);
  EXPECT_EQ(CountCostOrOptimizedPipes(env.pipes), 0);

  env.ctx.Prefs.DefaultFrictionModel = 3;
  ComboBox friction("CMB_Friction");
  FillFrictionModelCombo(friction, env.ctx.Prefs);
  EXPECT_EQ(friction.ListCount(), 7);
  EXPECT_EQ(friction.Text(), "Absolute Roughness");
  env.ctx.Prefs.DefaultFrictionModel = 8;
  FillFrictionModelCombo(friction, env.ctx.Prefs);
  EXPECT_EQ(friction.Text(), "Weymouth");
  ComboBox geometry("CMB_Geometry");
  FillPipeGeometryCombo(geometry);
  EXPECT_EQ(geometry.List(4), "Rectangular Duct");
  EXPECT_EQ(geometry.ListIndex(), 0);

  PipeEnv empty;
  ListBox none("LST_None");
  FillPipeList(empty.pipes, none, false, true);
  EXPECT_EQ(none.ListCount(), 0);
  EXPECT_EQ(none.ListIndex(), -1);
}

TEST_F(PipeWindowsSupportTest, DetailedInputText) {
  CPipe& p = Drawn(4, 0, 0, 100, 0);
  EXPECT_EQ(GetPipeDetailedInputText(env.pipes, p.PipeIndex), std::vector<std::string>{"Pipe 4 - Unspecified"});
  p.SetGeometry(PipeGeometry::CylindricalAnnulus);
  p.SetID(2);
  p.SetIDUnits("inches");
  p.SetNonCylinderDimension1(4);
  p.SetNonCylinderDimension1Units("inches");
  p.SetNonCylinderDimension2(2);
  p.SetLengthUnits("feet");
  p.AddLengthSegment(120.5f, 0);
  p.SetRoughnessType(3);
  p.SetRoughness(140);
  p.SetPipeLossString("1:2:0:0.5 800:1:1.5:-1");
  const std::vector<std::string> lines = GetPipeDetailedInputText(env.pipes, p.PipeIndex);
  const std::vector<std::string> expected = {"Pipe 4 Detailed Input Data",
                                             "     Name: Pipe",
                                             "     Geometry: Cylindrical Annulus",
                                             "     Material: Unspecified",
                                             "     Hydraulic Diameter= 2 inches",
                                             "     Outer Diameter= 4 inches",
                                             "     Inner Diameter= 2 None",
                                             "     Length= 120.5 feet",
                                             "     Hazen-Williams Factor= 140",
                                             "     Fittings & Losses= " + SingleToText(p.Losses),
                                             "",
                                             "     Area Change:"};
  ASSERT_EQ(lines.size(), expected.size() + 3);
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  EXPECT_EQ(lines[12].rfind("          Contraction to Smaller Area, K= ", 0), 0u) << lines[12];
  EXPECT_NE(lines[12].find(", Quantity= 2"), std::string::npos);
  EXPECT_EQ(lines[13], "     Additional K:");
  EXPECT_EQ(lines[14], "          K= 1.50");
}

TEST_F(PipeWindowsSupportTest, ParameterChangesByIdentifier) {
  CPipe& p = Drawn(1, 0, 0, 100, 0);
  p.DesignFactor = 1.2f;
  struct Case {
    int32_t id, code;
    float value;
    int16_t intValue;
    int32_t result;
  };
  const Case cases[] = {{3, 3, -50, 0, 0}, {3, 3, -100, 0, 4}, {6, 1, 100, 0, 4}, {6, 1, 99.9f, 0, 0},
                        {5, 11, 0, 1, 4}, {4, 2, 0, 1, 5},     {14, 1, 5, 0, 0},  {30, 1, 1, 0, 4}};
  for (const Case& c : cases)
    EXPECT_EQ(p.ChangePipeParams(c.id, c.code, c.value, c.intValue, ""), c.result) << c.id << "/" << c.code;
  EXPECT_FLOAT_EQ(p.DesignFactor, 0.6f);
  EXPECT_FLOAT_EQ(p.ScalingFactor, 99.9f);
  EXPECT_EQ(p.SpecialCondition(), 0);
  p.SetRoughnessType(7);
  EXPECT_EQ(p.ChangePipeParams(30, 1, 1, 0, ""), 3);

  struct Length {
    float value;
    std::vector<float> segments;
  };
  for (const Length& l : {Length{20, {10, 10, 0}}, Length{25, {10, 10, 5}}, Length{40, {10, 10, 20}}}) {
    CPipe& q = Drawn(2, 0, 0, 100, 0);
    q.SetLengthUnits("feet");
    q.SetElevationUnits("feet");
    for (int i = 0; i < 3; ++i) q.AddLengthSegment(10, 3);
    EXPECT_EQ(q.ChangePipeParams(10, 1, l.value, 0, ""), 0);
    ASSERT_EQ(q.NumLengthSegments(), static_cast<int16_t>(l.segments.size()));
    for (int i = 1; i <= q.NumLengthSegments(); ++i) EXPECT_FLOAT_EQ(q.LengthSegmentLength(i), l.segments[i - 1]);
    EXPECT_EQ(q.LengthSegmentEndElev(3), 0.0f);
    EXPECT_FLOAT_EQ(q.LengthTotalFeet(), l.value);
  }
  EXPECT_EQ(Drawn(3, 0, 0, 1, 0).ChangePipeParams(10, 1, 5, 0, ""), 7);

  CPipe& duct = Drawn(4, 0, 0, 100, 0);
  duct.SetGeometry(PipeGeometry::RectangularDuct);
  EXPECT_EQ(duct.ChangePipeParams(11, 21, 0, 0, "2 inch"), 3);

  CPipe& k = Drawn(5, 0, 0, 100, 0);
  EXPECT_EQ(k.ChangePipeParams(20, 1, 2.5f, 0, ""), 0);
  EXPECT_EQ(k.PipeLossString(), "800:1:2.5:-1");
  EXPECT_FLOAT_EQ(k.Losses, 2.5f);
  k.SetPipeLossString("800:1:1.5:-1");
  EXPECT_EQ(k.ChangePipeParams(20, 2, 2.5f, 0, ""), 0);
  EXPECT_FLOAT_EQ(k.Losses, 4.0f);
  k.SetPipeLossString("100001:1");
  EXPECT_EQ(k.ChangePipeParams(20, 1, 2.5f, 0, ""), 3);
}

TEST_F(PipeWindowsSupportTest, ModelDataColumnsAndGlobalEditDependents) {
  CPipe templ(&env.ctx);
  env.ctx.TemplatePipe = &templ;
  templ.SetMDDefaults();
  EXPECT_EQ(templ.BuildMDParams(), "15,1,10,7,9,11,13,28,40,8,4,5,6,25,26,3");
  templ.MakeTempMDSettings();
  templ.SetMDParam(7, true);
  EXPECT_EQ(templ.NumMDParams(), 15);
  templ.SetMDParam(7, false);
  EXPECT_EQ(templ.NumMDParams(), 14);
  EXPECT_EQ(templ.MDParam(3), 9);
  templ.SetMDParam(104, true);
  auto p = env.NewPipe();
  p->TransferMDSettings();
  EXPECT_EQ(p->MDParam(15), 104);
  EXPECT_EQ(p->MDParamIndex(104), 15);
  templ.ResetMDToTempSettings(false);
  EXPECT_EQ(templ.BuildMDParams(), "15,1,10,7,9,11,13,28,40,8,4,5,6,25,26,3");
  ListBox selection("LST_Params");
  CPipe::FillMDSelection(selection);
  EXPECT_EQ(selection.ListCount(), 47);
  EXPECT_EQ(selection.ItemData(46), 102);

  Grid grid("GRD_Edit");
  const int32_t ids[] = {0, 1, 4, 5, 6, 8, 9, 25, 26, 21};
  grid.SetRows(static_cast<int32_t>(std::size(ids)));
  for (int32_t r = 0; r < grid.Rows(); ++r) grid.SetRowData(r, ids[r]);
  auto walk = [&](int32_t ticked) {
    std::vector<int32_t> rows;
    int32_t start = 0;
    while (true) {
      const int32_t next = p->GetGlobalEditGridDependents(grid, ticked, start);
      if (next == 0) break;
      rows.push_back(next);
      start = next;
    }
    return rows;
  };
  EXPECT_EQ(walk(5), (std::vector<int32_t>{2, 3, 4, 5, 6}));  // geometry row
  EXPECT_EQ(walk(8), (std::vector<int32_t>{7}));              // ambient temperature
  EXPECT_EQ(walk(1), std::vector<int32_t>{});                 // name
}

}  // namespace
}  // namespace korvi
