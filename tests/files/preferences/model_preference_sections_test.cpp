// The preference records of a model file: written into the model's
// sections, saved, read back into equal records, and saved again
// byte-identical; missing sections and older versions.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files/model_file.h"
#include "files/preferences/model_preference_sections.h"
#include "support/temp_folder.h"
#include "tests/files/model/model_file_env.h"
#include "units/unit_state.h"

namespace korvi::testing {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Records {
  ToolboxPrefsTable toolbox = LoadToolboxPrefDefaults();
  WorkspacePrefsRecord workspace;
  ParamPrefsRecord params;
  UnitState units;
  ModelDataPrefsRecord modelData;
  PrinterFontRecord font;
  ModelPreferenceRecords Bind(AppContext& app) {
    ModelPreferenceRecords r;
    r.App = &app;
    r.Toolbox = &toolbox;
    r.Workspace = &workspace;
    r.Params = &params;
    r.Units = &units;
    r.ModelData = &modelData;
    r.Font = &font;
    return r;
  }
};

TEST(ModelPreferenceSections, RecordsSurviveSaveAndLoad) {
  TempFolder dir;
  ModelEnv env;
  env.general.NumberOfBackups = 0;
  Records a;
  a.units.CurrentUnitSystem = 2;
  SetPreferredUnitsToSystemDefaults(a.units);
  LoadParamPrefDefaults(a.params, a.units);
  a.params.PipeDesign = 1.1f;
  a.toolbox[26].Position = -1;
  a.workspace.GridSize = 2;
  a.workspace.ClosedPipeSymbol = "Z";
  a.modelData.Lists.Pipe = {3, 1, 2};
  a.font = {"Courier New", 9.0f, false, true};
  ModelPreferenceRecords ra = a.Bind(env.app);
  WriteModelPreferenceSections(env.sections, ra);
  env.Name(dir.Path() / "prefs.krv");
  ASSERT_TRUE(SaveInputFile(env.parts));
  const std::string first = Slurp(dir.Path() / "prefs.krv");
  EXPECT_NE(first.find("[WORKSPACE PREFERENCES]\r\nJunctionLabelColor= 0 \r\n"), std::string::npos);

  ModelEnv back;
  back.general.NumberOfBackups = 0;
  back.Name(dir.Path() / "prefs.krv");
  int16_t result = 0;
  ReadInputFile(back.parts, result);
  ASSERT_EQ(result, 0);
  Records b;
  int workspaceReads = 0;
  ModelPreferenceRecords rb = b.Bind(back.app);
  rb.WorkspaceRead = [&](const WorkspacePrefsRecord&) { ++workspaceReads; };
  EXPECT_TRUE(ReadModelPreferenceSections(back.sections, rb, 4.0f).empty());
  EXPECT_EQ(workspaceReads, 1);
  EXPECT_EQ(WriteToolboxPreferences(b.toolbox), WriteToolboxPreferences(a.toolbox));
  EXPECT_EQ(b.workspace, a.workspace);
  EXPECT_EQ(b.params, a.params);
  EXPECT_EQ(b.units.PreferredUnits, a.units.PreferredUnits);
  EXPECT_EQ(b.modelData, a.modelData);
  EXPECT_EQ(b.font, a.font);

  WriteModelPreferenceSections(back.sections, rb);
  back.Name(dir.Path() / "again.krv");
  ASSERT_TRUE(SaveInputFile(back.parts));
  EXPECT_EQ(Slurp(dir.Path() / "again.krv"), first);
}

TEST(ModelPreferenceSections, MissingSectionsAndOlderVersions) {
  ModelEnv env;
  Records r;
  r.workspace.GridSize = 3;
  r.modelData.MDChangeType = 3;
  r.font.FontName = "Kept";
  ModelPreferenceRecords bound = r.Bind(env.app);
  const auto errors = ReadModelPreferenceSections(env.sections, bound, 4.0f);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Can't find [WORKSPACE PREFERENCES] heading"), errors.end());
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Can't find [Font Preferences] heading"), errors.end());
  EXPECT_EQ(r.workspace.GridSize, 0);  // the defaults
  EXPECT_EQ(r.modelData.MDChangeType, 1);
  EXPECT_EQ(r.font.FontName, "Kept");

  // A version 3 file: the relief valve tool moves after the check valve.
  Records v3;
  for (size_t i = 1; i <= 27; ++i)
    if (v3.toolbox[i].Position > 11) --v3.toolbox[i].Position;
  v3.toolbox[21].Position = -1;
  ModelPreferenceRecords w = v3.Bind(env.app);
  WriteModelPreferenceSections(env.sections, w);
  Records read;
  ModelPreferenceRecords rr = read.Bind(env.app);
  ReadModelPreferenceSections(env.sections, rr, 3.0f);
  EXPECT_EQ(read.toolbox[21].Position, -1);  // a relief valve not in use stays out
  // A version 2 file keeps the toolbox and takes the Model Data defaults.
  read.modelData.MDChangeType = 2;
  read.toolbox[1].Icon = 77;
  ReadModelPreferenceSections(env.sections, rr, 2.0f);
  EXPECT_EQ(read.toolbox[1].Icon, 77);
  EXPECT_EQ(read.modelData.MDChangeType, 1);
}

}  // namespace
}  // namespace korvi::testing
