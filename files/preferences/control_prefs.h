#pragma once
//! \file control_prefs.h
//! \brief The run control preference sections of the settings file:
//! "[Solution Preferences]", "[GSC Preferences]" and "[TRANSIENT
//! CONTROL]".  The goal seek and control section is read and written here
//! whole; the solution and extended-time control records belong to the
//! solver, whose parsers are handed in, and this file gives their sections
//! the settings file's reading rules and messages.

#include <functional>
#include <string>
#include <vector>

#include "scenarios/store/records.h"

namespace korvi {

class KeyedTextReader;
class SettingsFile;

inline constexpr const char* kSolutionPrefsHeading = "[Solution Preferences]";
inline constexpr const char* kGSCPrefsHeading = "[GSC Preferences]";
inline constexpr const char* kTransientControlHeading = "[TRANSIENT CONTROL]";

//! The settings file's reading of one run control section: the section's
//! keys go to \p parse (no defaults loaded first: the record holds what the
//! caller put there).  A missing section, or one that ends the file, changes
//! nothing; a heading followed directly by another heading shows "Error
//! reading " + path + \p sectionWords + "Korvi" + \p defaultWords and
//! "Can't find heading " + the heading, then calls \p loadDefaults.
void ReadRunControlSection(const SettingsFile& settings, const std::string& heading, const std::string& sectionWords,
                           const std::string& defaultWords, const std::function<void(const KeyedTextReader&)>& parse,
                           const std::function<void()>& loadDefaults);

//! The lines "GSC Data<i>=<value>" of the goal seek and control table (the
//! gradient optimizer's parameters), values as 15-digit file text.
std::vector<std::string> WriteGSCPreferences(const OptimizationControlRecord& record);
//! Takes "GSC Data<i>" for each entry of the table; a value that is no
//! number ends the parse (the entries from it on keep their values).
void ParseGSCPreferences(const KeyedTextReader& keys, OptimizationControlRecord& record, std::string& ErrLocation);
void Read_INI_GSCPreferences(const SettingsFile& settings, OptimizationControlRecord& record);
bool Write_INI_GSCPreferences(SettingsFile& settings, const OptimizationControlRecord& record);

//! The solution control and extended-time control sections with the
//! solver's parse routines (\p parse gets the section's key table) and
//! default loaders.
void Read_INI_SolutionPreferences(const SettingsFile& settings,
                                  const std::function<void(const KeyedTextReader&)>& parse,
                                  const std::function<void()>& loadDefaults);
bool Write_INI_SolutionPreferences(SettingsFile& settings, const std::vector<std::string>& keyLines);
void Read_INI_TransientControl(const SettingsFile& settings, const std::function<void(const KeyedTextReader&)>& parse,
                               const std::function<void()>& loadDefaults);

}  // namespace korvi
