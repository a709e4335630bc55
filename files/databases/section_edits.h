#pragma once
//! \file section_edits.h
//! \brief The section rewrite of the Database Manager's edit tab: copying
//! selected items or a whole section from a source database file into a
//! target, keeping only the unselected items (the source of a move),
//! deleting items and deleting a section.
//!
//! Item sections (fluids, the components of one junction type, pipe
//! materials, fittings and losses) are edited item by item and written as
//! the header, "Number = n" and the item lines; a section left without items
//! is removed with its header.  Every other section is copied or removed
//! whole.  The new file is written through a temporary file and renamed into
//! place: a failure leaves the file as it was.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvi {

//! The section number of a section combo's item data: 200 + t stands for
//! the components of junction type t.
struct EditSection {
  int16_t Section = 0;
  int16_t JctType = 0;
  static EditSection FromItemData(int32_t itemData);
  //! Item sections (1, 2, 3, 20) are edited item by item.
  bool IsItemSection() const;
  //! The section's header line (the junction type's for components).
  std::string Header() const;
};

//! What RewriteEditedSection does.
enum class SectionEditMode {
  Copy = 0,            //!< the target's items, then the selected source items it lacks; whole: replaced
  KeepUnselected = 1,  //!< the source items not selected (the source of a move); whole: removed
  DeleteItems = 2,     //!< the target items not selected; whole: kept
  DeleteSection = 3,   //!< the section removed
};

//! One item of an item section: its line and its display name (identity).
struct EditItem {
  std::string Line;
  std::string Name;
};

//! Rewrites \p section of the file at \p path.  \p sourceItems are the
//! selected source items (Copy) or the source items to keep
//! (KeepUnselected); \p deleted the target item numbers (1-based, file
//! order) to delete (DeleteItems).  For a whole-section Copy the section is
//! taken from \p sourcePath.  False when nothing was written, the file then
//! unchanged: \p error says why, and is empty when a whole section to copy
//! is not in the source.
//! \p write replaces the write through a temporary file (tests).
using DatabaseFileWriter = std::function<bool(const std::string& path, const std::string& content, std::string& error)>;
bool RewriteEditedSection(SectionEditMode mode, const std::string& path, EditSection section,
                          const std::vector<EditItem>& sourceItems, const std::vector<int>& deleted,
                          const std::string& sourcePath, std::string& error, const DatabaseFileWriter& write = {});

//! The text the rewrite writes (what RewriteEditedSection puts in the file),
//! from the file's and the source's text; false when the whole-section
//! source lacks the section.
bool EditedSectionText(SectionEditMode mode, const std::string& content, EditSection section,
                       const std::vector<EditItem>& sourceItems, const std::vector<int>& deleted,
                       const std::string& sourceContent, std::string& out);

}  // namespace korvi
