// The model file: its layout, save -> load -> save byte-identical, backup
// copies named from the file's own name, a failed save that leaves the
// previous file, files that do not load (one message naming the file, the
// open model left as it was), the start-up scenario and the automatic save.

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "example_models.h"
#include "support/temp_folder.h"

namespace korvi::testing {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Spit(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

//! Reads \p path into a fresh model; the read result.
int16_t ReadInto(ModelEnv& env, const fs::path& path) {
  env.Name(path);
  int16_t result = 0;
  ReadInputFile(env.parts, result);
  return result;
}

TEST(ModelFile, LayoutOfASavedModel) {
  TempFolder dir;
  ModelEnv env;
  examples::GasNetwork(env);
  env.Name(dir.Path() / "gas.krv");
  ASSERT_TRUE(SaveInputFile(env.parts));
  EXPECT_TRUE(env.parts.ModelSaved);
  const std::string text = Slurp(dir.Path() / "gas.krv");
  EXPECT_EQ(text.rfind("QEB KORVI VERSION 4.0 INPUT FILE\r\n\r\n[APPLICATION]\r\nAppName= QEB Korvi\r\n"
                       "Version= 16040006\r\n \r\n[TOOLBOX PREFERENCES]\r\n",
                       0),
            0u);
  EXPECT_NE(text.find("\r\n \r\n[WORKSPACE PREFERENCES]\r\n"), std::string::npos);
  EXPECT_NE(text.find("[MODEL DATA PREFERENCES]\r\n \r\n[FONT PREFERENCES]\r\n \r\n[GRAPH SETS]\r\n \r\n[GSC DATA]"
                      "\r\n \r\n[SCENARIO MANAGER]\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("[ANNOTATIONS]"), std::string::npos);  // none: no section
  EXPECT_NE(text.find("\r\n\r\n[RAW DATA SETS]\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 18), "\r\n \r\n[REFERENCE]\r\n");
}

TEST(ModelFile, SaveLoadSaveIsByteIdentical) {
  TempFolder dir;
  for (const ExampleModel& ex : kExampleModels) {
    SCOPED_TRACE(ex.fileName);
    ModelEnv first;
    ex.build(first);
    first.Name(dir.Path() / "one.krv");
    ASSERT_TRUE(SaveInputFile(first.parts));
    ModelEnv second;
    ASSERT_EQ(ReadInto(second, dir.Path() / "one.krv"), 0);
    EXPECT_EQ(second.tree->NumScenarios(), 2);
    EXPECT_EQ(second.live.PipeRecords(), first.live.PipeRecords());
    EXPECT_EQ(second.live.JunctionRecords(), first.live.JunctionRecords());
    second.Name(dir.Path() / "two.krv");
    ASSERT_TRUE(SaveInputFile(second.parts));
    EXPECT_EQ(Slurp(dir.Path() / "two.krv"), Slurp(dir.Path() / "one.krv"));
  }
}

TEST(ModelFile, AnnotationsGroupsAndRawDataComeBack) {
  TempFolder dir;
  ModelEnv env;
  examples::LoopedNetwork(env);
  env.Name(dir.Path() / "loop.krv");
  ASSERT_TRUE(SaveInputFile(env.parts));
  ModelEnv back;
  ASSERT_EQ(ReadInto(back, dir.Path() / "loop.krv"), 0);
  EXPECT_EQ(static_cast<StoredModelSection&>(*back.sections.Groups).Lines(),
            static_cast<StoredModelSection&>(*env.sections.Groups).Lines());
  EXPECT_EQ(static_cast<StoredModelSection&>(*back.sections.Annotations).Lines().size(), 2u);
  ASSERT_EQ(back.raw.NumRawDataSets(), 1);
  EXPECT_EQ(back.raw.RawDataSet(1)->NumDataPoints(), 4);
  EXPECT_FLOAT_EQ(back.raw.RawDataSet(1)->YValue(3, 1), 85.0f);
}

// A writer that fails half-way through the file.
class FailingSection : public StoredModelSection {
 public:
  FailingSection() : StoredModelSection("[GRAPH SETS]", true) {}
  void WriteBody(std::string&) const override { throw std::runtime_error("No space left on device"); }
};

TEST(ModelFile, AFailedSaveLeavesThePreviousFileAndIsNotReportedSaved) {
  TempFolder dir;
  ModelEnv env;
  examples::GasNetwork(env);
  env.Name(dir.Path() / "gas.krv");
  env.general.NumberOfBackups = 0;
  ASSERT_TRUE(SaveInputFile(env.parts));
  const std::string before = Slurp(dir.Path() / "gas.krv");
  env.parts.ModelSaved = false;
  env.sections.GraphSets = std::make_unique<FailingSection>();
  env.messages.Expect("The following error has occurred during file save to disk:");
  EXPECT_FALSE(SaveInputFile(env.parts));
  EXPECT_TRUE(env.messages.AllShown());
  EXPECT_NE(env.messages.Boxes().back().text.find("No space left on device"), std::string::npos);
  EXPECT_FALSE(env.parts.ModelSaved);
  EXPECT_EQ(Slurp(dir.Path() / "gas.krv"), before);
  for (const auto& f : fs::directory_iterator(dir.Path())) EXPECT_EQ(f.path().filename(), "gas.krv");
}

TEST(ModelFile, BackupCopiesRotateAndAreNamedFromTheFilesOwnName) {
  EXPECT_EQ(BackupCopyPath("C:\\old.krv\\m.krv", 1), "C:\\old.krv\\m.001");
  EXPECT_EQ(BackupCopyPath("/data/old.krv/m.KRV", 2), "/data/old.krv/m.002");
  EXPECT_EQ(BackupCopyPath("/data/model", 3), "/data/model.003");
  EXPECT_EQ(BackupCopyPath("/data/m.krv", 1000), "/data/m.1000");

  TempFolder dir;
  fs::create_directories(dir.Path() / "old.krv");
  const fs::path model = dir.Path() / "old.krv" / "m.krv";
  ModelEnv env;
  env.app.Messages = &env.messages;
  for (int save = 1; save <= 4; ++save) {
    Spit(model, "version " + std::to_string(save));
    BackupModelFile(env.app, model.string(), 3);
  }
  EXPECT_EQ(Slurp(dir.Path() / "old.krv" / "m.001"), "version 2");
  EXPECT_EQ(Slurp(dir.Path() / "old.krv" / "m.002"), "version 3");
  EXPECT_EQ(Slurp(dir.Path() / "old.krv" / "m.003"), "version 4");
  EXPECT_FALSE(fs::exists(dir.Path() / "old.001"));
  BackupModelFile(env.app, (dir.Path() / "missing.krv").string(), 3);  // nothing to copy
  EXPECT_FALSE(fs::exists(dir.Path() / "missing.001"));
}

TEST(ModelFile, SaveAsMakesNoBackupAndKeepsTheSetting) {
  TempFolder dir;
  EnvHost host;
  examples::GasNetwork(host.Open());
  host.Open().general.NumberOfBackups = 2;
  Spit(dir.Path() / "target.krv", "old");
  host.saveAs = (dir.Path() / "target.krv").string();
  int16_t result = 0;
  ASSERT_TRUE(SaveModelFile(host.Open().app, host, result));  // untitled: Save As
  EXPECT_EQ(result, 0);
  EXPECT_EQ(host.Open().app.ModelFileTitle, "target.krv");
  EXPECT_FALSE(fs::exists(dir.Path() / "target.001"));
  EXPECT_EQ(host.Open().general.NumberOfBackups, 2);
  EXPECT_EQ(host.recent, std::vector<std::string>{*host.saveAs});
  // Save again: now a backup copy of the previous file.
  ASSERT_TRUE(SaveModelFile(host.Open().app, host, result));
  EXPECT_TRUE(fs::exists(dir.Path() / "target.001"));
  host.saveAs.reset();
  host.Open().app.ModelFileTitle = "  untitled ";
  EXPECT_FALSE(SaveModelFile(host.Open().app, host, result));
  EXPECT_EQ(result, -1);
}

struct BadFile {
  const char* name;
  std::string content;  // "<dir>" makes a folder, "<none>" no file
  const char* why;      // fragment of the one message
  int answer = msg::ResultOk;
};

TEST(ModelFile, AFileThatDoesNotLoadLeavesTheOpenModelAsItWas) {
  std::string random;
  for (int i = 0; i < 4000; ++i) random += static_cast<char>((i * 7919 + 13) % 256);
  const BadFile cases[] = {
      {"missing.krv", "<none>", "does not exist"},
      {"folder.krv", "<dir>", "is a folder"},
      {"empty.krv", "", "The file is empty"},
      {"random.krv", random, "is not an QEB Korvi input file"},
      {"super.krv", "QEB KORVI SUPERFILE\r\n", "Input file is a Superfile."},
      {"future.krv", "QEB KORVI VERSION 5.0 INPUT FILE\r\n", "from a later version", msg::ResultNo},
      {"old.krv", "QEB KORVI VERSION 1.0 INPUT FILE\r\n", "must be converted"},
      {"older.krv", "QEB KORVI VERSION 0.5 INPUT FILE\r\n", "Cannot open Brann Version 0.5 input file."},
      {"sibling.krv", "QEB MARLOW VERSION 3.0 INPUT FILE\r\n", "Marlow"},
      {"noscenarios.krv", "QEB KORVI VERSION 4.0 INPUT FILE\r\n[SCENARIO MANAGER]\r\nNumber of Scenario,-1\r\n",
       "no scenarios"},
      {"truncated.krv",
       "QEB KORVI VERSION 4.0 INPUT FILE\r\n \r\n[SCENARIO MANAGER]\r\nNumber of Scenarios= 2\r\n"
       "Scenario #1= Base Scenario,,0,,0,0\r\nScenario #2= Child,Base Scenario,0,,0,0\r\n",
       "Reading Scenario"},
  };
  TempFolder dir;
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    EnvHost host;
    ModelEnv& open = host.Open();
    examples::GasNetwork(open);
    open.Name(dir.Path() / "open.krv");
    open.parts.ModelSaved = false;
    const auto pipesBefore = open.live.PipeRecords();
    const fs::path path = dir.Path() / c.name;
    if (std::string(c.content) == "<dir>") {
      fs::create_directories(path);
    } else if (std::string(c.content) != "<none>") {
      Spit(path, c.content);
    }
    open.messages.SetDefaultAnswer(std::nullopt);
    open.messages.Expect(c.why, c.answer);
    EXPECT_FALSE(OpenModelFile(open.app, host, path.string()));
    EXPECT_TRUE(open.messages.AllShown());
    ASSERT_EQ(open.messages.Boxes().size(), 1u) << open.messages.Boxes().back().text;
    EXPECT_NE(open.messages.Boxes()[0].text.find(c.name), std::string::npos) << "the message names the file";
    EXPECT_EQ(&host.Open(), &open);
    EXPECT_EQ(open.app.ModelFilePath, (dir.Path() / "open.krv").string());
    EXPECT_EQ(open.live.PipeRecords(), pipesBefore);
    EXPECT_FALSE(open.parts.ModelSaved);
    EXPECT_EQ(open.tree->NumScenarios(), 2);
  }
}

TEST(ModelFile, HeaderVariantsAndAMissingReferenceSection) {
  TempFolder dir;
  ModelEnv env;
  examples::GasNetwork(env);
  env.Name(dir.Path() / "gas.krv");
  ASSERT_TRUE(SaveInputFile(env.parts));
  const std::string text = Slurp(dir.Path() / "gas.krv");

  std::string lower = text;
  lower.replace(0, 32, "qeb korvi version 4.0 input file");
  Spit(dir.Path() / "lower.krv", lower);
  ModelEnv a;
  EXPECT_EQ(ReadInto(a, dir.Path() / "lower.krv"), 0);

  // A later version opened anyway when the user says Yes.
  std::string later = text;
  later.replace(0, 32, "QEB KORVI VERSION 5.0 INPUT FILE");
  Spit(dir.Path() / "later.krv", later);
  ModelEnv b;
  b.messages.SetDefaultAnswer(std::nullopt);
  b.messages.Expect("Do you want to try to open the file anyway?", msg::ResultYes);
  EXPECT_EQ(ReadInto(b, dir.Path() / "later.krv"), 0);

  // Without "[REFERENCE]": read as a success.
  std::string noRef = text.substr(0, text.size() - std::string(" \r\n[REFERENCE]\r\n").size());
  Spit(dir.Path() / "noref.krv", noRef);
  ModelEnv c;
  EXPECT_EQ(ReadInto(c, dir.Path() / "noref.krv"), 0);
  EXPECT_EQ(c.live.PipeCount(), 3);

  // An older file's reference text is taken over.
  Spit(dir.Path() / "ref.krv", text + "Line one \r\n  Line two\r\n");
  ModelEnv d;
  EXPECT_EQ(ReadInto(d, dir.Path() / "ref.krv"), 0);
  EXPECT_EQ(d.parts.OutputReference, "Line one\r\nLine two");

  EXPECT_FLOAT_EQ(LeadingVersionNumber(" 3.5 INPUT FILE"), 3.5f);
  EXPECT_FLOAT_EQ(LeadingVersionNumber("INPUT"), 0.0f);
}

TEST(ModelFile, AMissingPreferenceSectionIsReportedAndReadingGoesOn) {
  TempFolder dir;
  ModelEnv env;
  examples::GasNetwork(env);
  env.Name(dir.Path() / "gas.krv");
  ASSERT_TRUE(SaveInputFile(env.parts));
  std::string text = Slurp(dir.Path() / "gas.krv");
  text.replace(text.find("[TOOLBOX PREFERENCES]"), 21, "[TOOLBOX PREFS]");
  Spit(dir.Path() / "notool.krv", text);
  ModelEnv back;
  back.messages.SetDefaultAnswer(std::nullopt);
  back.messages.Expect("An error occurred reading file into QEB Korvi.\r\nCan't find [TOOLBOX PREFERENCES] heading."
                       "\r\nUsing Korvi defaults.");
  EXPECT_EQ(ReadInto(back, dir.Path() / "notool.krv"), 0);
  EXPECT_TRUE(back.messages.AllShown());
}

TEST(ModelFile, StartupScenarioQuestion) {
  TempFolder dir;
  ModelEnv env;
  examples::GasNetwork(env);
  env.Switch("Base Scenario/Winter Demand");
  env.Name(dir.Path() / "gas.krv");
  ASSERT_TRUE(SaveInputFile(env.parts));

  struct Case {
    int option;
    bool remember;
    const char* loaded;
    int16_t save, prompt;
    int writes;
  };
  const Case cases[] = {
      {0, false, "Base Scenario/Winter Demand", -1, -1, 0},
      {1, true, "Base Scenario", 0, 0, 1},
      {-1, false, "Base Scenario", -1, -1, 0},
      {0, true, "Base Scenario/Winter Demand", -1, 0, 1},
  };
  for (const Case& c : cases) {
    ModelEnv back;
    std::string shown;
    int writes = 0;
    back.parts.AskStartupScenario = [&](const std::string& text) {
      shown = text;
      return StartupScenarioAnswer{c.option, c.remember};
    };
    back.parts.WriteGeneralPrefs = [&] { ++writes; };
    ASSERT_EQ(ReadInto(back, dir.Path() / "gas.krv"), 0);
    EXPECT_NE(shown.find("\"Base Scenario/Winter Demand\""), std::string::npos);
    EXPECT_EQ(back.tree->CurrentPathName(), c.loaded);
    EXPECT_EQ(back.general.SaveLastScenario, c.save);
    EXPECT_EQ(back.general.PromptForScenario, c.prompt);
    EXPECT_EQ(writes, c.writes);
  }
  // A batch run never asks.
  ModelEnv batch;
  batch.app.BatchRunning = true;
  batch.parts.AskStartupScenario = [](const std::string&) -> StartupScenarioAnswer {
    ADD_FAILURE() << "asked in a batch run";
    return {};
  };
  ASSERT_EQ(ReadInto(batch, dir.Path() / "gas.krv"), 0);
  EXPECT_EQ(batch.tree->CurrentPathName(), "Base Scenario/Winter Demand");
}

TEST(ModelFile, AutoSaveWritesARecoveryFileNeverTheModelAndNeverADialog) {
  TempFolder dir;
  ModelEnv env;
  examples::GasNetwork(env);
  env.Name(dir.Path() / "gas.krv");
  ASSERT_TRUE(SaveInputFile(env.parts));
  const std::string saved = Slurp(dir.Path() / "gas.krv");
  env.PipeByNumber(1)->SetName("Edited");
  env.parts.ModelSaved = false;
  env.messages.SetDefaultAnswer(std::nullopt);  // any box fails the test

  CAutoSave timer;
  GeneralPrefsRecord prefs;
  prefs.AutoSave = -1;
  prefs.AutoSaveTime = 3;
  ApplyAutoSave(prefs, timer);
  int saves = 0;
  for (int minute = 1; minute <= 6; ++minute)
    timer.Increment([&] {
      ++saves;
      EXPECT_TRUE(WriteAutoSaveRecovery(env.parts, dir.Path().string()));
    });
  EXPECT_EQ(saves, 2);
  EXPECT_EQ(Slurp(dir.Path() / "gas.krv"), saved);
  EXPECT_NE(Slurp(dir.Path() / "gas.krv.autosave").find("Edited"), std::string::npos);
  EXPECT_FALSE(env.parts.ModelSaved);
  EXPECT_FALSE(fs::exists(dir.Path() / "gas.001"));
  EXPECT_TRUE(env.messages.Boxes().empty());

  // Untitled models recover into the given folder.
  EXPECT_EQ(AutoSaveRecoveryPath("Untitled", "/tmp/x"), "/tmp/x/Untitled.krv.autosave");
  // Interval outside 1..59: ten minutes, and the record follows.
  prefs.AutoSaveTime = 60;
  ApplyAutoSave(prefs, timer);
  EXPECT_EQ(timer.NumMinuesToAutoSave(), 10);
  EXPECT_EQ(prefs.AutoSaveTime, 10);
}

TEST(ModelFile, QuerySaveChanges) {
  TempFolder dir;
  EnvHost host;
  ModelEnv& env = host.Open();
  examples::GasNetwork(env);
  env.Name(dir.Path() / "gas.krv");
  env.parts.ModelSaved = false;
  env.messages.SetDefaultAnswer(std::nullopt);
  env.messages.Expect("Save changes to 'gas.krv'?", msg::ResultCancel);
  EXPECT_FALSE(QuerySaveChanges(env.app, host));
  env.messages.Expect("Save changes to 'gas.krv'?", msg::ResultNo);
  EXPECT_TRUE(QuerySaveChanges(env.app, host));
  EXPECT_FALSE(fs::exists(dir.Path() / "gas.krv"));
  env.messages.Expect("Save changes to 'gas.krv'?", msg::ResultYes);
  EXPECT_TRUE(QuerySaveChanges(env.app, host));
  EXPECT_TRUE(fs::exists(dir.Path() / "gas.krv"));
  EXPECT_TRUE(env.parts.ModelSaved);
  EXPECT_TRUE(QuerySaveChanges(env.app, host));  // saved: no question
}

TEST(ModelFile, OpenReplacesTheModelOnSuccess) {
  TempFolder dir;
  ModelEnv src;
  examples::LoopedNetwork(src);
  src.Name(dir.Path() / "loop.krv");
  ASSERT_TRUE(SaveInputFile(src.parts));
  EnvHost host;
  ASSERT_TRUE(OpenModelFile(host.Open().app, host, (dir.Path() / "loop.krv").string()));
  EXPECT_EQ(host.Open().app.ModelFileTitle, "loop.krv");
  EXPECT_EQ(host.Open().live.PipeCount(), 8);
  EXPECT_TRUE(host.Open().parts.ModelSaved);
  EXPECT_EQ(host.recent.size(), 1u);
}

// The sample models of data/examples load, hold two scenarios and hold the
// objects the builders give.  Their program-wide sections (fluid, solution
// control, ...) come from the running program, which writes them (see
// tests/program); here they pass through a load and save unchanged.
std::string WithoutProgramSections(const std::string& text) {
  static const char* const kHeaders[] = {"[DATABASE CONNECTIONS]", "[SETTINGS]",           "[FLUID DATA]",
                                         "[OUTPUT PREFERENCES]",   "[VISUAL PREFERENCES]", "[OPTIMIZATION CONTROL]",
                                         "[COST SETTINGS]",        "[GSC CONTROL]",        "[TRANSIENT CONTROL]"};
  std::vector<std::string> kept;
  bool skipping = false;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    if (!line.empty() && line[0] == '[') {
      skipping = std::find(std::begin(kHeaders), std::end(kHeaders), line) != std::end(kHeaders);
    }
    if (!skipping) kept.push_back(line);
  }
  std::string out;
  for (const std::string& l : kept) out += l + "\r\n";
  return out;
}

TEST(ExampleModels, LoadAndMatchTheirBuilders) {
  const fs::path folder = fs::path(KORVI_SOURCE_DIR) / "data" / "examples";
  for (const ExampleModel& ex : kExampleModels) {
    SCOPED_TRACE(ex.fileName);
    TempFolder dir;
    ModelEnv built;
    ex.build(built);
    built.general.NumberOfBackups = 0;
    built.Name(dir.Path() / ex.fileName);
    ASSERT_TRUE(SaveInputFile(built.parts));
    if (std::getenv("KORVI_WRITE_EXAMPLES") != nullptr) {
      // The example written again from its builder, with the program-wide
      // sections it holds now (they come from the running program).
      const std::string current = Slurp(folder / ex.fileName);
      const std::string built = Slurp(dir.Path() / ex.fileName);
      const std::size_t from = current.find("[SETTINGS]\r\n");
      const std::size_t to = current.find("[JUNCTIONS -- SCENARIO #1");
      const std::size_t at = built.find("[JUNCTIONS -- SCENARIO #1");
      ASSERT_TRUE(from != std::string::npos && to != std::string::npos && at != std::string::npos);
      std::ofstream(folder / ex.fileName, std::ios::binary)
          << built.substr(0, at) << current.substr(from, to - from) << built.substr(at);
    }
    ModelEnv loaded;
    ASSERT_EQ(ReadInto(loaded, folder / ex.fileName), 0);
    EXPECT_EQ(loaded.tree->NumScenarios(), 2);
    EXPECT_GT(loaded.live.PipeCount(), 1);
    const std::string example = Slurp(folder / ex.fileName);
    EXPECT_EQ(WithoutProgramSections(example), Slurp(dir.Path() / ex.fileName));
    loaded.general.NumberOfBackups = 0;
    loaded.Name(dir.Path() / "again.krv");
    ASSERT_TRUE(SaveInputFile(loaded.parts));
    EXPECT_EQ(Slurp(dir.Path() / "again.krv"), example);
  }
}

}  // namespace
}  // namespace korvi::testing
