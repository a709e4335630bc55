#pragma once
//! \file general_prefs_section.h
//! \brief The "[General Preferences]" section of the settings file: read
//! (with its read modes) and written.

#include "files/preferences/general_prefs.h"

namespace korvi {

class SettingsFile;

//! \p readMode 0: defaults first, the automatic save applied after reading;
//! 1: defaults first, the automatic save left alone; other: the record
//! overlaid with what the section holds.  A missing section gets the
//! defaults and is written; a heading without value lines is reported and
//! the defaults used.
void Read_INI_GeneralPreferences(SettingsFile& settings, GeneralPrefsRecord& prefs, CAutoSave& timer,
                                 int readMode);
//! Replaces the section with the record; false when not written.
bool Write_INI_GeneralPreferences(SettingsFile& settings, GeneralPrefsRecord& prefs);

}  // namespace korvi
