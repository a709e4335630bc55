#pragma once
//! \file language_prefs.h
//! \brief The "[Language Preferences]" section of the settings file: the
//! output language ("Output Language= " 0 English, 1..6 the shipped
//! language files, 99 the user's file) and the user language file name.

#include <memory>
#include <string>
#include <vector>

namespace korvi {

class CLanguage;
class SettingsFile;
struct AppContext;

inline constexpr const char* kLanguagePrefsHeading = "[Language Preferences]";

//! The two value lines ("Output Language= n", "User Language File = name").
std::vector<std::string> BuildLanguagePrefLines(const CLanguage& language);

//! A new language object (English) filled from the section.  A section
//! without "Output Language" is rewritten with English; 99 without a user
//! file name is reported (when another section follows) and read as English.
std::unique_ptr<CLanguage> Read_INI_LanguagePreferences(SettingsFile& settings, AppContext& app);

//! Replaces the section; false when not written.
bool Write_INI_LanguagePreferences(SettingsFile& settings, const CLanguage& language);

}  // namespace korvi
