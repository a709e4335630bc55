#include "common/text/display_text.h"

#include <gtest/gtest.h>

#include "common/support/app_context.h"
#include "common/text/number_conversion.h"
#include "platform/services.h"
#include "platform/status_bar.h"

namespace korvi {
namespace {

TEST(DisplayText, ParenthesesAndBrackets) {
  EXPECT_EQ(Parenthesize("psia"), "(psia)");
  EXPECT_EQ(Parenthesize("psia", true), " (psia) ");
  EXPECT_EQ(EncloseInBrackets("2"), "[2]");
  struct Case { const char* text; const char* suffixRemoved; const char* lastGroup; };
  for (const Case& c : {Case{"Water (liquid)", "Water", "liquid"}, Case{"A (x) (y)", "A (x)", "y"},
                        Case{"A (x (y))", "A", "x (y)"}, Case{"(None)", "", "None"}, Case{"Water", "Water", ""},
                        Case{"Pressure (psia)", "Pressure", "psia"}, Case{"f (a (b))", "f", "a (b)"},
                        Case{"x ()", "x", ""}, Case{")", ")", ""}}) {
    EXPECT_EQ(RemoveParenthesizedSuffix(c.text), c.suffixRemoved) << c.text;
    EXPECT_EQ(GetLastParenthesizedText(c.text), c.lastGroup) << c.text;
  }
  EXPECT_EQ(RemoveAverageLabel("Velocity Average Inlet", nullptr), "Velocity ");
  EXPECT_EQ(RemoveAverageLabel("Average Velocity", nullptr), "Average Velocity");
  EXPECT_EQ(RemoveAverageLabel("Velocity", nullptr), "Velocity");
}

TEST(DisplayText, LabelLayout) {
  struct Split { const char* text; const char* first; const char* second; };
  for (const Split& c : {Split{"Mass Flow/Rate", "Mass Flow/", "Rate"}, Split{"Static Pressure", "Static", "Pressure"},
                         Split{"Temperature", "Temperature", ""}, Split{"Flow/", "Flow/", ""},
                         Split{"ab cd", "ab", "cd"}}) {
    std::string a = "?", b = "?";
    SplitTextIntoTwoLines(c.text, a, b);
    EXPECT_EQ(a, c.first) << c.text;
    EXPECT_EQ(b, c.second) << c.text;
  }
  const std::string path = "Base Scenario/Child One/Leaf";
  EXPECT_EQ(ShortenSlashPathText(path, 20), ".../Child One/Leaf");
  EXPECT_EQ(ShortenSlashPathText(path, 10), ".../Leaf");
  EXPECT_EQ(ShortenSlashPathText(path, 40), path);
  EXPECT_EQ(ShortenSlashPathText("NoSlashesHere", 5), ".../NoSlashesHere");
  EXPECT_EQ(PadNumberLeft(7, 0, 120), "  7");
  EXPECT_EQ(PadNumberLeft(12, 0, 5), "12");
  EXPECT_EQ(PadNumberLeft(3, 4, 0), "   3");
}

TEST(DisplayText, FitTextToStatusBar) {
  FixedMetrics metrics;  // 0.5 em a character: 80 twips at 8 points
  StatusBar bar("SBR_StatusBar");
  FontSpec font = bar.Font();
  font.size = 8;
  bar.SetFont(font);
  bar.SetWidth(3000);
  bar.AddPanel("a", 500);
  for (int i = 2; i <= 9; ++i) bar.AddPanel("", 0);
  bar.SetPanelBevel(1, sbr::BevelInset);
  const std::string lead = "Scenario: ";
  const std::string path = "Base Scenario/Child One/Leaf";
  // Free width 3000 - (500 + 2 * 15) = 2470 twips: 30 characters.
  EXPECT_EQ(FitTextToStatusBar(bar, metrics, 15, "Base", lead), "Scenario: Base");
  const std::string fitted = FitTextToStatusBar(bar, metrics, 15, path, lead);
  EXPECT_EQ(fitted.substr(0, lead.size()), lead);
  EXPECT_LE(metrics.TextWidth(fitted, bar.Font()), 2470);
  EXPECT_EQ(fitted, "Scenario: .../Child One/Leaf");
  bar.SetWidth(1800);  // 1270 twips free: 15 characters
  EXPECT_EQ(FitTextToStatusBar(bar, metrics, 15, path, lead), "Scenario: .../Leaf");
}

TEST(DisplayText, NumbersForDisplay) {
  ScopedRegionalSymbols region(".", ",");
  struct Trim { const char* text; bool drop; const char* expected; };
  for (const Trim& c : {Trim{"2.500", false, "2.5"}, Trim{"2.000", false, "2."}, Trim{"2.000", true, "2"},
                        Trim{"0", true, "0"}, Trim{"100", true, "100"}}) {
    std::string t = c.text;
    EXPECT_EQ(TrimTrailingZeros(t, c.drop), c.expected);
    EXPECT_EQ(t, c.expected);
  }
  struct Fmt { float value; const char* expected; };
  for (const Fmt& c : {Fmt{12345.6f, "12,345.6"}, Fmt{0, "0"}, Fmt{0.5f, "0.5"}, Fmt{-5, "-5.00E+00"},
                       Fmt{0.0005f, "5.00E-04"}, Fmt{12000, "12,000"}, Fmt{1.234567f, "1.234567"}}) {
    EXPECT_EQ(FormatSingleForDisplay(c.value, true), c.expected) << c.value;
  }
  EXPECT_EQ(FormatSingleForDisplay(12345.6f, false), "12,345.60");
  EXPECT_EQ(GetCompressorConfigDescription(3600, 10.5f, "in", ""), "RPM= 3600 - Impeller= 10.5 in");
  EXPECT_EQ(GetCompressorConfigDescription(3600, 10.5f, "in", "Summer"), "RPM= 3600 - Impeller= 10.5 in (Summer)");
  ScopedRegionalSymbols comma(",", ".");
  EXPECT_EQ(FormatSingleForDisplay(2.5f, true), "2,5");
}

TEST(DisplayText, MessagesNamesAndActions) {
  EXPECT_EQ(GetEquationErrorText(5), "Invalid field index.");
  EXPECT_EQ(GetEquationErrorText(14), "Unknown error.");
  EXPECT_EQ(GetEquationErrorText(0), "");
  EXPECT_EQ(GetEquationErrorText(17), "");
  AppContext ctx;
  ctx.ModelFileTitle = "Plant.dat";
  EXPECT_EQ(RemoveFileExtension("model.old.dat", ctx), "model.old");
  EXPECT_EQ(RemoveFileExtension("model", ctx), "model");
  EXPECT_EQ(RemoveFileExtension("", ctx), "Plant");

  auto jctNames = [](int16_t i) {
    static const char* names[] = {"Set Equal To", "Multiply By", "Add", "Subtract", "Divide By", "Add"};
    return std::string(names[i]);
  };
  EXPECT_EQ(GetJctEditActionFromText("Add", jctNames), 5);  // the largest matching number
  EXPECT_EQ(GetJctEditActionFromText("Nothing", jctNames), 0);
  auto pipeNames = [](int16_t i) { return i >= 6 && i <= 8 ? std::string() : "Action " + std::to_string(i); };
  EXPECT_EQ(GetPipeEditActionFromText("", pipeNames), 8);
  EXPECT_EQ(GetPipeEditActionFromText("Action 13", pipeNames), 13);

  std::vector<std::string> names{"a", "B", "A", "b", "c"};
  int16_t count = 5;
  RemoveDuplicateStrings(names, count, false);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "B", "c"}));
  names = {"a", "B", "A", "b", "c"};
  count = 5;
  RemoveDuplicateStrings(names, count, true);
  EXPECT_EQ(count, 5);
}

}  // namespace
}  // namespace korvi
