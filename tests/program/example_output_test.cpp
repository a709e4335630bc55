// A bundled example opened, run and shown: the Output window built after
// the run holds the General section without an ERROR line, the pipe table
// with a row per pipe and the solved flows, and the All Junctions table.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/support/app_context.h"
#include "files/open_commands.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "output/driver/output_driver.h"
#include "output/window/output_form.h"
#include "platform/headless/fixed_system_services.h"
#include "platform/headless/scripted_messages.h"
#include "program/program_model.h"
#include "program/program_run.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

std::string Lines(const ListBox& list) {
  std::string all;
  for (int i = 0; i < list.ListCount(); ++i) all += list.List(i) + "\n";
  return all;
}

TEST(ExampleOutput, TheGasExampleRunsAndFillsTheOutputWindow) {
  ScriptedMessages messages;
  messages.SetDefaultAnswer(msg::ResultOk);
  FixedSystemServices system;
  korvi::testing::TempFolder temp{"example-output"};
  system.working = system.user = system.local = system.common = temp.Path();
  AppContext app;
  app.Messages = &messages;
  app.System = &system;
  ProgramModelHost host(app);
  const std::filesystem::path copy = temp.Path() / "example.krv";
  std::filesystem::copy_file(std::filesystem::path(KORVI_SOURCE_DIR) / "data/examples/example.krv", copy);
  ASSERT_TRUE(OpenModelFile(app, host, copy.string()));

  ProgramRun run(host.Model());
  ASSERT_EQ(run.Run(), 0);
  ASSERT_TRUE(run.Converged());
  OutputForm form;
  OutputDriverState state;
  run.BuildOutputWindow(form, state);

  const std::string general = Lines(form.LST_GeneralOutput);
  const std::string warnings = Lines(form.LST_GeneralWarnings);
  EXPECT_NE(general.find("Number Of Pipes= 3"), std::string::npos) << general;
  EXPECT_EQ(warnings.find("ERROR"), std::string::npos) << warnings;

  // One row per pipe under the header; each pipe's row shows a number.
  const Grid& pipes = form.GRD_PipeOutput;
  ASSERT_GE(pipes.Rows(), 4) << "pipe table rows " << pipes.Cols() << " cols; junction rows " << form.GRD_JunctionOutput(0)->Rows() << "\n" << general << warnings;
  for (int32_t r = pipes.Rows() - 3; r < pipes.Rows(); ++r) {
    bool number = false;
    for (int32_t c = 1; c < pipes.Cols(); ++c) {
      char* end = nullptr;
      const std::string& text = pipes.TextMatrix(r, c);
      const double v = std::strtod(text.c_str(), &end);
      if (!text.empty() && end != text.c_str() && std::isfinite(v)) number = true;
    }
    EXPECT_TRUE(number) << "row " << r;
  }
  EXPECT_GE(form.GRD_JunctionOutput(0)->Rows(), 5) << "All Junctions table rows";
  // The flow of the supply main is the sum of the two branches.
  const PipeCollection& p = host.Model().Pipes();
  EXPECT_NEAR(p.Pipe(1)->OutputFlowPipe, p.Pipe(2)->OutputFlowPipe + p.Pipe(3)->OutputFlowPipe,
              1e-3 * p.Pipe(1)->OutputFlowPipe);
}

}  // namespace
}  // namespace korvi
