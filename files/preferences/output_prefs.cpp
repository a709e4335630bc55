#include "files/preferences/output_prefs.h"

#include <array>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"

namespace korvi {

namespace {

const char* const kListKeys[kOutputListCount] = {"Pipe Data",        "Junction Data",     "Compressor Summary",
                                                 "Valve Summary",    "Hex Summary",       "Tank Summary",
                                                 "Pipe Optimization", "Cost Report",      "Pipe HT Data"};

std::vector<OutputParamEntry>& Entries(OutputCatalogueRecord& c, int list) { return c.Lists[static_cast<size_t>(list)]; }
const std::vector<OutputParamEntry>& Entries(const OutputCatalogueRecord& c, int list) {
  return c.Lists[static_cast<size_t>(list)];
}

//! The application default selection of one table (LoadOutputPrefDefaults).
void TableDefaults(OutputSettingsRecord& r, OutputCatalogueRecord& cat, int list, const OutputDefaultsContext& ctx) {
  auto& entries = Entries(cat, list);
  std::vector<int16_t> w(entries.size() + 1, 0);
  const bool pipesOrHt = list == static_cast<int>(OutputList::Pipe) || list == static_cast<int>(OutputList::PipeHT);
  const bool keepUnits = list == static_cast<int>(OutputList::Pipe) || list == static_cast<int>(OutputList::Junction);
  for (size_t i = 1; i <= entries.size(); ++i) {
    OutputParamEntry& e = entries[i - 1];
    if (pipesOrHt) e.GridColumn = 0;
    if (e.AppDefault >= 1 && e.DisplayOrder >= 0) {
      if (static_cast<size_t>(e.AppDefault) < w.size()) w[static_cast<size_t>(e.AppDefault)] = static_cast<int16_t>(i);
      e.DisplayOrder = e.AppDefault;
      if (e.UsesUnits && ctx.DefaultUnits) {
        const std::string u = ctx.DefaultUnits(static_cast<OutputList>(list), static_cast<int>(i));
        if (!u.empty()) e.Units = u;
      }
    } else if (e.DisplayOrder >= 0) {
      e.DisplayOrder = 0;
      if (!keepUnits) e.Units = "None";
    }
  }
  std::vector<int16_t>& order = r.Order[static_cast<size_t>(list)];
  order.clear();
  for (size_t k = 1; k < w.size(); ++k)
    if (w[k] != 0) order.push_back(w[k]);
}

std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> out;
  int32_t position = 0;
  int16_t status = 0;
  for (;;) {
    std::string field;
    GetNextField(text, position, SepType::Comma, field, status, true);
    if (status != FieldStatus::Read || field.empty()) break;
    out.push_back(field);
  }
  return out;
}

}  // namespace

void LoadOutputPrefDefaults(OutputSettingsRecord& r, OutputCatalogueRecord& cat, const OutputDefaultsContext& ctx) {
  for (OutputList l : {OutputList::Pipe, OutputList::Junction, OutputList::Compressor, OutputList::Valve,
                       OutputList::Hex, OutputList::Tank, OutputList::OptPipe})
    TableDefaults(r, cat, static_cast<int>(l), ctx);
  r.ShowOptimizedOnly = 0;
  r.HighlightOptimized = -1;
  r.DontShowZeroCost = -1;
  r.GroupPipeCosts = 0;
  r.ShowSubtotalsOnly = 0;
  r.UnitStyle = 0;
  r.SubtotalNumDecimal = 0;
  r.ItemsNumDecimal = 0;
  if (ctx.CostReportDefaults) ctx.CostReportDefaults(r, cat);
  else TableDefaults(r, cat, static_cast<int>(OutputList::CostReport), ctx);
  TableDefaults(r, cat, static_cast<int>(OutputList::PipeHT), ctx);
  r.Digits = 4;
  r.ColumnAlignment = 0;
  r.MagnitudeLimit = 6;
  r.UseExponential = 0;
  r.OutputToPrinter = r.OutputToFile = 0;
  r.AutoTransferResults = r.TransferValveState = r.SaveModelAfterTransfer = 0;
  r.WrapHeaders = 1;
  r.TimeFormat = ctx.TimeFormat;
  r.AnalysisTitle = ctx.ApplicationTitle + " Model";
  r.AnalysisReference.clear();
  r.GeneralFlags = {-1, -1, -1, -1, -1, -1, -1, 0, -1, -1, -1, -1, 0, -1, -1};
  r.MultiScenOutput = 0;
}

std::vector<std::string> WriteOutputPreferences(const OutputSettingsRecord& r, const OutputCatalogueRecord& cat) {
  std::vector<std::string> lines;
  auto table = [&](int list) {
    const std::vector<int16_t>& order = r.Order[static_cast<size_t>(list)];
    const auto& entries = Entries(cat, list);
    std::string ids, units;
    for (size_t k = 0; k < order.size(); ++k) {
      ids += (k ? "," : "") + IntegerToText(order[k]);
      const int16_t id = order[k];
      units += (k ? "," : "") + (id >= 1 && static_cast<size_t>(id) <= entries.size()
                                     ? entries[static_cast<size_t>(id - 1)].Units
                                     : std::string("None"));
    }
    lines.push_back(std::string(kListKeys[list]) + " Order= " + ids);
    lines.push_back(std::string(kListKeys[list]) + " Units= " + units);
  };
  auto number = [&](const char* key, int16_t v) { lines.push_back(std::string(key) + "= " + NumberFormText(v)); };
  for (int l = 0; l <= 7; ++l) table(l);
  number("Show Optimized Only", r.ShowOptimizedOnly);
  number("Highlight Optimized", r.HighlightOptimized);
  number("Dont Show Zero Cost", r.DontShowZeroCost);
  number("Group Pipe Costs", r.GroupPipeCosts);
  number("Show Subtotals Only", r.ShowSubtotalsOnly);
  number("Unit Style", r.UnitStyle);
  number("SubtotalNumDecimal", r.SubtotalNumDecimal);
  number("ItemsNumDecimal", r.ItemsNumDecimal);
  table(static_cast<int>(OutputList::PipeHT));
  std::string options;
  for (size_t i = 0; i < r.GeneralFlags.size(); ++i) options += (i ? "," : "") + IntegerToText(r.GeneralFlags[i]);
  lines.push_back("General Section Options= " + options);
  number("Wrap Headers", r.WrapHeaders);
  number("Digits", r.Digits);
  number("Use Exponential", r.UseExponential);
  number("Column Alignment", r.ColumnAlignment);
  number("Magnitude Limit", r.MagnitudeLimit);
  number("Output To Printer", r.OutputToPrinter);
  number("Output To File", r.OutputToFile);
  number("Auto Transfer Results", r.AutoTransferResults);
  number("Transfer Valve State", r.TransferValveState);
  number("Save Model After Transfer", r.SaveModelAfterTransfer);
  lines.push_back("Analysis Title= " + r.AnalysisTitle);
  return lines;
}

void ParseOutputPreferences(const KeyedTextReader& keys, int16_t useDefaults, OutputSettingsRecord& r,
                            OutputCatalogueRecord& cat) {
  std::string v;
  auto table = [&](int list) {
    auto& entries = Entries(cat, list);
    const auto l = static_cast<OutputList>(list);
    if (LookupKey(keys, std::string(kListKeys[list]) + " Order", v)) {
      for (OutputParamEntry& e : entries) {
        if (e.DisplayOrder >= 0) e.DisplayOrder = 0;
        e.GridColumn = 0;
      }
      std::vector<int16_t> ids;
      for (const std::string& f : Fields(v)) ids.push_back(TextToInteger(f));
      std::string unitsText;
      const std::vector<std::string> units =
          LookupKey(keys, std::string(kListKeys[list]) + " Units", unitsText) ? Fields(unitsText)
                                                                              : std::vector<std::string>{};
      for (size_t k = 0; k < ids.size(); ++k) {
        const int16_t id = ids[k];
        if (id < 1 || static_cast<size_t>(id) > entries.size()) continue;
        OutputParamEntry& e = entries[static_cast<size_t>(id - 1)];
        if (e.DisplayOrder < 0) continue;
        e.DisplayOrder = static_cast<int16_t>(k + 1);
        if (k < units.size()) e.Units = units[k];
      }
      cat.BuildOutputOrderList(l, r.Order[static_cast<size_t>(list)]);
    } else if (useDefaults == -1 && (l == OutputList::Pipe || l == OutputList::Junction || l == OutputList::PipeHT)) {
      for (OutputParamEntry& e : entries) {
        e.GridColumn = 0;
        if (e.AppDefault >= 1 && e.DisplayOrder >= 0) e.DisplayOrder = e.AppDefault;
      }
      cat.BuildOutputOrderList(l, r.Order[static_cast<size_t>(list)]);
    }
  };
  auto number = [&](const char* key, int16_t& field) {
    if (LookupKey(keys, key, v)) field = TextToInteger(v);
  };
  for (int l = 0; l <= 7; ++l) table(l);
  number("Show Optimized Only", r.ShowOptimizedOnly);
  number("Highlight Optimized", r.HighlightOptimized);
  number("Dont Show Zero Cost", r.DontShowZeroCost);
  number("Group Pipe Costs", r.GroupPipeCosts);
  number("Show Subtotals Only", r.ShowSubtotalsOnly);
  number("Unit Style", r.UnitStyle);
  number("SubtotalNumDecimal", r.SubtotalNumDecimal);
  number("ItemsNumDecimal", r.ItemsNumDecimal);
  table(static_cast<int>(OutputList::PipeHT));
  if (LookupKey(keys, "General Section Options", v)) {
    // Positions the list gives replace their options (an empty field keeps
    // its option); a value that is no number stops the list, and only the
    // first seven positions are then taken, with what was read before it.
    std::array<int16_t, 16> work{};
    for (size_t i = 0; i < 15; ++i) work[i + 1] = r.GeneralFlags[i];
    int32_t position = 0;
    int n = 0;
    bool stopped = false;
    while (n < 15) {
      std::string field;
      int16_t st = 0;
      GetNextField(v, position, SepType::Comma, field, st, true);
      if (st == FieldStatus::OutOfText || st == FieldStatus::Error) break;
      int16_t value = 0;
      if (!field.empty()) {
        if (!StandardWholeNumber(field, value)) {
          stopped = true;
          break;
        }
        work[static_cast<size_t>(n + 1)] = value;
      }
      ++n;
    }
    const int read = stopped ? 0 : n;
    for (int p = 1; p <= 7; ++p) r.GeneralFlags[static_cast<size_t>(p - 1)] = work[static_cast<size_t>(p)];
    if (read >= 8) r.GeneralFlags[7] = work[8];
    if (read >= 9)
      for (int p : {9, 10, 11, 12, 15}) r.GeneralFlags[static_cast<size_t>(p - 1)] = work[static_cast<size_t>(p)];
    if (read >= 13) r.GeneralFlags[12] = work[13];
    if (read >= 14) r.GeneralFlags[13] = work[14];
  }
  number("Wrap Headers", r.WrapHeaders);
  number("Digits", r.Digits);
  number("Use Exponential", r.UseExponential);
  number("Column Alignment", r.ColumnAlignment);
  number("Magnitude Limit", r.MagnitudeLimit);
  number("Output To Printer", r.OutputToPrinter);
  number("Output To File", r.OutputToFile);
  number("Auto Transfer Results", r.AutoTransferResults);
  number("Transfer Valve State", r.TransferValveState);
  number("Save Model After Transfer", r.SaveModelAfterTransfer);
  if (LookupKey(keys, "Analysis Title", v)) r.AnalysisTitle = TrimSpaces(v);
  if (LookupKey(keys, "Analysis Reference", v)) r.AnalysisReference = DecodeLineBreaks(v);
  if (LookupKey(keys, "TimeFormat", v)) r.TimeFormat = v;
  if (LookupKey(keys, "MultiScenOutput", v)) {
    int16_t m = 0;
    if (StandardWholeNumber(TrimSpaces(v), m)) r.MultiScenOutput = m;
  }
}

void ReadOutputPrefSection(const SettingsFile& settings, OutputSettingsRecord& record, OutputCatalogueRecord& catalogues,
                           const OutputDefaultsContext& context, int16_t allowDatabase,
                           const SectionProviderFn& provider) {
  KeyedTextReader keys;
  if (allowDatabase == 1 && provider) {
    if (const auto path = provider(kOutputPrefsSection); path && ReadProvidedSection(*path, kOutputPrefsHeading, keys)) {
      LoadOutputPrefDefaults(record, catalogues, context);
      ParseOutputPreferences(keys, -1, record, catalogues);
      return;
    }
  }
  switch (settings.ReadSection(kOutputPrefsHeading, keys)) {
    case SettingsFile::SectionState::Found:
      LoadOutputPrefDefaults(record, catalogues, context);
      ParseOutputPreferences(keys, -1, record, catalogues);
      return;
    case SettingsFile::SectionState::Empty:
      settings.ReportReadError(" custom output preferences. ", "Korvi", " default output preferences were used.", {});
      [[fallthrough]];
    case SettingsFile::SectionState::Absent:
      LoadOutputPrefDefaults(record, catalogues, context);
      return;
  }
}

bool Write_INI_OutputPreferences(SettingsFile& settings, const OutputSettingsRecord& record,
                                 const OutputCatalogueRecord& catalogues) {
  return settings.RewriteSection(kOutputPrefsHeading, WriteOutputPreferences(record, catalogues));
}

}  // namespace korvi
