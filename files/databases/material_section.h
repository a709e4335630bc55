#pragma once
//! \brief The "[Pipe Material List]" section of the database files: merging
//! its record lines into the pipe material library (ParseMaterialDBLine),
//! reading the section of every connected database (ReadMaterialList) and
//! rewriting the local user database's section from the library
//! (AddPipeMaterialToDatabase).

#include <cstdint>
#include <string_view>

#include "files/databases/database_context.h"

namespace korvi {

//! Merges one material, size or type record line of database \p sourceDB
//! into the library: creates or finds the material (name ignoring case), the
//! size and the type (exact names), stores dimensions the type does not yet
//! hold, and hands the line to the data-set and property readers of the item
//! it describes.  A line without a material name changes nothing.
void ParseMaterialDBLine(PipeLibrary& library, std::string_view line, int16_t sourceDB);

//! Empties the material table and reads the pipe material section of every
//! connected database in table order.  A file that cannot be read, or has no
//! section, contributes nothing.
void ReadMaterialList(DatabaseContext& ctx);

//! Rewrites the local user database's (position 2) pipe material section
//! from every item and data set of that database in the library.  On failure
//! the file is unchanged, the libraries are read again and the user is told
//! "Error adding custom pipe material to database:" and the reason; returns
//! false then.
bool AddPipeMaterialToDatabase(DatabaseContext& ctx);

}  // namespace korvi
