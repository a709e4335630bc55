#pragma once
//! \file output_prefs.h
//! \brief The output preferences in their stored form ("[OUTPUT
//! PREFERENCES]"): the column lists of the nine stored output tables with
//! their units, the cost report options, the General section blocks, the
//! number format, the end-of-run actions and the analysis title; their
//! application defaults and the user default in the settings file.
//!
//! The choice of columns is split between the record (the shown ids per
//! table, in display order) and the output parameter catalogues (each
//! parameter's display order and units), so every routine here touches
//! both.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/settings/application_sections.h"
#include "scenarios/store/output_settings.h"

namespace korvi {

class KeyedTextReader;
class SettingsFile;

inline constexpr const char* kOutputPrefsHeading = "[OUTPUT PREFERENCES]";
inline constexpr int16_t kOutputPrefsSection = 4;

//! What the application defaults take from the rest of the program.
struct OutputDefaultsContext {
  //! The default unit of parameter \p id of \p list for the parameter
  //! preferences' unit system; empty keeps the parameter's units.
  std::function<std::string(OutputList list, int id)> DefaultUnits;
  //! The cost report's default selection and options for the current
  //! objective; without it the cost report takes its catalogue's
  //! application defaults and the fixed options.
  std::function<void(OutputSettingsRecord& record, OutputCatalogueRecord& catalogues)> CostReportDefaults;
  //! The time unit of the transient control settings, or the preferred
  //! time unit.
  std::string TimeFormat = "seconds";
  std::string ApplicationTitle = "QEB Korvi";
};

//! The record and the catalogues at their application defaults.
void LoadOutputPrefDefaults(OutputSettingsRecord& record, OutputCatalogueRecord& catalogues,
                            const OutputDefaultsContext& context);

//! The 38 lines of the stored form (no header).
std::vector<std::string> WriteOutputPreferences(const OutputSettingsRecord& record,
                                                const OutputCatalogueRecord& catalogues);

//! Applies the keys of a loaded section.  \p useDefaults -1 gives the pipe,
//! junction and pipe heat transfer tables their application default
//! selection when their order key is missing.  Every key is optional.
void ParseOutputPreferences(const KeyedTextReader& keys, int16_t useDefaults, OutputSettingsRecord& record,
                            OutputCatalogueRecord& catalogues);

//! The user default: the application defaults, then the section over them
//! (allowDatabase 1: a connected database providing section 4 first).  A
//! heading followed directly by another heading is reported.
void ReadOutputPrefSection(const SettingsFile& settings, OutputSettingsRecord& record, OutputCatalogueRecord& catalogues,
                           const OutputDefaultsContext& context, int16_t allowDatabase,
                           const SectionProviderFn& provider = {});
bool Write_INI_OutputPreferences(SettingsFile& settings, const OutputSettingsRecord& record,
                                 const OutputCatalogueRecord& catalogues);

}  // namespace korvi
