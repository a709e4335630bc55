// The warning lines of the General page, the header of the General section
// and the rule that no failing step of the output build is lost.

#include <gtest/gtest.h>

#include <stdexcept>

#include "output/driver/driver_env.h"
#include "output/driver/general_section.h"

namespace korvi::testing {
namespace {

TEST(GeneralPage, WarningLinesTakeOneFormAndTheLevelOnlyRises) {
  OutputForm form;
  GeneralPage page(form, nullptr);
  page.AddWarning(warninglevel::Caution, warningword::Caution,
                  "Global mass balance disabled by user in Solution Control window");
  EXPECT_EQ(form.LST_GeneralWarnings.List(0),
            "***CAUTION*** Global mass balance disabled by user in Solution Control window");
  EXPECT_EQ(page.Level(), 2);
  page.AddWarning(warninglevel::Warning, warningword::Warning, "Flow may not be balanced at Junction xxxx",
                  TextValues{"7", {}, {}, {}}, " (x)");
  page.AddWarning(warninglevel::Caution, warningword::Caution, "Pipe xxxx yyyy", TextValues{"3", {}, {}, {}});
  EXPECT_EQ(form.LST_GeneralWarnings.List(1), "***WARNING*** Flow may not be balanced at Junction 7 (x)");
  // An empty value leaves its placeholder.
  EXPECT_EQ(form.LST_GeneralWarnings.List(2), "***CAUTION*** Pipe 3 yyyy");
  EXPECT_EQ(page.Level(), 3);
  page.AddWarningText("plain", warninglevel::None);
  EXPECT_EQ(page.Level(), 3);
}

TEST(GeneralPage, AFailingStepLeavesItsErrorLineAtLevelFour) {
  OutputForm form;
  GeneralPage page(form, nullptr);
  EXPECT_FALSE(RunOutputStep(page, "saturation warnings", [] { throw std::runtime_error("no steam table"); }));
  ASSERT_EQ(form.LST_GeneralWarnings.ListCount(), 1);
  const std::string line = form.LST_GeneralWarnings.List(0);
  EXPECT_EQ(line.rfind("***ERROR*** ", 0), 0u) << line;
  EXPECT_NE(line.find("saturation warnings"), std::string::npos);
  EXPECT_NE(line.find("no steam table"), std::string::npos);
  EXPECT_EQ(form.WarningLevel(), 4);
  EXPECT_TRUE(RunOutputStep(page, "nothing", {}));
  // Error trapping off (development): the fault surfaces after its line.
  page.SetErrorTrappingOn(false);
  EXPECT_THROW(RunOutputStep(page, "extremes", [] { throw std::runtime_error("x"); }), std::runtime_error);
  EXPECT_EQ(form.LST_GeneralWarnings.ListCount(), 2);
}

TEST(GeneralHeader, TitleLinesExecutionTimeAndCounts) {
  OutputForm form;
  GeneralPage page(form, nullptr);
  GeneralSectionInputs in;
  in.Header.Title = "  Air Line  ";
  in.Header.RunDateText = "12/18/2026 5:00:00 AM";
  in.Header.VersionText = "Korvi 1.0";
  in.Header.ModelFileName = "/m/air.kvm";
  in.Header.OutputFileFullPath = "/m/air.out";
  in.Header.ExecutionTime = 3725.5f;
  in.Header.PressureIterationCount = 12;
  in.Header.PipeCount = 3;
  in.Header.JunctionCount = 4;
  in.Header.MatrixMethod = 0;
  BuildGeneralHeader(page, in);
  std::vector<std::string> lines;
  for (int i = 0; i < form.LST_GeneralOutput.ListCount(); ++i) lines.push_back(form.LST_GeneralOutput.List(i));
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], "Title: Air Line");
  EXPECT_EQ(lines[1], "Analysis run on: 12/18/2026 5:00:00 AM");
  EXPECT_EQ(lines[3], "Input File: /m/air.kvm");
  EXPECT_EQ(lines[4], "Output File: /m/air.out");  // one scenario: no Scenario line
  EXPECT_EQ(lines[5], " ");
  EXPECT_EQ(lines[6], "Execution Time= 1:02:05.50 (3725.50 seconds)");
  EXPECT_EQ(lines[7], "Total Number Of Pressure Iterations= 12");
  EXPECT_EQ(lines[11], "Number Of Pipes= 3");
  EXPECT_EQ(lines[13], "Optimization Level= No Optimization");
  EXPECT_EQ(form.WarningLevel(), 0);

  form.LST_GeneralOutput.Clear();
  in.Options.TitleAndFileName = false;
  in.Header.ExecutionTime = 59.99f;
  in.Header.OptimizationLevel = 2;
  BuildGeneralHeader(page, in);
  EXPECT_EQ(form.LST_GeneralOutput.List(0), "Execution Time= 59.99 seconds");
  for (int i = 0; i < form.LST_GeneralOutput.ListCount(); ++i)
    EXPECT_EQ(form.LST_GeneralOutput.List(i).find("Optimization Level"), std::string::npos);
}

TEST(GeneralHeader, FailedAndCancelledRunsAreLevelFourWhateverTheTitleOption) {
  struct Case {
    int16_t code;
    bool title;
    const char* firstWarning;
  };
  const Case cases[] = {
      {-3, true, "*** ERROR*** "},
      {-3, false, "*** ERROR*** "},
      {-1, false, "*** ERROR*** "},
      {-105, false, "*** CRITICAL WARNING*** "},
  };
  for (const Case& c : cases) {
    OutputForm form;
    GeneralPage page(form, nullptr);
    GeneralSectionInputs in;
    in.Options.IterationsAndTolerances = false;
    in.Options.TitleAndFileName = c.title;
    in.Header.SolverErrorCode = c.code;
    BuildGeneralHeader(page, in);
    ASSERT_EQ(form.LST_GeneralWarnings.ListCount(), 2) << c.code;
    EXPECT_EQ(form.LST_GeneralWarnings.List(0).rfind(c.firstWarning, 0), 0u) << form.LST_GeneralWarnings.List(0);
    EXPECT_NE(form.LST_GeneralWarnings.List(1).find("do not represent"), std::string::npos);
    EXPECT_EQ(form.WarningLevel(), 4) << c.code;
  }
}

}  // namespace
}  // namespace korvi::testing
