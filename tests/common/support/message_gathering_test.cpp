// Warnings gathered during a load: one box per key when the outermost scope
// ends, naming the first object and counting the others; inner scopes only
// name objects; a load left by an exception shows nothing.

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/support/message_gathering.h"
#include "platform/headless/scripted_messages.h"

namespace korvi {
namespace {

struct Env {
  ScriptedMessages messages;
  AppContext app;
  Env() {
    app.Messages = &messages;
    messages.SetDefaultAnswer(msg::ResultOk);
  }
  void Warn(const std::string& key) {
    ASSERT_NE(app.Gathering, nullptr);
    app.Gathering->Add(key, "Unknown " + key, msg::Exclamation, true);
  }
};

TEST(MessageGathering, OneBoxPerKeyNamingTheObjects) {
  Env env;
  {
    MessageGatheringScope load(env.app, "");
    for (const char* object : {"Pipe 1", "Pipe 2", "Pipe 3"}) {
      MessageGatheringScope record(env.app, object);
      env.Warn("furlongs");
      env.Warn("furlongs");
      if (std::string(object) == "Pipe 2") env.Warn("cubits");
      record.Finish();
    }
    EXPECT_TRUE(env.messages.Boxes().empty());
  }  // shown as the outermost scope ends
  ASSERT_EQ(env.messages.Boxes().size(), 2u);
  EXPECT_EQ(env.messages.Boxes()[0].text, "Unknown furlongs\r\n\r\nMet in Pipe 1 and in 2 other objects.");
  EXPECT_EQ(env.messages.Boxes()[1].text, "Unknown cubits\r\n\r\nMet in Pipe 2.");
  EXPECT_EQ(env.messages.Beeps(), 2);
  EXPECT_EQ(env.app.Gathering, nullptr);
}

TEST(MessageGathering, ALoadLeftByAnExceptionShowsNothing) {
  Env env;
  try {
    MessageGatheringScope load(env.app, "Pipe 1");
    env.Warn("furlongs");
    throw std::runtime_error("damaged");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(env.messages.Boxes().empty());
  EXPECT_EQ(env.app.Gathering, nullptr);

  // A failure to show reaches the caller of Finish.
  ScriptedMessages strict;
  env.app.Messages = &strict;
  MessageGatheringScope load(env.app, "Pipe 1");
  env.Warn("furlongs");
  EXPECT_THROW(load.Finish(), UnexpectedMessage);
  EXPECT_EQ(env.app.Gathering, nullptr);
}

}  // namespace
}  // namespace korvi
