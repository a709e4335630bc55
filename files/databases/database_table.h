#pragma once
//! \brief The connected-database table (Databases, entries 1 to
//! DatabaseCount()) in connection order, the paths of the default databases
//! and directory files, the default connections, and the look-ups of a
//! database by description and by file name.  After the default set-up entry
//! 1 is the internal database and entry 2 the local user database.  Readers
//! merge the databases in table order, so a lower position wins.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/containers/one_based.h"
#include "files/databases/database_object.h"
#include "model/database_source_types.h"

namespace korvi {

//! The first line written into a missing internal database.
inline constexpr const char* kInternalDatabaseTitle = "QEB DEFAULT INTERNAL DATABASE";

class DatabaseTable : public DatabaseSourceTypes {
 public:
  OneBased<CDatabaseObject> Databases;
  //! Number of leading entries that are the default connections (2 once set up).
  int16_t DefaultDatabaseCount = 0;

  //! Full path of the internal database (Korvi4.dat).
  std::string InternalDBFile;
  //! Full path of the local user database (Krv_User4.DAT).
  std::string LocalUserDataFile;
  //! Full path of the user's directory file (KRV_DBUSER.LIB).
  std::string LocalDBConnectFile;
  //! Full path of the shared directory file (DATABASE.LIB).
  std::string DatabaseLibFile;
  //! The program's folder: directory-file entries beginning with "." are
  //! relative to it.
  std::string ProgramFolder;
  //! The current scenario's Vozir cost file with its full path ("None" when
  //! it names none); "None" when not set.
  std::function<std::string()> VozirOutputFile;
  //! The internal database was missing when the defaults were set up (a file
  //! holding only its title was made in its place); the next load says so.
  bool InternalDBFileWasMissing = false;

  int16_t DatabaseCount() const override { return static_cast<int16_t>(Databases.Count()); }
  int16_t DBSourceType(int16_t position) const override;

  //! The entry at a position; nullptr outside 1 to the count.
  const CDatabaseObject* Database(int16_t position) const;
  CDatabaseObject* Database(int16_t position);
  //! The file of entry \p position; empty outside the table.
  std::string FileOf(int16_t position) const;
  //! Appends a connection; its position.
  int16_t Add(CDatabaseObject db);

  //! Resets the table to the internal and the local user database (creating
  //! their files when missing, with one title line), fluids, components,
  //! pipe materials, insulation and fittings connected.  \p applicationTitle
  //! titles a new local user database ("<TITLE> LOCAL USER DATABASE").
  void SetupDefaultDBConnections(std::string_view applicationTitle);

  //! Position of the first connection whose description equals
  //! \p description ignoring case (not trimmed); 0 when none.
  int16_t GetDBIndexFromDescription(std::string_view description) const;
  //! The file of the database with that description: a connected one first,
  //! the Vozir cost file for "Vozir Cost Information", then the entries of
  //! DATABASE.LIB and of the user's directory file; "None" when none.
  std::string FindDBFileFromDescription(std::string_view description) const;
  //! True when FindDBFileFromDescription gives a file.
  bool IsDBDescriptionAvailable(std::string_view description) const;
  //! Description of the first connection whose file equals \p fileName
  //! ignoring case; empty when none.
  std::string GetDBDescriptionFromFileName(std::string_view fileName) const;
  //! Removes the first connection with that description (later entries move
  //! down); false when none.
  bool RemoveDatabaseObject(std::string_view description);
  //! FindDBFileFromDescription as a function object for CDatabaseObject.
  DatabaseFileFinder Finder() const;
};

}  // namespace korvi
