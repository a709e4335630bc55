// The output control section: the column lists with their units, the cost
// report and General section options, number format, end-of-run actions,
// title, reference, time format and the junction-pair differences.

#include <algorithm>

#include "common/files/field_reader.h"
#include "common/text/field_encoding.h"
#include "common/text/not_specified.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

namespace {

const char* const kListKey[kOutputListCount] = {"Pipe Data",          "Junction Data",      "Compressor Summary",
                                                 "Valve Summary",      "Hex Summary",        "Tank Summary",
                                                 "Pipe Optimization",  "Cost Report",        "Pipe HT Data"};

std::string OrderKey(int list) { return std::string(kListKey[list]) + " Order"; }
std::string UnitsKey(int list) { return std::string(kListKey[list]) + " Units"; }

template <class T, class F>
std::string Join(const std::vector<T>& items, F text) {
  std::string t;
  for (std::size_t i = 0; i < items.size(); ++i) t += (i == 0 ? "" : ",") + text(items[i]);
  return t;
}

std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> f;
  int32_t pos = 1;
  while (true) {
    std::string field;
    int16_t st = 0;
    GetNextField(text, pos, SepType::Comma, field, st, true);
    if (st == FieldStatus::OutOfText || st == FieldStatus::Error) break;
    f.push_back(field);
  }
  return f;
}

}  // namespace

void OutputCatalogueRecord::SetAllOutputParamTempVariables(int action) {
  for (auto& list : Lists) {
    for (OutputParamEntry& e : list) {
      switch (action) {
        case 1: e.TempDisplayOrder = e.DisplayOrder, e.TempUnits = e.Units; break;
        case 2: e.DisplayOrder = e.TempDisplayOrder, e.Units = e.TempUnits; break;
        case 3: e.ParentDisplayOrder = e.DisplayOrder, e.ParentUnits = e.Units; break;
        case 4: e.DisplayOrder = e.ParentDisplayOrder, e.Units = e.ParentUnits; break;
        case 5: e.ParentDisplayOrder = 0, e.ParentUnits = "None"; break;
        default: break;
      }
    }
  }
}

void OutputCatalogueRecord::BuildOutputOrderList(OutputList list, std::vector<int16_t>& order) {
  auto& entries = Lists[static_cast<std::size_t>(list)];
  std::vector<int16_t> ids;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].DisplayOrder > 0) ids.push_back(static_cast<int16_t>(i + 1));
  // Ascending display order; among equal orders the higher id first.
  std::stable_sort(ids.begin(), ids.end(), [&](int16_t a, int16_t b) {
    const int16_t da = entries[static_cast<std::size_t>(a - 1)].DisplayOrder;
    const int16_t db = entries[static_cast<std::size_t>(b - 1)].DisplayOrder;
    return da != db ? da < db : a > b;
  });
  for (std::size_t k = 0; k < ids.size(); ++k)
    entries[static_cast<std::size_t>(ids[k] - 1)].DisplayOrder = static_cast<int16_t>(k + 1);
  for (OutputParamEntry& e : entries)
    if (e.DisplayOrder == 0 && e.UsesUnits) e.Units = "None";
  order = ids;
}

void ScenarioStore::UpdateCurrentScenarioOutputData(bool ForceFullBuild) {
  ScenarioProgram* program = Program();
  SectionCapture cap(*Section(SectionDataType::Output), FullCapture(ForceFullBuild));
  const OutputSettingsRecord& s = ScenarioOutputPrefs;
  const OutputSettingsRecord& p = ParentOutputPrefs;
  OutputCatalogueRecord empty;
  const OutputCatalogueRecord& cat = program != nullptr ? program->Live().Catalogues : empty;
  auto list = [&](int l) {
    const auto& mine = s.Order[static_cast<std::size_t>(l)];
    const auto& theirs = p.Order[static_cast<std::size_t>(l)];
    const auto& entries = cat.Lists[static_cast<std::size_t>(l)];
    auto entry = [&](int16_t id) -> const OutputParamEntry* {
      return id >= 1 && static_cast<std::size_t>(id) <= entries.size() ? &entries[static_cast<std::size_t>(id - 1)]
                                                                       : nullptr;
    };
    bool changed = mine != theirs;
    for (int16_t id : mine) {
      const OutputParamEntry* e = entry(id);
      if (e != nullptr && e->Units != e->ParentUnits) changed = true;
    }
    if (!cap.Full() && !changed) return;
    cap.Append(OrderKey(l), Join(mine, [](int16_t id) { return std::to_string(id); }));
    cap.Append(UnitsKey(l), Join(mine, [&](int16_t id) {
                 const OutputParamEntry* e = entry(id);
                 return e != nullptr ? e->Units : std::string("None");
               }));
  };
  auto value = [&](const char* key, int16_t a, int16_t b) { cap.AppendIf(a != b, key, std::to_string(a)); };
  for (int l = 0; l <= 7; ++l) list(l);
  value("Show Optimized Only", s.ShowOptimizedOnly, p.ShowOptimizedOnly);
  value("Highlight Optimized", s.HighlightOptimized, p.HighlightOptimized);
  value("Dont Show Zero Cost", s.DontShowZeroCost, p.DontShowZeroCost);
  value("Group Pipe Costs", s.GroupPipeCosts, p.GroupPipeCosts);
  value("Show Subtotals Only", s.ShowSubtotalsOnly, p.ShowSubtotalsOnly);
  value("Unit Style", s.UnitStyle, p.UnitStyle);
  value("SubtotalNumDecimal", s.SubtotalNumDecimal, p.SubtotalNumDecimal);
  value("ItemsNumDecimal", s.ItemsNumDecimal, p.ItemsNumDecimal);
  list(8);
  std::string general;
  for (std::size_t i = 0; i < s.GeneralFlags.size(); ++i) {
    if (i > 0) general += ",";
    if (cap.Full() || s.GeneralFlags[i] != p.GeneralFlags[i]) general += std::to_string(s.GeneralFlags[i]);
  }
  if (!IsOnlyCommasFrom(general, 1)) cap.Append("General Section Options", general);
  value("Wrap Headers", s.WrapHeaders, p.WrapHeaders);
  value("Digits", s.Digits, p.Digits);
  value("Use Exponential", s.UseExponential, p.UseExponential);
  value("Column Alignment", s.ColumnAlignment, p.ColumnAlignment);
  value("Magnitude Limit", s.MagnitudeLimit, p.MagnitudeLimit);
  value("Output To Printer", s.OutputToPrinter, p.OutputToPrinter);
  value("Output To File", s.OutputToFile, p.OutputToFile);
  value("Auto Transfer Results", s.AutoTransferResults, p.AutoTransferResults);
  value("Transfer Valve State", s.TransferValveState, p.TransferValveState);
  value("Save Model After Transfer", s.SaveModelAfterTransfer, p.SaveModelAfterTransfer);
  cap.AppendIf(s.AnalysisTitle != p.AnalysisTitle, "Analysis Title", s.AnalysisTitle);
  cap.AppendIf(s.AnalysisReference != p.AnalysisReference, "Analysis Reference", EncodeLineBreaks(s.AnalysisReference));
  cap.AppendIf(s.TimeFormat != p.TimeFormat, "TimeFormat", s.TimeFormat);
  // The items are stored only when they differ, whatever the build.
  if (s.JctDeltas != p.JctDeltas) {
    std::vector<JctDeltaRecord> items = s.JctDeltas;
    cap.Append("Num Jct Deltas", std::to_string(items.size()));
    if (items.empty()) items.emplace_back();
    cap.Append("Jct Delta Type", Join(items, [](const JctDeltaRecord& d) { return std::to_string(d.Type); }));
    cap.Append("Jct Delta Units", Join(items, [](const JctDeltaRecord& d) { return d.Units; }));
    cap.Append("Jct Delta Upstream", Join(items, [](const JctDeltaRecord& d) { return std::to_string(d.Upstream); }));
    cap.Append("Jct Delta Downstream",
               Join(items, [](const JctDeltaRecord& d) { return std::to_string(d.Downstream); }));
  }
  value("MultiScenOutput", s.MultiScenOutput, p.MultiScenOutput);
}

bool ScenarioStore::ApplyOutputSection(int16_t scenarioIndex, OutputSettingsRecord& r, std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::Output);
  if (section == nullptr) return true;
  ScenarioProgram* program = Program();
  OutputCatalogueRecord scratch;
  OutputCatalogueRecord& cat = program != nullptr ? program->Live().Catalogues : scratch;
  SectionLookup lookup(*section);
  std::string v;
  auto list = [&](int l) {
    if (!lookup.Find(OrderKey(l), v)) return;
    auto& entries = cat.Lists[static_cast<std::size_t>(l)];
    for (OutputParamEntry& e : entries) {
      if (e.DisplayOrder >= 0) e.DisplayOrder = 0;
      e.GridColumn = 0;
    }
    std::vector<int16_t> ids;
    for (const std::string& f : SplitFields(v)) {
      if (f.empty()) break;
      ids.push_back(TextToInteger(f));
    }
    std::string unitsText;
    const bool haveUnits = lookup.Find(UnitsKey(l), unitsText);
    const std::vector<std::string> units = haveUnits ? SplitFields(unitsText) : std::vector<std::string>{};
    for (std::size_t k = 0; k < ids.size(); ++k) {
      const int16_t id = ids[k];
      if (id < 1 || static_cast<std::size_t>(id) > entries.size()) continue;
      OutputParamEntry& e = entries[static_cast<std::size_t>(id - 1)];
      if (e.DisplayOrder < 0) continue;
      e.DisplayOrder = static_cast<int16_t>(k + 1);
      if (haveUnits) e.Units = k < units.size() ? units[k] : std::string();
    }
    cat.BuildOutputOrderList(static_cast<OutputList>(l), r.Order[static_cast<std::size_t>(l)]);
  };
  auto integer = [&](const char* key, int16_t& field) {
    if (lookup.Find(key, v)) field = TextToInteger(v);
  };
  for (int l = 0; l <= 7; ++l) list(l);
  integer("Show Optimized Only", r.ShowOptimizedOnly);
  integer("Highlight Optimized", r.HighlightOptimized);
  integer("Dont Show Zero Cost", r.DontShowZeroCost);
  integer("Group Pipe Costs", r.GroupPipeCosts);
  integer("Show Subtotals Only", r.ShowSubtotalsOnly);
  integer("Unit Style", r.UnitStyle);
  integer("SubtotalNumDecimal", r.SubtotalNumDecimal);
  integer("ItemsNumDecimal", r.ItemsNumDecimal);
  list(8);
  if (lookup.Find("General Section Options", v)) {
    const std::vector<std::string> fields = SplitFields(v);
    for (std::size_t i = 0; i < fields.size() && i < r.GeneralFlags.size(); ++i)
      if (!fields[i].empty()) r.GeneralFlags[i] = TextToInteger(fields[i]);
  }
  integer("Wrap Headers", r.WrapHeaders);
  integer("Digits", r.Digits);
  integer("Use Exponential", r.UseExponential);
  integer("Column Alignment", r.ColumnAlignment);
  integer("Magnitude Limit", r.MagnitudeLimit);
  integer("Output To Printer", r.OutputToPrinter);
  integer("Output To File", r.OutputToFile);
  integer("Auto Transfer Results", r.AutoTransferResults);
  integer("Transfer Valve State", r.TransferValveState);
  integer("Save Model After Transfer", r.SaveModelAfterTransfer);
  if (lookup.Find("Analysis Title", v)) r.AnalysisTitle = v;
  if (lookup.Find("Analysis Reference", v)) r.AnalysisReference = DecodeLineBreaks(v);
  if (lookup.Find("TimeFormat", v)) r.TimeFormat = v;
  if (lookup.Find("MultiScenOutput", v)) {
    int16_t m = 0;
    if (StandardWholeNumber(v, m)) r.MultiScenOutput = m;
  }
  if (!lookup.Find("Num Jct Deltas", v)) return true;
  const int16_t n = TextToInteger(v);
  if (n <= 0) {
    r.JctDeltas.clear();
    return true;
  }
  r.JctDeltas.assign(static_cast<std::size_t>(n), JctDeltaRecord{});
  const char* const keys[] = {"Jct Delta Type", "Jct Delta Units", "Jct Delta Upstream", "Jct Delta Downstream"};
  for (int k = 0; k < 4; ++k) {
    if (!lookup.Find(keys[k], v)) continue;
    const std::vector<std::string> fields = SplitFields(v);
    for (int16_t i = 0; i < n; ++i) {
      if (static_cast<std::size_t>(i) >= fields.size() || fields[static_cast<std::size_t>(i)].empty()) {
        message = std::string("Not enough data for ") + keys[k];
        return false;
      }
      JctDeltaRecord& d = r.JctDeltas[static_cast<std::size_t>(i)];
      const std::string& f = fields[static_cast<std::size_t>(i)];
      if (k == 0) d.Type = TextToInteger(f);
      if (k == 1) d.Units = f;
      if (k == 2) d.Upstream = TextToInteger(f);
      if (k == 3) d.Downstream = TextToInteger(f);
    }
  }
  message.clear();
  return true;
}

void ScenarioStore::SetOutputDataSameAsParent(int16_t CopyLevel) {
  ScenarioProgram* program = Program();
  if (program == nullptr || CopyLevel < 0 || CopyLevel > 13) return;
  ScenarioLiveRecords& live = program->Live();
  OutputSettingsRecord& o = live.OutputPrefs;
  const OutputSettingsRecord& p = ParentOutputPrefs;
  auto level = [CopyLevel](int16_t l) { return CopyLevel == 0 || CopyLevel == l; };
  auto copyList = [&](OutputList l) {
    for (OutputParamEntry& e : live.Catalogues.Lists[static_cast<std::size_t>(l)]) {
      e.DisplayOrder = e.ParentDisplayOrder;
      e.Units = e.ParentUnits;
      e.GridColumn = 0;
    }
    o.Order[static_cast<std::size_t>(l)] = p.Order[static_cast<std::size_t>(l)];
  };
  if (level(1)) copyList(OutputList::Pipe);
  if (level(2)) copyList(OutputList::Junction);
  if (level(5)) copyList(OutputList::Compressor);
  if (level(6)) copyList(OutputList::Valve);
  if (level(7)) copyList(OutputList::Hex);
  if (level(8)) copyList(OutputList::Tank);
  if (level(9)) copyList(OutputList::OptPipe);
  if (level(10)) {
    copyList(OutputList::CostReport);
    o.ShowOptimizedOnly = p.ShowOptimizedOnly;
    o.HighlightOptimized = p.HighlightOptimized;
    o.DontShowZeroCost = p.DontShowZeroCost;
    o.GroupPipeCosts = p.GroupPipeCosts;
    o.ShowSubtotalsOnly = p.ShowSubtotalsOnly;
    o.UnitStyle = p.UnitStyle;
    o.SubtotalNumDecimal = p.SubtotalNumDecimal;
    o.ItemsNumDecimal = p.ItemsNumDecimal;
  }
  if (level(1)) copyList(OutputList::PipeHT);
  if (level(11)) {
    // Every flag but the tank and three-way valve details (positions 14, 15).
    for (std::size_t i = 0; i < 13; ++i) o.GeneralFlags[i] = p.GeneralFlags[i];
    o.AnalysisTitle = p.AnalysisTitle;
    o.AnalysisReference = p.AnalysisReference;
  }
  if (level(12)) {
    o.WrapHeaders = p.WrapHeaders;
    o.Digits = p.Digits;
    o.UseExponential = p.UseExponential;
    o.ColumnAlignment = p.ColumnAlignment;
    o.MagnitudeLimit = p.MagnitudeLimit;
    o.OutputToPrinter = p.OutputToPrinter;
    o.OutputToFile = p.OutputToFile;
    o.AutoTransferResults = p.AutoTransferResults;
    o.TransferValveState = p.TransferValveState;
    o.SaveModelAfterTransfer = p.SaveModelAfterTransfer;
    o.TimeFormat = p.TimeFormat;
  }
  if (level(13)) o.JctDeltas = p.JctDeltas;
  if (CopyLevel == 0) o.MultiScenOutput = p.MultiScenOutput;
}

void ScenarioStore::ChangeJctDeltaTags(int16_t OldTagValue, int16_t NewTagValue) {
  auto renumber = [&](int16_t& first, int16_t& second) {
    if (first == OldTagValue || -first == OldTagValue)
      first = static_cast<int16_t>(first < 0 ? -NewTagValue : NewTagValue);
    else if (second == OldTagValue || -second == OldTagValue)
      second = static_cast<int16_t>(second < 0 ? -NewTagValue : NewTagValue);
  };
  for (JctDeltaRecord& d : ScenarioOutputPrefs.JctDeltas) renumber(d.Upstream, d.Downstream);
  // The stored items follow, so that the next load keeps the new number.
  ScenarioSection& section = *Section(SectionDataType::Output);
  std::string* up = nullptr;
  std::string* down = nullptr;
  for (auto& [key, value] : section) {
    const std::string k = UpperCase1252(TrimSpaces(key));
    if (k == "JCT DELTA UPSTREAM") up = &value;
    if (k == "JCT DELTA DOWNSTREAM") down = &value;
  }
  if (up == nullptr && down == nullptr) return;
  std::vector<std::string> ups = up != nullptr ? SplitFields(*up) : std::vector<std::string>{};
  std::vector<std::string> downs = down != nullptr ? SplitFields(*down) : std::vector<std::string>{};
  const std::size_t n = std::max(ups.size(), downs.size());
  ups.resize(n);
  downs.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    int16_t a = TextToInteger(ups[i]);
    int16_t b = TextToInteger(downs[i]);
    renumber(a, b);
    if (!ups[i].empty()) ups[i] = std::to_string(a);
    if (!downs[i].empty()) downs[i] = std::to_string(b);
  }
  auto join = [](const std::vector<std::string>& f, std::size_t count) {
    std::string t;
    for (std::size_t i = 0; i < count; ++i) t += (i == 0 ? "" : ",") + f[i];
    return t;
  };
  if (up != nullptr) *up = join(ups, SplitFields(*up).size());
  if (down != nullptr) *down = join(downs, SplitFields(*down).size());
}

}  // namespace korvi
