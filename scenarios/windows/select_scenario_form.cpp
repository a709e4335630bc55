#include "scenarios/windows/select_scenario_form.h"

#include "common/controls/grid_ops.h"
#include "common/controls/outline_grid.h"
#include "platform/services.h"
#include "scenarios/scenario_manager.h"

namespace korvi {

namespace {

void Place(Form& f, Control& c, Twips l, Twips t, Twips w, Twips h) {
  f.AddControl(c);
  c.Move(l, t, w, h);
}

}  // namespace

SelectScenarioForm::SelectScenarioForm(CScenarioManager& tree, const TextMeasure* measure)
    : Form("SelectScenarioForm"), tree_(tree), measure_(measure) {
  SetCaption("Select Scenarios");
  Move(0, 0, 6120, 5640);
  Grid& g = GRD_SelectScenarios;
  g.SetCols(2);
  g.SetRows(1);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  g.SetTextMatrix(0, kTickCol, "Selections");
  g.SetTextMatrix(0, kNameCol, "Scenarios");
  g.SetOutlineCol(kNameCol);
  g.SetEditable(gridedit::KeyboardMouse);
  g.SetColWidth(kTickCol, 1100);
  g.SetColWidth(kNameCol, 3000);
  Place(*this, g, 120, 120, 4440, 4200);

  const struct {
    Button* button;
    const char* caption;
    const char* tip;
  } pictureButtons[] = {{&BTN_ExpandNode, "Expand Branch", "Expand Entire Branch"},
                        {&BTN_CollapseTree, "Collapse All", "Collapse Tree and All Branches"},
                        {&BTN_ExpandTree, "Expand All", "Expand Entire Tree"}};
  Twips top = 120;
  for (const auto& b : pictureButtons) {
    b.button->SetCaption(b.caption);
    b.button->SetToolTipText(b.tip);
    Place(*this, *b.button, 4680, top, 1320, 360);
    top += 420;
  }
  OPT_GridShowSelected.AddButton(0, "Selected");
  OPT_GridShowSelected.SetToolTipText("Show Scenarios Selected by User");
  OPT_GridShowSelected.SetButtonGeometry(0, 4680, top + 120, 1320, 300);
  Place(*this, OPT_GridShowSelected, 4680, top + 120, 1320, 300);
  OPT_GridShowAll.AddButton(0, "All");
  OPT_GridShowAll.SetToolTipText("Show All Scenarios");
  OPT_GridShowAll.SetButtonGeometry(0, 4680, top + 480, 1320, 300);
  Place(*this, OPT_GridShowAll, 4680, top + 480, 1320, 300);

  BTN_SelectAll.SetCaption("&All");
  BTN_SelectNone.SetCaption("&None");
  BTN_SelectInvert.SetCaption("&Invert");
  Twips left = 120;
  for (Button* b : {&BTN_SelectAll, &BTN_SelectNone, &BTN_SelectInvert}) {
    Place(*this, *b, left, 4440, 900, 375);
    left += 960;
  }
  BTN_Ok.SetCaption("&OK");
  BTN_Ok.SetDefault(true);
  Place(*this, BTN_Ok, 3840, 4920, 1020, 375);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 4980, 4920, 1020, 375);

  BTN_Ok.onClick = [this] { Ok(); };
  BTN_Cancel.onClick = [this] { Cancel(); };
  BTN_SelectAll.onClick = [this] { SelectData(0); };
  BTN_SelectNone.onClick = [this] { SelectData(1); };
  BTN_SelectInvert.onClick = [this] { SelectData(2); };
  BTN_ExpandNode.onClick = [this] { ExpandNode(); };
  BTN_CollapseTree.onClick = [this] { CollapseTree(); };
  BTN_ExpandTree.onClick = [this] { ExpandTree(); };
  // The two options act as one pair: choosing one clears the other.
  OPT_GridShowSelected.onClick = [this](int) {
    OPT_GridShowAll.ClearAll();
    ShowSelected();
  };
  OPT_GridShowAll.onClick = [this](int) {
    OPT_GridShowSelected.ClearAll();
    ShowAll();
  };
  g.onBeforeEdit = [this](int32_t r, int32_t c, bool& cancel) { BeforeEdit(r, c, cancel); };
  g.onDblClick = [this] {
    Grid& grid = GRD_SelectScenarios;
    const int32_t r = grid.Row();
    if (r < 1 || r >= grid.Rows()) return;
    grid.UserToggleCollapse(r);
  };
  g.onAfterCollapse = [this](int32_t r, int) { GRD_SelectScenarios.Select(r, kTickCol, r, kTickCol); };
}

void SelectScenarioForm::AddScenarioRow(const std::string& name, int16_t index, int16_t level) {
  Grid& g = GRD_SelectScenarios;
  g.AddItem("\t" + name);
  const int32_t r = g.Rows() - 1;
  g.SetIsNode(r, true);
  g.SetRowOutlineLevel(r, level);
  g.SetCellChecked(r, kTickCol, gridcheck::Unchecked);
  g.SetCell(CellProp::Alignment, r, kTickCol, r, kTickCol, gridalign::CenterCenter);
  g.SetRowData(r, index);
}

// A tree whose parent links run in a circle would recurse for ever: no
// branch goes deeper than there are scenarios.
void SelectScenarioForm::AddScenarioBranch(int16_t index, int16_t level, int depth) {
  const CScenario* s = tree_.Scenario(index);
  if (s == nullptr || depth > tree_.NumScenarios()) return;
  AddScenarioRow(s->Name, index, level);
  for (int16_t i = 2; i <= tree_.NumScenarios(); ++i)
    if (i != index && tree_.Scenario(i)->Parent == s->FullPath)
      AddScenarioBranch(i, static_cast<int16_t>(level + 1), depth + 1);
}

void SelectScenarioForm::CheckSelectedScenarioRows() {
  Grid& g = GRD_SelectScenarios;
  for (int16_t k = 1; k <= tree_.NumberOfSelectedScenarios(); ++k) {
    const int16_t index = tree_.SelectedScenarios(k);
    for (int32_t r = 1; r < g.Rows(); ++r) {
      if (g.RowData(r) == index) {
        g.SetCellChecked(r, kTickCol, gridcheck::Checked);
        break;
      }
    }
  }
}

void SelectScenarioForm::FitColumns() {
  if (measure_ == nullptr) return;
  Grid& g = GRD_SelectScenarios;
  g.AutoSize(kTickCol, kTickCol, *measure_);
  g.SetColWidth(kTickCol, g.ColWidth(kTickCol) + 100);
  g.AutoSize(kNameCol, kNameCol, *measure_);
}

void SelectScenarioForm::OnLoad() {
  Cancelled = false;
  Grid& g = GRD_SelectScenarios;
  g.SetRedraw(false);
  g.SetRows(1);
  AddScenarioBranch(1, 1, 0);
  CheckSelectedScenarioRows();
  FitColumns();
  g.SetRedraw(true);
  OPT_GridShowSelected.ClearAll();
  OPT_GridShowAll.SetValue(0, true);
  BTN_ExpandNode.SetEnabled(false);
  if (g.Rows() > 1) g.Select(1, kTickCol, 1, kTickCol);
}

void SelectScenarioForm::Ok() {
  tree_.ClearSelectedScenarios();
  const Grid& g = GRD_SelectScenarios;
  for (int32_t r = 1; r < g.Rows(); ++r)
    if (RowTicked(r)) tree_.AddToSelectedScenarios(RowScenario(r));
  Hide();
}

void SelectScenarioForm::Cancel() {
  Cancelled = true;
  Hide();
}

void SelectScenarioForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (mode != unloadmode::Code) Cancelled = true;
}

void SelectScenarioForm::SelectData(int index) {
  static constexpr int16_t modes[] = {-1, 0, 1};
  if (index < 0 || index > 2) return;
  SetAllGridCheckBoxes(modes[index], GRD_SelectScenarios);
}

void SelectScenarioForm::BeforeEdit(int32_t row, int32_t col, bool& cancel) {
  Grid& g = GRD_SelectScenarios;
  if (row < 1 || row >= g.Rows()) return;
  for (int32_t r = 1; r < g.Rows(); ++r) g.SetRowSelected(r, false);
  g.SetRowSelected(row, true);
  cancel = col != kTickCol;
  BTN_ExpandNode.SetEnabled(true);
  if (measure_ != nullptr) {
    g.SetColWidth(kNameCol, 100);
    FitColumns();
  }
}

void SelectScenarioForm::ShowSelected() {
  Grid& g = GRD_SelectScenarios;
  FilterOutlineGridRows(g, outlinefilter::Checked, kTickCol, "", 0);
  BTN_ExpandNode.SetEnabled(false);
  BTN_CollapseTree.SetEnabled(false);
  BTN_ExpandTree.SetEnabled(false);
}

void SelectScenarioForm::ShowAll() {
  Grid& g = GRD_SelectScenarios;
  for (int32_t r = 1; r < g.Rows(); ++r) {
    g.SetRowHidden(r, false);
    g.SetRowCollapsed(r, gridoutline::Expanded);
    g.SetRowSelected(r, false);
  }
  BTN_ExpandTree.SetEnabled(true);
  BTN_CollapseTree.SetEnabled(true);
  BTN_ExpandNode.SetEnabled(false);
}

void SelectScenarioForm::CollapseTree() {
  CollapseAllGridRows(GRD_SelectScenarios);
  BTN_ExpandNode.SetEnabled(false);
}

void SelectScenarioForm::ExpandTree() {
  ExpandAllGridRows(GRD_SelectScenarios);
  BTN_ExpandNode.SetEnabled(false);
}

void SelectScenarioForm::ExpandNode() {
  Grid& g = GRD_SelectScenarios;
  for (int32_t r = 1; r < g.Rows(); ++r) {
    if (!g.RowSelected(r)) continue;
    g.SetRowCollapsed(r, gridoutline::Expanded);
    ExpandGridOutlineBranch(gridoutline::Expanded, g, static_cast<int16_t>(r));
    return;
  }
}

}  // namespace korvi
