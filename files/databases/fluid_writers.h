#pragma once
//! \brief The writers of library fluids: the "[Fluid List]" section of a
//! database file rewritten through a temporary file, and the fluid library
//! in memory kept in step.  Lines are found by their name (the first field,
//! letter case ignored).

#include <cstdint>
#include <string_view>

#include "files/databases/database_libraries.h"

namespace korvi {

//! Appends the fluid's record to the local user database (creating the file
//! or the section when missing) and a copy of the fluid to the library;
//! both take the position of the connected database with that file's
//! description (0 when none).  On failure the file and the library are
//! unchanged and the user is told "Error adding custom fluid to database:"
//! and the reason.
bool AddCustomFluidToDatabase(DatabaseLibraries& libs, CFluid& fluid);
//! Replaces every line named \p oldName in database \p dbIndex's file by the
//! fluid's record; the library fluid of that name takes the new name.
//! Failure: "Error changing custom fluid in database:".
bool ChangeFluidInDatabase(DatabaseLibraries& libs, int16_t dbIndex, CFluid& fluid, std::string_view oldName);
//! Gives every line named \p oldName the name \p newName (a name that would
//! corrupt the line is refused with a message); status 0 or -1.
void RenameFluidInDatabase(DatabaseLibraries& libs, int16_t dbIndex, std::string_view oldName,
                           std::string_view newName, int16_t& status);
//! Drops every line named \p name when a library fluid has that name; the
//! library fluid goes too.  False when nothing was written.
bool DeleteFluidFromDatabase(DatabaseLibraries& libs, int16_t dbIndex, std::string_view name);

}  // namespace korvi
