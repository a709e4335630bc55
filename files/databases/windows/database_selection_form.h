#pragma once
//! \brief The Database Selection window ("Select Database"): the user picks
//! one database file from a list of available databases of one category, or
//! any file through the file-open dialog.  The caller sets DBLoadType and
//! ShowStaticDBLevel, fills the list (LoadDBList or LoadBDListFromExisting),
//! shows the window and reads Cancelled and SelectedDBFilename.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "files/databases/database_directory.h"
#include "files/databases/database_table.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace korvi {

class DatabaseSelectionForm : public Form {
 public:
  //! \p browse is the file-open dialog of a category ("None" when cancelled).
  DatabaseSelectionForm(const DatabaseTable& table, std::function<std::string(int16_t category)> browse);

  Label LBL_Heading{"LBL_Heading"};
  ListBox LST_Databases{"LST_Databases"};
  Label LBL_Filename{"LBL_Filename"};
  Button BTN_Browse{"BTN_Browse"};
  Button BTN_Select{"BTN_Select"};
  Button BTN_Cancel{"BTN_Cancel"};

  //! 1 engineering, 2 cost, 5 energy cost.
  int16_t DBLoadType = 0;
  //! The lowest source type listed; 6 with cost adds the Vozir cost file.
  int32_t ShowStaticDBLevel = 1;
  bool Cancelled = false;
  std::string SelectedDBFilename = "None";
  std::optional<bool> CancelledFlag() const override { return Cancelled; }

  //! Builds the list of available databases of DBLoadType.
  void LoadDBList();
  //! Lists the given entries whose source type is at least ShowStaticDBLevel.
  void LoadBDListFromExisting(const OneBased<AvailableDB>& list);

 private:
  void Fill();
  const DatabaseTable& table_;
  std::function<std::string(int16_t)> browse_;
  OneBased<AvailableDB> entries_;
};

}  // namespace korvi
