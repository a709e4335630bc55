#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/controls/number_entry.h"
#include "common/support/app_context.h"
#include "common/text/number_conversion.h"
#include "platform/form.h"
#include "platform/headless/scripted_messages.h"

namespace korvi {
namespace {

class NumberEntryTest : public ::testing::Test {
 protected:
  NumberEntryTest() : symbols_(".", ",") {
    ctx.Messages = &messages;
    ctx.ApplicationTitle = "Korvi";
    form.Add(box);
  }
  ScopedRegionalSymbols symbols_;
  ScriptedMessages messages;
  AppContext ctx;
  Form form{"PipeForm"};
  TextBox box{"TXT_Value"};
};

struct EntryCase {
  const char* entry;
  float lower;
  int lowerMode;
  float upper;
  int upperMode;
  const char* message;  // empty: passes
  const char* textAfter;
};

TEST_F(NumberEntryTest, LimitsModesMessagesAndNormalisedText) {
  const EntryCase cases[] = {
      {"0", 0, 1, 0, 2, "A Design Factor less than or equal to 0 is not allowed. Please enter a new Design Factor.", "0"},
      {"2.50", 0, 1, 0, 2, "", "2.5"},
      {" 12.50 ", 0, 0, 100, 0, "", "12.5"},
      {"1,000", 0, 0, 0, 2, "", "1000"},
      {"0", 0, 0, 0, 2, "", "0"},
      {"-0.001", 0, 0, 0, 2, "A Design Factor less than 0 is not allowed. Please enter a new Design Factor.", "0.001"},
      {"-30", 0, 0, 0, 2, "A Design Factor less than 0 is not allowed.", "30"},
      {"180", 0, 2, 180, 0, "", "180"},
      {"180.5", 0, 2, 180, 0, "A Design Factor greater than 180 is not allowed.", "180.5"},
      {"100", 0, 2, 100, 1, "A Design Factor greater or equal to 100 is not allowed.", "100"},
      {"-5", 0, 2, 0, 2, "", "-5"},
      {"12abc", 0, 0, 100, 0, "", "12"},
      {"abc", 0, 0, 100, 0, "", "0"},
      {"   ", 0, 1, 0, 2, "less than or equal to 0", "   "},
      {"50", 60, 0, 40, 0, "less than 60", "50"},  // crossed limits: lower side only
      {"1e39", 0, 2, 0, 2, "Improper entry for Design Factor.", "1e39"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    box.SetText(c.entry);
    bool flag = false;
    if (*c.message) messages.Expect(c.message);
    ValidateNumberEntry(box, "Design Factor", c.lower, c.lowerMode, c.upper, c.upperMode, flag, ctx);
    EXPECT_EQ(flag, *c.message != 0);
    EXPECT_EQ(box.Text(), c.textAfter);
    EXPECT_TRUE(messages.AllShown());
    if (*c.message) {
      EXPECT_EQ(messages.Boxes().back().style, msg::Exclamation);
      EXPECT_EQ(messages.Boxes().back().title, "Korvi");
      EXPECT_EQ(box.SelStart(), 0);
      EXPECT_EQ(box.SelLength(), static_cast<int>(box.Text().size()));
      EXPECT_TRUE(box.HasFocus());
    }
  }
}

TEST_F(NumberEntryTest, EmptyTextPassesAndFlagIsNeverLowered) {
  bool flag = true;
  box.SetText("");
  ValidateNumberEntry(box, "Loss Factor", 0, 0, 0, 2, flag, ctx);
  EXPECT_TRUE(flag);
  EXPECT_EQ(box.Text(), "");
  box.SetText("5");
  ValidateNumberEntry(box, "Loss Factor", 0, 0, 0, 2, flag, ctx);
  EXPECT_TRUE(flag);
  EXPECT_TRUE(messages.Boxes().empty());
}

TEST_F(NumberEntryTest, HiddenBoxGetsMessageAndFlagButNotFocus) {
  box.SetVisible(false);
  box.SetText("-4");
  bool flag = false;
  messages.Expect("A Flow Area less than 0");
  ValidateNumberEntry(box, "Flow Area", 0, 0, 0, 2, flag, ctx);
  EXPECT_TRUE(flag);
  EXPECT_EQ(box.Text(), "4");
  EXPECT_EQ(box.FocusRequests(), 0);
  EXPECT_EQ(messages.Beeps(), 1);
  EXPECT_GE(messages.PointerResets(), 1);  // no hourglass over the message
}

// Records the order of beep, pointer reset and box.
class OrderedMessages : public ScriptedMessages {
 public:
  std::vector<std::string> events;
  int Box(std::string_view text, int style, std::string_view title, int helpContext) override {
    events.push_back("box");
    return ScriptedMessages::Box(text, style, title, helpContext);
  }
  void Beep() override { events.push_back("beep"); }
  void SetDefaultPointer() override { events.push_back("pointer"); }
};

TEST_F(NumberEntryTest, PointerIsDefaultBeforeTheWarningInBothChecks) {
  OrderedMessages ordered;
  ordered.SetDefaultAnswer(msg::ResultOk);
  ctx.Messages = &ordered;
  auto expectOrder = [&ordered](const char* what) {
    SCOPED_TRACE(what);
    const auto& e = ordered.events;
    ASSERT_FALSE(e.empty());
    EXPECT_EQ(e.front(), "beep");
    EXPECT_EQ(e.back(), "box");
    EXPECT_EQ(e[e.size() - 2], "pointer");  // the last thing before the box
    ordered.events.clear();
  };
  box.SetText("-1");
  bool flag = false;
  ValidateNumberEntry(box, "Length", 0, 0, 0, 2, flag, ctx);
  expectOrder("entry");
  std::string message;
  ValidateNumberValue(-1, "Length", 0, 0, 0, 2, true, message, flag, ctx);
  expectOrder("value");
  ValidateNumberValue(-1, "Length", 0, 0, 0, 2, false, message, flag, ctx);
  EXPECT_TRUE(ordered.events.empty());  // a stored message touches nothing
}

TEST_F(NumberEntryTest, RegionalDecimalCommaFormsLimitAndNormalisedText) {
  ScopedRegionalSymbols comma(",", ".");
  box.SetText("0,50");
  bool flag = false;
  ValidateNumberEntry(box, "Scaling Factor", 0, 0, 1.5f, 0, flag, ctx);
  EXPECT_EQ(box.Text(), "0,5");
  box.SetText("2");
  messages.Expect("A Scaling Factor greater than 1,5 is not allowed.");
  ValidateNumberEntry(box, "Scaling Factor", 0, 0, 1.5f, 0, flag, ctx);
  EXPECT_TRUE(flag);
}

TEST_F(NumberEntryTest, ValueChecksReturnOrShowTheirMessages) {
  struct Case {
    float value;
    float lower;
    int lowerMode;
    float upper;
    int upperMode;
    const char* message;
  } cases[] = {
      {-1, 0, 0, 0, 2, "A negative Flow Area is not allowed. Please enter a new Flow Area that is non-negative."},
      {0, 0, 1, 0, 2, "The Flow Area must be greater than zero. Please enter a new Flow Area."},
      {200, 0, 2, 180, 0, "A Flow Area greater than 180 is not allowed. Please enter a new Flow Area."},
      {100, 0, 2, 100, 1, "A Flow Area greater or equal to 100 is not allowed. Please enter a new Flow Area."},
      {5, 0, 1, 100, 1, ""},
  };
  for (const auto& c : cases) {
    std::string message = "untouched";
    bool flag = false;
    ValidateNumberValue(c.value, "Flow Area", c.lower, c.lowerMode, c.upper, c.upperMode, false, message, flag, ctx);
    EXPECT_EQ(message, *c.message ? c.message : "untouched") << c.value;
    EXPECT_EQ(flag, *c.message != 0);
  }
  std::string message = "untouched";
  bool flag = false;
  messages.Expect("must be greater than zero");
  ValidateNumberValue(0, "Flow Area", 0, 1, 0, 2, true, message, flag, ctx);
  EXPECT_EQ(message, "untouched");
  EXPECT_TRUE(flag);
  EXPECT_TRUE(messages.AllShown());
}

}  // namespace
}  // namespace korvi
