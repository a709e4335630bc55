// The material import window driven through its form state with a file in
// a temporary folder.

#include <gtest/gtest.h>

#include <fstream>

#include "common/support/app_context.h"
#include "common/text/number_conversion.h"
#include "model/pipe_library/windows/import_material_form.h"
#include "model/pipe_library/windows/material_edit_form.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/scripted_messages.h"
#include "support/temp_folder.h"
#include "units/reference_densities.h"
#include "units/unit_converter.h"
#include "units/unit_state.h"

namespace korvi {
namespace {

class LineStore : public MaterialDatabaseStore {
 public:
  bool WriteLocalUserMaterials() override { return true; }
  void ReadMaterialList() override {}
  void AddMaterialLine(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

class ImportWindow : public ::testing::Test {
 protected:
  ImportWindow() {
    app.Messages = &messages;
    services.messages = &messages;
    services.dialogs = &dialogs;
    form.Load();
  }
  std::string File(const std::string& text) {
    const auto path = folder.Path() / "rows.csv";
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  void Select(ComboBox& c, const std::string& text) {
    for (int i = 0; i < c.ListCount(); ++i)
      if (c.List(i) == text) c.SetListIndex(i);
  }
  ScopedRegionalSymbols dot{".", ","};
  testing::TempFolder folder;
  ScriptedMessages messages;
  ScriptedDialogs dialogs;
  Services services;
  AppContext app;
  UnitState units;
  ReferenceDensities densities;
  UnitConverter converter{app, units, densities};
  LineStore store;
  ImportMaterialForm form{store, units, converter, app, services};
};

TEST_F(ImportWindow, RowsBecomeRecordLinesAndBadRowsAreAskedAbout) {
  EXPECT_EQ(form.CMB_Geometry.Text(), "Cylindrical Pipe");
  EXPECT_FALSE(form.CMB_NonCylinder1Units.Enabled());
  Select(form.CMB_DiameterUnits, "inches");
  form.TXT_Roughness.UserSetText("0.0018");
  form.TXT_Description.UserSetText("Std, new");
  dialogs.QueueFile(FileChoice{File("Steel,2,40,2.067\r\n\r\nSteel,3,40,3.068\r\n"), 1});
  messages.Expect("A negative or zero diameter was detected in your input file on line 2.", msg::ResultYes);
  messages.Expect("Pipe material data file import complete.");
  form.BTN_Import.Click();
  EXPECT_EQ(form.Imported, 2);
  ASSERT_EQ(store.lines.size(), 3u);
  EXPECT_EQ(store.lines[1], "0,Steel,2,40,2.067,inches,,,10,,0");
  EXPECT_NE(store.lines[0].find("Std  new"), std::string::npos);  // the comma cannot split the record
  EXPECT_FALSE(form.Loaded());
}

TEST_F(ImportWindow, RoughnessIsCheckedBeforeTheFileIsAskedFor) {
  messages.Expect("A negative or zero roughness height is not accepted.");
  form.BTN_Import.Click();
  EXPECT_TRUE(dialogs.AllAnswered());
  form.TXT_Roughness.UserSetText("0.001");
  dialogs.QueueFile(std::nullopt);  // cancelled: the window stays
  form.BTN_Import.Click();
  EXPECT_TRUE(form.Loaded());
  EXPECT_TRUE(store.lines.empty());
}

TEST_F(ImportWindow, GeometryChangesTheInstructionsAndUnits) {
  Select(form.CMB_Geometry, "Noncylindrical Pipe");
  EXPECT_TRUE(form.CMB_NonCylinder1Units.Enabled());
  EXPECT_EQ(form.LBL_DiameterUnits.Caption(), "Wetted Perimeter Units:");
  EXPECT_NE(form.LBL_Instructions.Caption().find("4) Flow Area"), std::string::npos);
}

}  // namespace
}  // namespace korvi
