#include "output/tables/output_table.h"

#include <algorithm>
#include <exception>

#include "common/controls/sorted_index_lists.h"
#include "common/files/language.h"
#include "common/support/sentinels.h"
#include "common/support/transient_control.h"
#include "common/text/number_format.h"
#include "common/text/number_pattern.h"
#include "output/rows/ms_output.h"
#include "output/window/output_form.h"
#include "platform/controls/tab_control.h"
#include "units/unit_lists.h"

namespace korvi {
namespace {

double UndefinedBound() { return UndefinedValue(UndefinedKind::NoValue, true); }

std::string ScientificPattern(int16_t digitsSetting) {
  const int digits = std::clamp<int>(digitsSetting, 1, 8);
  return "0." + std::string(static_cast<size_t>(digits - 1), '0') + "E+00";
}

const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

void SetHeaders(Grid& grid, const OutputForm& form, const OutputParamArray& params,
                const std::vector<int16_t>& columns, bool wrapHeaders, bool measureFullText) {
  const auto n = static_cast<int32_t>(columns.size());
  for (int32_t c = 1; c <= n && c < grid.Cols(); ++c) {
    const int16_t p = columns[static_cast<size_t>(c - 1)];
    if (!params.Valid(p)) continue;
    const COutputParam& param = params[static_cast<size_t>(p)];
    const auto col = static_cast<int16_t>(c);
    GridTwips width = 0;
    if (wrapHeaders) {
      grid.SetTextMatrix(0, c, "");
      const float cells = form.GetGridColumnWidth(grid, col, false);
      grid.SetTextMatrix(0, c, measureFullText ? param.HeaderText() : param.HeaderNoUnits());
      float header = form.GetGridColumnWidth(grid, col, true);
      grid.SetTextMatrix(0, c, cells < header ? param.HeaderText3Lines() : param.HeaderText2LineFeeds());
      header = form.GetGridColumnWidth(grid, col, true);
      width = static_cast<GridTwips>(std::max(cells, header));
    } else {
      grid.SetTextMatrix(0, c, param.HeaderText());
      width = static_cast<GridTwips>(form.GetGridColumnWidth(grid, col, false));
    }
    grid.SetColWidth(c, width);
  }
}

}  // namespace

std::string TableLangText(const CLanguage* language, int32_t group, std::string_view text) {
  return language ? language->GetLangString(group, text) : std::string(text);
}

// ------------------------------------------------------------------ numbers

bool IsUndefinedCell(double value) { return value <= UndefinedBound(); }

ColumnNumberFormat::ColumnNumberFormat(const OneBased<double>& values, int32_t count, const ColumnNumberStyle& style)
    : style_(style) {
  const int32_t n = std::clamp<int32_t>(count, 0, static_cast<int32_t>(values.Count()));
  std::vector<double> column(static_cast<size_t>(n) + 1, 0.0);
  for (int32_t r = 1; r <= n; ++r) column[static_cast<size_t>(r)] = values[static_cast<size_t>(r)];
  GetMaxMinMagnitude(column, n, largest_, smallest_);
  if (style_.Scientific) scientific_ = ScientificPattern(style_.Format.Digits);
}

ColumnNumberFormat::ColumnNumberFormat(const std::vector<double>& values, const ColumnNumberStyle& style)
    : style_(style) {
  std::vector<double> column(values.size() + 1, 0.0);
  std::copy(values.begin(), values.end(), column.begin() + 1);
  GetMaxMinMagnitude(column, static_cast<int>(values.size()), largest_, smallest_);
  if (style_.Scientific) scientific_ = ScientificPattern(style_.Format.Digits);
}

std::string ColumnNumberFormat::LoneValue(double value, const ColumnNumberStyle& style) {
  if (IsUndefinedCell(value)) return UndefinedValueText(value, style.Language);
  if (style.Scientific) return FormatNumberPattern(value, ScientificPattern(style.Format.Digits));
  const double m = value < 0 ? -value : value;
  return FormatOutputNumber(value, m, m, style.Format.Digits, style.Format);
}

std::string ColumnNumberFormat::Text(double value) const {
  if (IsUndefinedCell(value)) return UndefinedValueText(value, style_.Language);
  if (style_.Scientific) return FormatNumberPattern(value, scientific_);
  return FormatOutputNumber(value, largest_, smallest_, style_.Format.Digits, style_.Format);
}

// ------------------------------------------------------------------ row texts

TableText::TableText(int32_t rows) : rows_(static_cast<size_t>(std::max<int32_t>(rows, 0))) {}

void TableText::AppendCell(int32_t row, std::string_view text) {
  if (row < 1 || row > Rows()) return;
  std::string& s = rows_[static_cast<size_t>(row - 1)];
  s += text;
  s += '\t';
}

void TableText::AppendTextColumn(const OneBased<std::string>& texts) {
  for (int32_t r = 1; r <= Rows(); ++r)
    AppendCell(r, texts.Valid(r) ? std::string_view(texts[static_cast<size_t>(r)]) : std::string_view());
  EndColumn();
}

void TableText::AppendTextColumn(const std::vector<std::string>& cells) {
  for (int32_t r = 1; r <= Rows(); ++r)
    AppendCell(r, static_cast<size_t>(r) <= cells.size() ? std::string_view(cells[static_cast<size_t>(r - 1)])
                                                          : std::string_view());
  EndColumn();
}

void TableText::AppendNumberColumn(const OneBased<double>& values, const ColumnNumberStyle& style) {
  const ColumnNumberFormat format(values, Rows(), style);
  for (int32_t r = 1; r <= Rows(); ++r)
    AppendCell(r, values.Valid(r) ? format.Text(values[static_cast<size_t>(r)]) : std::string());
  EndColumn();
}

const std::string& TableText::RowText(int32_t row) const {
  if (row < 1 || row > Rows()) return EmptyText();
  return rows_[static_cast<size_t>(row - 1)];
}

void AppendParameterColumns(TableText& text, const OutputParamArray& params, const std::vector<int16_t>& columns,
                            const ParameterColumnSource& source, const ColumnNumberStyle& style) {
  const int32_t rows = text.Rows();
  for (int16_t p : columns) {
    const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
    if (param == nullptr) {
      text.AppendTextColumn(OneBased<std::string>(static_cast<size_t>(rows)));
    } else if (param->TextOnlyOutput) {
      OneBased<std::string> texts(static_cast<size_t>(rows));
      if (source.Texts) source.Texts(texts, p);
      text.AppendTextColumn(texts);
    } else {
      OneBased<double> values(static_cast<size_t>(rows));
      if (source.Numbers) source.Numbers(values, p, *param);
      ColumnNumberStyle s = style;
      s.Scientific = source.Scientific && source.Scientific(p);
      text.AppendNumberColumn(values, s);
    }
  }
}

std::vector<int16_t> TableColumnList(OutputParamArray& params, const std::vector<int16_t>& order,
                                     const std::function<bool(int16_t)>& excluded) {
  std::vector<int16_t> columns;
  for (int16_t p : order) {
    if (!params.Valid(p)) continue;
    COutputParam& param = params[static_cast<size_t>(p)];
    if (excluded && excluded(p)) {
      param.GridColumn = 0;
    } else {
      columns.push_back(p);
      param.GridColumn = static_cast<int16_t>(columns.size());
    }
  }
  return columns;
}

// ------------------------------------------------------------------ grid filling

HeldGridNotices::HeldGridNotices(Grid& grid) : grid_(grid), was_(grid.Redraw()) { grid_.SetRedraw(false); }
HeldGridNotices::~HeldGridNotices() { grid_.SetRedraw(was_); }

int32_t AppendTableRows(Grid& grid, const TableText& text, const TableRowOptions& options) {
  HeldGridNotices held(grid);
  const int32_t first = grid.Rows();
  auto append = [&](int32_t r) {
    std::string line = options.Label ? options.Label(r) : std::string();
    line += '\t';
    line += text.RowText(r);
    grid.AddItem(line);
    const int32_t g = grid.Rows() - 1;
    if (options.RowData) grid.SetRowData(g, options.RowData(r));
    grid.SetRowHeight(g, options.Height);
    Color color = 0;
    if (options.DataBackColor && grid.Cols() > 1 && options.DataBackColor(r, color))
      grid.SetCell(CellProp::BackColor, g, 1, g, grid.Cols() - 1, color);
  };
  if (options.Only.empty()) {
    for (int32_t r = 1; r <= text.Rows(); ++r) append(r);
  } else {
    for (int32_t r : options.Only) append(r);
  }
  return first;
}

// ------------------------------------------------------------------ headers and layout

std::string TableCornerText(const OutputForm& form, const CLanguage* language, int32_t timeStep,
                            std::string_view name) {
  if (timeStep < 0) return std::string(name);
  return TableLangText(language, 2, "Time") + ":\r\n" + form.CurrentTimeText(timeStep, false) + "\r\n" +
         std::string(name);
}

void SetParameterColumnHeaders(Grid& grid, const OutputForm& form, const OutputParamArray& params,
                               const std::vector<int16_t>& columns, bool wrapHeaders) {
  SetHeaders(grid, form, params, columns, wrapHeaders, false);
}

void SetParameterColumnHeadersByFullText(Grid& grid, const OutputForm& form, const OutputParamArray& params,
                                         const std::vector<int16_t>& columns, bool wrapHeaders) {
  SetHeaders(grid, form, params, columns, wrapHeaders, true);
}

void SetParameterColumnFormats(Grid& grid, const OutputParamArray& params, const std::vector<int16_t>& columns,
                               const UnitState* unitPrefs) {
  const auto n = static_cast<int32_t>(columns.size());
  for (int32_t c = 1; c <= n && c < grid.Cols(); ++c) {
    const int16_t p = columns[static_cast<size_t>(c - 1)];
    const COutputParam* param = params.Valid(p) ? &params[static_cast<size_t>(p)] : nullptr;
    grid.SetFixedAlignment(c, gridalign::CenterTop);
    grid.SetColAlignment(c, param && param->TextOnlyOutput ? gridalign::LeftBottom : gridalign::RightBottom);
    grid.SetColData(c, !param || param->UnitType < 0 || !unitPrefs
                           ? -1
                           : GetUnitIndexInFamily(*unitPrefs, param->UnitType, param->Units));
  }
}

void CopyColumnHeaders(Grid& to, const Grid& from, int32_t lastCol) {
  for (int32_t c = 1; c <= lastCol && c < to.Cols() && c < from.Cols(); ++c) {
    to.SetTextMatrix(0, c, from.TextMatrix(0, c));
    to.SetColWidth(c, from.ColWidth(c));
  }
}

void LayoutLabelColumn(Grid& grid, const OutputForm& form, const LabelColumnLayout& layout) {
  if (grid.Cols() < 1 || grid.Rows() < 1) return;
  grid.SetColData(0, 0);
  grid.SetTextMatrix(0, 0, layout.Header);
  grid.SetRowHeight(0, layout.WrapHeaders ? tablesize::HeaderWrapped : tablesize::HeaderPlain);
  const int align =
      layout.LabelAlignment >= 0 ? layout.LabelAlignment : (layout.Outline ? gridalign::LeftBottom : gridalign::CenterBottom);
  if (grid.Rows() > 1) grid.SetCell(CellProp::Alignment, 1, 0, grid.Rows() - 1, 0, align);
  grid.SetColWidth(0, static_cast<GridTwips>(form.GetGridColumnWidth(grid, 0, false)) +
                          (layout.Outline ? layout.OutlineWidth : 0));
  grid.SetFixedAlignment(0, gridalign::CenterCenter);
}

// ------------------------------------------------------------------ outline

void DrawRowTopLine(Grid& grid, int32_t row, int32_t lastCol, int pixels) {
  if (row < 0 || row >= grid.Rows()) return;
  for (int32_t c = 0; c <= lastCol && c < grid.Cols(); ++c) {
    CellBorder b = grid.CellBorderOf(row, c);
    b.color = colors::Black;
    b.top = pixels;
    grid.SetCellBorder(row, c, row, c, b);
  }
}

void ApplyScenarioColors(Grid& grid, const CMSOutput& map, const OneBased<Color>& colors, int32_t lastCol,
                         int32_t firstRow) {
  if (lastCol < 1) return;
  for (int32_t r = 1; r <= map.NumItems() && firstRow + r - 1 < grid.Rows(); ++r) {
    const int16_t scen = map.MSOutScenIndex(r);
    if (colors.Valid(scen))
      grid.SetCell(CellProp::BackColor, firstRow + r - 1, 1, firstRow + r - 1, lastCol,
                   colors[static_cast<size_t>(scen)]);
  }
}

void ApplyObjectOutline(Grid& grid, int32_t lastCol) {
  int32_t previous = 0;
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    if (grid.RowData(r) != previous) {
      grid.SetRowOutlineLevel(r, 0);
      grid.SetIsNode(r, true);
      DrawRowTopLine(grid, r, lastCol, 1);
    } else {
      grid.SetRowOutlineLevel(r, 1);
      grid.SetIsNode(r, false);
    }
    previous = grid.RowData(r);
  }
}

void ApplyScenarioGroups(Grid& grid, const CMSOutput& map, const OneBased<Color>& colors, int32_t lastCol) {
  int32_t previous = 0;
  for (int32_t r = 1; r <= map.NumItems() && r < grid.Rows(); ++r) {
    const int16_t scen = map.MSOutScenIndex(r);
    if (lastCol >= 1 && colors.Valid(scen))
      grid.SetCell(CellProp::BackColor, r, 1, r, lastCol, colors[static_cast<size_t>(scen)]);
    if (grid.RowData(r) != previous) {
      grid.SetRowOutlineLevel(r, 0);
      grid.SetIsNode(r, true);
      DrawRowTopLine(grid, r, lastCol, 1);
    } else {
      grid.SetRowOutlineLevel(r, 1);
      grid.SetIsNode(r, false);
    }
    previous = grid.RowData(r);
  }
}

StoredStepRows OverTimeRows(const TransientControlRecord& control) {
  StoredStepRows s;
  s.LastStep = std::max<int64_t>(control.TotalSteps, 0);
  s.Interval = std::max<int64_t>(control.Frequency, 1);
  s.PerObject = s.LastStep / s.Interval + 1;
  return s;
}

void ApplyOverTimeOutline(Grid& grid, int64_t perObject, int64_t objects, int32_t lastCol) {
  if (perObject < 1) return;
  const int64_t rows = std::min<int64_t>(perObject * objects, grid.Rows() - 1);
  for (int64_t r = 1; r <= rows; ++r) {
    const auto gr = static_cast<int32_t>(r);
    const bool node = perObject > 1 && r % perObject == 1;
    grid.SetRowOutlineLevel(gr, node ? 0 : 1);
    grid.SetIsNode(gr, node);
  }
  for (int64_t v = perObject; v <= (objects - 1) * perObject && v + 1 <= rows; v += perObject)
    DrawRowTopLine(grid, static_cast<int32_t>(v + 1), lastCol, 1);
}

// ------------------------------------------------------------------ failures

void EmptyAndHideGrid(Grid& grid) {
  grid.SetRedraw(true);
  grid.Clear();
  grid.SetRows(grid.FixedRows());
  grid.SetCols(grid.FixedCols());
  grid.SetVisible(false);
}

void DropTable(TabControl& strip, std::string_view key, Grid& grid) {
  RemoveTabByKey(strip, key);
  EmptyAndHideGrid(grid);
}

void RunTableStep(TableBuildReport& report, std::string_view what, const std::function<void()>& step,
                  const std::function<void()>& undo) {
  auto record = [&](const std::string& message) {
    report.Failures.push_back(std::string(what) + ": " + message);
    if (!undo) return;
    try {
      undo();
    } catch (const std::exception& e) {
      report.Failures.push_back(std::string(what) + ": undo failed: " + e.what());
    } catch (...) {
      report.Failures.push_back(std::string(what) + ": undo failed");
    }
  };
  try {
    if (step) step();
  } catch (const std::exception& e) {
    record(e.what());
  } catch (...) {
    record("failed");
  }
}

void RunTableStep(TableBuildReport& report, TabControl& strip, std::string_view key, Grid& grid,
                  const std::function<void()>& step) {
  RunTableStep(report, key, step, [&] { DropTable(strip, key, grid); });
}

void TabbedTable(TableBuildReport& report, TabControl& strip, Grid& grid, std::string_view key,
                 const std::string& caption, std::string_view tag, const std::function<void(Grid&)>& fill) {
  RunTableStep(report, strip, key, grid, [&] {
    const int t = strip.AddTab(caption, std::string(key));
    strip.SetTabTag(t, std::string(tag));
    if (fill) fill(grid);
    if (grid.Rows() < 2 || grid.Cols() < 2) {
      RemoveTabByKey(strip, key);
      grid.SetVisible(false);
    }
  });
}

}  // namespace korvi
