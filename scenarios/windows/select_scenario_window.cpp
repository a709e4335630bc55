#include "scenarios/windows/select_scenario_window.h"

#include "scenarios/scenario_manager.h"

namespace korvi {

void SelectScenarioWindow::AddScenarioBranch(int16_t index, int16_t level, int depth) {
  const CScenario* s = tree_.Scenario(index);
  if (s == nullptr || depth > tree_.NumScenarios()) return;
  Row r;
  r.Name = s->Name;
  r.Level = level;
  r.ScenarioIndex = index;
  rows_.push_back(r);
  for (int16_t i = 2; i <= tree_.NumScenarios(); ++i)
    if (i != index && tree_.Scenario(i)->Parent == s->FullPath)
      AddScenarioBranch(i, static_cast<int16_t>(level + 1), depth + 1);
}

void SelectScenarioWindow::Load() {
  rows_.clear();
  Cancelled = false;
  AddScenarioBranch(1, 1, 0);
  for (int16_t k = 1; k <= tree_.NumberOfSelectedScenarios(); ++k) {
    const int16_t index = tree_.SelectedScenarios(k);
    for (Row& r : rows_) {
      if (r.ScenarioIndex == index) {
        r.Ticked = true;
        break;
      }
    }
  }
  if (!rows_.empty()) rows_.front().Selected = true;
}

void SelectScenarioWindow::Ok() {
  tree_.ClearSelectedScenarios();
  for (const Row& r : rows_)
    if (r.Ticked) tree_.AddToSelectedScenarios(r.ScenarioIndex);
}

void SelectScenarioWindow::Cancel() { Cancelled = true; }

void SelectScenarioWindow::SelectData(int index) {
  for (Row& r : rows_) {
    if (index == 0) {
      r.Ticked = true;
      r.Collapsed = false;
    } else if (index == 1) {
      r.Ticked = false;
    } else if (index == 2) {
      r.Ticked = !r.Ticked;
    }
  }
}

bool SelectScenarioWindow::ClickCell(int row, int column) {
  if (row < 1 || row > static_cast<int>(rows_.size())) return false;
  for (Row& r : rows_) r.Selected = false;
  Row& r = rows_[static_cast<std::size_t>(row - 1)];
  r.Selected = true;
  BTN_ExpandNode.SetEnabled(true);
  if (column != 0) return false;
  r.Ticked = !r.Ticked;
  return true;
}

void SelectScenarioWindow::ShowSelected() {
  // Rows whose box is not ticked are hidden; a row whose branch holds no
  // ticked row is collapsed (and hidden below the top level).
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Row& r = rows_[i];
    bool tickedBelow = false;
    for (std::size_t j = i + 1; j < rows_.size() && rows_[j].Level > r.Level; ++j)
      tickedBelow = tickedBelow || rows_[j].Ticked;
    r.Hidden = !r.Ticked;
    if (!r.Ticked && !tickedBelow) {
      r.Collapsed = true;
      r.Hidden = r.Level > 1;
    }
  }
  BTN_ExpandNode.SetEnabled(false);
  BTN_CollapseTree.SetEnabled(false);
  BTN_ExpandTree.SetEnabled(false);
}

void SelectScenarioWindow::ShowAll() {
  for (Row& r : rows_) {
    r.Hidden = false;
    r.Collapsed = false;
    r.Selected = false;
  }
  BTN_ExpandTree.SetEnabled(true);
  BTN_CollapseTree.SetEnabled(true);
  BTN_ExpandNode.SetEnabled(false);
}

void SelectScenarioWindow::CollapseTree() {
  for (Row& r : rows_) r.Collapsed = true;
  BTN_ExpandNode.SetEnabled(false);
}

void SelectScenarioWindow::ExpandTree() {
  for (Row& r : rows_) {
    r.Collapsed = false;
    r.Selected = false;
  }
  BTN_ExpandNode.SetEnabled(false);
}

void SelectScenarioWindow::ExpandNode() {
  std::size_t first = rows_.size();
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Selected) {
      first = i;
      break;
    }
  if (first == rows_.size()) return;
  rows_[first].Collapsed = false;
  for (std::size_t j = first + 1; j < rows_.size() && rows_[j].Level > rows_[first].Level; ++j)
    rows_[j].Collapsed = false;
  for (Row& r : rows_) r.Selected = false;
  rows_[first].Selected = true;
}

}  // namespace korvi
