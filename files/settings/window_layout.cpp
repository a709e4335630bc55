#include "files/settings/window_layout.h"

#include <algorithm>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/files/text_file.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"

namespace korvi {

namespace {

constexpr int32_t kComma = SepType::Comma;

std::string UpperText(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

std::string PlacementLine(const std::optional<WindowPlacement>& p) {
  const WindowPlacement w = p.value_or(WindowPlacement{});
  std::string line = IntegerToText(w.State.value_or(0));
  for (const auto& v : {w.Left, w.Top, w.Width, w.Height}) line += "," + SingleToFileText(v.value_or(0.0f));
  return line;
}

WindowPlacement ParsePlacement(const std::string& value) {
  WindowPlacement w;
  int32_t position = 0;
  int16_t status = 0;
  int16_t state = 0;
  GetNextIntegerField(value, position, kComma, state, status);
  if (status == FieldStatus::Read) w.State = state;
  if (w.State.value_or(0) != 0) return w;
  for (std::optional<float>* target : {&w.Left, &w.Top, &w.Width, &w.Height}) {
    float v = 0.0f;
    GetNextSingleField(value, position, kComma, v, status);
    if (status == FieldStatus::Read) *target = v;
  }
  return w;
}

const char* const kPrimaryToolbarBands[] = {"Workspace", "ModelData", "Output", "GraphResults", "VisualReport"};

}  // namespace

std::vector<std::string> BuildLayoutLines(const LayoutSettings& layout) {
  std::vector<std::string> lines{"MDI LAYOUT=" + PlacementLine(layout.Main)};
  for (int w = 1; w <= kPrimaryWindowCount; ++w)
    lines.push_back(std::string(kPrimaryWindowPrefixes[w - 1]) + " LAYOUT=" + PlacementLine(layout.Primary[w - 1]));
  return lines;
}

void Read_INI_Layout(const SettingsFile& settings, LayoutSettings& layout) {
  layout.LayoutRestored = false;
  KeyedTextReader keys;
  if (settings.ReadSection("[Layout]", keys) != SettingsFile::SectionState::Found) return;
  std::string value;
  if (LookupKey(keys, "MDI LAYOUT", value)) layout.Main = ParsePlacement(value);
  for (int w = 1; w <= kPrimaryWindowCount; ++w) {
    if (!LookupKey(keys, std::string(kPrimaryWindowPrefixes[w - 1]) + " LAYOUT", value)) continue;
    layout.Primary[w - 1] = ParsePlacement(value);
    layout.LayoutRestored = true;
  }
}

bool Write_INI_Layout(SettingsFile& settings, const LayoutSettings& layout) {
  return settings.RewriteSection("[Layout]", BuildLayoutLines(layout), false, false);
}

std::string BuildPrintLine(const PrintSettings& p, int window) {
  std::vector<std::string> f;
  const bool picture = PrintLineHasPictureFields(window);
  if (picture) {
    f = {TrueFalseText(p.AllBW), IntegerToText(p.PrintBWIcons), IntegerToText(p.FitToPage), TrueFalseText(p.HCenter),
         TrueFalseText(p.VCenter)};
  }
  for (long long v : {static_cast<long long>(p.MarginLeft), static_cast<long long>(p.MarginRight),
                      static_cast<long long>(p.MarginTop), static_cast<long long>(p.MarginBottom),
                      static_cast<long long>(p.Orientation), static_cast<long long>(p.PaperSize)})
    f.push_back(IntegerToText(v));
  if (picture) {
    f.push_back(TrueFalseText(p.PrintBackgroundPicture));
    f.push_back(TrueFalseText(p.PrintGrid));
  }
  std::string line;
  for (size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + f[i];
  return line;
}

void ParsePrintLine(const std::string& line, int window, PrintSettings& p) {
  int32_t position = 0;
  int16_t status = 0;
  auto flag = [&](bool& target) {
    bool v = false;
    GetNextBooleanField(line, position, kComma, v, status);
    if (status == FieldStatus::Read) target = v;
  };
  auto small = [&](int16_t& target) {
    int16_t v = 0;
    GetNextIntegerField(line, position, kComma, v, status);
    if (status == FieldStatus::Read) target = v;
  };
  auto large = [&](int32_t& target) {
    int32_t v = 0;
    GetNextLongField(line, position, kComma, v, status);
    if (status == FieldStatus::Read) target = v;
  };
  const bool picture = PrintLineHasPictureFields(window);
  if (picture) {
    flag(p.AllBW);
    bool icons = p.PrintBWIcons != 0;
    flag(icons);
    if (status == FieldStatus::Read) p.PrintBWIcons = icons ? -1 : 0;
    small(p.FitToPage);
    flag(p.HCenter);
    flag(p.VCenter);
  }
  large(p.MarginLeft);
  large(p.MarginRight);
  large(p.MarginTop);
  large(p.MarginBottom);
  small(p.Orientation);
  small(p.PaperSize);
  if (picture) {
    flag(p.PrintBackgroundPicture);
    flag(p.PrintGrid);
  }
}

std::vector<std::string> BuildPrimaryLines(PrimarySettings& primary) {
  for (CommandBarBand& band : primary.Bands)
    for (const char* name : kPrimaryToolbarBands)
      if (band.Name == name) band.BandKind = 0;
  std::vector<const CommandBarBand*> stored;
  for (const CommandBarBand& band : primary.Bands) {
    const std::string upper = UpperText(band.Name);
    if (band.BandKind == 0 && upper != "PRIMARY" && upper != "ALIGN" && upper != "NUDGE") stored.push_back(&band);
  }
  std::vector<std::string> lines{"0.NumToolbars= " + IntegerToText(static_cast<long long>(stored.size()))};
  for (size_t k = 0; k < stored.size(); ++k) {
    const CommandBarBand& b = *stored[k];
    lines.push_back("0.Band" + IntegerToText(static_cast<long long>(k + 1)) + "= " + b.Name + "," +
                    IntegerToText(b.A) + "," + IntegerToText(b.B) + "," + IntegerToText(b.C) + "," +
                    IntegerToText(b.D) + "," + IntegerToText(b.E) + "," + IntegerToText(b.F));
  }
  lines.push_back(std::string("ShowJctTooltips= ") + TrueFalseText(primary.ShowTooltipsOnJunctions));
  lines.push_back(std::string("ShowToolbarTooltips= ") + TrueFalseText(primary.ShowTooltipsOnToolbars));
  lines.push_back(std::string("ShowToolboxTooltips= ") + TrueFalseText(primary.ShowTooltipsOnToolbox));
  lines.push_back("ToolbarsTextStyle= " + IntegerToText(primary.ToolbarsTextStyle));
  lines.push_back(std::string("DockableMainMenu= ") + TrueFalseText(primary.DockableMainMenu));
  for (int w = 1; w <= kPrimaryWindowCount; ++w)
    lines.push_back(std::string(kPrimaryWindowPrefixes[w - 1]) + " PRINT=" + BuildPrintLine(primary.Print[w - 1], w));
  lines.push_back(std::string("PrimarySave=") + TrueFalseText(primary.PrimarySave));
  return lines;
}

void Read_INI_Primary(const SettingsFile& settings, PrimarySettings& primary) {
  KeyedTextReader keys;
  if (settings.ReadSection("[Primary]", keys) != SettingsFile::SectionState::Found) return;
  std::string value;
  const int16_t count = LookupKey(keys, "0.NumToolbars", value) ? TextToInteger(value) : int16_t{0};
  for (int k = 1; k <= count; ++k) {
    if (!LookupKey(keys, "0.Band" + IntegerToText(k), value)) continue;
    int32_t position = 0;
    int16_t status = 0;
    std::string name;
    GetNextField(value, position, kComma, name, status, true);
    auto band = std::find_if(primary.Bands.begin(), primary.Bands.end(),
                             [&](const CommandBarBand& b) { return b.Name == name; });
    if (band == primary.Bands.end()) {
      primary.Bands.push_back(CommandBarBand{name});
      band = primary.Bands.end() - 1;
    }
    int16_t small = 0;
    GetNextIntegerField(value, position, kComma, small, status);
    if (status == FieldStatus::Read) band->A = small;
    for (int32_t* target : {&band->B, &band->D, &band->E, &band->F}) {
      if (target == &band->D) {
        GetNextIntegerField(value, position, kComma, small, status);
        if (status == FieldStatus::Read) band->C = small;
      }
      int32_t v = 0;
      GetNextLongField(value, position, kComma, v, status);
      if (status == FieldStatus::Read) *target = v;
    }
  }
  if (LookupKey(keys, "ShowJctTooltips", value)) primary.ShowTooltipsOnJunctions = TextToBoolean(value);
  if (LookupKey(keys, "ShowToolbarTooltips", value)) primary.ShowTooltipsOnToolbars = TextToBoolean(value);
  if (LookupKey(keys, "ShowToolboxTooltips", value)) primary.ShowTooltipsOnToolbox = TextToBoolean(value);
  if (LookupKey(keys, "ToolbarsTextStyle", value)) primary.ToolbarsTextStyle = TextToInteger(value);
  if (LookupKey(keys, "DockableMainMenu", value)) primary.DockableMainMenu = TextToBoolean(value);
  for (int w = 1; w <= kPrimaryWindowCount; ++w)
    if (LookupKey(keys, std::string(kPrimaryWindowPrefixes[w - 1]) + " PRINT", value))
      ParsePrintLine(value, w, primary.Print[w - 1]);
  if (LookupKey(keys, "PrimarySave", value)) primary.PrimarySave = UpperText(value) == "TRUE";
}

bool Write_INI_Primary(SettingsFile& settings, PrimarySettings& primary) {
  return settings.RewriteSection("[Primary]", BuildPrimaryLines(primary), false, false);
}

void Read_INI_PrinterFont(const SettingsFile& settings, PrinterFontRecord& font) {
  TextInputFile file;
  if (!file.Open(settings.Path())) return;
  bool found = false;
  while (!file.AtEnd()) {
    if (UpperText(file.ReadLine()) == "[PRINTER FONT]") {
      found = true;
      break;
    }
  }
  if (!found || file.AtEnd()) return;
  auto next = [&](const char* key, size_t skip, std::string& rest) {
    if (file.AtEnd()) return false;
    const std::string line = TrimSpaces(file.ReadLine());
    const std::string k = key;
    if (UpperText(line.substr(0, k.size())) != UpperText(k)) return false;
    rest = TrimSpaces(line.size() > skip ? line.substr(skip) : std::string());
    return true;
  };
  std::string rest;
  bool ok = next("Name", 5, rest);
  if (ok) font.FontName = rest;
  ok = ok && next("Size", 5, rest);
  if (ok) font.FontSize = TextToSingle(rest, true);
  ok = ok && next("Italic", 7, rest);
  if (ok) font.FontItalic = TextToBoolean(rest);
  ok = ok && next("Bold", 5, rest);
  if (ok) font.FontBold = TextToBoolean(rest);
  if (!ok) font.FontSize = 10.0f;
}

bool Write_INI_PrinterFont(SettingsFile& settings, const PrinterFontRecord& font) {
  return settings.RewriteSection("[Printer Font]",
                                 {"Name= " + font.FontName, "Size= " + SingleToFileText(font.FontSize),
                                  std::string("Italic= ") + TrueFalseText(font.FontItalic),
                                  std::string("Bold= ") + TrueFalseText(font.FontBold)},
                                 true, false);
}

}  // namespace korvi
