// The insulation database window driven through its form state over a
// store that keeps the insulations in the library only.

#include <gtest/gtest.h>

#include "common/text/number_conversion.h"
#include "model/pipe_library/insulation.h"
#include "model/pipe_library/pipe_library.h"
#include "model/pipe_library/windows/insulation_form.h"
#include "model/pipe_library/windows/property_graph_form.h"
#include "platform/headless/scripted_messages.h"
#include "platform/headless/scripted_runner.h"

namespace korvi {
namespace {

class LibraryStore : public InsulationStore {
 public:
  explicit LibraryStore(PipeLibrary& lib) : lib_(lib) {}
  int16_t Load(const std::string& name, CInsulation& target) override {
    const int32_t i = lib_.FindInsulationIndex(name);
    if (i <= 0 || missing == name) return 2;
    target = lib_.Insulations[static_cast<size_t>(i)];
    return 0;
  }
  bool Add(CInsulation& insulation) override {
    insulation.DBSourceNum = 2;
    lib_.Insulations.Add(insulation);
    return true;
  }
  bool Change(int16_t, CInsulation& insulation, const std::string& oldName) override {
    lib_.Insulations[static_cast<size_t>(lib_.FindInsulationIndex(oldName))] = insulation;
    return true;
  }
  bool Rename(int16_t, const std::string& oldName, const std::string& newName) override {
    lib_.Insulations[static_cast<size_t>(lib_.FindInsulationIndex(oldName))].Name = newName;
    return true;
  }
  bool Remove(int16_t, const std::string& name) override {
    lib_.Insulations.RemoveByMovingLast(static_cast<size_t>(lib_.FindInsulationIndex(name)));
    return true;
  }
  std::string missing;

 private:
  PipeLibrary& lib_;
};

class InsulationWindow : public ::testing::Test {
 protected:
  InsulationWindow() {
    CInsulation wool;
    wool.ParseInsulationData("Wool,1,deg. F,600,0,3,0,lbm/ft3,1,1,8,1,Btu/hr-ft-R,1,2,0.02,3E-05,2,None,1,0,0");
    wool.Name = "Wool";
    wool.DBSourceNum = 2;
    library.Insulations.Add(wool);
    CInsulation board;
    board.ParseInsulationData("Board,3,deg. C,300,-20,3,0,kg/m3,1,1,48,1,W/m-K,1,1,0.04,2,None,1,0,0");
    board.Name = "Board";
    board.DBSourceNum = 1;
    board.ReadOnly = true;
    library.Insulations.Add(board);
    services.messages = &messages;
    services.runner = &runner;
    form.SetRunner(&runner);
    form.Load();
  }
  void Select(const std::string& name) {
    for (int i = 0; i < form.LST_Insulation.ListCount(); ++i)
      if (form.LST_Insulation.List(i) == name) form.LST_Insulation.UserSelect(i);
  }
  ScopedRegionalSymbols dot{".", ","};
  FixedDatabaseSourceTypes databases{DBSource::Internal, DBSource::LocalUser};
  PipeLibrary library{databases, nullptr};
  LibraryStore store{library};
  ScriptedMessages messages;
  ScriptedRunner runner;
  Services services;
  InsulationEditListForm form{library, store, services, "Korvi", 10};
};

TEST_F(InsulationWindow, ListsSortedAndShowsTheSelectedData) {
  ASSERT_EQ(form.LST_Insulation.ListCount(), 2);
  EXPECT_EQ(form.LST_Insulation.List(0), "Board");
  EXPECT_EQ(form.LST_Insulation.ItemData(0), 2);
  EXPECT_EQ(form.CMB_GraphPropertyTypes.Text(), "Thermal Conductivity");
  Select("Board");
  EXPECT_TRUE(form.LBL_ReadOnly.Visible());
  EXPECT_FALSE(form.BTN_DeleteInsulation.Enabled());
  EXPECT_FALSE(form.BTN_ChangeInsulationName.Enabled());
  Select("Wool");
  EXPECT_FALSE(form.LBL_ReadOnly.Visible());
  EXPECT_TRUE(form.BTN_DeleteInsulation.Enabled());
  ASSERT_GE(form.LST_Properties.ListCount(), 2);
  EXPECT_EQ(form.LST_Properties.List(0).rfind("Max Temperature= 600", 0), 0u);
}

TEST_F(InsulationWindow, RenameBlanksCommasAndRefusesTakenNames) {
  Select("Wool");
  form.askName = [](const std::string& caption, const std::string& current) -> std::optional<std::string> {
    EXPECT_EQ(caption, "Custom Insulation Name");
    EXPECT_EQ(current, "Wool");
    return std::string("Wool, mineral\r\nfine");
  };
  form.BTN_ChangeInsulationName.Click();
  EXPECT_EQ(library.Insulations[1].Name, "Wool  mineral  fine");
  EXPECT_EQ(form.LST_Insulation.Text(), "Wool  mineral  fine");

  form.askName = [](const std::string&, const std::string&) -> std::optional<std::string> {
    return std::string("BOARD");
  };
  messages.Expect("That name is already being used for a Insulation.");
  form.BTN_ChangeInsulationName.Click();
  EXPECT_EQ(library.Insulations[1].Name, "Wool  mineral  fine");

  form.askName = [](const std::string&, const std::string&) -> std::optional<std::string> { return std::nullopt; };
  form.BTN_ChangeInsulationName.Click();
  EXPECT_EQ(library.Insulations[1].Name, "Wool  mineral  fine");
}

TEST_F(InsulationWindow, ReadOnlyAndNothingSelectedAreRefused) {
  messages.Expect("No Insulation is currently selected.");
  form.BTN_DeleteInsulation.Click();
  Select("Board");
  messages.Expect("This Insulation cannot be deleted because it is in a read-only file.");
  form.BTN_DeleteInsulation.Click();
  EXPECT_EQ(library.InsulationCount(), 2);
  EXPECT_EQ(form.LST_Properties.ListCount(), 0);
}

TEST_F(InsulationWindow, DeleteAsksAndCancelKeepsTheSelection) {
  Select("Wool");
  messages.Expect("Deleting Insulation 'Wool'", msg::ResultCancel);
  form.BTN_DeleteInsulation.Click();
  EXPECT_EQ(library.InsulationCount(), 2);
  EXPECT_GT(form.LST_Properties.ListCount(), 0);
  messages.Expect("Deleting Insulation 'Wool'", msg::ResultOk);
  form.BTN_DeleteInsulation.Click();
  EXPECT_EQ(library.InsulationCount(), 1);
  EXPECT_EQ(form.LST_Insulation.ListCount(), 1);
  EXPECT_EQ(form.LST_Insulation.ListIndex(), -1);
  EXPECT_EQ(form.LST_Properties.ListCount(), 0);
}

TEST_F(InsulationWindow, GraphHasOnePointMoreThanTheTableSetting) {
  Select("Wool");
  int points = 0;
  form.showGraph = [&](Form& f) {
    auto& g = static_cast<FluidGraphForm&>(f);
    points = g.GRA_Curve.NumPoints();
    EXPECT_EQ(g.LBL_Text[0]->Caption(), "Wool");
    EXPECT_EQ(g.GRA_Curve.X(1, 1), 0.0);
  };
  form.BTN_Graph.Click();
  EXPECT_EQ(points, 11);
}

TEST_F(InsulationWindow, AddWithoutTheCurveFitWindowIsUnavailable) {
  messages.Expect("not available");
  form.BTN_AddInsulation.Click();
  form.editInsulationData = [](CInsulation& ins, bool edit) {
    EXPECT_FALSE(edit);
    ins.Name = "Foam, closed cell";
    return true;
  };
  form.BTN_AddInsulation.Click();
  EXPECT_EQ(library.InsulationCount(), 3);
  EXPECT_EQ(library.Insulations[3].Name, "Foam  closed cell");
  EXPECT_EQ(form.LST_Insulation.Text(), "Foam  closed cell");
}

TEST_F(InsulationWindow, MissingRecordIsReported) {
  store.missing = "Wool";
  messages.Expect("Could not find Insulation in database.");
  Select("Wool");
  EXPECT_EQ(form.LST_Properties.ListCount(), 0);
}

}  // namespace
}  // namespace korvi
