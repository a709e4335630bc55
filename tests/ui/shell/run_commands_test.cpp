// Analysis > Run Model in the running program: the open model runs in the
// run window on the GUI's thread (Qt's event loop between the run's
// yields), converges, and View Output opens the Output window.

#include <gtest/gtest.h>

#include <cmath>

#include "output/window/output_form.h"
#include "program/run_test_model.h"
#include "shell_test_env.h"
#include "solver/run/windows/iterate_form.h"
#include "ui/shell/run_commands.h"
#include "ui/shell/shell_app.h"

namespace korvi::shell {
namespace {

using korvi::testing::RunModelBuilder;
using testing::ScriptedShell;

TEST(RunCommands, RunModelConvergesAndViewOutputOpensTheOutputWindow) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  RunModelBuilder model(app.App(), app.Host(), env.folder.Path());
  model.Tank(1, 100.0f);
  model.Tank(2, 95.0f);
  model.Pipe(1, 1, 2);
  model.SaveAndReopen("run-command.krv");
  model.Settings(6);
  std::string caption;
  env.runner.SetScript("IterateForm", [&](Form& f) {
    auto& w = dynamic_cast<IterateForm&>(f);
    f.UserActivate();
    caption = w.Caption();
    w.BTN_ViewOutput.Click();
  });
  EXPECT_TRUE(RunModel(app));
  EXPECT_EQ(caption, "Converged");
  EXPECT_NE(std::find(env.runner.shown.begin(), env.runner.shown.end(), "*IterateForm"), env.runner.shown.end());
  EXPECT_NE(std::find(env.runner.shown.begin(), env.runner.shown.end(), "OutputForm"), env.runner.shown.end());
  EXPECT_TRUE(OutputWindow(app).Loaded());
  const CPipe& p = model.P(1);
  EXPECT_GT(p.OutputFlowPipe, 0.0);
  EXPECT_GT(p.OutputMachNumber(2), p.OutputMachNumber(1));
}

TEST(RunCommands, AModelWithoutAFluidNeverConverges) {
  ScriptedShell env;
  ShellApp& app = *env.shell;
  ASSERT_TRUE(app.Start());
  RunModelBuilder model(app.App(), app.Host(), env.folder.Path());
  model.Tank(1, 100.0f);
  model.Tank(2, 95.0f);
  model.Pipe(1, 1, 2);
  model.SaveAndReopen("run-no-fluid.krv");
  env.messages.Expect("The model has no fluid");
  env.runner.SetScript("IterateForm", [](Form& f) { f.UserActivate(); });
  EXPECT_FALSE(RunModel(app));
  EXPECT_EQ(std::find(env.runner.shown.begin(), env.runner.shown.end(), "OutputForm"), env.runner.shown.end());
}

}  // namespace
}  // namespace korvi::shell
