#include "files/preferences/visual_report_prefs.h"

#include <cmath>
#include <tuple>

#include "common/files/atomic_write.h"
#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"

namespace korvi {

namespace {

constexpr size_t kMaxListFields = 100;
constexpr int16_t kPipeParams = 152;
constexpr int16_t kJctParams = 63;

//! The fields of a list: all of them, at most 100, up to the first empty
//! or missing one.
std::vector<std::string> ListFields(const std::string& text) {
  std::vector<std::string> out;
  int32_t position = 0;
  while (out.size() < kMaxListFields) {
    std::string field;
    int16_t status = 0;
    GetNextField(text, position, SepType::Comma, field, status, true);
    if (status != FieldStatus::Read || field.empty()) break;
    out.push_back(field);
  }
  return out;
}

//! All comma fields, empty ones kept (the show options merge).
std::vector<std::string> RawFields(const std::string& text) {
  std::vector<std::string> out;
  int32_t position = 0;
  for (;;) {
    std::string field;
    int16_t status = 0;
    GetNextField(text, position, SepType::Comma, field, status, true);
    if (status == FieldStatus::OutOfText || status == FieldStatus::Error) break;
    out.push_back(field);
  }
  return out;
}

struct ParseStop {
  std::string what;
};

int16_t Whole(const std::string& field, const std::string& label) {
  int16_t v = 0;
  if (!StandardWholeNumber(field, v)) throw ParseStop{"Parsing " + label};
  return v;
}

std::string FontStyle(const VRFontSpec& f) {
  return SingleToFileText(f.Size) + "," + IntegerToText(f.Bold) + "," + IntegerToText(f.Italic);
}

void ReadFontStyle(const std::string& value, VRFontSpec& f) {
  int32_t position = 0;
  int16_t status = 0;
  float size = f.Size;
  GetNextSingleField(value, position, SepType::Comma, size, status);
  if (status == FieldStatus::Read) f.Size = size;
  int16_t v = 0;
  GetNextIntegerField(value, position, SepType::Comma, v, status);
  if (status == FieldStatus::Read) f.Bold = v;
  GetNextIntegerField(value, position, SepType::Comma, v, status);
  if (status == FieldStatus::Read) f.Italic = v;
}

std::string ParamList(const std::vector<int16_t>& ids) {
  std::string t = IntegerToText(static_cast<long long>(ids.size()));
  for (int16_t id : ids) t += "," + IntegerToText(id);
  return t + " ";
}

}  // namespace

std::string VRShowOptionsText(const VisualReportRecord& r) {
  std::string t = "0,0,0,0";
  for (int16_t f : {r.ShowAnalysisTitle, r.ShowInputFileName, r.ReservedShowA, r.ShowUnitsInLegend, r.ReservedShowB,
                    r.ShowClosedSymbols, r.UseClosedObjectStyle, r.ShowBackgroundPicture, r.ShowGrid,
                    r.ShowScenarioName})
    t += "," + IntegerToText(f);
  return t;
}

std::vector<std::string> WriteVisualReportControlData(const VisualReportRecord& r) {
  std::vector<std::string> lines{"VRShowOptions= " + VRShowOptionsText(r),
                                 "AutoRefresh= " + IntegerToText(r.AutoRefresh),
                                 "VRNumDigits= " + IntegerToText(r.NumDigits),
                                 "VRFont= " + r.DataFont.Name,
                                 "VRFontStyle= " + FontStyle(r.DataFont),
                                 "VRTitleFont= " + r.TitleFont.Name,
                                 "VRTitleFontStyle= " + FontStyle(r.TitleFont),
                                 "VRLegendFont= " + r.LegendFont.Name,
                                 "VRLegendFontStyle= " + FontStyle(r.LegendFont),
                                 "VRColorMapOptions= " + NumberFormText(r.ColorOptions)};
  for (int i = 0; i < 2; ++i) {
    const VRColorMap& m = r.ColorMaps[static_cast<size_t>(i)];
    const std::string n = IntegerToText(i);
    lines.push_back("VRNumColorMaps" + n + "= " + NumberFormText(static_cast<long long>(m.Entries.size())));
    if (m.Entries.empty()) continue;
    lines.push_back("VRColorMapParam" + n + "= " + NumberFormText(m.Param) + ", " + m.Units);
    lines.push_back("VRColorMapAbsolute" + n + "= " + NumberFormText(m.Absolute));
    std::string values, ops, colours;
    for (size_t k = 0; k < m.Entries.size(); ++k) {
      const char* sep = k ? "," : "";
      values += sep + SingleToFileText(m.Entries[k].Value);
      ops += sep + IntegerToText(m.Entries[k].Operation);
      colours += sep + IntegerToText(m.Entries[k].Color);
    }
    lines.push_back("VRColorMapValue" + n + "= " + values);
    lines.push_back("VRColorMapOperation" + n + "= " + ops);
    lines.push_back("VRColorMapColor" + n + "= " + colours);
  }
  lines.push_back("VROutputFilter= " + IntegerToText(r.ParamFilter[1]));
  lines.push_back("VRPipeOutput= " + ParamList(r.PipeParams[1]));
  lines.push_back("VRJctOutput= " + ParamList(r.JctParams[1]));
  lines.push_back("VRInputFilter= " + IntegerToText(r.ParamFilter[0]));
  lines.push_back("VRPipeInput= " + ParamList(r.PipeParams[0]));
  lines.push_back("VRJctInput= " + ParamList(r.JctParams[0]));
  return lines;
}

void ParseVisualReportControlData(const KeyedTextReader& keys, VisualReportRecord& r,
                                  const std::string& parentShowOptions, std::string& ErrLocation,
                                  const VRParamAvailable& available) {
  ErrLocation = "Building Visual Report Control Data";
  std::string v;
  try {
    if (LookupKey(keys, "VRShowOptions", v)) {
      std::string merged = v;
      if (!parentShowOptions.empty()) {
        const std::vector<std::string> own = RawFields(v), parent = RawFields(parentShowOptions);
        merged.clear();
        for (size_t i = 0; i < 14; ++i) {
          const std::string field = i < own.size() && !own[i].empty() ? own[i] : i < parent.size() ? parent[i] : "";
          merged += (i ? "," : "") + field;
        }
      }
      const std::vector<std::string> f = ListFields(merged);
      std::vector<int16_t> flags;
      for (const std::string& field : f) flags.push_back(Whole(field, "Visual Report Show Options"));
      auto flag = [&](size_t n) { return n <= flags.size() ? flags[n - 1] : int16_t{0}; };
      r.ShowAnalysisTitle = flag(5);
      r.ShowInputFileName = flag(6);
      r.ReservedShowA = flag(7);
      r.ShowUnitsInLegend = flag(8);
      r.ReservedShowB = flag(9);
      r.ShowClosedSymbols = flag(10);
      r.UseClosedObjectStyle = flag(11);
      if (flags.size() > 11) {
        r.ShowBackgroundPicture = flag(12);
        r.ShowGrid = flag(13);
        r.ShowScenarioName = flag(14);
      }
    }
    if (LookupKey(keys, "AutoRefresh", v)) r.AutoRefresh = TextToInteger(v);
    if (LookupKey(keys, "VRNumDigits", v)) r.NumDigits = TextToInteger(v);
    for (auto [name, style, font] : {std::tuple{"VRFont", "VRFontStyle", &r.DataFont},
                                     std::tuple{"VRTitleFont", "VRTitleFontStyle", &r.TitleFont},
                                     std::tuple{"VRLegendFont", "VRLegendFontStyle", &r.LegendFont}}) {
      if (LookupKey(keys, name, v)) font->Name = v;
      if (LookupKey(keys, style, v)) ReadFontStyle(v, *font);
    }
    if (LookupKey(keys, "VRColorMapOptions", v)) r.ColorOptions = TextToInteger(v);
    for (int i = 0; i < 2; ++i) {
      VRColorMap& m = r.ColorMaps[static_cast<size_t>(i)];
      const std::string n = IntegerToText(i);
      int16_t count = static_cast<int16_t>(m.Entries.size());
      if (LookupKey(keys, "VRNumColorMaps" + n, v)) count = TextToInteger(v);
      m.Entries.resize(count > 0 ? static_cast<size_t>(count) : 0);
      if (count < 1) continue;
      if (LookupKey(keys, "VRColorMapParam" + n, v)) {
        float value = 0.0f;
        std::string units, message = "VRColorMapParam" + n;
        ParseValueAndUnits(v, value, units, message);
        if (!message.empty()) throw ParseStop{message};
        m.Param = static_cast<int16_t>(std::nearbyint(value));
        m.Units = TrimSpaces(units);
      }
      m.Absolute = 0;
      if (LookupKey(keys, "VRColorMapAbsolute" + n, v)) m.Absolute = TextToInteger(v);
      auto entries = [&](const std::string& key, const std::string& label, auto set) {
        if (!LookupKey(keys, key, v)) return;
        const std::vector<std::string> raw = RawFields(v);
        for (size_t k = 0; k < static_cast<size_t>(count); ++k) {
          if (k >= raw.size() || raw[k].empty() || k >= kMaxListFields) {
            if (k >= kMaxListFields) throw ParseStop{"Parsing " + label};
            throw ParseStop{"Not enough data for " + label};
          }
          set(m.Entries[k], raw[k], label);
        }
      };
      entries("VRColorMapValue" + n, "Visual Report Color Map Values " + n,
              [](VRColorEntry& e, const std::string& f, const std::string& label) {
                double d = 0.0;
                if (!TryRegionalNumber(LocalizeDecimalPoint(f), d)) throw ParseStop{"Parsing " + label};
                e.Value = static_cast<float>(d);
              });
      entries("VRColorMapOperation" + n, "Visual Report Color Map Operators" + n,
              [](VRColorEntry& e, const std::string& f, const std::string& label) { e.Operation = Whole(f, label); });
      entries("VRColorMapColor" + n, "Visual Report Color Map Colors " + n,
              [](VRColorEntry& e, const std::string& f, const std::string& label) {
                int32_t c = 0;
                if (!StandardWholeNumber(f, c)) throw ParseStop{"Parsing " + label};
                e.Color = c;
              });
    }
    auto params = [&](const char* key, bool junction, std::vector<int16_t>& list) {
      if (!LookupKey(keys, key, v)) return;
      const std::string label =
          junction ? "Visual Report Junction Output Data Order" : "Visual Report Pipe Output Data Order";
      const std::vector<std::string> f = ListFields(v);
      if (f.empty()) return;
      int16_t count = Whole(f[0], label);
      std::vector<int16_t> kept;
      for (size_t k = 1; k < f.size(); ++k) {
        const int16_t id = Whole(f[k], label);
        const bool inRange = id >= 1 && id <= (junction ? kJctParams : kPipeParams);
        if (inRange && (!available || available(junction, id))) kept.push_back(id);
        else --count;
      }
      if (count < 0) count = 0;
      if (static_cast<size_t>(count) < kept.size()) kept.resize(static_cast<size_t>(count));
      list = kept;
    };
    if (LookupKey(keys, "VROutputFilter", v)) r.ParamFilter[1] = TextToInteger(v);
    params("VRPipeOutput", false, r.PipeParams[1]);
    params("VRJctOutput", true, r.JctParams[1]);
    if (LookupKey(keys, "VRInputFilter", v)) r.ParamFilter[0] = TextToInteger(v);
    params("VRPipeInput", false, r.PipeParams[0]);
    params("VRJctInput", true, r.JctParams[0]);
    for (auto [key, label, x, y] :
         {std::tuple{"VRTitleLocation", "Visual Report Title Location", &r.TitleX, &r.TitleY},
          std::tuple{"VRLegendLocation", "Visual Report Legend Location", &r.LegendX, &r.LegendY}}) {
      if (!LookupKey(keys, key, v)) continue;
      std::string message = label;
      float px = *x, py = *y;
      ParseXYPair(v, px, py, message);
      if (!message.empty()) throw ParseStop{message};
      *x = px;
      *y = py;
    }
  } catch (const ParseStop& stop) {
    ErrLocation = stop.what;
    return;
  }
  ErrLocation.clear();
}

void Read_INI_VisualReportPreferences(const SettingsFile& settings, VisualReportRecord& record, int16_t allowDatabase,
                                      const SectionProviderFn& provider, const VRParamAvailable& available) {
  KeyedTextReader keys;
  std::string err;
  if (allowDatabase == 1 && provider) {
    if (const auto path = provider(kVisualPrefsSection); path && ReadProvidedSection(*path, kVisualPrefsHeading, keys)) {
      record = VisualReportRecord{};
      ParseVisualReportControlData(keys, record, {}, err, available);
      return;
    }
  }
  record = VisualReportRecord{};
  switch (settings.ReadSection(kVisualPrefsHeading, keys)) {
    case SettingsFile::SectionState::Found:
      ParseVisualReportControlData(keys, record, {}, err, available);
      return;
    case SettingsFile::SectionState::Empty:
      settings.ReportReadError(" custom visual report preferences. ", "Korvi",
                               " default visual report preferences were used.",
                               std::string("Can't find heading ") + kVisualPrefsHeading);
      return;
    case SettingsFile::SectionState::Absent:
      return;
  }
}

bool SaveVisualReportOptions(const std::string& path, const std::string& titleLine, const VisualReportRecord& record,
                             std::string& error) {
  std::string text = titleLine + " Visual Preferences\r\n" + kVisualPrefsHeading + "\r\n";
  for (const std::string& l : WriteVisualReportControlData(record)) text += l + "\r\n";
  return WriteFileAtomically(path, text, &error);
}

bool LoadVisualReportOptions(const std::string& path, VisualReportRecord& record, const VRParamAvailable& available) {
  TextInputFile file;
  if (!file.Open(path)) return false;
  KeyedTextReader keys;
  int32_t count = 0;
  keys.ReadSectionVariables(file, kVisualPrefsHeading, count);
  if (count <= 0) return false;
  std::string err;
  ParseVisualReportControlData(keys, record, {}, err, available);
  return true;
}

}  // namespace korvi
