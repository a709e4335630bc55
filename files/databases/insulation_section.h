#pragma once
//! \brief The "[INSULATION DATA]" section of the database files: building the
//! insulation library from every connected database, loading one insulation
//! from its database line, and the writers that add, change, rename and
//! delete insulation lines.
//!
//! Lines are found by their name (InsulationLineName: the first field by the
//! record field rules, or a quoted name); the writers compare it ignoring
//! letter case, the loader of one insulation exactly.  Names are written
//! with their commas encoded, never quoted.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "files/databases/database_context.h"

namespace korvi {

//! The name at the start of an insulation line (InsulationLineName): the
//! first field with its comma markers decoded, or the text between double
//! quotes (which may hold commas); trimmed.
std::string ReadFreeFormatName(std::string_view line);

//! Loads \p insulation from the first of \p lines whose first field, trimmed,
//! equals its Name exactly.  0 when found, 1 when no line matches.
int16_t LoadInsulationFromLines(CInsulation& insulation, const std::vector<std::string>& lines);

//! Loads the insulation's data from its own database file
//! (Databases(DBSourceNum)).  \p errFlag: 0 loaded; 1 not found (or the
//! section header missing); the count line's status when that cannot be read;
//! 2 when the database or its file cannot be read.  The object keeps its data
//! when nothing is loaded.
void SetUpInsulationCustomData(const DatabaseTable& table, CInsulation& insulation, int16_t& errFlag);

//! Empties the insulation library and appends one entry per line of the
//! insulation section of every connected database, in table and file order,
//! each loaded from its line.
void ReadInsulationNames(DatabaseContext& ctx);

//! Copies library entry \p position (found by \p name when 0) into \p target
//! and reloads its data from its database.  \p status: 2 no entry of that
//! name, 1 position outside the library, otherwise the load's flag.
void CopyInsulationFromLibrary(DatabaseContext& ctx, std::string_view name, CInsulation& target, int32_t position,
                               int16_t& status);

//! Appends the insulation's line to the local user database file (creating
//! the file or the section when missing) and a copy of it to the library;
//! both take the position of the connected database with that file's
//! description (0 when none).  On failure the file is unchanged, the
//! libraries are read again and the user is told "Error adding custom
//! Insulation to database:" with the reason.
bool AddInsulationToDatabase(DatabaseContext& ctx, CInsulation& insulation);

//! Replaces every line named \p oldName (letter case ignored) in the file of
//! database \p dbIndex by the insulation's line; the library entry of that
//! name takes the new name.  Failure: "Error changing custom Insulation in
//! database:".
bool ChangeInsulationInDatabase(DatabaseContext& ctx, int16_t dbIndex, CInsulation& insulation,
                                std::string_view oldName);

//! Gives every line named \p oldName the name \p newName; status 0, or -1
//! with nothing shown when the section is missing or the write fails.
void RenameInsulationInDatabase(DatabaseContext& ctx, int16_t dbIndex, std::string_view oldName,
                                std::string_view newName, int16_t& status);

//! Drops every line named \p name; the library entry of that name is
//! replaced by the last entry.  False, with nothing shown and nothing
//! changed, when the section is missing or the write fails.
bool DeleteInsulationFromDatabase(DatabaseContext& ctx, int16_t dbIndex, std::string_view name);

}  // namespace korvi
