#pragma once
//! \file recent_files.h
//! \brief The four most recent model files (LastFiles) of the File menu and
//! their "[Last Files]" section of the settings file.

#include <array>
#include <string>

namespace korvi {

class SettingsFile;

class RecentFiles {
 public:
  //! Entries 1..4 (entry 1 the most recent); empty marks a free entry.
  const std::string& Entry(int i) const { return entries_.at(static_cast<size_t>(i - 1)); }
  void SetEntry(int i, std::string path) { entries_.at(static_cast<size_t>(i - 1)) = std::move(path); }

  //! Puts \p modelFilePath at the top (nothing for "Untitled"); an entry
  //! already in the list moves up, the entries after it keep their places.
  void AddToRecentFiles(const std::string& modelFilePath);

  //! The caption of recent-file tool i ("&1 name"); empty when the entry is
  //! empty or has no folder.  \p fixedDrive: the start-up folder lies on a
  //! local fixed disk.
  std::string Caption(int i, const std::string& startupDirectory, bool fixedDrive) const;

  //! Fills the entries from "[Last Files]" (entries in increasing order,
  //! "1=" ... "4="); entries not found keep their values.
  void Read(const SettingsFile& settings);
  //! Replaces the section; false when not written.
  bool Write(SettingsFile& settings, const std::string& currentFolder) const;

 private:
  std::array<std::string, 4> entries_;
};

}  // namespace korvi
