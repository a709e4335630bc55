// The junction tab strip: the All Junctions table, the junction type tables
// cut from its rows, and the order of the strip's other tables.

#include "output/junctions/junction_tables_a.h"

#include <algorithm>
#include <map>

#include "common/controls/sorted_index_lists.h"
#include "common/text/display_text.h"
#include "common/text/sorting.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "output/junctions/junction_output_values.h"
#include "output/junctions/junction_text_values.h"
#include "output/window/output_form.h"
#include "platform/controls/tab_control.h"
#include "platform/grid.h"

namespace korvi {
namespace {

constexpr int16_t kLossParam = 6;
constexpr int16_t kLossFactorParam = 38;

struct FixedTab {
  const char* Caption;
  bool Translate;
  const char* Key;
  const char* Tag;
};

Grid* ConstraintGrid(OutputForm& form, int16_t kind) { return form.GRD_JctConstraints(kind); }

const char* ConstraintKey(int16_t kind) {
  switch (kind) {
    case jctconstraint::Compressors: return jcttab::CompressorConstraints;
    case jctconstraint::ControlValves: return jcttab::ControlValveConstraints;
    default: return jcttab::JunctionConstraints;
  }
}

bool Chosen(const JunctionTableInputs& in, int16_t paramId) {
  return std::find(in.JctDataOrder.begin(), in.JctDataOrder.end(), paramId) != in.JctDataOrder.end();
}

//! The live junction of a row's current-scenario index; nullptr when none.
const CJctCommon* RowJunction(const JunctionOutputContext& ctx, int32_t index) {
  if (index < 1 || index > ctx.JunctionCount()) return nullptr;
  return ctx.Pipe->Junctions->Junction(static_cast<int16_t>(index));
}

//! The corner text of a type table.
std::string TypeCorner(const OutputForm& form, const CLanguage* language, int16_t type, int32_t timeStep) {
  const std::string name = TableLangText(language, 6, GetJctTypeName(type));
  if (timeStep >= 0) return TableCornerText(form, language, timeStep, name);
  std::string first, second;
  SplitTextIntoTwoLines(name, first, second);
  return second.empty() ? first : first + "\r\n" + second;
}

}  // namespace

std::string JunctionTypeTabKey(int16_t jctType) {
  const std::string name = GetJctTypeName(jctType);
  return name.empty() ? std::string() : name + " Table";
}

bool JctParamOutsideOutputTable(int16_t paramId) { return paramId == 31 || paramId == 32; }

std::vector<std::string> JunctionOutputColumnTexts(JunctionTableInputs& in, int16_t paramId, int32_t rows,
                                                   int32_t timeStep) {
  JunctionOutputContext& ctx = *in.Context;
  const OutputParamArray& params = ctx.Pipe->Catalogues->JctOutputParams;
  TableText text(rows);
  ParameterColumnSource source;
  const bool multi = ctx.Pipe->Scenarios().MultiScenario();
  source.Texts = [&](OneBased<std::string>& texts, int16_t p) { GetJunctionTextOutputValues(ctx, texts, p, -1); };
  source.Numbers = [&](OneBased<double>& values, int16_t p, const COutputParam& param) {
    GetJunctionOutputValues(ctx, values, p, param.Units, -1, true, timeStep, multi, 3);
  };
  ColumnNumberStyle style{in.NumberFormat, ctx.Pipe->Language, false};
  AppendParameterColumns(text, params, {paramId}, source, style);
  std::vector<std::string> cells(static_cast<size_t>(std::max<int32_t>(rows, 0)));
  for (int32_t r = 1; r <= rows; ++r) {
    std::string s = text.RowText(r);
    if (!s.empty() && s.back() == '\t') s.pop_back();
    cells[static_cast<size_t>(r - 1)] = std::move(s);
  }
  return cells;
}

TableBuildReport BuildJunctionOutputTable(JunctionTableInputs& in, int32_t timeStep) {
  TableBuildReport out;
  OutputForm& form = *in.Form;
  JunctionOutputContext& ctx = *in.Context;
  PipeOutputContext& pctx = *ctx.Pipe;
  const CLanguage* language = pctx.Language;
  TabControl& strip = form.TBS_OutputJunctions;
  Grid& all = *form.GRD_JunctionOutput(0);

  form.ClearOutputFormCtrls(3);
  const bool multi = pctx.Scenarios().MultiScenario();
  OutputParamArray& params = pctx.Catalogues->JctOutputParams;
  const CMSOutput& map = pctx.Rows.Maps->Junctions;

  bool lossTable = false;
  if (!in.JctDataOrder.empty()) {
    const std::vector<int16_t> columns = TableColumnList(params, in.JctDataOrder, JctParamOutsideOutputTable);
    const int32_t rows = map.NumItems();
    if (rows == 0) return out;
    const auto n = static_cast<int32_t>(columns.size());
    if (n > 0) {
      lossTable = true;
      // Type numbers in the order of their English names.
      std::vector<std::string> names;
      std::vector<int32_t> types;
      for (int16_t t = 1; t <= 27; ++t) {
        names.push_back(GetJctTypeName(t));
        types.push_back(t);
      }
      SortStringsWithLongIndex(names, types, static_cast<int>(names.size()));
      // The types that have a grid and a junction in the rows.
      std::map<int16_t, std::vector<int32_t>> typeRows;
      for (int32_t r = 1; r <= rows; ++r) {
        const CJctCommon* j = RowJunction(ctx, map.CurrentScenarioObjIndex(r));
        if (j != nullptr && form.GRD_JunctionOutput(j->JctType) != nullptr) typeRows[j->JctType].push_back(r);
      }
      std::vector<int16_t> typeTabs;

      RunTableStep(
          out, jcttab::AllJunctions,
          [&] {
            all.SetVisible(false);
            all.SetRows(1);
            all.SetCols(n + 1);
            all.SetEnabled(true);

            // The strip: fixed tabs, then one tab per type shown.
            strip.SetVisible(false);
            while (strip.Tabs() > 0) strip.RemoveTab(strip.Tabs() - 1);
            std::vector<FixedTab> fixed = {{"All Junctions", true, jcttab::AllJunctions, "0"},
                                           {"Multiple Losses", true, jcttab::Loss, "-1"}};
            if (pctx.MixtureSpeciesCount > 1) fixed.push_back({"Composition", false, jcttab::Composition, "-2"});
            const std::pair<int16_t, FixedTab> constraintTabs[] = {
                {jctconstraint::Compressors,
                 {"Comp./Fan Constraints", true, jcttab::CompressorConstraints, "-317"}},
                {jctconstraint::ControlValves, {"CV Constraints", true, jcttab::ControlValveConstraints, "-309"}},
                {jctconstraint::General, {"Jct Constraints", true, jcttab::JunctionConstraints, "-300"}}};
            for (const auto& [kind, tab] : constraintTabs)
              if (in.Steps.NumConstraintSets && in.Steps.NumConstraintSets(kind) > 0) fixed.push_back(tab);
            fixed.push_back({"Database Sources", true, jcttab::DatabaseSources, "-5"});
            for (const FixedTab& tab : fixed) {
              const std::string caption = tab.Translate ? TableLangText(language, 2, tab.Caption) : tab.Caption;
              strip.SetTabTag(strip.AddTab(caption, tab.Key), tab.Tag);
            }
            for (int32_t t : types) {
              Grid* g = form.GRD_JunctionOutput(static_cast<int>(t));
              if (g == nullptr || t == 0) continue;
              g->SetVisible(false);
              if (typeRows.count(static_cast<int16_t>(t)) == 0) continue;
              const auto type = static_cast<int16_t>(t);
              strip.SetTabTag(strip.AddTab(TableLangText(language, 6, GetJctTypeName(type)), JunctionTypeTabKey(type)),
                              std::to_string(t));
              g->Clear();
              g->SetRows(1);
              g->SetCols(n + 1);
              g->SetEnabled(true);
              typeTabs.push_back(type);
            }

            // Cell texts one column at a time, every row in one getter call.
            TableText text(rows);
            ParameterColumnSource source;
            source.Texts = [&](OneBased<std::string>& texts, int16_t p) {
              GetJunctionTextOutputValues(ctx, texts, p, -1);
            };
            source.Numbers = [&](OneBased<double>& values, int16_t p, const COutputParam& param) {
              GetJunctionOutputValues(ctx, values, p, param.Units, -1, true, timeStep, multi, 3);
            };
            AppendParameterColumns(text, params, columns, source, {in.NumberFormat, language, false});

            // Rows, appended whole; each type table takes its junctions' rows.
            all.SetTag(OutputForm::GridTagJct());
            std::vector<std::string> labels(static_cast<size_t>(rows));
            for (int32_t r = 1; r <= rows; ++r)
              labels[static_cast<size_t>(r - 1)] = GetMultiScenarioRowLabel(pctx, in.Symbols, 1, r, multi, timeStep);
            TableRowOptions rowsOut;
            rowsOut.Label = [&](int32_t r) { return labels[static_cast<size_t>(r - 1)]; };
            rowsOut.RowData = [&](int32_t r) { return static_cast<int32_t>(map.CurrentScenarioObjIndex(r)); };
            if (multi)
              rowsOut.DataBackColor = [&](int32_t r, Color& c) {
                const int16_t s = map.MSOutScenIndex(r);
                if (!in.ScenarioColors.Valid(s)) return false;
                c = in.ScenarioColors[static_cast<size_t>(s)];
                return true;
              };
            AppendTableRows(all, text, rowsOut);
            for (int16_t type : typeTabs) {
              TableRowOptions typeOut = rowsOut;
              typeOut.Only = typeRows[type];
              AppendTableRows(*form.GRD_JunctionOutput(type), text, typeOut);
            }

            // Layout of the All Junctions table.
            HeldGridNotices held(all);
            SetParameterColumnHeadersByFullText(all, form, params, columns, in.WrapHeaders);
            if (multi) ApplyObjectOutline(all, n);
            LabelColumnLayout label;
            label.Header = TableCornerText(form, language, timeStep, TableLangText(language, 2, "Jct"));
            label.Outline = multi;
            label.WrapHeaders = in.WrapHeaders;
            LayoutLabelColumn(all, form, label);
            SetParameterColumnFormats(all, params, columns, pctx.UnitPrefs);
          },
          [&] {
            DropTable(strip, jcttab::AllJunctions, all);
            for (int16_t type : typeTabs) DropTable(strip, JunctionTypeTabKey(type), *form.GRD_JunctionOutput(type));
            typeTabs.clear();
            all.SetTag("");
          });

      // Layout of each type table, copied from the All Junctions table.
      for (int16_t type : typeTabs) {
        Grid& g = *form.GRD_JunctionOutput(type);
        RunTableStep(out, strip, JunctionTypeTabKey(type), g, [&] {
          HeldGridNotices held(g);
          g.SetTag(OutputForm::GridTagJctAll(type));
          CopyColumnHeaders(g, all, n);
          if (multi) ApplyObjectOutline(g, n);
          LabelColumnLayout label;
          label.Header = TypeCorner(form, language, type, timeStep);
          label.Outline = multi;
          label.WrapHeaders = in.WrapHeaders;
          LayoutLabelColumn(g, form, label);
          SetParameterColumnFormats(g, params, columns, pctx.UnitPrefs);
        });
      }
    }
  }

  // The Junction Loss Table.
  if (lossTable) {
    if (!Chosen(in, kLossParam) && !Chosen(in, kLossFactorParam)) {
      RemoveTabByKey(strip, jcttab::Loss);
      form.GRD_JunctionLoss.SetVisible(false);
    } else {
      RunTableStep(out, strip, jcttab::Loss, form.GRD_JunctionLoss, [&] { BuildJunctionLossTable(in); });
    }
  }

  // The Junction Transient Data table.
  if (form.Environment().AnalysisType != 0 || in.JctTransientDataOrder.empty() || !in.Steps.BuildTransientData) {
    RemoveTabByKey(strip, jcttab::TransientData);
    form.GRD_JunctionTransient.SetVisible(false);
  } else {
    RunTableStep(out, strip, jcttab::TransientData, form.GRD_JunctionTransient,
                 [&] { in.Steps.BuildTransientData(in); });
  }

  // The constraint tables.
  for (int16_t kind : {jctconstraint::Compressors, jctconstraint::ControlValves, jctconstraint::General}) {
    Grid* g = ConstraintGrid(form, kind);
    if (g == nullptr) continue;
    const char* key = ConstraintKey(kind);
    RunTableStep(out, strip, key, *g, [&] {
      if (in.Steps.BuildConstraints) in.Steps.BuildConstraints(kind, *g);
      if (!in.Steps.BuildConstraints || g->Rows() <= 1 || g->Cols() <= 1) {
        RemoveTabByKey(strip, key);
        g->SetVisible(false);
      }
    });
  }

  // The Database Sources table.
  RunTableStep(out, strip, jcttab::DatabaseSources, form.GRD_JunctionDBSource, [&] {
    Grid& g = form.GRD_JunctionDBSource;
    if (in.Steps.BuildDatabaseSources) in.Steps.BuildDatabaseSources(g);
    if (!in.Steps.BuildDatabaseSources || g.Rows() <= 1 || g.Cols() <= 1) {
      RemoveTabByKey(strip, jcttab::DatabaseSources);
      g.SetVisible(false);
    }
  });

  // The Composition table.
  RunTableStep(out, strip, jcttab::Composition, form.GRD_JctComposition,
               [&] { BuildJunctionCompositionTable(in, timeStep); });
  return out;
}

}  // namespace korvi
