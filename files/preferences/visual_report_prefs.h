#pragma once
//! \file visual_report_prefs.h
//! \brief The Visual Report control data in its stored form ("[VISUAL
//! PREFERENCES]"): the writer of Visual Report option files (".kvs"), the
//! parser every source goes through (with the merge of a scenario's show
//! options into its parent's) and the user default in the settings file.

#include <functional>
#include <string>
#include <vector>

#include "files/settings/application_sections.h"
#include "scenarios/store/output_settings.h"

namespace korvi {

class KeyedTextReader;
class SettingsFile;

inline constexpr const char* kVisualPrefsHeading = "[VISUAL PREFERENCES]";
inline constexpr int16_t kVisualPrefsSection = 10;

//! Whether a pipe (\p junction false) or junction parameter number may be
//! listed (the catalogue gives it a display order of 0 or more).  Empty:
//! every number within the catalogue's size.
using VRParamAvailable = std::function<bool(bool junction, int16_t id)>;

//! The "VRShowOptions" text of a record ("0,0,0,0," and the ten flags).
std::string VRShowOptionsText(const VisualReportRecord& record);

//! The lines of the option file's block (no header, no locations).
std::vector<std::string> WriteVisualReportControlData(const VisualReportRecord& record);

//! Reads the block into \p record; \p parentShowOptions (empty when there is
//! none) fills the empty fields of a scenario's show options.  A malformed
//! list or pair stops the reading with \p ErrLocation naming it; the fields
//! read before keep their new values.
void ParseVisualReportControlData(const KeyedTextReader& keys, VisualReportRecord& record,
                                  const std::string& parentShowOptions, std::string& ErrLocation,
                                  const VRParamAvailable& available = {});

//! The user default: the Visual Report defaults, then the section over
//! them; a missing or faulty section is reported and leaves the defaults.
void Read_INI_VisualReportPreferences(const SettingsFile& settings, VisualReportRecord& record, int16_t allowDatabase,
                                      const SectionProviderFn& provider = {}, const VRParamAvailable& available = {});

//! A Visual Report option file: line 1 \p titleLine + " Visual Preferences",
//! the heading and the block.  False when not written.
bool SaveVisualReportOptions(const std::string& path, const std::string& titleLine, const VisualReportRecord& record,
                             std::string& error);
//! Reads the block of an option file (the heading found anywhere) over
//! \p record; false (nothing changed) for a missing file or one without
//! the heading.
bool LoadVisualReportOptions(const std::string& path, VisualReportRecord& record, const VRParamAvailable& available = {});

}  // namespace korvi
