#pragma once
//! \class korvi::KeyedTextReader
//! \brief The reader of keyed text files: finds bracketed section headings in
//! any order (each search starts at the current position and wraps once to
//! the start), loads a section's "key = value" lines into its key table and
//! hands values out by key.
//!
//! Each reader object has its own key table, so two files (or two sections)
//! can be read at the same time with two readers.  The file position belongs
//! to the TextInputFile that the caller opened; the operations leave it as
//! documented.  Lines of scrambled files are read with \p decoded set.
//!
//! Usual order: ReadSectionVariables(file, "[HEADING]", count); then
//! GetVariableValue(key, index, value, message) once per key, passing back
//! the index of the previous call (0 at first); an index below 1 means the
//! key is missing and the caller applies its default.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/files/text_file.h"

namespace korvi {

//! Status of FindLineInFile.
namespace FindStatus {
inline constexpr int16_t Found = 0;     //!< file positioned just after the line
inline constexpr int16_t NotFound = 1;  //!< file at its end
inline constexpr int16_t Error = 2;
inline constexpr int16_t EmptySearch = 3;  //!< nothing read
}  // namespace FindStatus

//! Searches for a line whose trimmed, upper-cased text equals the
//! upper-cased \p searchText (or, with \p allowContains, whose upper-cased
//! text contains it), from the current position to the end and then once
//! from the start.
void FindLineInFile(TextInputFile& file, std::string_view searchText, int16_t& status, bool allowContains = false,
                    bool decoded = false);

//! The next line, unscrambled with the key of \p keyKind; status 2 and ""
//! at the end of the file.
std::string ReadDecodedLine(TextInputFile& file, int16_t keyKind, int16_t& status);

//! Reads exactly one line "key=value": \p value becomes the value as a
//! 16-bit integer when the text before "=" (trimmed) equals \p key exactly;
//! otherwise status 1 and \p value unchanged.
void ReadIntegerKeyLine(TextInputFile& file, std::string_view key, int16_t& value, int16_t& status,
                        bool decoded = false);

class KeyedTextReader {
 public:
  //! Releases the key table (no entries at all, not even element 0).
  void EraseVariableTable();
  //! Sizes the table to an upper bound of n + 25 (fresh when n <= 0, kept
  //! otherwise).  Throws std::length_error past 32,767 entries.
  void GrowVariableTable(int32_t n);

  //! Finds \p sectionHeading and loads its key lines (keys trimmed and
  //! upper-cased, values trimmed; lines without "=" at position 2 or later
  //! skipped) up to the next line that begins with "[" or the end.  After a
  //! stop at a heading the file is positioned at the start of that heading.
  //! count 0 (table empty) when the heading is missing.
  void ReadSectionVariables(TextInputFile& file, std::string_view sectionHeading, int32_t& count,
                            bool allowContains = false, bool decoded = false);

  //! Looks \p key up (upper-cased) from lastIndex + 1, wrapping once.
  //! Found: lastIndex = its index, value = its value (trimmed).  Missing:
  //! lastIndex = 0, value unchanged, message = "Can't find variable name " +
  //! key.  Duplicate keys come back one after the other in file order.
  void GetVariableValue(std::string_view key, int32_t& lastIndex, std::string& value, std::string& message) const;

  //! Number of keys loaded (0 before any load).
  int16_t GetVariableCount() const;

  //! Loads the table from caller arrays (elements 1..count used; names
  //! upper-cased, values unchanged).
  void LoadVariableTable(int32_t count, const std::vector<std::string>& names, const std::vector<std::string>& values);
  //! Copies the table into caller arrays (elements 1..count; element 0 not
  //! written; an array too small is re-created with bounds 0..count).
  void GetVariableTable(std::vector<std::string>& names, std::vector<std::string>& values) const;

  //! The raw table: element 0 of VariableNames holds the count as text.
  const std::vector<std::string>& VariableNames() const { return names_; }
  const std::vector<std::string>& VariableValues() const { return values_; }

 private:
  std::vector<std::string> names_;
  std::vector<std::string> values_;
};

}  // namespace korvi
