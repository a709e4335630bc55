#pragma once
//! \brief The database directory files (the shared DATABASE.LIB, read only,
//! and the user's KRV_DBUSER.LIB, rewritten whole) and the lists of available
//! engineering, cost and energy cost databases built from them.
//!
//! Format: a title line, an empty line, then per category its header
//! ("[ENGINEERING DATABASES]", "[COST DATABASES]", "[ENERGY COST
//! DATABASES]"), "Number= n" and n entry lines; a cost entry is "file,
//! parent file, parent description".  An engineering or energy entry that
//! begins with "." is relative to the program's folder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/containers/one_based.h"

namespace korvi {

class DatabaseTable;

//! One available engineering or energy cost database.
struct AvailableDB {
  std::string FileName;
  std::string Description;
  int16_t SourceType = 4;
};

//! One available cost database.
struct AvailableCostDB {
  std::string FileName;
  int16_t Category = 2;  //!< 3 for a Means Cost Database (".mcd")
  std::string Description;
  std::string ParentFileName;
  std::string ParentDescription;
  int16_t SourceType = 4;
};

//! The first line the program writes into the user's directory file.
inline constexpr const char* kUserDirectoryTitle = "QEB User Database Directory";

//! The entry lines of one category of a directory file: the header found as
//! a whole line (letter case ignored), a "Number" count line, then that many
//! lines as they stand (a count beyond the file's end stops there).
//! nullopt when the file, the header or the count line is missing.
std::optional<std::vector<std::string>> ReadDirectoryCategory(const std::string& path, const std::string& header);

//! An engineering or energy entry as a full path ("." entries joined to the
//! program's folder).
std::string ResolveDirectoryEntry(const DatabaseTable& table, const std::string& entry);

//! The available engineering databases of source type \p lowestSource or
//! above: the internal (1) and local user (2) databases, then the entries of
//! DATABASE.LIB (3) and the user's file (4) whose file exists, each file once.
OneBased<AvailableDB> GetAvailableEngineeringDBs(const DatabaseTable& table, int16_t lowestSource);
//! Appends to \p list the cost databases of both directory files whose file
//! exists and is not listed yet.
void GetAvailableCostDBs(const DatabaseTable& table, OneBased<AvailableCostDB>& list);
//! The energy cost databases of both directory files.
OneBased<AvailableDB> GetAvailableEnergyCostDBs(const DatabaseTable& table);

//! Writes the user's directory file anew from the entries of source type 4.
//! False (with \p error, the old file kept) when it cannot be written.
bool WriteUserDBDirectory(const DatabaseTable& table, const OneBased<AvailableDB>& engineering,
                          const OneBased<AvailableCostDB>& cost, const OneBased<AvailableDB>& energy,
                          std::string& error);

//! One database to add to the user's directory file.
struct DirectoryAddition {
  std::string FileName;
  std::string Description;
  int16_t Category = 1;
  std::string ParentFileName = "None";
  std::string ParentDescription = "None";
};
//! Adds databases to the user's directory file (the lists as they stand,
//! each addition appended to its category).
bool AddToUserDBDirectory(const DatabaseTable& table, const std::vector<DirectoryAddition>& additions,
                          std::string& error);

//! The open dialog's settings for a category (1 engineering, 2 cost, 5
//! energy cost); Title empty for any other category.
struct DatabaseBrowseOptions {
  std::string Title;
  std::string Filter;
  std::string DefaultExt;
  std::string InitialFileName;
};
DatabaseBrowseOptions BrowseOptionsForCategory(int16_t category);

}  // namespace korvi
