#pragma once
//! \brief The engineering database file format shared by every database
//! reader and writer: the description line, the bracketed sections with their
//! "Number= " count lines, and the section rewrite through which every writer
//! changes one section of a file.
//!
//! A database file is never edited in place: the writer copies it line by
//! line (lines outside the changed section come back trimmed), changes the
//! one section on the way, and the copy replaces the file only when it was
//! written whole (AtomicFileWriter).  Lines are written with CR LF.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/text_file.h"

namespace korvi {

//! Opens a database file for reading; false (and nothing thrown) when it
//! cannot be read, a folder of that name included.
bool OpenDatabaseFile(TextInputFile& file, const std::string& path);

//! Description of a database file: its first line, trimmed; "UNTITLED
//! DATABASE" when the file cannot be read, is empty, or its first line is
//! empty or begins with "[".
std::string GetDBFileDescription(const std::string& path);

//! Finds \p header (trimmed, letter case ignored, from the current position,
//! wrapping once) and reads the count line after it.  False when either is
//! missing; \p count is then 0.
bool FindSectionCount(TextInputFile& file, std::string_view header, int16_t& count);

//! True for a section header line: trimmed of blanks, it begins with "["
//! and ends with "]".  Sections are bounded by their headers.
bool IsSectionHeader(std::string_view line);

//! The item lines (at most \p count) that follow a section's count line in
//! \p file.  A section never reaches into the next one: reading stops
//! before the next header line (which stays unread) or at the end of the
//! file.  Blank lines are no items (writers put one after each section) and
//! are passed over.
std::vector<std::string> ReadSectionLines(TextInputFile& file, int16_t count);

//! The item lines of a section of the file at \p path; nullopt when the file
//! cannot be read or has no such section with a count line.
std::optional<std::vector<std::string>> ReadSectionItems(const std::string& path, std::string_view header);

//! What a writer does to the items of the section it rewrites.
struct SectionEdit {
  //! Receives the item lines of the existing section (empty when the section
  //! is missing) and returns the item lines to write; their number is the
  //! count written.
  std::function<std::vector<std::string>(const std::vector<std::string>& items)> EditItems;
  //! Lines written after the items (a line holding one blank, for writers
  //! that add an item).
  std::vector<std::string> Trailer;
  //! True for writers that add: a missing file counts as empty and a missing
  //! section is appended at the end of the file.  Otherwise the section and
  //! its count line must exist.
  bool AppendWhenMissing = false;
  //! Writes the whole new file (see DatabaseContext::WriteDatabaseFile);
  //! through AtomicFileWriter when not set.
  std::function<bool(const std::string& path, const std::vector<std::string>& lines, std::string& error)> Write;
};

//! Rewrites section \p header of the file at \p path.  False, with the reason
//! in \p error and the file unchanged, when the file cannot be read, the
//! section or its count line is missing (non-adding writers), a count line
//! does not read, or the file cannot be written.
bool RewriteDatabaseSection(const std::string& path, std::string_view header, const SectionEdit& edit,
                            std::string& error);

//! Replaces section \p header of the file at \p path whole: the old section
//! runs from its header to the next section header (IsSectionHeader, leading
//! blanks allowed) or the end of the file; the new one is the header, "Number= " with the number of
//! \p items, the items and a line holding one blank.  A missing file counts
//! as empty and a missing section is appended.  False with \p error and the
//! file unchanged on failure.
bool ReplaceDatabaseSection(const std::string& path, std::string_view header, const std::vector<std::string>& items,
                            std::string& error);

//! The count line as the writers write it.
std::string CountLine(int32_t count);

}  // namespace korvi
