#pragma once
//! \file select_scenario_form.h
//! \brief The scenario selection window ("Select Scenarios"): the scenario
//! tree as outline rows of a grid with a tick each, taken from and written
//! back to the tree's selected-scenario list.  The window is a neutral form:
//! the Qt host shows it, tests drive its controls headless.

#include <cstdint>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/grid.h"

namespace korvi {

class CScenarioManager;
class TextMeasure;

class SelectScenarioForm : public Form {
 public:
  //! \p measure (optional) fits the column widths to their texts.
  explicit SelectScenarioForm(CScenarioManager& tree, const TextMeasure* measure = nullptr);

  //! False until the user leaves other than by OK.
  bool Cancelled = false;

  //! Columns of the grid.
  static constexpr int32_t kTickCol = 0;
  static constexpr int32_t kNameCol = 1;

  Grid GRD_SelectScenarios{"GRD_SelectScenarios"};
  Button BTN_ExpandNode{"BTN_ExpandNode"};
  Button BTN_CollapseTree{"BTN_CollapseTree"};
  Button BTN_ExpandTree{"BTN_ExpandTree"};
  OptionGroup OPT_GridShowSelected{"OPT_GridShowSelected"};
  OptionGroup OPT_GridShowAll{"OPT_GridShowAll"};
  Button BTN_SelectAll{"BTN_SelectData", 0};
  Button BTN_SelectNone{"BTN_SelectData", 1};
  Button BTN_SelectInvert{"BTN_SelectData", 2};
  Button BTN_Ok{"BTN_Ok"};
  Button BTN_Cancel{"BTN_Cancel"};

  void Ok();
  void Cancel();
  //! "&All" (0), "&None" (1), "&Invert" (2).
  void SelectData(int index);
  void ShowSelected();
  void ShowAll();
  void CollapseTree();
  void ExpandTree();
  void ExpandNode();
  //! The window itself loses the focus: acts as Cancel.
  void LostFocus() { Cancel(); }

  //! Scenario index of grid row \p row (1-based rows below the header).
  int16_t RowScenario(int32_t row) const { return static_cast<int16_t>(GRD_SelectScenarios.RowData(row)); }
  bool RowTicked(int32_t row) const {
    return GRD_SelectScenarios.CellChecked(row, kTickCol) == gridcheck::Checked;
  }

 protected:
  void OnLoad() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void AddScenarioBranch(int16_t index, int16_t level, int depth);
  void AddScenarioRow(const std::string& name, int16_t index, int16_t level);
  void CheckSelectedScenarioRows();
  void FitColumns();
  void BeforeEdit(int32_t row, int32_t col, bool& cancel);

  CScenarioManager& tree_;
  const TextMeasure* measure_;
};

}  // namespace korvi
