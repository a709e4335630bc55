#pragma once
//! \file select_scenario_window.h
//! \brief The scenario selection window ("Select Scenarios") without its
//! toolkit: the scenario tree as outline rows with a tick each, taken from
//! and written back to the tree's selected-scenario list.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace korvi {

class CScenarioManager;

class SelectScenarioWindow {
 public:
  explicit SelectScenarioWindow(CScenarioManager& tree) : tree_(tree) {}

  //! One grid row: the scenario's name, outline level (base scenario 1),
  //! index in the tree, tick, and outline state.
  struct Row {
    std::string Name;
    int16_t Level = 1;
    int16_t ScenarioIndex = 0;
    bool Ticked = false;
    bool Collapsed = false;
    bool Hidden = false;
    bool Selected = false;
  };

  //! False until the user leaves other than by OK.
  bool Cancelled = false;

  Button BTN_ExpandNode{"BTN_ExpandNode"};
  Button BTN_CollapseTree{"BTN_CollapseTree"};
  Button BTN_ExpandTree{"BTN_ExpandTree"};

  void Load();
  void Ok();
  void Cancel();
  //! "&All" (0), "&None" (1), "&Invert" (2).
  void SelectData(int index);
  //! The user clicks a cell (column 0 the tick, 1 the name) of \p row
  //! (1-based); a click on the tick toggles it.  False when the edit is
  //! refused (the name column).
  bool ClickCell(int row, int column);
  void ShowSelected();
  void ShowAll();
  void CollapseTree();
  void ExpandTree();
  void ExpandNode();

  const std::vector<Row>& Rows() const { return rows_; }

 private:
  void AddScenarioBranch(int16_t index, int16_t level, int depth);

  CScenarioManager& tree_;
  std::vector<Row> rows_;
};

}  // namespace korvi
