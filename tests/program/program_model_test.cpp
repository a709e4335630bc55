// The program's model host opens model files into a fresh model: a sample
// model opens with its objects and scenario tree; a path that does not load
// leaves the open model untouched and says why.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/support/app_context.h"
#include "model/junctions/jct_collection.h"
#include "model/pipes/pipe_collection.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "scenarios/scenario_manager.h"
#include "support/temp_folder.h"
#include "program/program_model.h"

namespace korvi {
namespace {

struct HostFixture : ::testing::Test {
  ScriptedMessages messages;
  FixedSystemServices system;
  korvi::testing::TempFolder folder{"shell-model"};
  AppContext app;
  std::unique_ptr<ProgramModelHost> host;
  void SetUp() override {
    system.working = folder.Path();
    system.user = folder.Path();
    system.local = folder.Path();
    system.common = folder.Path();
    app.Messages = &messages;
    app.System = &system;
    host = std::make_unique<ProgramModelHost>(app);
  }
};

TEST_F(HostFixture, SampleModelOpensWithItsObjectsAndScenarios) {
  messages.SetDefaultAnswer(msg::ResultOk);
  const std::string path = std::string(KORVI_SOURCE_DIR) + "/data/examples/example.krv";
  ASSERT_TRUE(OpenModelFile(app, *host, path));
  EXPECT_EQ(app.ModelFileTitle, "example.krv");
  EXPECT_GT(host->Model().Pipes().PipeCount() + host->Model().Junctions().JunctionCount(), 0);
  EXPECT_EQ(host->Recent.Entry(1), path);
}

TEST_F(HostFixture, PathsThatDoNotLoadLeaveTheOpenModelAndSayWhy) {
  std::ofstream(folder / "empty.krv").close();
  std::ofstream(folder / "noise.krv", std::ios::binary) << std::string("\x01\x02\xff\xfe garbage\0\x7f", 14);
  std::filesystem::create_directory(folder / "folder.krv");
  for (const std::string name : {"missing.krv", "empty.krv", "noise.krv", "folder.krv"}) {
    SCOPED_TRACE(name);
    ScriptedMessages local;
    local.SetDefaultAnswer(msg::ResultOk);
    app.Messages = &local;
    app.ModelFilePath.clear();
    app.ModelFileTitle = "Untitled";
    ProgramModel* before = &host->Model();
    EXPECT_FALSE(OpenModelFile(app, *host, (folder / name).string()));
    EXPECT_EQ(&host->Model(), before);
    EXPECT_EQ(app.ModelFileTitle, "Untitled");
    ASSERT_FALSE(local.Boxes().empty());
    EXPECT_NE(local.Boxes().front().text.find(name), std::string::npos) << local.Boxes().front().text;
  }
}

}  // namespace
}  // namespace korvi
