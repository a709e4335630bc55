#include "files/preferences/model_data_prefs.h"

#include <algorithm>

#include "common/files/field_reader.h"
#include "common/files/keyed_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/preferences/param_unit_prefs.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"

namespace korvi {

namespace {

std::string ListText(const std::vector<int16_t>& list) {
  std::string text = IntegerToText(static_cast<long long>(list.size()));
  for (int16_t p : list) text += "," + IntegerToText(p);
  return text;
}

//! A count, then that many parameter numbers, each selected once.  A field
//! that does not read selects the number read last once more.
std::vector<int16_t> ParseList(const std::string& value) {
  std::vector<int16_t> list;
  int32_t position = 0;
  int16_t status = 0;
  int16_t count = 0;
  GetNextIntegerField(value, position, SepType::Comma, count, status);
  int16_t last = 0;
  bool anyRead = false;
  for (int k = 0; k < count; ++k) {
    int16_t p = 0;
    GetNextIntegerField(value, position, SepType::Comma, p, status);
    if (status == FieldStatus::Read) {
      last = p;
      anyRead = true;
    }
    if (anyRead && std::find(list.begin(), list.end(), last) == list.end()) list.push_back(last);
  }
  return list;
}

}  // namespace

void LoadMDDefaults(ModelDataPrefsRecord& prefs, const std::function<MDParamLists()>& listDefaults) {
  prefs = ModelDataPrefsRecord{};
  if (listDefaults) prefs.Lists = listDefaults();
}

std::vector<std::string> BuildModelDataPreferenceLines(const ModelDataPrefsRecord& prefs) {
  std::vector<std::string> lines{"Pipe Parameters= " + ListText(prefs.Lists.Pipe)};
  for (int16_t t : kOfferedJunctionTypes) {
    const auto it = prefs.Lists.Junction.find(t);
    lines.push_back("Junction Parameters(" + IntegerToText(t) +
                    ")= " + (it == prefs.Lists.Junction.end() ? std::string("0") : ListText(it->second)));
  }
  lines.push_back("MDDisplayType= " + IntegerToText(prefs.MDDisplayType));
  std::string colours = "MDScenario Colors= " + IntegerToText(prefs.ScenarioColorCount());
  for (int32_t c : prefs.ScenarioColors) colours += "," + IntegerToText(c);
  lines.push_back(colours);
  lines.push_back("MDChangeType= " + IntegerToText(prefs.MDChangeType));
  lines.push_back("MDChangeColor= " + IntegerToText(prefs.MDChangeColor));
  return lines;
}

void ParseModelDataPreferences(const KeyedTextReader& keys, ModelDataPrefsRecord& prefs, std::string& ErrLocation) {
  ErrLocation.clear();
  std::string v;
  if (LookupKey(keys, "Pipe Parameters", v)) prefs.Lists.Pipe = ParseList(v);
  for (int16_t t : kOfferedJunctionTypes)
    if (LookupKey(keys, "Junction Parameters(" + IntegerToText(t) + ")", v)) {
      std::vector<int16_t> list = ParseList(v);
      if (list.empty()) prefs.Lists.Junction.erase(t);  // "0": the type has no list
      else prefs.Lists.Junction[t] = std::move(list);
    }
  if (LookupKey(keys, "MDDisplayType", v)) prefs.MDDisplayType = TextToLong(v);
  if (LookupKey(keys, "MDScenario Colors", v)) {
    int32_t position = 0;
    int16_t status = 0;
    int16_t count = 0;
    GetNextIntegerField(v, position, SepType::Comma, count, status);
    prefs.ScenarioColors.clear();
    for (int k = 0; k < count; ++k) {
      std::string field;
      GetNextField(v, position, SepType::Comma, field, status, true);
      if (status == FieldStatus::OutOfText) break;
      int32_t colour = 0;
      if (status == FieldStatus::Read && StandardWholeNumber(field, colour)) prefs.ScenarioColors.push_back(colour);
    }
  }
  if (LookupKey(keys, "MDChangeType", v)) prefs.MDChangeType = static_cast<int16_t>(TextToLong(v));
  if (LookupKey(keys, "MDChangeColor", v)) prefs.MDChangeColor = TextToLong(v);
}

void Read_INI_ModelDataPreferences(const SettingsFile& settings, ModelDataPrefsRecord& prefs, int16_t allowDatabase,
                                   const SectionProviderFn& provider,
                                   const std::function<MDParamLists()>& listDefaults) {
  KeyedTextReader keys;
  std::string err;
  if (allowDatabase == 1 && provider) {
    if (const auto path = provider(kModelDataPrefsSection);
        path && ReadProvidedSection(*path, kModelDataPrefsHeading, keys)) {
      LoadMDDefaults(prefs, listDefaults);
      ParseModelDataPreferences(keys, prefs, err);
      return;
    }
  }
  const SettingsFile::SectionState state = settings.ReadSection(kModelDataPrefsHeading, keys);
  if (state == SettingsFile::SectionState::Found) {
    LoadMDDefaults(prefs, listDefaults);
    ParseModelDataPreferences(keys, prefs, err);
    return;
  }
  if (state == SettingsFile::SectionState::Empty)
    settings.ReportReadError(" custom model data preferences. ", "Korvi", " default model data preferences were used.",
                             {});
  LoadMDDefaults(prefs, listDefaults);
}

bool Write_INI_ModelDataPreferences(SettingsFile& settings, const ModelDataPrefsRecord& prefs) {
  return settings.RewriteSection(kModelDataPrefsHeading, BuildModelDataPreferenceLines(prefs));
}

std::vector<std::string> BuildFontPreferenceLines(const PrinterFontRecord& font) {
  return {"Font Name= " + font.FontName, "Font Size= " + SingleToFileText(font.FontSize),
          "Font Bold= " + BooleanToNumberText(font.FontBold), "Font Italic= " + BooleanToNumberText(font.FontItalic)};
}

void ParseFontPreferences(const KeyedTextReader& keys, PrinterFontRecord& font, std::string& ErrLocation) {
  ErrLocation.clear();
  std::string v;
  if (LookupKey(keys, "Font Name", v) && !v.empty()) font.FontName = v;
  if (LookupKey(keys, "Font Size", v)) {
    float size = TextToSingle(v, true);
    if (size > 14.5f) size = 14.0f;
    if (size < 7.5f) size = 8.0f;
    font.FontSize = size;
  }
  if (LookupKey(keys, "Font Bold", v)) font.FontBold = TextToInteger(v) != 0;
  if (LookupKey(keys, "Font Italic", v)) font.FontItalic = TextToInteger(v) != 0;
}

}  // namespace korvi
