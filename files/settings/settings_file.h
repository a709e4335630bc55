#pragma once
//! \file settings_file.h
//! \brief The settings file ("Korvi4.ini"): reading one section, rewriting
//! one section in place, copying the file to the backup locations and the
//! read-error message.  Every settings section reader and writer goes
//! through it.
//!
//! A rewrite goes through a temporary file in the same folder that replaces
//! the settings file only when complete; every line outside the rewritten
//! section is kept byte for byte.  A rewrite that fails leaves the file as it
//! was, says "Error updating initialization file. User updates not made."
//! and returns false, so no caller reports it as saved.

#include <string>
#include <vector>

#include "common/files/keyed_reader.h"

namespace korvi {

struct AppContext;

//! Line 1 of a settings file the program creates.
inline constexpr const char* kSettingsFirstLine = "QEB KORVI 4.0 INI FILE";

class SettingsFile {
 public:
  SettingsFile(AppContext& app, std::string path) : app_(app), path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  enum class SectionState {
    Found,   //!< at least one value line loaded
    Absent,  //!< the heading is not in the file, ends it, or no file: defaults, no message
    Empty,   //!< the heading is followed directly by another heading: report, defaults
  };
  //! Loads the first section with \p heading (whole trimmed line, any case)
  //! into \p keys.
  SectionState ReadSection(const std::string& heading, KeyedTextReader& keys) const;

  //! Replaces the first section with \p heading by \p valueLines and a line
  //! holding one blank; appends it (after a blank line unless
  //! \p blankBeforeAppended is false) when missing; creates the file when
  //! missing.  False when not written (with \p reportFailure the message).
  bool RewriteSection(const std::string& heading, const std::vector<std::string>& valueLines,
                      bool blankBeforeAppended = true, bool reportFailure = true);

  //! The text of a rewritten file (what RewriteSection writes), from
  //! \p content.
  static std::string RewriteSectionText(const std::string& content, const std::string& heading,
                                        const std::vector<std::string>& valueLines, bool blankBeforeAppended);

  //! "Error reading " + path + \p sectionWords + \p name + \p defaultWords,
  //! then CR LF and \p detail when given; through the message service (batch
  //! runs: the batch log).
  void ReportReadError(const std::string& sectionWords, const std::string& name, const std::string& defaultWords,
                       const std::string& detail) const;

  //! Copies \p filePath to every location, last to first; locations that
  //! fail are removed (the last entry moving into the freed place) and
  //! listed in one information box.
  void BackupFileToLocations(const std::string& filePath, std::vector<std::string>& locations) const;

  //! Creates the settings file when missing: line 1, then the lines of the
  //! previous version's file \p oldPath after its first line ("Elevation
  //! Specified=  2" for every line containing "Elevation Specified", the
  //! lines from "[Additional Loss Defaults]" up to the next empty line left
  //! out).  False when the file could not be created.
  bool CreateIfMissing(const std::string& oldPath = {}) const;

 private:
  AppContext& app_;
  std::string path_;
};

}  // namespace korvi
