#include "output/window/output_form.h"

#include <gtest/gtest.h>

#include "units/units_test_env.h"

namespace korvi {
namespace {

//! An Output window of 12000 x 9000 twips client area with one tab of each
//! kind that the tests switch between.
class OutputFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form.UserResize(12000, 9000, 12000, 9000);
    form.TBS_OutputGeneral.AddTab("General", "General");
    form.TBS_OutputGeneral.AddTab("Valve Summary", "valve summary");
    form.TBS_OutputPipes.AddTab("Pipes");
    form.TBS_OutputPipes.SetTabTag(0, "0");
    form.TBS_OutputPipes.AddTab("Internal");
    form.TBS_OutputPipes.SetTabTag(1, "-1");
    form.TBS_OutputJunctions.AddTab("All");
    form.TBS_OutputJunctions.SetTabTag(0, "0");
    form.TBS_OutputJunctions.AddTab("CV Constraints");
    form.TBS_OutputJunctions.SetTabTag(1, "-309");
    form.GRD_PipeOutput.SetRows(3);
    form.GRD_PipeOutput.SetCols(4);
    form.GRD_JunctionOutput(0)->SetRows(3);
    form.GRD_JunctionOutput(0)->SetCols(4);
  }
  OutputForm form;
};

TEST_F(OutputFormTest, ShowChoiceSelectsSectionsAndTheTimeBarFollowsTheAnalysisType) {
  struct Case {
    int show;
    bool general, pipes, junctions;
  };
  for (const Case& c : {Case{0, true, true, true}, Case{1, false, true, true}, Case{2, false, true, false},
                        Case{3, false, false, true}, Case{4, true, false, false}, Case{-1, true, true, true}}) {
    SCOPED_TRACE(c.show);
    form.Environment().ShowComboIndex = c.show;
    form.ArrangeOutputGrids();
    EXPECT_EQ(form.TBS_OutputGeneral.Visible(), c.general);
    EXPECT_EQ(form.TBS_OutputPipes.Visible(), c.pipes);
    EXPECT_EQ(form.TBS_OutputJunctions.Visible(), c.junctions);
    EXPECT_EQ(form.GRD_PipeOutput.Visible(), c.pipes);
    EXPECT_EQ(form.LST_GeneralOutput.Visible(), c.general);
    if (c.pipes) {
      // The pipe grids lie on the strip's client area.
      EXPECT_EQ(form.GRD_PipeOutput.Top(), form.TBS_OutputPipes.Top() + form.TBS_OutputPipes.ClientTop());
      EXPECT_EQ(form.GRD_PipeOutput.Width(), form.TBS_OutputPipes.ClientWidth());
    }
  }
  EXPECT_FALSE(form.PIC_TimeStep.Visible());
  form.Environment().AnalysisType = 0;
  form.ArrangeOutputGrids();
  EXPECT_TRUE(form.PIC_TimeStep.Visible());
  EXPECT_EQ(form.PIC_TimeStep.Height(), 2 * 15 + 300);
  EXPECT_EQ(form.PIC_TimeStep.Top() + form.PIC_TimeStep.Height(), 9000);
}

TEST_F(OutputFormTest, MinimizedWindowsChangeNothingAndEmptyTablesHide) {
  form.SetWindowState(1);
  form.ArrangeOutputGrids();
  EXPECT_FALSE(form.TBS_OutputPipes.Visible());  // still as cleared at load
  form.SetWindowState(0);
  form.Environment().MainWindowMinimized = true;
  form.LayoutOutputSections(true, true, true);
  EXPECT_FALSE(form.TBS_OutputPipes.Visible());
  form.Environment().MainWindowMinimized = false;

  form.GRD_PipeOutput.SetRows(1);  // header only
  form.GRD_JunctionOutput(0)->SetCols(1);
  form.ArrangeOutputGrids();
  EXPECT_TRUE(form.TBS_OutputPipes.Visible());
  EXPECT_FALSE(form.GRD_PipeOutput.Visible());
  EXPECT_FALSE(form.GRD_JunctionOutput(0)->Visible());
}

TEST_F(OutputFormTest, SelectedTabsBringTheirTablesToTheFront) {
  form.ArrangeOutputGrids();
  // General: the key is compared without regard to case; summaries hide.
  form.TBS_OutputGeneral.SetTab(1);
  form.ShowSelectedGeneralTab();
  EXPECT_TRUE(form.GRD_Summary(3)->Visible());
  EXPECT_FALSE(form.GRD_Summary(1)->Visible());
  EXPECT_GT(form.GRD_Summary(3)->ZStamp(), form.LST_GeneralOutput.ZStamp());

  // Pipes: tag -1 shows the internal table with its chooser, in front.
  form.TBS_OutputPipes.SetTab(1);
  form.ShowSelectedPipeTab();
  EXPECT_TRUE(form.GRD_PipeInternal.Visible());
  EXPECT_TRUE(form.CMB_PipeInternal.Visible());
  EXPECT_GT(form.GRD_PipeInternal.ZStamp(), form.GRD_PipeOutput.ZStamp());
  // The chooser lies over the internal table's top-left cell.
  EXPECT_EQ(form.CMB_PipeInternal.Left(), form.GRD_PipeInternal.Left() + 2 * 15);
  EXPECT_EQ(form.CMB_PipeInternal.Width(), form.GRD_PipeInternal.ColWidth(0));

  // Junctions: -309 names member 9 of the constraint grids.
  form.TBS_OutputJunctions.SetTab(1);
  form.ShowSelectedJunctionTab();
  EXPECT_TRUE(form.GRD_JctConstraints(9)->Visible());
  EXPECT_GT(form.GRD_JctConstraints(9)->ZStamp(), form.GRD_JunctionOutput(0)->ZStamp());
}

TEST_F(OutputFormTest, ClearingAnAreaEmptiesItAndAnyCodeHidesTheTimeBar) {
  form.Environment().AnalysisType = 0;
  form.ArrangeOutputGrids();
  form.LST_GeneralOutput.AddItem("line");
  form.ClearOutputFormCtrls(2);
  EXPECT_EQ(form.TBS_OutputPipes.Tabs(), 0);
  EXPECT_EQ(form.GRD_PipeOutput.Rows(), 1);
  EXPECT_FALSE(form.GRD_PipeOutput.Visible());
  EXPECT_FALSE(form.CMB_PipeInternal.Visible());
  EXPECT_EQ(form.TBS_OutputJunctions.Tabs(), 2);  // another area keeps its tabs
  EXPECT_EQ(form.LST_GeneralOutput.ListCount(), 1);
  EXPECT_FALSE(form.PIC_TimeStep.Visible());

  form.PIC_TimeStep.SetVisible(true);
  form.ClearOutputFormCtrls(7);
  EXPECT_FALSE(form.PIC_TimeStep.Visible());
  EXPECT_EQ(form.TBS_OutputJunctions.Tabs(), 2);

  form.ClearOutputFormCtrls(0);
  EXPECT_EQ(form.LST_GeneralOutput.ListCount(), 0);
  EXPECT_EQ(form.TBS_OutputJunctions.Tabs(), 0);
  EXPECT_EQ(form.TBS_OutputGeneral.Tabs(), 2);  // general tabs stay, hidden
  EXPECT_FALSE(form.TBS_OutputGeneral.Visible());
  EXPECT_TRUE(form.LBL_Directions.Visible());
}

TEST_F(OutputFormTest, PipeNumbersFillTheChooserAscendingWithTheirIndices) {
  form.FillPipeNumbers({{12, 1}, {3, 2}, {7, 3}});
  ASSERT_EQ(form.CMB_PipeInternal.ListCount(), 3);
  EXPECT_EQ(form.CMB_PipeInternal.List(0), "3");
  EXPECT_EQ(form.CMB_PipeInternal.ItemData(0), 2);
  EXPECT_EQ(form.CMB_PipeInternal.ListIndex(), 0);
  form.CMB_PipeInternal.SetVisible(true);
  form.FillPipeNumbers({});
  EXPECT_FALSE(form.CMB_PipeInternal.Visible());
}

TEST(OutputFormTime, TimeTextsOfNumbersAndClocks) {
  OutputForm form;
  auto& env = form.Environment();
  env.TransientControl.StartTimeInternal = 0.0f;
  env.TransientControl.TimeStepInternal = 0.5f;
  env.TransientControl.StopTimeInternal = 7200.0f;
  env.TimeDisplay.TimeNumberFormat = "###########0.#";
  env.TimeFormat = "seconds";
  EXPECT_EQ(form.CurrentTimeText(61, false), "30.5");
  EXPECT_EQ(form.CurrentTimeText(4, true), "2 seconds");
  EXPECT_EQ(form.CurrentTimeText(0, false), "0");

  testing::UnitsEnv units;
  env.Units = &units.conv;
  env.TimeFormat = "minutes";
  env.TimeDisplay.TimeNumberFormat = "###########0.##";
  EXPECT_EQ(form.CurrentTimeText(180, true), "1.5 minutes");

  env.TimeDisplay.TimeFormatIndex = 1;  // hh:mm:ss, never a unit name
  EXPECT_EQ(form.CurrentTimeText(7451, true), "1:02:05.5");

  // The label fits the widest stored step's text plus 10 pixels.
  env.TimeDisplay.TimeFormatIndex = 0;
  env.TransientControl.TotalSteps = 200;
  env.TransientControl.Frequency = 100;
  form.SizeTimeStepLabel();
  const FixedMetrics fixed;
  const Twips widest = fixed.TextWidth("Time: " + form.CurrentTimeText(200, true), form.LBL_TimeStep.Font());
  EXPECT_EQ(form.LBL_TimeStep.Width(), widest + 150);
  env.TransientControl.TotalSteps = -1;
  form.SizeTimeStepLabel();
  EXPECT_EQ(form.LBL_TimeStep.Width(), 150);
}

TEST(OutputFormPrinting, PrintFormatTablesAndTheirControls) {
  OutputForm form;
  EXPECT_EQ(form.NumPrintFormat(printsection::General), 20);
  EXPECT_EQ(form.NumPrintFormat(printsection::Pipe), 9);
  EXPECT_EQ(form.NumPrintFormat(printsection::Junction), 35);
  EXPECT_EQ(form.NumPrintFormat(printsection::Special), 4);
  EXPECT_EQ(form.PrintFormatName(printsection::Junction, 8), "Branch Table");
  EXPECT_EQ(form.PrintFormatName(printsection::Junction, 25), " Table");  // type 18 has no name
  EXPECT_EQ(form.PrintFormatControlType(printsection::General, 0), 0);
  EXPECT_EQ(form.PrintFormatControlType(printsection::General, 17), 1);
  EXPECT_FALSE(form.PrintFormatUse(printsection::Pipe, 1));

  struct Case {
    int16_t kind, index;
    const void* list;
    const void* grid;
    const void* strip;
    bool special;
  };
  const Case cases[] = {
      {0, 0, nullptr, nullptr, &form.TBS_OutputGeneral, true},
      {0, 4, nullptr, form.GRD_Summary(1), &form.TBS_OutputGeneral, false},
      {0, 2, &form.LST_GeneralWarnings, nullptr, &form.TBS_OutputGeneral, false},
      {1, 2, nullptr, &form.GRD_PipeInternal, &form.TBS_OutputPipes, true},
      {2, 7, nullptr, &form.GRD_JctComposition, &form.TBS_OutputJunctions, false},
      {2, 8, nullptr, form.GRD_JunctionOutput(1), &form.TBS_OutputJunctions, false},
      {2, 25, nullptr, nullptr, &form.TBS_OutputJunctions, false},
      {2, 3, nullptr, form.GRD_JctConstraints(17), &form.TBS_OutputJunctions, false},
      {5, 0, nullptr, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.index);
    const OutputSectionControl got = form.GetOutputControl(c.kind, c.index);
    EXPECT_EQ(static_cast<const void*>(got.List), c.list);
    EXPECT_EQ(static_cast<const void*>(got.Grid), c.grid);
    EXPECT_EQ(static_cast<const void*>(got.Strip), c.strip);
    EXPECT_EQ(got.Special, c.special);
  }

  form.SetPrintSectionNewPage(true);
  form.SetPrintIgnoreEmpty(true);
  form.PrintModelDataExtra = true;
  form.ClearAllOutputPrintOptions();
  EXPECT_FALSE(form.PrintSectionNewPage());
  EXPECT_FALSE(form.PrintModelDataExtra);
  EXPECT_TRUE(form.PrintIgnoreEmpty());
}

TEST(OutputFormTags, TagsOfTypesAndSummaries) {
  EXPECT_EQ(OutputForm::GridTagJctAll(1), "Branch Output");
  EXPECT_EQ(OutputForm::GridTagJctAll(18), "");
  EXPECT_EQ(OutputForm::GridTagJctAll(28), "");
  EXPECT_EQ(OutputForm::GridTagSummary(3), "Valve Summary");
  EXPECT_EQ(OutputForm::GridTagSummary(9), "");
  OutputForm form;
  EXPECT_EQ(form.GRD_JunctionOutput(18), nullptr);
  EXPECT_EQ(form.GRD_JunctionOutput(26)->Tag(), "326");
  EXPECT_EQ(form.GRD_JctConstraints(9)->Tag(), "-309");
}

}  // namespace
}  // namespace korvi
