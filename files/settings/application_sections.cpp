#include "files/settings/application_sections.h"

#include "common/files/keyed_reader.h"
#include "files/settings/settings_file.h"

namespace korvi {

void LoadINIControlsDefaults(IniControls&) {}
void ParseINIControls(const KeyedTextReader&, IniControls&, AppContext&, std::string&) {}
void Read_INI_INIControls(const SettingsFile&, IniControls&, AppContext&) {}
void Read_INI_AdvancedFeatures(const SettingsFile&, AdvancedFeatures&) {}
bool Read_INI_Highlight(const SettingsFile&, HighlightSettings&) { return false; }
std::vector<std::string> BuildHighlightLines(const HighlightSettings&) { return {}; }
bool Write_INI_Highlight(SettingsFile&, const HighlightSettings&) { return false; }
std::string Read_INI_AnnotationDefaults(const SettingsFile&) { return {}; }
bool Write_INI_AnnotationDefaults(SettingsFile&, const std::string&) { return false; }
GraphPrefs LoadGraphPrefDefaults() { return {}; }
void ParseGraphPreferences(const KeyedTextReader&, GraphPrefs&, bool, std::string&) {}
std::vector<std::string> WriteGraphPreferences(const GraphPrefs&) { return {}; }
void Read_INI_GraphPreferences(const SettingsFile&, GraphPrefs&, int16_t, const SectionProviderFn&,
                               const std::function<void(const KeyedTextReader&)>&) {}
bool Write_INI_GraphPreferences(SettingsFile&, const GraphPrefs&) { return false; }

}  // namespace korvi
