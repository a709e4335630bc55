// The shared dialogs of the main window played headless: the general
// option dialog (layout, auto-accept, cancel), the name entry rules, the
// data format, the information list (modes, copy, send to file), the tip
// of the day, the undefined objects list (and a write failure reported
// with its line), and the object backup restoring by object identity.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/junctions/jct_test_env.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_runner.h"
#include "platform/timer.h"
#include "support/temp_folder.h"
#include "ui/shell/object_backup.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/shell_windows.h"

namespace korvi::shell {
namespace {

struct Headless {
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
  RecordingHelp help;
  ScriptedRunner runner;
  MemoryClipboard clipboard;
  HeadlessScreen screen;
  FixedMetrics metrics;
  FakeClock clock;
  Services s;
  Headless() {
    s.messages = &messages;
    s.dialogs = &dialogs;
    s.help = &help;
    s.runner = &runner;
    s.clipboard = &clipboard;
    s.screen = &screen;
    s.textMeasure = &metrics;
    s.clock = &clock;
  }
};

TEST(GeneralOptions, LayoutFollowsOptionsAndButtons) {
  Headless h;
  GeneralOptionsForm f(h.s, "QEB Korvi");
  f.NumOptions = 2;
  f.OPT_GeneralOptions.SetButtonCaption(0, "Keep");
  f.OPT_GeneralOptions.SetButtonCaption(1, "Discard");
  f.ArrangeForm(false);
  // Check box shown at its design width: 4410 + 2 x 240.
  EXPECT_EQ(f.Width(), 4890);
  EXPECT_TRUE(f.OPT_GeneralOptions.ButtonVisible(1));
  EXPECT_FALSE(f.OPT_GeneralOptions.ButtonVisible(2));
  const Twips g = 8 * 15;
  EXPECT_EQ(f.BTN_Cancel.Left(), 4890 / 2 - 1350 / 2);
  EXPECT_EQ(f.BTN_OK.Left(), 4890 / 2 - 1.5f * 1350 - g);
  f.SetShowRemember(false);
  f.SetShowHelp(false);
  f.ArrangeForm(false);
  EXPECT_EQ(f.Width(), 4315 + 480);
  EXPECT_EQ(f.BTN_OK.Left(), 4795 / 2.0f - 1350 - g / 2);
  // A wide caption widens the dialog.
  f.OPT_GeneralOptions.SetButtonCaption(0, std::string(600, 'W'));
  f.ArrangeForm(false);
  EXPECT_GT(f.Width(), 4795);
}

TEST(GeneralOptions, OkCancelCloseBoxAndAutoAccept) {
  Headless h;
  {
    GeneralOptionsForm f(h.s, "QEB Korvi");
    f.NumOptions = 3;
    f.ArrangeForm(false);
    h.runner.QueueScript("GeneralOptionsForm", [](Form& form) { static_cast<GeneralOptionsForm&>(form).BTN_OK.Click(); });
    f.Show(true);
    EXPECT_EQ(f.OptChosen, -1);  // nothing chosen
    EXPECT_FALSE(f.CancelProp);
  }
  {
    GeneralOptionsForm f(h.s, "QEB Korvi");
    f.NumOptions = 2;
    f.OPT_GeneralOptions.SetValue(1, true);
    f.ArrangeForm(false);
    f.SetTimer();
    EXPECT_TRUE(f.TimerRunning());
    h.runner.QueueScript("GeneralOptionsForm", [&h](Form&) { h.clock.Advance(30000); });
    f.Show(true);
    EXPECT_EQ(f.OptChosen, 1);
    EXPECT_FALSE(f.TimerRunning());
  }
  {
    GeneralOptionsForm f(h.s, "QEB Korvi");
    f.NumOptions = 2;
    f.OPT_GeneralOptions.SetValue(0, true);
    f.SetTimer();
    f.OPT_GeneralOptions.SetValue(1, true);  // a click stops the countdown for good
    EXPECT_FALSE(f.TimerRunning());
    f.Load();
    f.UserClose();
    EXPECT_TRUE(f.CancelProp);
    EXPECT_EQ(f.OptChosen, -1);
  }
}

TEST(NameEntry, RulesInOrder) {
  struct Case {
    std::string text, forbidden;
    bool noNumbers;
    std::string message;  // empty: accepted
  };
  const Case cases[] = {
      {"Winter", "", false, ""},
      {"  padded  ", "", false, ""},
      {"   ", "", false, "No name was entered."},
      {"12", "", true, "The name cannot be only numeric."},
      {"12", "", false, ""},
      {"12a", "", true, ""},
      {"a/b", "/\\", false, "The name cannot contain any of the following characters: /\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Headless h;
    NameForm f(h.s, "QEB Korvi");
    f.Load();
    f.CharsNotAllowed = c.forbidden;
    f.DontAllowOnlyNumeric = c.noNumbers;
    f.TXT_Name.SetText(c.text);
    if (!c.message.empty()) h.messages.Expect(c.message);
    f.Cancelled = true;
    f.BTN_OK.Click();
    EXPECT_EQ(f.Cancelled, !c.message.empty());
    EXPECT_EQ(f.TXT_Name.Text(), c.text);  // returned untrimmed
  }
}

TEST(DataFormat, ListsFirstLinesAndKeepsChoices) {
  Headless h;
  korvi::testing::TempFolder dir{"data-format"};
  {
    std::ofstream out(dir / "xy.txt", std::ios::binary);
    for (int i = 0; i < 500; ++i) out << i << "," << i * 2 << "\r\n";
  }
  DataFormatForm f(h.s);
  h.runner.QueueScript("DataFormatForm", [](Form& form) {
    auto& d = static_cast<DataFormatForm&>(form);
    d.OPT_Separator.SetValue(2, true);
    d.CHK_IgnoreFirstLine.SetValue(1);
    d.BTN_OK.Click();
  });
  f.ShowCompressorFormat((dir / "xy.txt").string(), "Flow, Head");
  EXPECT_EQ(f.LST_FileContents.ListCount(), 102);
  EXPECT_EQ(f.LST_FileContents.List(1), "1,2");
  EXPECT_EQ(f.LBL_Contents.Caption(), "Contents: Flow, Head");
  EXPECT_EQ(f.Separator, 2);
  EXPECT_EQ(f.IgnoreFirstLine, 1);
  EXPECT_FALSE(f.Cancelled);
  f.FillFileContentsList((dir / "none.txt").string());
  EXPECT_EQ(f.LST_FileContents.ListCount(), 0);
}

TEST(InfoList, QuestionModesAndBatchRuns) {
  Headless h;
  {
    InfoForm f(h.s, "QEB Korvi");
    f.Load();
    h.runner.QueueScript("InfoForm", [](Form& form) { static_cast<InfoForm&>(form).BTN_No.Click(); });
    f.ShowYesNoCancel();
    EXPECT_EQ(f.ResponseYesorNo, 7);
    EXPECT_FALSE(f.Cancelled);
    EXPECT_FALSE(f.BTN_OK.Visible());
  }
  {
    InfoForm f(h.s, "QEB Korvi");
    f.Load();
    h.runner.QueueScript("InfoForm", [](Form& form) { form.UserClose(); });
    f.ShowOKCancel();
    EXPECT_TRUE(f.Cancelled);
    EXPECT_EQ(f.ResponseYesorNo, 0);
    // Without a help topic the Copy and Send buttons stand as a centred pair.
    EXPECT_FALSE(f.BTN_Help.Visible());
  }
  {
    std::vector<std::string> batch;
    InfoForm f(h.s, "QEB Korvi");
    f.batchRunActive = [] { return true; };
    f.addBatchMessage = [&](const std::string& t) { batch.push_back(t); };
    f.Load();
    f.LBL_Header.SetCaption("Problems:");
    h.runner.QueueScript("InfoForm", [](Form& form) { static_cast<InfoForm&>(form).BTN_Close.Click(); });
    f.ShowDataWithArray({"", "a", "b", "c"}, 2, true, true);
    EXPECT_EQ(batch, (std::vector<std::string>{"Problems:", "a", "b"}));
  }
}

TEST(InfoList, CopyAndSendToFile) {
  Headless h;
  korvi::testing::TempFolder dir{"info-list"};
  InfoForm f(h.s, "QEB Korvi");
  f.Load();
  EXPECT_TRUE(f.CopyAll());  // empty: nothing
  EXPECT_EQ(h.clipboard.Text(), "");
  f.LBL_Header.SetCaption("Header:");
  f.LST_Info.AddItem("one");
  f.LST_Info.AddItem("two");
  EXPECT_TRUE(f.CopyAll());
  EXPECT_EQ(h.clipboard.Text(), "one\r\ntwo");
  h.dialogs.QueueFile(std::nullopt);
  EXPECT_FALSE(f.SendToFile());  // cancelled: nothing written, nothing shown
  h.dialogs.QueueFile(FileChoice{(dir / "info.txt").string(), 1});
  EXPECT_TRUE(f.SendToFile());
  std::ifstream in(dir / "info.txt", std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "Header:\r\n\r\none\r\ntwo\r\n");
  EXPECT_EQ(h.dialogs.fileRequests.back().title, "Save Information As");
  EXPECT_EQ(h.dialogs.fileRequests.back().flags, 2070);
  // A folder that does not exist: the failure is reported.
  h.dialogs.QueueFile(FileChoice{(dir / "no" / "such" / "info.txt").string(), 1});
  h.messages.Expect("The following error occurred while saving to file:");
  EXPECT_FALSE(f.SendToFile());
}

TEST(KeyboardShortcuts, ThirtySevenLines) {
  const auto lines = BuildWorkspaceToolKeyList();
  ASSERT_EQ(lines.size(), 38u);
  EXPECT_EQ(lines[1], "Selection Drawing Tool");
  EXPECT_EQ(lines[37], "\tCTRL-F5 function key - Jump to next lower pipe or junction");
  EXPECT_EQ(lines[9], "");
}

TEST(TipOfTheDay, FileChoiceStartupAndSetting) {
  Headless h;
  korvi::testing::TempFolder dir{"tips"};
  bool setting = true;
  {
    TipForm f(h.s, "QEB Korvi", dir.Path().string(), setting);
    f.ShowFromStartup();  // no tips file: nothing shown
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(h.runner.shown.empty());
  }
  std::ofstream(dir / "TIPOFDAY_KR4.TXT") << "plain tip\n";
  std::ofstream(dir / "TIPOFDAY_KR4_L.TXT") << "local tip\r\n";
  {
    TipForm f(h.s, "QEB Korvi", dir.Path().string(), setting);
    f.random = [] { return 0.99; };
    h.runner.QueueScript("TipForm", [](Form& form) {
      auto& t = static_cast<TipForm&>(form);
      t.cmdNextTip.Click();
      t.chkLoadTipsAtStartup.SetValue(0);
      t.cmdOK.Click();
    });
    h.messages.Expect("The Tip of the Day feature can be enabled again in the General Preferences window.");
    f.ShowFromStartup();
    EXPECT_EQ(f.Tips, std::vector<std::string>{"local tip"});
    EXPECT_FALSE(f.Loaded());
    EXPECT_FALSE(setting);
  }
}

// ------------------------------------------------ model-backed windows

struct ModelWindows : korvi::testing::JctEnv, ::testing::Test {
  Headless h;
};

TEST_F(ModelWindows, UndefinedObjectsListsAndSavesAndReportsAFailedLine) {
  AddPipe(12).SetName("Main line");
  AddPipe(3);
  CJctCommon& j = AddJct(2, 5);
  j.SetName("Reservoir");
  pipes.Pipe(1)->Defined = false;
  pipes.Pipe(2)->Defined = true;
  j.Defined = false;
  UndefinedObjectsForm f(h.s, "QEB Korvi", pipes, jcts);
  f.ModelFilePath = "/models/plant.krv";
  f.ScenarioPath = "Base Scenario";
  f.Load();
  ASSERT_EQ(f.LST_UndefinedPipes.ListCount(), 1);
  EXPECT_EQ(f.LST_UndefinedPipes.List(0), "12\tMain line");
  EXPECT_EQ(f.LST_UndefinedPipes.ItemData(0), 1);
  ASSERT_EQ(f.LST_UndefinedJunctions.ListCount(), 1);
  EXPECT_NE(f.LST_UndefinedJunctions.List(0).find("5\tReservoir\t("), std::string::npos);
  f.LST_UndefinedPipes.SetListIndex(0);
  EXPECT_TRUE(f.BTN_Find.Enabled());
  EXPECT_EQ(f.BTN_Find.Caption(), "&Find Pipe");
  EXPECT_EQ(f.LBL_UndefinedProperties.Caption(), "&Undefined Properties for Pipe 12:");
  const auto lines = f.SaveLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Undefined Objects for: /models/plant.krv");
  EXPECT_EQ(lines[1], "Scenario: Base Scenario");
  EXPECT_EQ(lines[2], "");
  korvi::testing::TempFolder dir{"undefined"};
  h.dialogs.QueueFile(FileChoice{(dir / "u.txt").string(), 1});
  EXPECT_TRUE(f.SaveAllData());
  EXPECT_TRUE(std::filesystem::exists(dir / "u.txt"));
  // A target that is not a file, or a folder that does not exist: reported.
  for (const std::string& target : {dir.Path().string(), (dir / "no" / "u.txt").string()}) {
    h.dialogs.QueueFile(FileChoice{target, 1});
    h.messages.Expect("The following error occurred while saving to file:");
    EXPECT_FALSE(f.SaveAllData());
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.Path()));
}

TEST_F(ModelWindows, BackupRestoresByIdentityAndReportsMissingObjects) {
  CPipe& a = AddPipe(1);
  CPipe& b = AddPipe(2);
  a.SetName("first");
  b.SetName("second");
  CJctCommon& j = AddJct(2, 7);
  j.SetName("tank");
  CBackup backup(pipes, jcts);
  backup.SaveObjects(backup::Both);
  EXPECT_EQ(backup.SavedPipeCount(), 2);
  a.SetName("edited first");
  b.SetName("edited second");
  j.SetName("edited tank");
  // Pipe 1 is deleted while the backup is held: the last pipe moves into
  // its slot.  A restore by slot would put pipe 1's data into pipe 2.
  pipes.Remove(1);
  ASSERT_EQ(pipes.Pipe(1), &b);
  h.messages.Expect("1 pipe(s) no longer exist");
  const BackupRestoreResult r = backup.RestoreObjects(backup::Both, &h.messages, "QEB Korvi");
  EXPECT_EQ(r.restoredPipes, 1);
  EXPECT_EQ(r.missingPipes, 1);
  EXPECT_EQ(r.restoredJunctions, 1);
  EXPECT_EQ(b.Name(), "second");
  EXPECT_EQ(b.Number(), 2);
  EXPECT_EQ(j.Name(), "tank");
  EXPECT_EQ(backup.SavedPipeCount(), 0);
  EXPECT_EQ(backup.SavedJunctionCount(), 0);
}

TEST_F(ModelWindows, BackupKindsAreIndependent) {
  CPipe& a = AddPipe(4);
  a.SetName("saved");
  AddJct(2, 7);
  CBackup backup(pipes, jcts);
  backup.SaveObjects(backup::Both);
  backup.ReleaseObjects(backup::Junctions);
  EXPECT_EQ(backup.SavedPipeCount(), 1);
  EXPECT_EQ(backup.SavedJunctionCount(), 0);
  a.SetName("changed");
  backup.SaveObjects(3);  // not a kind: nothing
  EXPECT_EQ(backup.SavedPipeCount(), 1);
  const BackupRestoreResult r = backup.RestoreObjects(backup::Pipes, &h.messages);
  EXPECT_TRUE(r.Complete());
  EXPECT_EQ(a.Name(), "saved");
  EXPECT_TRUE(h.messages.Boxes().empty());
}

}  // namespace
}  // namespace korvi::shell

#include "ui/shell/history_form.h"

namespace korvi::shell {
namespace {

TEST(IterationHistory, RowsTagsAndExports) {
  Headless h;
  korvi::testing::TempFolder dir{"history"};
  OneBased<IterationHistoryRecord> records(10);
  IterationHistoryRecord flow;
  flow.Kind = 'F';
  flow.FlowIteration = 3;
  flow.MaxAbsChange = 0.00125f;
  flow.MaxRelChange = 12.5f;
  flow.MaxAbsPipe = 7;
  flow.MaxRelPipe = 12;
  records[1] = flow;
  IterationHistoryRecord energy;
  energy.Kind = 'E';
  energy.EnthalpyIteration = 2;
  energy.MaxAbsJunction = 4;
  energy.MaxRelJunction = 5;
  records[2] = energy;
  IterationHistoryRecord other;
  other.Kind = 'X';
  records[3] = other;
  EXPECT_EQ(BuildHistoryRowText(flow), "Flow\t3\t0\t0\t0\t0\t1.250E-03\t1.250E+01\tP7\tP12");
  EXPECT_EQ(BuildHistoryRowCells(energy)[0], "Enthalpy");
  EXPECT_EQ(BuildHistoryRowCells(energy)[8], "J4");
  EXPECT_EQ(BuildHistoryRowCells(other)[0], "");
  EXPECT_EQ(BuildHistoryRowCells(other)[9], "");

  HistoryForm f(h.s, "QEB Korvi", records, 2, dir.Path().string());
  f.Load();
  EXPECT_EQ(f.GRD_History.Rows(), 3);  // the header and records 1 and 2 only
  EXPECT_EQ(f.GRD_History.TextMatrix(2, 8), "J4");
  EXPECT_TRUE(f.CopyAll());
  const std::string text = h.clipboard.Text();
  // Each CR and each LF of a heading becomes one blank.
  EXPECT_EQ(text.substr(0, 28), "Iteration  Type\tFlow Iter. #");
  EXPECT_NE(text.find("Pressure  Iter. #  (Total)"), std::string::npos);
  h.messages.Expect("Iteration history sent to file");
  EXPECT_TRUE(f.SendToFile());
  EXPECT_TRUE(std::filesystem::exists(dir / "History.txt"));

  HistoryForm empty(h.s, "QEB Korvi", records, 0, dir.Path().string());
  empty.Load();
  EXPECT_EQ(empty.GRD_History.Rows(), 1);
  EXPECT_EQ(empty.TableText().find("\r\n"), std::string::npos);
}

}  // namespace
}  // namespace korvi::shell
