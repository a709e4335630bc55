// The table helper of the Output window: column formats and markers, whole
// rows, header forms, the label column, outlines and undone table steps.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/support/sentinels.h"
#include "common/support/transient_control.h"
#include "output/catalogue/output_catalogue.h"
#include "output/rows/ms_output.h"
#include "output/tables/output_table.h"
#include "output/window/output_form.h"
#include "platform/controls/tab_control.h"

namespace korvi {
namespace {

OneBased<double> Values(std::initializer_list<double> v) {
  OneBased<double> out;
  for (double x : v) out.Add(x);
  return out;
}

TEST(TableColumns, OneFormatPerColumnAndMarkersAsTheirTexts) {
  const ColumnNumberStyle style;  // 4 digits, aligned decimal points
  const double na = UndefinedValue(UndefinedKind::NotApplicable);
  const double noSolution = UndefinedValue(UndefinedKind::NoSolution);
  TableText text(4);
  text.AppendNumberColumn(Values({1.5, 120.25, na, noSolution}), style);
  text.AppendNumberColumn(Values({1.5, 0.0, 2.0, 3.0}), style);
  EXPECT_EQ(text.Columns(), 2);
  // The column of 1.5 and 120.25 shares one format: both have the same
  // number of decimals, chosen by the largest magnitude.
  const std::string a = text.RowText(1).substr(0, text.RowText(1).find('\t'));
  const std::string b = text.RowText(2).substr(0, text.RowText(2).find('\t'));
  EXPECT_EQ(a.size() - a.find('.'), b.size() - b.find('.')) << a << " " << b;
  EXPECT_EQ(text.RowText(3).substr(0, 4), "N/A\t");
  EXPECT_EQ(text.RowText(4).substr(0, text.RowText(4).find('\t')), UndefinedValueText(noSolution));
  // A marker never takes part in the magnitudes.
  const ColumnNumberFormat withMarker(Values({2.0, na}), 2, style);
  const ColumnNumberFormat without(Values({2.0}), 1, style);
  EXPECT_EQ(withMarker.Largest(), without.Largest());
  EXPECT_EQ(withMarker.Smallest(), without.Smallest());
  // Just above the bound is a number; at the bound a text.
  EXPECT_FALSE(IsUndefinedCell(-0.14e30));
  EXPECT_TRUE(IsUndefinedCell(-0.15e30));
  EXPECT_NE(ColumnNumberFormat::LoneValue(-0.14e30, style).find("E"), std::string::npos);
}

TEST(TableColumns, ScientificColumnsHaveDigitsLessOneDecimals) {
  ColumnNumberStyle style;
  style.Scientific = true;
  style.Format.Digits = 4;
  const ColumnNumberFormat f(Values({123456.0}), 1, style);
  EXPECT_EQ(f.Text(123456.0), "1.235E+05");
  EXPECT_EQ(f.Text(UndefinedValue(UndefinedKind::NotApplicable)), "N/A");
}

TEST(TableColumns, ParameterColumnsReadEachColumnInOneCall) {
  OutputParamArray params(5);
  params[2].TextOnlyOutput = true;
  TableText text(3);
  int numberCalls = 0, textCalls = 0;
  ParameterColumnSource source;
  source.Numbers = [&](OneBased<double>& v, int16_t p, const COutputParam&) {
    ++numberCalls;
    for (size_t r = 1; r <= v.Count(); ++r) v[r] = p * 10.0 + static_cast<double>(r);
  };
  source.Texts = [&](OneBased<std::string>& t, int16_t) {
    ++textCalls;
    for (size_t r = 1; r <= t.Count(); ++r) t[r] = "J" + std::to_string(r);
  };
  AppendParameterColumns(text, params, {1, 2, 9}, source, {});
  EXPECT_EQ(numberCalls, 1);
  EXPECT_EQ(textCalls, 1);
  EXPECT_EQ(text.Columns(), 3);
  EXPECT_EQ(text.RowText(2), "12.00\tJ2\t\t");  // an id outside the catalogue: an empty column
}

TEST(TableColumns, ColumnListSetsGridColumns) {
  OutputParamArray params(40);
  params[31].GridColumn = 7;
  const auto cols = TableColumnList(params, {3, 31, 99, 5}, [](int16_t p) { return p == 31; });
  EXPECT_EQ(cols, (std::vector<int16_t>{3, 5}));
  EXPECT_EQ(params[3].GridColumn, 1);
  EXPECT_EQ(params[5].GridColumn, 2);
  EXPECT_EQ(params[31].GridColumn, 0);
}

TEST(TableRows, RowsEnterWholeWhileTheGridHoldsItsNotices) {
  Grid grid;
  grid.SetCols(3);
  grid.SetRows(1);
  int notices = 0;
  grid.SetGridObserver([&](const GridChange&) { ++notices; });
  TableText text(3);
  for (int32_t r = 1; r <= 3; ++r) text.AppendCell(r, "a" + std::to_string(r));
  text.EndColumn();
  for (int32_t r = 1; r <= 3; ++r) text.AppendCell(r, "b" + std::to_string(r));
  text.EndColumn();
  TableRowOptions options;
  options.Label = [](int32_t r) { return "L" + std::to_string(r); };
  options.RowData = [](int32_t r) { return r * 10; };
  options.Only = {3, 1};
  options.DataBackColor = [](int32_t r, Color& c) {
    c = Rgb(1, 2, static_cast<uint8_t>(r));
    return r == 3;
  };
  EXPECT_EQ(AppendTableRows(grid, text, options), 1);
  EXPECT_TRUE(grid.Redraw());
  EXPECT_EQ(notices, 1);  // one notice for all the rows
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.TextMatrix(1, 0), "L3");
  EXPECT_EQ(grid.TextMatrix(1, 2), "b3");
  EXPECT_EQ(grid.TextMatrix(2, 1), "a1");
  EXPECT_EQ(grid.RowData(1), 30);
  EXPECT_EQ(grid.RowHeight(2), tablesize::DataRow);
  EXPECT_EQ(grid.CellBackColor(1, 2), Rgb(1, 2, 3));
  EXPECT_FALSE(grid.HasCellBackColor(2, 1));
}

struct TableLayout : ::testing::Test {
  OutputForm form;
  Grid grid;
  OutputParamArray params{3};
  TableLayout() {
    params[1].SetHeaderText("Pressure Static Inlet");
    params[1].Units = "psia";
    params[1].UsesUnits = true;
    params[2].SetHeaderText("Name");
    params[2].TextOnlyOutput = true;
    params[2].UnitType = -1;
    grid.SetCols(3);
    grid.SetRows(1);
    grid.AddItem("12\t1.5\tA");
    grid.AddItem("13\t2.5\tB");
  }
};

TEST_F(TableLayout, HeaderFormsFollowWrapHeaders) {
  SetParameterColumnHeaders(grid, form, params, {1, 2}, false);
  EXPECT_EQ(grid.TextMatrix(0, 1), params[1].HeaderText());
  EXPECT_EQ(grid.ColWidth(1), static_cast<GridTwips>(form.GetGridColumnWidth(grid, 1, false)));
  // Wrapped: a title wider than the cells takes three lines, the others
  // the title, an empty line and the units.
  SetParameterColumnHeaders(grid, form, params, {1, 2}, true);
  EXPECT_EQ(grid.TextMatrix(0, 1), params[1].HeaderText3Lines());
  grid.SetTextMatrix(1, 2, "A name much wider than its header title");
  SetParameterColumnHeaders(grid, form, params, {1, 2}, true);
  EXPECT_EQ(grid.TextMatrix(0, 2), params[2].HeaderText2LineFeeds());
  EXPECT_GE(grid.ColWidth(2), static_cast<GridTwips>(form.GetGridColumnWidth(grid, 2, false)));

  SetParameterColumnFormats(grid, params, {1, 2}, nullptr);
  EXPECT_EQ(grid.ColAlignment(1), gridalign::RightBottom);
  EXPECT_EQ(grid.ColAlignment(2), gridalign::LeftBottom);
  EXPECT_EQ(grid.FixedAlignment(1), gridalign::CenterTop);
  EXPECT_EQ(grid.ColData(2), -1);
}

TEST_F(TableLayout, LabelColumnAndItsOutlineRoom) {
  LabelColumnLayout layout;
  layout.Header = "Jct";
  LayoutLabelColumn(grid, form, layout);
  const GridTwips plain = grid.ColWidth(0);
  EXPECT_EQ(grid.TextMatrix(0, 0), "Jct");
  EXPECT_EQ(grid.RowHeight(0), 425);
  EXPECT_EQ(grid.CellAlignment(2, 0), gridalign::CenterBottom);
  EXPECT_EQ(grid.FixedAlignment(0), gridalign::CenterCenter);
  layout.Outline = true;
  layout.WrapHeaders = true;
  LayoutLabelColumn(grid, form, layout);
  EXPECT_EQ(grid.ColWidth(0), plain + 300);
  EXPECT_EQ(grid.RowHeight(0), 625);
  EXPECT_EQ(grid.CellAlignment(1, 0), gridalign::LeftBottom);

  EXPECT_EQ(TableCornerText(form, nullptr, -1, "Jct"), "Jct");
  const std::string timed = TableCornerText(form, nullptr, 4, "Jct");
  EXPECT_EQ(timed.rfind("Time:\r\n", 0), 0u);
  EXPECT_EQ(timed.substr(timed.size() - 5), "\r\nJct");
}

TEST(TableOutline, ScenarioGroupsAndOverTimeBlocks) {
  Grid grid;
  grid.SetCols(3);
  grid.SetRows(1);
  CMSOutput map(1);
  for (int16_t j = 1; j <= 2; ++j)
    for (int16_t s = 1; s <= 2; ++s) {
      map.AddGridItem(j, j, j, s, s, "", 0);
      grid.AddItem("x\t1\t2");
      grid.SetRowData(grid.Rows() - 1, j);
    }
  OneBased<Color> colors;
  colors.Add(Rgb(255, 0, 0));
  colors.Add(Rgb(0, 255, 0));
  ApplyScenarioGroups(grid, map, colors, 2);
  for (int32_t r = 1; r <= 4; ++r) {
    const bool first = r % 2 == 1;
    EXPECT_EQ(grid.IsNode(r), first);
    EXPECT_EQ(grid.RowOutlineLevel(r), first ? 0 : 1);
    EXPECT_EQ(grid.CellBorderOf(r, 2).top, first ? 1 : 0);
    EXPECT_EQ(grid.CellBackColor(r, 2), first ? Rgb(255, 0, 0) : Rgb(0, 255, 0));
    EXPECT_FALSE(grid.HasCellBackColor(r, 0));
  }

  TransientControlRecord control;
  control.TotalSteps = 10;
  control.Frequency = 4;
  StoredStepRows steps = OverTimeRows(control);
  EXPECT_EQ(steps.PerObject, 3);  // steps 0, 4, 8
  EXPECT_EQ(steps.RowOf(1, 8), 5);
  control.Frequency = 0;  // a save interval below 1 counts as 1
  steps = OverTimeRows(control);
  EXPECT_EQ(steps.Interval, 1);
  EXPECT_EQ(steps.PerObject, 11);

  Grid timed;
  timed.SetCols(2);
  timed.SetRows(7);
  ApplyOverTimeOutline(timed, 3, 2, 1);
  EXPECT_TRUE(timed.IsNode(1));
  EXPECT_TRUE(timed.IsNode(4));
  EXPECT_EQ(timed.RowOutlineLevel(5), 1);
  EXPECT_EQ(timed.CellBorderOf(1, 0).top, 0);  // the first block has no line
  EXPECT_EQ(timed.CellBorderOf(4, 1).top, 1);
}

TEST(TableSteps, AFailingStepIsUndoneAndReported) {
  TabControl strip{"TBS_Test"};
  Grid grid;
  TableBuildReport report;
  RunTableStep(report, strip, "Valve Table", grid, [&] {
    strip.SetTabTag(strip.AddTab("Valve", "Valve Table"), "8");
    grid.SetCols(4);
    grid.SetRows(6);
    grid.SetTextMatrix(3, 2, "half");
    grid.SetVisible(true);
    throw std::runtime_error("getter failed");
  });
  ASSERT_EQ(report.Failures.size(), 1u);
  EXPECT_EQ(report.Failures[0], "Valve Table: getter failed");
  EXPECT_EQ(strip.Tabs(), 0);
  EXPECT_EQ(grid.Rows(), grid.FixedRows());
  EXPECT_FALSE(grid.Visible());

  // A table without data cells loses its tab again; a full one keeps it.
  TabbedTable(report, strip, grid, "Database Sources", "Database Sources", "-5", [](Grid&) {});
  EXPECT_EQ(strip.Tabs(), 0);
  TabbedTable(report, strip, grid, "Database Sources", "Database Sources", "-5", [](Grid& g) {
    g.SetCols(2);
    g.SetRows(2);
  });
  ASSERT_EQ(strip.Tabs(), 1);
  EXPECT_EQ(strip.TabTag(0), "-5");
  EXPECT_EQ(report.Failures.size(), 1u);
}

}  // namespace
}  // namespace korvi
