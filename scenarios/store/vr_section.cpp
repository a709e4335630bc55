// The Visual Report control section: show options, fonts, digits, colour
// maps, parameter lists and positions of the title and legend.

#include <algorithm>
#include <cmath>

#include "common/files/field_reader.h"
#include "common/text/not_specified.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "scenarios/live_model.h"
#include "scenarios/scenario.h"
#include "scenarios/scenario_manager.h"
#include "scenarios/store/scenario_store.h"

namespace korvi {

namespace {

using V = VisualReportRecord;

std::string FontStyle(const VRFontSpec& f) {
  return SectionNumber(f.Size) + "," + std::to_string(f.Bold) + "," + std::to_string(f.Italic);
}

std::string IdList(const std::vector<int16_t>& ids) {
  std::string t = std::to_string(ids.size());
  for (int16_t id : ids) t += "," + std::to_string(id);
  return t;
}

template <class T, class F>
std::string Join(const std::vector<T>& items, F text) {
  std::string t;
  for (std::size_t i = 0; i < items.size(); ++i) t += (i == 0 ? "" : ",") + text(items[i]);
  return t;
}

std::vector<std::string> Fields(const std::string& text) {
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

bool MapDiffers(const VRColorMap& a, const VRColorMap& b) {
  if (a.Entries.size() != b.Entries.size()) return true;
  if (a.Entries.empty()) return false;
  return a.Param != b.Param || a.Units != b.Units || a.Absolute != b.Absolute || a.Entries != b.Entries;
}

}  // namespace

std::string ScenarioStore::BuildVRShowOptionsText(const VisualReportRecord& r) {
  std::string t = "0,0,0,0";
  for (int16_t f : {r.ShowAnalysisTitle, r.ShowInputFileName, r.ReservedShowA, r.ShowUnitsInLegend, r.ReservedShowB,
                    r.ShowClosedSymbols, r.UseClosedObjectStyle, r.ShowBackgroundPicture, r.ShowGrid,
                    r.ShowScenarioName})
    t += "," + std::to_string(f);
  return t;
}

void ScenarioStore::UpdateCurrentScenarioVRControl(bool ForceFullBuild) {
  SectionCapture cap(*Section(SectionDataType::VR), FullCapture(ForceFullBuild));
  const V& s = ScenarioVRPrefs;
  const V& p = ParentVRPrefs;
  const std::vector<std::string> mine = Fields(BuildVRShowOptionsText(s));
  const std::vector<std::string> theirs = Fields(BuildVRShowOptionsText(p));
  std::string show;
  for (std::size_t i = 0; i < mine.size(); ++i) {
    if (i > 0) show += ",";
    if (cap.Full() || mine[i] != theirs[i]) show += mine[i];
  }
  if (!IsOnlyCommasFrom(show, 1)) cap.Append("VRShowOptions", show);
  // The refresh flag follows the preference unless the scenario changed it.
  if (s.AutoRefresh != p.AutoRefresh) cap.Append("AutoRefresh", std::to_string(s.AutoRefresh));
  cap.AppendIf(s.NumDigits != p.NumDigits, "VRNumDigits", std::to_string(s.NumDigits));
  auto font = [&](const char* name, const char* style, const VRFontSpec& a, const VRFontSpec& b) {
    cap.AppendIf(a.Name != b.Name, name, a.Name);
    cap.AppendIf(a.Size != b.Size || a.Bold != b.Bold || a.Italic != b.Italic, style, FontStyle(a));
  };
  font("VRFont", "VRFontStyle", s.DataFont, p.DataFont);
  font("VRTitleFont", "VRTitleFontStyle", s.TitleFont, p.TitleFont);
  font("VRLegendFont", "VRLegendFontStyle", s.LegendFont, p.LegendFont);
  cap.AppendIf(s.ColorOptions != p.ColorOptions, "VRColorMapOptions", std::to_string(s.ColorOptions));
  for (int m = 0; m <= 1; ++m) {
    const VRColorMap& a = s.ColorMaps[static_cast<std::size_t>(m)];
    const VRColorMap& b = p.ColorMaps[static_cast<std::size_t>(m)];
    const std::string d = std::to_string(m);
    if (!cap.AppendIf(MapDiffers(a, b), "VRNumColorMaps" + d, std::to_string(a.Entries.size()))) continue;
    if (a.Entries.empty()) continue;
    cap.Append("VRColorMapParam" + d, std::to_string(a.Param) + ", " + a.Units);
    cap.Append("VRColorMapAbsolute" + d, std::to_string(a.Absolute));
    cap.Append("VRColorMapValue" + d, Join(a.Entries, [](const VRColorEntry& e) { return SectionNumber(e.Value); }));
    cap.Append("VRColorMapOperation" + d,
               Join(a.Entries, [](const VRColorEntry& e) { return std::to_string(e.Operation); }));
    cap.Append("VRColorMapColor" + d, Join(a.Entries, [](const VRColorEntry& e) { return std::to_string(e.Color); }));
  }
  for (int m : {1, 0}) {
    const auto k = static_cast<std::size_t>(m);
    cap.AppendIf(s.ParamFilter[k] != p.ParamFilter[k], m == 1 ? "VROutputFilter" : "VRInputFilter",
                 std::to_string(s.ParamFilter[k]));
    cap.AppendIf(s.PipeParams[k] != p.PipeParams[k], m == 1 ? "VRPipeOutput" : "VRPipeInput", IdList(s.PipeParams[k]));
    cap.AppendIf(s.JctParams[k] != p.JctParams[k], m == 1 ? "VRJctOutput" : "VRJctInput", IdList(s.JctParams[k]));
  }
  cap.AppendIf(s.TitleX != p.TitleX || s.TitleY != p.TitleY, "VRTitleLocation",
               SectionNumber(s.TitleX) + "," + SectionNumber(s.TitleY));
  cap.AppendIf(s.LegendX != p.LegendX || s.LegendY != p.LegendY, "VRLegendLocation",
               SectionNumber(s.LegendX) + "," + SectionNumber(s.LegendY));
}

bool ScenarioStore::ApplyVRSection(int16_t scenarioIndex, VisualReportRecord& r, std::string& message) {
  message.clear();
  const ScenarioSection* section = SectionOf(scenarioIndex, SectionDataType::VR);
  if (section == nullptr) return true;
  ScenarioProgram* program = Program();
  SectionLookup lookup(*section);
  std::string v;
  auto stop = [&](const std::string& item) {
    message = item;
    return false;
  };
  auto integer = [&](const char* key, int16_t& field) {
    if (lookup.Find(key, v)) field = TextToInteger(v);
  };
  if (lookup.Find("VRShowOptions", v)) {
    // Empty fields take the values the parent chain left.
    const std::vector<std::string> parent = Fields(BuildVRShowOptionsText(ParentVRPrefs));
    std::vector<std::string> mine = Fields(v);
    std::vector<int16_t> values;
    for (std::size_t i = 0; i < mine.size(); ++i) {
      const std::string& f = mine[i].empty() && i < parent.size() ? parent[i] : mine[i];
      int16_t n = 0;
      if (!StandardWholeNumber(f, n)) return stop("Visual Report Show Options");
      values.push_back(n);
    }
    int16_t* flags[] = {&r.ShowAnalysisTitle, &r.ShowInputFileName, &r.ReservedShowA, &r.ShowUnitsInLegend,
                        &r.ReservedShowB, &r.ShowClosedSymbols, &r.UseClosedObjectStyle, &r.ShowBackgroundPicture,
                        &r.ShowGrid, &r.ShowScenarioName};
    const std::size_t last = values.size() > 11 ? 14 : 11;
    for (std::size_t item = 5; item <= last && item <= values.size(); ++item) *flags[item - 5] = values[item - 1];
  }
  integer("AutoRefresh", r.AutoRefresh);
  integer("VRNumDigits", r.NumDigits);
  auto font = [&](const char* name, const char* style, VRFontSpec& f) {
    if (lookup.Find(name, v)) f.Name = v;
    if (!lookup.Find(style, v)) return true;
    const std::vector<std::string> parts = Fields(v);
    if (parts.size() < 3) return false;
    f.Size = TextToSingle(parts[0], true);
    f.Bold = TextToInteger(parts[1]);
    f.Italic = TextToInteger(parts[2]);
    return true;
  };
  if (!font("VRFont", "VRFontStyle", r.DataFont) || !font("VRTitleFont", "VRTitleFontStyle", r.TitleFont) ||
      !font("VRLegendFont", "VRLegendFontStyle", r.LegendFont))
    return stop("Visual Report Font Style");
  integer("VRColorMapOptions", r.ColorOptions);
  for (int m = 0; m <= 1; ++m) {
    VRColorMap& map = r.ColorMaps[static_cast<std::size_t>(m)];
    const std::string d = std::to_string(m);
    if (lookup.Find("VRNumColorMaps" + d, v)) map.Entries.resize(static_cast<std::size_t>(std::max<int16_t>(TextToInteger(v), 0)));
    if (map.Entries.empty()) continue;
    if (lookup.Find("VRColorMapParam" + d, v)) {
      float param = 0.0f;
      if (!ReadValueAndUnits(v, param, map.Units)) return stop("Visual Report Color Map Parameter " + d);
      map.Param = static_cast<int16_t>(std::nearbyint(param));
    }
    integer(("VRColorMapAbsolute" + d).c_str(), map.Absolute);
    for (int part = 0; part < 3; ++part) {
      const char* key = part == 0 ? "VRColorMapValue" : part == 1 ? "VRColorMapOperation" : "VRColorMapColor";
      if (!lookup.Find(key + d, v)) continue;
      const std::vector<std::string> f = Fields(v);
      if (f.size() < map.Entries.size()) return stop("Visual Report Color Map Values " + d);
      for (std::size_t k = 0; k < map.Entries.size(); ++k) {
        if (part == 0) map.Entries[k].Value = TextToSingle(f[k], true);
        if (part == 1) map.Entries[k].Operation = TextToInteger(f[k]);
        if (part == 2) map.Entries[k].Color = TextToLong(f[k]);
      }
    }
  }
  // Parameter lists keep the ids their catalogue offers.
  auto params = [&](const char* key, std::vector<int16_t>& ids, int list, int16_t size) {
    if (!lookup.Find(key, v)) return;
    const std::vector<std::string> f = Fields(v);
    ids.clear();
    const int16_t n = f.empty() ? int16_t{0} : TextToInteger(f[0]);
    const std::vector<OutputParamEntry>* cat =
        program != nullptr ? &program->Live().Catalogues.Lists[static_cast<std::size_t>(list)] : nullptr;
    for (int16_t i = 1; i <= n && static_cast<std::size_t>(i) < f.size(); ++i) {
      const int16_t id = TextToInteger(f[static_cast<std::size_t>(i)]);
      if (id < 1 || id > size) continue;
      if (cat != nullptr && static_cast<std::size_t>(id) <= cat->size() &&
          (*cat)[static_cast<std::size_t>(id - 1)].DisplayOrder < 0)
        continue;
      ids.push_back(id);
    }
  };
  integer("VROutputFilter", r.ParamFilter[1]);
  integer("VRInputFilter", r.ParamFilter[0]);
  params("VRPipeOutput", r.PipeParams[1], 0, 152);
  params("VRPipeInput", r.PipeParams[0], 0, 152);
  params("VRJctOutput", r.JctParams[1], 1, 63);
  params("VRJctInput", r.JctParams[0], 1, 63);
  auto location = [&](const char* key, float& x, float& y) {
    if (!lookup.Find(key, v)) return true;
    std::string m;
    ParseXYPair(v, x, y, m);
    return m.empty();
  };
  if (!location("VRTitleLocation", r.TitleX, r.TitleY)) return stop("Visual Report Title Location");
  if (!location("VRLegendLocation", r.LegendX, r.LegendY)) return stop("Visual Report Legend Location");
  message.clear();
  return true;
}

void ScenarioStore::SetVRDataSameAsParent(int16_t CopyLevel, int16_t InOutFlag) {
  if (InOutFlag != 0 && InOutFlag != 1) return;
  auto level = [CopyLevel](int16_t l) { return CopyLevel == 0 || CopyLevel == l; };
  if (level(4) || level(7)) CopyParentPipeVRFields(level(4), level(7));
  if (level(5) || level(7)) CopyParentJctVRFields(level(5), level(7));
  ScenarioProgram* program = Program();
  if (program == nullptr) return;
  V& live = program->Live().VisualReportPrefs;
  const V& p = ParentVRPrefs;
  const auto m = static_cast<std::size_t>(InOutFlag);
  if (level(1)) {
    live.ParamFilter[m] = p.ParamFilter[m];
    live.PipeParams[m] = p.PipeParams[m];
  }
  if (level(2)) {
    live.ParamFilter[m] = p.ParamFilter[m];
    live.JctParams[m] = p.JctParams[m];
  }
  if (level(3)) {
    live.ShowAnalysisTitle = p.ShowAnalysisTitle;
    live.ShowInputFileName = p.ShowInputFileName;
    live.ReservedShowA = p.ReservedShowA;
    live.ShowUnitsInLegend = p.ShowUnitsInLegend;
    live.ReservedShowB = p.ReservedShowB;
    live.ShowClosedSymbols = p.ShowClosedSymbols;
    live.UseClosedObjectStyle = p.UseClosedObjectStyle;
    live.ShowBackgroundPicture = p.ShowBackgroundPicture;
    live.ShowGrid = p.ShowGrid;
    live.ShowScenarioName = p.ShowScenarioName;
    live.TitleX = p.TitleX;
    live.TitleY = p.TitleY;
    live.LegendX = p.LegendX;
    live.LegendY = p.LegendY;
    live.DataFont = p.DataFont;
    live.TitleFont = p.TitleFont;
    live.LegendFont = p.LegendFont;
    live.NumDigits = p.NumDigits;
    live.AutoRefresh = p.AutoRefresh;
  }
  if (level(6)) {
    live.ColorOptions = p.ColorOptions;
    live.ColorMaps[m] = p.ColorMaps[m];
  }
}

// The parent chain's full pipe line of every live pipe it holds is read
// into the scratch pipe, whose show flag or label position the live pipe
// takes.  Pipes the parent data lacks keep theirs.
void ScenarioStore::CopyParentPipeVRFields(bool showFlag, bool labels) {
  CScenarioManager& tree = Tree();
  const ScenarioServices& services = tree.Services();
  if (services.Live == nullptr || services.Pipes == nullptr) return;
  for (int16_t i = 1; i <= services.Live->PipeCount(); ++i) {
    CPipe* pipe = services.Live->LivePipe(i);
    if (pipe == nullptr) continue;
    const int16_t at = tree.FindParentArrayIndex(2, pipe->Number());
    if (at < 1) continue;
    int16_t tag = 0;
    std::string line;
    tree.GetParentPipeInfo(at, tag, line);
    services.Pipes->NewScratchPipe();
    CPipe* scratch = services.Pipes->Pipe(0);
    if (scratch == nullptr) return;
    scratch->ParseData(line, 0.0f);
    if (showFlag) pipe->ShowOnVR = scratch->ShowOnVR;
    if (labels) {
      pipe->VRLabelX = scratch->VRLabelX;
      pipe->VRLabelY = scratch->VRLabelY;
    }
  }
}

// The same for junctions, read with their common data into the template
// junction set to each live junction's type.
void ScenarioStore::CopyParentJctVRFields(bool showFlag, bool labels) {
  CScenarioManager& tree = Tree();
  const ScenarioServices& services = tree.Services();
  CJctCommon* t = services.TemplateJunction;
  if (services.Live == nullptr || t == nullptr) return;
  for (int16_t i = 1; i <= services.Live->JunctionCount(); ++i) {
    CJctCommon* j = services.Live->LiveJunction(i);
    if (j == nullptr) continue;
    const int16_t at = tree.FindParentArrayIndex(1, j->Number());
    if (at < 1) continue;
    int16_t tag = 0;
    std::string line;
    tree.GetParentJctInfo(at, tag, line);
    t->SetInteralToJctType(j->JctType, true);
    t->ParseData(line, true, 0.0f);
    if (showFlag) j->ShowOnVR = t->ShowOnVR;
    if (labels) {
      j->VRLabelX = t->VRLabelX;
      j->VRLabelY = t->VRLabelY;
    }
  }
}

}  // namespace korvi
