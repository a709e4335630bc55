#include "common/support/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = scratch_.Path();
    system_.working = folder_;
    ctx_.System = &system_;
    ctx_.Messages = &messages_;
    ctx_.ApplicationTitle = "Vesker Korvi";
    ctx_.ModelFilePath = "C:\\Models\\Plant.krv";
  }
  testing::TempFolder scratch_{"messages"};
  std::filesystem::path folder_;
  FixedSystemServices system_;
  ScriptedMessages messages_;
  AppContext ctx_;
};

TEST_F(MessagesTest, BatchRunAppendsExactLines) {
  ctx_.BatchRunning = true;
  std::ofstream(folder_ / "BATCH.LOG", std::ios::binary) << "earlier line\r\n";
  ShowMessage(ctx_, "Pipe 3 has no fluid", msg::Exclamation);
  ShowMessage(ctx_, "", msg::Information, 560);
  ShowMessage(ctx_, "two\r\nlines", msg::Exclamation);
  EXPECT_EQ(ReadAll(folder_ / "BATCH.LOG"),
            "earlier line\r\n"
            "C:\\Models\\Plant.krv: Pipe 3 has no fluid\r\n"
            "C:\\Models\\Plant.krv: \r\n"
            "C:\\Models\\Plant.krv: two\r\nlines\r\n");
  EXPECT_TRUE(messages_.Boxes().empty());
  EXPECT_EQ(messages_.PointerResets(), 0);
}

TEST_F(MessagesTest, BatchLogFailureIsSkippedOrRaised) {
  ctx_.BatchRunning = true;
  std::filesystem::create_directories(folder_ / "BATCH.LOG");  // a folder in the way
  EXPECT_NO_THROW(ShowMessage(ctx_, "lost", msg::Exclamation));
  ctx_.ErrorTrappingOn = false;
  EXPECT_THROW(ShowMessage(ctx_, "lost", msg::Exclamation), std::runtime_error);
}

TEST_F(MessagesTest, BoxesCarryTitleAndHelpButton) {
  messages_.SetDefaultAnswer(msg::ResultOk);
  ShowMessage(ctx_, "plain", msg::Exclamation);
  ShowMessage(ctx_, "with help", msg::Information, 560);
  ASSERT_EQ(messages_.Boxes().size(), 2u);
  EXPECT_EQ(messages_.Boxes()[0].style, msg::Exclamation);
  EXPECT_EQ(messages_.Boxes()[0].helpContext, msg::NoHelpContext);
  EXPECT_EQ(messages_.Boxes()[0].title, "Vesker Korvi");
  EXPECT_EQ(messages_.Boxes()[1].style, msg::Information + msg::HelpButton);
  EXPECT_EQ(messages_.Boxes()[1].helpContext, 560);
  EXPECT_EQ(messages_.Boxes()[1].title, "Vesker Korvi");
  EXPECT_EQ(messages_.PointerResets(), 2);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "BATCH.LOG"));
}

TEST(YesNo, Words) {
  EXPECT_EQ(YesNoText(-1LL), "Yes");
  EXPECT_EQ(YesNoText(1LL), "Yes");
  EXPECT_EQ(YesNoText(0LL), "No");
  EXPECT_EQ(YesNoText(false), "No");
}

}  // namespace
}  // namespace korvi
