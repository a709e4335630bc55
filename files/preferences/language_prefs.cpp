#include "files/preferences/language_prefs.h"

#include "common/files/language.h"
#include "files/settings/settings_file.h"

namespace korvi {

std::vector<std::string> BuildLanguagePrefLines(const CLanguage&) { return {}; }
std::unique_ptr<CLanguage> Read_INI_LanguagePreferences(SettingsFile&, AppContext& app) {
  return std::make_unique<CLanguage>(app);
}
bool Write_INI_LanguagePreferences(SettingsFile&, const CLanguage&) { return false; }

}  // namespace korvi
