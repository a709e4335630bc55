#pragma once
//! \brief What the database readers and writers work on: the program context
//! (message title, batch mode), the connected-database table and the pipe
//! and insulation libraries, plus the two services of other subsystems they
//! call: the backup of the local user database and the reload of every
//! library after a failed write.

#include <functional>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "files/databases/database_table.h"
#include "model/pipe_library/pipe_library.h"

namespace korvi {

struct DatabaseContext {
  AppContext& App;
  DatabaseTable& Table;
  PipeLibrary& Library;
  //! Copies the local user database file to the user's backup locations;
  //! nothing when not set.
  std::function<void()> BackupLocalUserDatabase;
  //! Reads every library again from the connected databases (after a failed
  //! write); the pipe material and insulation readers when not set.
  std::function<void()> RebuildIndexes;
  //! Writes a whole database file (its lines, CR LF added) in place of the
  //! old one; false with the reason in the last argument, the old file left
  //! as it was.  Through a temporary file renamed into place when not set
  //! (tests put a writer here that fails).
  std::function<bool(const std::string& path, const std::vector<std::string>& lines, std::string& error)>
      WriteDatabaseFile;
};

//! Runs ctx.RebuildIndexes, or reads the pipe materials and insulations again.
void RebuildDatabaseIndexes(DatabaseContext& ctx);

}  // namespace korvi
