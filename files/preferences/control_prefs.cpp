#include "files/preferences/control_prefs.h"

#include "common/files/keyed_reader.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"

namespace korvi {

void ReadRunControlSection(const SettingsFile& settings, const std::string& heading, const std::string& sectionWords,
                           const std::string& defaultWords, const std::function<void(const KeyedTextReader&)>& parse,
                           const std::function<void()>& loadDefaults) {
  KeyedTextReader keys;
  switch (settings.ReadSection(heading, keys)) {
    case SettingsFile::SectionState::Found:
      if (parse) parse(keys);
      return;
    case SettingsFile::SectionState::Absent:
      return;
    case SettingsFile::SectionState::Empty:
      settings.ReportReadError(sectionWords, "Korvi", defaultWords, "Can't find heading " + heading);
      if (loadDefaults) loadDefaults();
      return;
  }
}

std::vector<std::string> WriteGSCPreferences(const OptimizationControlRecord& record) {
  std::vector<std::string> lines;
  for (int16_t i = 1; i <= record.NumGradientInfo && static_cast<size_t>(i) < record.GradientInfo.size(); ++i)
    lines.push_back("GSC Data" + IntegerToText(i) + "=" +
                    DoubleToFileText(record.GradientInfo[static_cast<size_t>(i)].ParamValue));
  return lines;
}

void ParseGSCPreferences(const KeyedTextReader& keys, OptimizationControlRecord& record, std::string& ErrLocation) {
  ErrLocation.clear();
  std::string v;
  for (int16_t i = 1; i <= record.NumGradientInfo && static_cast<size_t>(i) < record.GradientInfo.size(); ++i) {
    const std::string key = "GSC Data" + IntegerToText(i);
    if (!LookupKey(keys, key, v, ErrLocation)) continue;
    double value = 0.0;
    if (!TryRegionalNumber(LocalizeDecimalPoint(TrimSpaces(v)), value)) {
      ErrLocation = "Parsing " + key;
      return;
    }
    record.GradientInfo[static_cast<size_t>(i)].ParamValue = value;
  }
}

void Read_INI_GSCPreferences(const SettingsFile& settings, OptimizationControlRecord& record) {
  ReadRunControlSection(
      settings, kGSCPrefsHeading, " custom GSC preferences. ", " default GSC preferences were used.",
      [&](const KeyedTextReader& keys) {
        std::string err;
        ParseGSCPreferences(keys, record, err);
      },
      [&] { SetDefaultOptimizationControl(record, true, false, true); });
}

bool Write_INI_GSCPreferences(SettingsFile& settings, const OptimizationControlRecord& record) {
  return settings.RewriteSection(kGSCPrefsHeading, WriteGSCPreferences(record));
}

void Read_INI_SolutionPreferences(const SettingsFile& settings,
                                  const std::function<void(const KeyedTextReader&)>& parse,
                                  const std::function<void()>& loadDefaults) {
  ReadRunControlSection(settings, kSolutionPrefsHeading, " custom solution control preferences. ",
                        " default solution control preferences were used.", parse, loadDefaults);
}

bool Write_INI_SolutionPreferences(SettingsFile& settings, const std::vector<std::string>& keyLines) {
  return settings.RewriteSection(kSolutionPrefsHeading, keyLines);
}

void Read_INI_TransientControl(const SettingsFile& settings, const std::function<void(const KeyedTextReader&)>& parse,
                               const std::function<void()>& loadDefaults) {
  ReadRunControlSection(settings, kTransientControlHeading, " custom Transient Control preferences. ",
                        " default Transient Control preferences were used.", parse, loadDefaults);
}

}  // namespace korvi
