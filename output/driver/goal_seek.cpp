#include "output/driver/goal_seek.h"

#include <cmath>

#include "common/text/display_text.h"
#include "common/text/number_conversion.h"
#include "common/text/not_specified.h"
#include "output/driver/general_page.h"
#include "output/driver/general_section.h"
#include "platform/controls/lists.h"
#include "common/controls/grid_ops.h"
#include "common/support/sentinels.h"
#include "common/text/number_format.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "output/driver/output_checks.h"
#include "output/junctions/junction_output_context.h"
#include "output/pipes/pipe_output_context.h"
#include "output/rows/results_reader.h"
#include "output/window/output_form.h"

namespace korvi {

bool GoalResultMet(float goal, float actual) {
  const float g = std::fabs(goal);
  if (goal == 0.0f) return std::fabs(actual - goal) <= 0.01f;
  if (g <= 0.1f) return std::fabs((actual - goal) / goal) <= 0.001f;
  if ((actual > 0.0f) != (goal > 0.0f)) return false;
  const float a = std::fabs(actual);
  return a >= 0.995f * g && a <= g / 0.995f;
}

std::string GoalResultMessage(const GeneralPage& page, const GscGoalItem& goal) {
  if (GoalResultMet(goal.GoalValue, goal.GoalActualUser)) return {};
  std::string reached = FormatSingleForDisplay(goal.GoalActualUser, true);
  return page.Text(7, "GSC Goal may not be valid. User goal = xxxx. Final goal result = yyyy.",
                   TextValues{SingleToText(goal.GoalValue) + " " + goal.GoalValueUnits,
                              reached + " " + goal.GoalValueUnits,
                              {},
                              {}});
}

void AddGSCGoalResultWarnings(GeneralPage& page, GeneralSectionInputs& in) {
  if (in.GscAccess != 1) return;
  in.GSCWarning = false;
  if (in.Goals == nullptr) return;
  bool any = false;
  for (int16_t g = 1; g <= in.Goals->NumGoals(); ++g) {
    const GscGoalItem goal = in.Goals->Goal(g);
    if (!goal.Apply) continue;
    const std::string message = GoalResultMessage(page, goal);
    if (message.empty()) continue;
    if (!any) GeneralPage::AddSeparator(page.WarningsList());
    any = true;
    page.AddWarningText("***" + page.Text(textgroup::Words, warningword::Warning) + "*** " + message,
                        warninglevel::Warning);
  }
  if (!any) return;
  in.GSCWarning = true;
  page.AddWarningText("***" + page.Text(textgroup::Words, "RECOMMENDATION") + "*** " +
                          page.Text(textgroup::Words,
                                    "It is recommended that Solution Control tolerances or Goal Seek and Control "
                                    "numerical parameters be adjusted. Press the xxxx key to automatically adjust "
                                    "parameters.",
                                    TextValues{"F2", {}, {}, {}}),
                      warninglevel::None);
}

}  // namespace korvi

namespace korvi {

namespace {

constexpr int32_t kVariableKind = 6;
constexpr int32_t kGoalKind = 7;

std::string NotApplicable(const OutputCheckContext& ctx) {
  return UndefinedValueText(UndefinedValue(UndefinedKind::NotApplicable), ctx.Page->Language());
}

std::string FormatOwn(const OutputCheckContext& ctx, double v) {
  return FormatOutputNumber(v, std::fabs(v), std::fabs(v), ctx.NumberFormat.Digits, ctx.NumberFormat);
}

//! Hides the grid; with no rows leaves it one row high and disabled.
bool StartTable(Grid& grid, int16_t rows, int32_t cols) {
  grid.SetVisible(false);
  grid.Clear();
  grid.SetRows(rows + 1);
  if (rows == 0) {
    grid.SetHeight(225);
    grid.SetEnabled(false);
    return false;
  }
  grid.SetCols(cols);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetEnabled(true);
  return true;
}

void AddTab(OutputCheckContext& ctx, const char* key) {
  OutputForm& form = ctx.Page->Form();
  const int t = form.TBS_OutputGeneral.AddTab(ctx.Page->Text(textgroup::Words, key), key);
  form.TBS_OutputGeneral.SetTabTag(t, key);
}

void FinishTable(OutputCheckContext& ctx, Grid& grid, int32_t timeStep, const char* corner) {
  GeneralPage& page = *ctx.Page;
  std::string top = page.Text(textgroup::Words, corner);
  if (timeStep >= 0)
    top = page.Text(textgroup::Words, "Time") + ":\r\n" + page.Form().CurrentTimeText(timeStep, false) + "\r\n" + top;
  grid.SetTextMatrix(0, 0, top);
  grid.SetRowHeight(0, timeStep >= 0 ? 625 : 425);
  for (int32_t r = 1; r < grid.Rows(); ++r) grid.SetRowHeight(r, 225);
  grid.SetFixedAlignment(0, gridalign::CenterCenter);
  for (int32_t c = 0; c < grid.Cols(); ++c)
    grid.SetColWidth(c, static_cast<GridTwips>(page.Form().GetGridColumnWidth(grid, static_cast<int16_t>(c), false)));
}

std::string JunctionText(const OutputCheckContext& ctx, int16_t index) {
  if (ctx.Junctions == nullptr || index < 1 || index > ctx.Junctions->JunctionCount()) return {};
  return ctx.Junctions->Jct(index).NumberAndName(true, 2, false);
}
std::string PipeText(const OutputCheckContext& ctx, int16_t index) {
  if (ctx.Pipes() == nullptr || index < 1 || index > ctx.Pipes()->PipeCount()) return {};
  return ctx.Pipes()->Pipe(index).NumberAndName(true, 2, false);
}

int16_t IndexFromTag(const OutputCheckContext& ctx, bool pipe, const std::string& tag) {
  int16_t number = 0;
  try {
    number = static_cast<int16_t>(std::stoi(tag));
  } catch (...) {
    return 0;
  }
  if (pipe) {
    for (int16_t p = 1; ctx.Pipes() != nullptr && p <= ctx.Pipes()->PipeCount(); ++p)
      if (ctx.Pipes()->Pipe(p).Number() == number) return p;
    return 0;
  }
  for (int16_t j = 1; ctx.Junctions != nullptr && j <= ctx.Junctions->JunctionCount(); ++j)
    if (ctx.Junctions->Jct(j).Number() == number) return j;
  return 0;
}

std::string Location(const OutputCheckContext& ctx, int16_t loc) {
  if (loc == 1) return "Inlet";
  if (loc == 2) return "Outlet";
  return NotApplicable(ctx);
}

}  // namespace

void BuildGSCVariablesTable(GscTableInputs& in, int32_t timeStep) {
  if (in.GscAccess != 1 || in.Context == nullptr || in.Goals == nullptr) return;
  OutputCheckContext& ctx = *in.Context;
  Grid& grid = ctx.Page->Form().GRD_GSCVariables;
  const int16_t n = in.Goals->NumAppliedVariables();
  if (!StartTable(grid, n, 6)) return;
  AddTab(ctx, "GSC Variables");
  const bool stored = timeStep >= 0 && in.StoredValue;
  int32_t row = 0;
  for (int16_t v = 1; v <= in.Goals->NumVariables() && row < n; ++v) {
    const GscVariableItem item = in.Goals->Variable(v);
    if (!item.Apply) continue;
    ++row;
    const double value =
        stored ? in.StoredValue(kVariableKind, v, timeStep, item.VariableUserUnits) : item.VariableValueUser;
    grid.SetTextMatrix(row, 0, std::to_string(v));
    grid.SetTextMatrix(row, 1, GetJctTypeName(item.ObjectType));
    grid.SetTextMatrix(row, 2, JunctionText(ctx, item.ObjectIndex));
    grid.SetTextMatrix(row, 3, in.Goals->VariableParamName(item.ObjectType, item.ParameterType));
    grid.SetTextMatrix(row, 4, FormatOwn(ctx, value));
    grid.SetTextMatrix(row, 5, IsSpecified(item.VariableUserUnits) ? item.VariableUserUnits : NotApplicable(ctx));
    grid.SetRowData(row, v);
  }
  const char* titles[] = {"", "Junction\r\nType", "Junction", "Parameter", "Value", "Units"};
  for (int32_t c = 1; c < 6; ++c) {
    grid.SetTextMatrix(0, c, titles[c]);
    grid.SetColAlignment(c, c == 4 ? gridalign::RightBottom : gridalign::LeftBottom);
    grid.SetFixedAlignment(c, gridalign::CenterTop);
  }
  grid.SetColAlignment(0, gridalign::CenterBottom);
  FinishTable(ctx, grid, timeStep, "Variable");
}

void BuildGSCGoalsTable(GscTableInputs& in, int32_t timeStep) {
  if (in.GscAccess != 1 || in.Context == nullptr || in.Goals == nullptr) return;
  OutputCheckContext& ctx = *in.Context;
  Grid& grid = ctx.Page->Form().GRD_GSCGoals;
  const int16_t n = in.Goals->NumAppliedGoals();
  if (!StartTable(grid, n, 12)) return;
  AddTab(ctx, "GSC Goals");
  const bool stored = timeStep >= 0 && in.StoredValue;
  const std::string na = NotApplicable(ctx);
  bool anyDifferential = false, anyMaxMin = false;
  int32_t row = 0;
  for (int16_t g = 1; g <= in.Goals->NumGoals() && row < n; ++g) {
    const GscGoalItem goal = in.Goals->Goal(g);
    if (!goal.Apply) continue;
    ++row;
    const bool group = goal.ObjectType < 0;
    const bool pipe = goal.ObjectType == 0;
    anyDifferential = anyDifferential || goal.Differential;
    anyMaxMin = anyMaxMin || goal.ObjectType == -2;
    std::string type = pipe ? "Pipe" : goal.ObjectType == -1 ? "Group Sum" : goal.ObjectType == -2 ? "Group Max/Min"
                                                                                                  : GetJctTypeName(goal.ObjectType);
    auto objectText = [&](const std::string& tag) {
      const int16_t i = IndexFromTag(ctx, pipe, tag);
      return pipe ? PipeText(ctx, i) : JunctionText(ctx, i);
    };
    const double actual = stored ? in.StoredValue(kGoalKind, g, timeStep, goal.GoalValueUnits) : goal.GoalActualUser;
    const int16_t paramType = goal.ObjectType == -2 ? goal.GroupMaxMinJctType : goal.ObjectType;
    const std::string cells[12] = {
        std::to_string(g),
        goal.Differential ? "Differential" : "Point",
        type,
        group ? goal.Object1Tag : objectText(goal.Object1Tag),
        group ? na : Location(ctx, goal.Object1Location),
        (!group && goal.Differential) ? objectText(goal.Object2Tag) : na,
        (!group && goal.Differential) ? Location(ctx, goal.Object2Location) : na,
        in.Goals->GoalParamName(paramType, goal.ParameterType),
        SingleToText(goal.GoalValue),
        FormatOwn(ctx, actual),
        goal.GoalValueUnits,
        goal.ObjectType == -2 ? (goal.GroupMaxMinJctType == 0 ? PipeText(ctx, goal.MaxMinObjIndex)
                                                              : JunctionText(ctx, goal.MaxMinObjIndex))
                              : na};
    for (int32_t c = 0; c < 12; ++c) grid.SetTextMatrix(row, c, cells[c]);
    grid.SetRowData(row, g);
  }
  const char* titles[] = {"",          "Goal\r\nType",   "Object\r\nType",        "Object\r\n#1 ID",
                          "Object #1\r\nLocation",      "Object\r\n#2 ID",        "Object #2\r\nLocation",
                          "Parameter", "User Goal\r\nValue", "Actual Goal\r\nValue", "Units",
                          "Object Used\r\nfor Group Goal"};
  for (int32_t c = 1; c < 12; ++c) {
    grid.SetTextMatrix(0, c, titles[c]);
    grid.SetColAlignment(c, (c == 8 || c == 9) ? gridalign::RightBottom : gridalign::LeftBottom);
    grid.SetFixedAlignment(c, gridalign::CenterTop);
    grid.SetColData(c, 0);
  }
  grid.SetColAlignment(0, gridalign::CenterBottom);
  // Columns nobody needs are dropped: the second object without a
  // differential goal, the group's object without a group max/min goal.
  constexpr int32_t kDrop = 1;
  if (!anyDifferential) {
    grid.SetTextMatrix(0, 3, "Object ID");
    grid.SetTextMatrix(0, 4, "Object\r\nLocation");
    grid.SetColData(5, kDrop);
    grid.SetColData(6, kDrop);
  }
  if (!anyMaxMin) grid.SetColData(11, kDrop);
  RemoveGridColumnsByKey(grid, kDrop);
  FinishTable(ctx, grid, timeStep, "Goal");
}

}  // namespace korvi
