#pragma once
//! \brief The changes of the fittings library editor, each carried at once
//! into the library in memory and into the item's database file: creating a
//! user item (always in the local user database, entry 2), changing an item
//! in place, deleting one.  The editor window collects the entries and calls
//! these; questions and control states stay with the window.

#include <cstdint>
#include <string>

#include "files/databases/database_context.h"

namespace korvi {

class CAddLossMgr;

//! What the editor's item panel holds, as entered.
struct AddLossItemEntry {
  int32_t Category = 1;
  std::string Type;
  std::string SubType;
  int32_t Geometry = 0;
  std::string GeometryValueText;
  int32_t LossModel = 1;
  std::string LossValueText;
  std::string Reference;
};

//! Message shown (after a beep) for a negative loss value.
inline constexpr const char* kNegativeLossMessage =
    "The loss cannot be less than zero. Please enter a new loss value.";

//! Creates a user item of \p entry's category with a new ID (one that no
//! database of the table uses, connected or not), files it in the library
//! and appends it to database entry 2.  Returns its library index;
//! 0 when no ID was free (GetNewID told the user), the loss value is below
//! 0 (the message above), or the file could not be written (the user is
//! told why; the library does not keep the item).  A flange gets model 1 with K 0.
int32_t CreateAddLossItem(DatabaseContext& ctx, CAddLossMgr& library, const AddLossItemEntry& entry);

//! Changes the item at \p lossIndex in place (ID, source, category, database
//! and read-only flag stay), rebuilds its category's type tables, and moves
//! its line to the end of its database's section (one rewrite of the
//! section, ReplaceAddLossInDatabase).  False, with the item and the file
//! unchanged, for a negative loss value (the message above), no item, or a
//! file that could not be written (the user is told why).
bool ChangeAddLossItem(DatabaseContext& ctx, CAddLossMgr& library, int32_t lossIndex, const AddLossItemEntry& entry);

//! Removes the item's line from its database file and the item from the
//! library (later library indexes move down; holders find items by ID).
bool DeleteAddLossItemEverywhere(DatabaseContext& ctx, CAddLossMgr& library, int32_t lossIndex);

}  // namespace korvi
