#pragma once
//! \brief Read-only views of one section of a database file: its item lines
//! with display names (the Database Manager's edit lists) and a plain-text
//! listing (the Show Database window); and the selection of a junction's
//! custom component in its property window.

#include <cstdint>
#include <string>
#include <vector>

#include "files/databases/database_libraries.h"

namespace korvi {

class ComboBox;

//! The items of a section with their display names.
struct SectionItemList {
  std::vector<std::string> RawLines;
  std::vector<std::string> DisplayNames;
  bool Error = false;  //!< the header or its count line was not found
};

//! The item lines of section \p section (for section 2 the component section
//! of \p jctType) of the file at \p path, at most its count, ending early at
//! a line that is blank or begins with "[".  Display names: fluids and
//! components their name; pipe materials "material, size, type" with "All
//! Sizes" and "All Types" for empty names; fittings the item's display name.
SectionItemList ReadSectionItemList(const std::string& path, int16_t section, int16_t jctType);

//! The display name of one item line of section \p section (as
//! ReadSectionItemList gives it); empty for sections without items.
std::string EditItemDisplayName(int16_t section, const std::string& line);

//! The listing of a section: sections 1 to 3 item by item (for section 2
//! every offered junction type's section with "Number=" and the names),
//! other sections their lines as they stand up to the first blank line.
std::vector<std::string> ExtractSectionListing(const std::string& path, int16_t section);

//! What SelectCustomJctInForm reaches of a junction property window.
struct CustomComponentChoice {
  std::string& CustomName;      //!< the working copy's custom name
  ComboBox& CMB_CustomList;     //!< the window's component list
};

//! Selects the junction's component in the window's list; a component that
//! is no longer loaded is reported ("Error reading in custom junction
//! component '...'. This component is no longer in your user data file.")
//! and the working copy's link dropped ("None").
void SelectCustomJctInForm(const DatabaseLibraries& libs, CustomComponentChoice form);

}  // namespace korvi
