#pragma once
//! \brief The writers of custom components: the component section of one
//! junction type in a database file, rewritten through a temporary file, and
//! the component library in memory kept in step.
//!
//! A component line: name, the program's version code, the junction's data
//! version, the X-Y data sets (a compressor: the number of configurations
//! and one record or "None" each; any other type: 0, or 1 and the record),
//! then the junction's type data written with custom data only.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/databases/database_libraries.h"

namespace korvi {

class CJctCommon;
class CRawDataManager;

//! Message of a failed add.
inline constexpr const char* kAddComponentError = "Error adding custom component to database:";

//! The component line of junction \p jct named \p name; false, with the
//! reason in \p error, when a data set the junction names is not in
//! \p rawData (a compressor's missing set is written "None").
bool BuildCustomComponentLine(const AppContext& app, CJctCommon& jct, const CRawDataManager* rawData,
                              const std::string& name, std::string& line, std::string& error);

//! True when \p name can be the first field of an item line: not empty
//! after trimming, no comma, carriage return or line feed.
bool IsValidComponentName(std::string_view name);

//! Appends junction \p jct's data as component \p customName to its type's
//! section of database \p dbIndex's file.  The name is cleaned first (blanks
//! around it removed, commas and line breaks turned into blanks) and handed
//! back.  When \p existingItem is 0 the component is added to the library
//! (only once the file is written).  status 0, or -1 with the file
//! unchanged, nothing added and the user told why.
void AddCustomComponentToDatabase(DatabaseLibraries& libs, int16_t dbIndex, CJctCommon& jct,
                                  const CRawDataManager* rawData, std::string& customName, int32_t existingItem,
                                  int16_t& status);

//! Replaces component \p name's line in \p jctType's section of database
//! \p dbIndex by junction \p jct's data, in one rewrite (the new line goes
//! to the end of the section; the library entry stays where it is).  status
//! 0, or -1 with the file unchanged and the user told why: a component whose
//! data could not be written must not be applied to junctions.
void ChangeCustomComponentInDatabase(DatabaseLibraries& libs, int16_t dbIndex, CJctCommon& jct,
                                     const CRawDataManager* rawData, const std::string& name, int16_t& status);

//! Gives the lines of \p jctType's section named \p oldName (letter case
//! ignored) the name \p newName, and the first library component of that
//! name too.  A new name that is empty or holds a comma or a line break is
//! refused with a message.  status 0, or -1 with the file unchanged (a
//! missing section or a failed write tells nothing else).
void RenameCustomComponentInDatabase(DatabaseLibraries& libs, int16_t dbIndex, std::string_view oldName,
                                     std::string_view newName, int16_t jctType, int16_t& status);

//! Drops the lines of \p jctType's section named \p name; with
//! \p removeFromLibrary the library component of that name goes too (the
//! last one moves into its place).  status 0, or -1 when the file could not
//! be rewritten (nothing changed) or no library component has the name.
void DeleteCustomComponentFromDatabase(DatabaseLibraries& libs, int16_t dbIndex, std::string_view name,
                                       int16_t jctType, int16_t& status, bool removeFromLibrary);

}  // namespace korvi
