#include "files/preferences/language_prefs.h"

#include "common/files/keyed_reader.h"
#include "common/files/language.h"
#include "common/text/not_specified.h"
#include "common/text/number_conversion.h"
#include "files/settings/section_keys.h"
#include "files/settings/settings_file.h"

namespace korvi {

std::vector<std::string> BuildLanguagePrefLines(const CLanguage& language) {
  return {"Output Language= " + IntegerToText(language.OutputLanguage()),
          "User Language File = " + language.UserFileName()};
}

std::unique_ptr<CLanguage> Read_INI_LanguagePreferences(SettingsFile& settings, AppContext& app) {
  auto language = std::make_unique<CLanguage>(app);
  language->SetOutputLanguage(0);
  KeyedTextReader keys;
  std::string detail = "Can't find [Language Preferences] heading";
  switch (settings.ReadSection(kLanguagePrefsHeading, keys)) {
    case SettingsFile::SectionState::Absent:
      return language;
    case SettingsFile::SectionState::Empty:
      break;
    case SettingsFile::SectionState::Found: {
      std::string value;
      if (!LookupKey(keys, "Output Language", value)) {
        Write_INI_LanguagePreferences(settings, *language);
        return language;
      }
      language->SetOutputLanguage(TextToInteger(value));
      const bool hasFile = LookupKey(keys, "User Language File", value, detail);
      if (language->OutputLanguage() != 99 || hasFile) {
        language->SetUserFileName(hasFile ? TrimSpaces(value) : std::string());
        return language;
      }
      break;
    }
  }
  settings.ReportReadError(" language preferences. ", "Korvi", " default language preferences were used.", detail);
  language->SetOutputLanguage(0);
  return language;
}

bool Write_INI_LanguagePreferences(SettingsFile& settings, const CLanguage& language) {
  return settings.RewriteSection(kLanguagePrefsHeading, BuildLanguagePrefLines(language));
}

}  // namespace korvi
