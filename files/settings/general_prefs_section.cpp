#include "files/settings/general_prefs_section.h"

#include "common/files/keyed_reader.h"
#include "files/settings/settings_file.h"

namespace korvi {

void Read_INI_GeneralPreferences(SettingsFile& settings, GeneralPrefsRecord& prefs, CAutoSave& timer, int readMode) {
  auto defaults = [&](bool leaveAutoSave) {
    prefs = GeneralPrefDefaults();
    if (!leaveAutoSave) timer.StopAutoSave();
  };
  if (readMode == 0 || readMode == 1) defaults(readMode == 1);
  KeyedTextReader keys;
  switch (settings.ReadSection(kGeneralPrefsHeading, keys)) {
    case SettingsFile::SectionState::Absent:
      defaults(false);
      Write_INI_GeneralPreferences(settings, prefs);
      return;
    case SettingsFile::SectionState::Empty:
      defaults(false);
      settings.ReportReadError(" General Preferences. ", "Korvi", " default preferences were used.",
                               "Can't find [General Preferences] heading");
      return;
    case SettingsFile::SectionState::Found:
      break;
  }
  ParseGeneralPrefs(keys, prefs);
  if (readMode == 0) ApplyAutoSave(prefs, timer);
}

bool Write_INI_GeneralPreferences(SettingsFile& settings, GeneralPrefsRecord& prefs) {
  return settings.RewriteSection(kGeneralPrefsHeading, BuildGeneralPrefLines(prefs));
}

}  // namespace korvi
