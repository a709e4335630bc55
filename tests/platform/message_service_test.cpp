#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless/scripted_messages.h"
#include "platform/message_service.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(BatchLog, AppendsExactLinesInCallOrderAfterExistingContent) {
  testing::TempFolder tmp;
  auto log = BatchLogPath(tmp.Path());
  EXPECT_EQ(log.filename(), "BATCH.LOG");
  {
    std::ofstream(log, std::ios::binary) << "old line\r\n";
  }
  ASSERT_TRUE(AppendBatchLogLine(log, "C:\\Models\\a.krv", "Pipe 3 has no data"));
  ASSERT_TRUE(AppendBatchLogLine(log, "C:\\Models\\a.krv", ""));
  ASSERT_TRUE(AppendBatchLogLine(log, "m.krv", "two\r\nlines"));
  EXPECT_EQ(ReadAll(log),
            "old line\r\n"
            "C:\\Models\\a.krv: Pipe 3 has no data\r\n"
            "C:\\Models\\a.krv: \r\n"
            "m.krv: two\r\nlines\r\n");
}

TEST(BatchLog, UnwritableLogReportsFailureWithoutThrowing) {
  testing::TempFolder tmp;
  EXPECT_FALSE(AppendBatchLogLine(tmp.Path() / "missing" / "BATCH.LOG", "m", "t"));
}

TEST(ShowOrLog, BatchRunWritesLogAndShowsNoBox) {
  testing::TempFolder tmp;
  ScriptedMessages boxes;  // strict: any box would throw
  MessageTarget target{&boxes, true, "/m/x.krv", "Korvi", tmp.Path()};
  EXPECT_EQ(ShowOrLog(target, "Solver stopped", msg::Exclamation), msg::ResultOk);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(boxes.PointerResets(), 0);
  EXPECT_EQ(ReadAll(tmp.Path() / "BATCH.LOG"), "/m/x.krv: Solver stopped\r\n");
}

TEST(ShowOrLog, InteractiveBoxCarriesTitleStyleAndHelpButton) {
  struct Case {
    int helpContext;
    int expectedStyle;
  };
  for (Case c : {Case{msg::NoHelpContext, msg::Exclamation}, Case{560, msg::Exclamation | msg::HelpButton}}) {
    ScriptedMessages boxes;
    boxes.Expect("Bad value", msg::ResultOk);
    MessageTarget target{&boxes, false, "/m/x.krv", "Korvi 4", {}};
    ShowOrLog(target, "Bad value for diameter", msg::Exclamation, c.helpContext);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const auto& shown = boxes.Boxes()[0];
    EXPECT_EQ(shown.style, c.expectedStyle);
    EXPECT_EQ(shown.title, "Korvi 4");
    EXPECT_EQ(shown.helpContext, c.helpContext);
    EXPECT_EQ(boxes.PointerResets(), 1);
  }
}

TEST(ScriptedMessages, PlaysAnswersInOrderAndRecords) {
  ScriptedMessages boxes;
  boxes.Expect("Save changes", msg::ResultNo).Expect("Really quit", msg::ResultYes);
  EXPECT_EQ(boxes.Box("Save changes to model?", msg::YesNoCancel, "Korvi", -1), msg::ResultNo);
  EXPECT_FALSE(boxes.AllShown());
  EXPECT_EQ(boxes.Pending(), std::vector<std::string>{"Really quit"});
  EXPECT_EQ(boxes.Box("Really quit now?", msg::YesNo, "Korvi", -1), msg::ResultYes);
  EXPECT_TRUE(boxes.AllShown());
  boxes.Beep();
  boxes.Beep();
  EXPECT_EQ(boxes.Beeps(), 2);
  EXPECT_EQ(boxes.Boxes()[1].text, "Really quit now?");
}

TEST(ScriptedMessages, UnexpectedBoxFailsWithItsText) {
  ScriptedMessages boxes;
  boxes.Expect("Save changes");
  try {
    boxes.Box("Pipe 7 is not connected", msg::Exclamation, "Korvi", -1);
    FAIL() << "an unexpected box must throw";
  } catch (const UnexpectedMessage& e) {
    EXPECT_EQ(e.Text(), "Pipe 7 is not connected");
    EXPECT_NE(std::string(e.what()).find("Pipe 7 is not connected"), std::string::npos);
  }
  // The expectation is still pending and the box was recorded as unexpected.
  EXPECT_FALSE(boxes.AllShown());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_FALSE(boxes.Boxes()[0].expected);

  ScriptedMessages empty;
  EXPECT_THROW(empty.Box("anything", 0, "Korvi", -1), UnexpectedMessage);
  empty.SetDefaultAnswer(msg::ResultCancel);
  EXPECT_EQ(empty.Box("anything", 0, "Korvi", -1), msg::ResultCancel);
}

}  // namespace
}  // namespace korvi
