// Batch runs: the list file, two model files run unattended with "EXPORT",
// the log that keeps earlier batches, the status summary, and a batch that
// never waits on a dialog.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/support/messages.h"
#include "solver/run/windows/batch_manager_form.h"
#include "solver/run/windows/batch_run.h"
#include "run_window_fixture.h"
#include "support/temp_folder.h"

namespace korvi {
namespace {

using testing::RunWindowRig;
using testing::TempFolder;

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(BatchListFile, SaveAndLoadKeepOrderDuplicatesAndText) {
  TempFolder dir("batchlist");
  const std::vector<std::string> entries = {"/m/a.krv", " export ", "/m/b.krv", "/m/a.krv", ""};
  ASSERT_TRUE(WriteBatchListFile(dir / "runs.lst", entries));
  EXPECT_EQ(ReadAll(dir / "runs.lst"), "/m/a.krv\r\n export \r\n/m/b.krv\r\n/m/a.krv\r\n\r\n");
  const BatchListRead read = ReadBatchListFile(dir / "runs.lst");
  EXPECT_TRUE(read.Complete);
  EXPECT_EQ(read.Entries, entries);
  EXPECT_TRUE(IsBatchExportEntry(" export "));
  EXPECT_FALSE(IsBatchExportEntry("exports"));
  // A file that cannot be read ends the reading and says so.
  const BatchListRead missing = ReadBatchListFile(dir / "none.lst");
  EXPECT_FALSE(missing.Complete);
  EXPECT_TRUE(missing.Entries.empty());
  const BatchListRead folder = ReadBatchListFile(dir.Path());
  EXPECT_FALSE(folder.Complete);
}

TEST(BatchManagerForm, LoadingWithNoAppendsAfterTheList) {
  TempFolder dir("batchform");
  ASSERT_TRUE(WriteBatchListFile(dir / "runs.lst", {"/m/a.krv", "/m/b.krv"}));
  RunWindowRig rig;
  BatchWindowEnv env;
  env.Run = &rig.env;
  BatchManagerForm f(env);
  f.Load();
  EXPECT_FALSE(f.OPT_BatchRunType.ButtonEnabled(0));
  EXPECT_EQ(f.OPT_BatchRunType.Selected(), 1);
  f.LST_Files.AddItem("/m/a.krv");
  rig.messages.Expect("Clear existing list before loading?", msg::ResultNo);
  f.ReadBatchList((dir / "runs.lst").string());
  EXPECT_EQ(f.Entries(), (std::vector<std::string>{"/m/a.krv", "/m/a.krv", "/m/b.krv"}));
  EXPECT_TRUE(f.BTN_Start.Enabled());
  EXPECT_TRUE(f.BTN_SaveListFile.Enabled());
  rig.messages.Expect("No Model Files have been added", msg::ResultOk);
  f.ClearListClick();
  f.StartClick();
  EXPECT_TRUE(rig.messages.AllShown());
}

// A batch of model files through the real run command and run window, with
// no display: the window runs unattended.
struct BatchRig : RunWindowRig {
  TempFolder dir{"batch"};
  std::string loaded;
  std::vector<std::string> opened;
  BatchHooks hooks;
  BatchRig() {
    runner.SetScript("IterateForm", [](Form&) { FAIL() << "a batch run window went to the screen script"; });
    ui.runner = nullptr;  // no screen: the batch runs its windows unattended
    env.CurrentFolder = dir.Path().string();
    hooks.OpenModel = [this](const std::string& p) {
      opened.push_back(p);
      loaded = p;
      env.ModelFileName = std::filesystem::path(p).filename().string();
      return true;
    };
    hooks.ModelReady = [] { return true; };
  }
  BatchRunOptions Options(std::vector<std::string> items) {
    BatchRunOptions o;
    o.RunType = 1;
    o.Items = std::move(items);
    o.LogFolder = dir.Path();
    return o;
  }
};

TEST(BatchRun, TwoModelFilesWithExportRunUnattended) {
  BatchRig rig;
  rig.prefs.OutputToFile = 1;  // switched off by EXPORT
  BatchRun batch(rig.env, rig.hooks);
  const auto& lines = batch.Run(rig.Options({" export ", "/m/a.krv", "/m/b.krv"}));
  const std::vector<std::string> expected = {" export ", "/m/a.krv", "  - Run Completed Successfully", " ",
                                             "/m/b.krv", "  - Run Completed Successfully", " ",
                                             batch_status::LogLine + BatchLogPath(rig.dir.Path()).string(), " ",
                                             "All batch runs completed without errors!"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(rig.opened, (std::vector<std::string>{"/m/a.krv", "/m/b.krv"}));
  EXPECT_EQ(rig.exports, (std::vector<std::string>{(rig.dir / "a.TXT").string(), (rig.dir / "b.TXT").string()}));
  EXPECT_EQ(rig.prefs.OutputToFile, 0);
  EXPECT_EQ(rig.outputs, 0);  // the interactive output step is not taken
  EXPECT_FALSE(rig.run.BatchMode);
  EXPECT_FALSE(rig.app.BatchRunning);
}

TEST(BatchRun, NoOutputServiceYetIsSaidInTheStatus) {
  BatchRig rig;
  BatchRun batch(rig.env, rig.hooks);
  auto o = rig.Options({"/m/a.krv"});
  o.ToFile = true;
  const auto& lines = batch.Run(o);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "  - Output was not produced: output to text file is not available");
  EXPECT_EQ(lines[2], "  - Run Completed Successfully");
}

TEST(BatchRun, OutputStatusLines) {
  BatchRig rig;
  RunOutputServices out;
  out.PrintOutputWindow = [] { return true; };
  out.WriteTextReport = [](const std::string&) { return true; };
  out.BuildOutputFileName = [](const std::string& ext) { return "a_1." + ext; };
  out.DateTime = [] { return std::string("1/2/2027 10:00:00"); };
  BatchRun batch(rig.env, rig.hooks, out);
  auto o = rig.Options({"/m/a.krv"});
  o.ToPrinter = true;
  batch.Run(o);
  EXPECT_EQ(batch.StatusLines[1], "  - Output sent to printer,1/2/2027 10:00:00");
  o.ToFile = true;
  batch.Run(o);
  EXPECT_EQ(batch.StatusLines[1], "  - Output sent to printer and to file /m/a_1.dat, 1/2/2027 10:00:00");
}

TEST(BatchRun, TheLogKeepsEarlierBatchesAndNoDialogIsEverShown) {
  BatchRig rig;
  // Any message box fails the test: nothing of a batch may wait on one.
  rig.ui.messages = &rig.messages;
  rig.messages.SetDefaultAnswer(std::nullopt);
  // The second model lacks a reference pressure: its run reports through a
  // message and a window, then fails.
  rig.env.Hooks.RunSolver = [&rig](RunProgressSink& w, int16_t) {
    if (rig.loaded == "/m/noref.krv") {
      ShowMessage(rig.app, "No junction has a known pressure.", msg::Exclamation);
      Form refWindow("ReferencePressureForm");
      refWindow.SetCaption("Reference Pressure Needed");
      refWindow.SetRunner(rig.env.Ui->runner);
      refWindow.Show(true);
      rig.errorCode = -56;
      w.SetCaption("Error");
      w.StartContinueTimer(1);
      return;
    }
    rig.FakeRun(w);
  };
  std::filesystem::create_directories(rig.dir / "elsewhere");
  AppendBatchLogLine(BatchLogPath(rig.dir.Path()), "/m/old.krv", "an earlier batch");
  BatchRun batch(rig.env, rig.hooks);
  const auto& lines = batch.Run(rig.Options({"/m/noref.krv", "/m/a.krv"}));
  const std::vector<std::string> expected = {"/m/noref.krv",
                                             "  - The window \"Reference Pressure Needed\" was not shown during the "
                                             "batch run.",
                                             " ",
                                             "/m/a.krv",
                                             "  - Run Completed Successfully",
                                             " ",
                                             batch_status::LogLine + BatchLogPath(rig.dir.Path()).string(),
                                             " ",
                                             "Errors encountered during batch runs..."};
  EXPECT_EQ(lines, expected);
  const std::string log = ReadAll(BatchLogPath(rig.dir.Path()));
  EXPECT_EQ(log, "/m/old.krv: an earlier batch\r\n/m/noref.krv: No junction has a known pressure.\r\n");
  EXPECT_TRUE(rig.messages.Boxes().empty());
  // The message service is the program's again afterwards.
  EXPECT_EQ(rig.app.Messages, &rig.messages);
}

TEST(BatchRun, ACancelledRunStopsTheBatch) {
  BatchRig rig;
  rig.env.Hooks.RunSolver = [&rig](RunProgressSink& w, int16_t) {
    w.SetCancelled(true);
    rig.errorCode = -3;
  };
  BatchRun batch(rig.env, rig.hooks);
  const auto& lines = batch.Run(rig.Options({"/m/a.krv", "/m/b.krv"}));
  EXPECT_EQ(lines, (std::vector<std::string>{"/m/a.krv", "  - Cancelled",
                                             batch_status::LogLine + BatchLogPath(rig.dir.Path()).string(), " ",
                                             "Errors encountered during batch runs..."}));
  EXPECT_EQ(rig.opened.size(), 1u);
}

TEST(BatchRun, UntitledAndUndefinedModelsAreReportedAndSkipped) {
  BatchRig rig;
  rig.hooks.ModelReady = [&rig] { return rig.loaded != "/m/broken.krv"; };
  BatchRun batch(rig.env, rig.hooks);
  const auto& lines = batch.Run(rig.Options({"/m/broken.krv", "/m/ok.krv"}));
  EXPECT_EQ(lines[1], "  - Model could not be run because it is not defined.");
  EXPECT_EQ(lines[4], "  - Run Completed Successfully");
  EXPECT_EQ(lines.back(), "Errors encountered during batch runs...");
}

}  // namespace
}  // namespace korvi
