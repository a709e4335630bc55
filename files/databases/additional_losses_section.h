#pragma once
//! \brief The "[ADDITIONAL LOSSES]" section of the database files: filling a
//! fittings and losses library from the connected databases
//! (ReadAddLosses), removing one item's line from a database file
//! (DeleteAddLossFromDatabase), appending a library item to one
//! (AddAddLossToDatabase) and replacing one item's line
//! (ReplaceAddLossInDatabase).  Item lines are the record lines of CAddLoss.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "files/databases/database_context.h"

namespace korvi {

class CAddLossMgr;

//! Header line of the section.
inline constexpr std::string_view kAddLossSectionHeader = "[ADDITIONAL LOSSES]";

//! Empties \p library, links its categories, and adds the item lines of the
//! section of every connected database whose fittings section is connected,
//! in table order; a line whose ID is already there is skipped.  Every item
//! read from entry n gets DBSourceNum n and ReadOnly when that database is
//! the internal (1) or an external shared (3) one.
void ReadAddLosses(DatabaseContext& ctx, CAddLossMgr& library);

//! Adds the item lines of one section text (header, "Number= " line, item
//! lines) to \p library as database entry \p sourceDB; the number of items
//! added.  Used for section files shipped apart from a database file.
int32_t AddAddLossSectionText(CAddLossMgr& library, std::string_view sectionText, int16_t sourceDB,
                              bool readOnly);

//! Rewrites database \p dbNumber's file without the item line whose ID (its
//! second field) is \p lossID.  Nothing happens, and nothing is reported, when
//! the file, the section or its count line is missing or a file step fails.
//! Returns true when the file was rewritten.
bool DeleteAddLossFromDatabase(DatabaseContext& ctx, int16_t dbNumber, int32_t lossID);

//! Sets the library item's DBSourceNum to \p dbNumber and appends its record
//! line to the section of that database's file (creating the section at the
//! end when missing).  On failure the file is unchanged, \p error is set and
//! the user is told "Error adding fitting loss to database:" and the reason.
void AddAddLossToDatabase(DatabaseContext& ctx, CAddLossMgr& library, int16_t dbNumber, int32_t lossIndex,
                          bool& error);

//! Puts \p record in place of the line of item \p lossID in database
//! \p dbNumber's file, in one rewrite of the section: the old line goes and
//! the new one is appended at the end of the section (the section is
//! created at the end of the file when missing).  False when the file could
//! not be written: the file is then unchanged and the user is told "Error
//! changing fitting loss in database:" and the reason.
bool ReplaceAddLossInDatabase(DatabaseContext& ctx, int16_t dbNumber, int32_t lossID, const std::string& record);

//! The IDs of the item lines of every database file in the table, connected
//! or not (files that cannot be read are skipped): IDs a new item must not
//! take, or the item and another would meet when that database is connected
//! again and one of them would be dropped.
std::unordered_set<int32_t> AddLossIDsOfEveryDatabase(const DatabaseContext& ctx);

}  // namespace korvi
