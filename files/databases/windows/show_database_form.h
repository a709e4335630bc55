#pragma once
//! \brief The Show Database window ("Browse Database Content"): the
//! sections of one database file, a listing of the chosen ones, and their
//! printing.  It changes nothing.

#include <functional>
#include <string>
#include <vector>

#include "common/support/app_context.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/line_printer.h"

namespace korvi {

struct ShowDatabaseServices {
  //! The Database Selection window over every available engineering
  //! database (the internal one included); the file chosen, empty when
  //! cancelled.
  std::function<std::string()> SelectDatabase;
  //! The default printer; null: printing does nothing.
  std::function<std::unique_ptr<LinePrinter>()> Printer;
};

class ShowDBForm : public Form {
 public:
  ShowDBForm(AppContext& app, ShowDatabaseServices services);

  Label LBL_DBFileName{"LBL_DBFileName"};
  Label LBL_DBName{"LBL_DBName"};
  ListBox LST_DBSections{"LST_DBSections"};
  ListBox LST_DBItems{"LST_DBItems"};
  Button BTN_Show{"BTN_Show"};
  Button BTN_SelectAll{"BTN_SelectDB", 0};
  Button BTN_SelectNone{"BTN_SelectDB", 1};
  Button BTN_Print{"BTN_Print"};
  Button BTN_Close{"BTN_Close"};
  Button BTN_Select{"BTN_Select"};
  Button BTN_Help{"BTN_Help"};

  //! The database's full path (empty until one is given or chosen).
  const std::string& DatabaseFile() const { return file_; }

  //! Opened from the Database Manager: the database given, "&Select
  //! Database..." hidden.  The caller then shows the window.
  void ShowPredefinedFile(const std::string& fileName, const std::string& fileDescription);
  void SelectDatabase();
  void ShowSelections();
  void Print();

 protected:
  void OnLoad() override;

 private:
  void SetDatabase(const std::string& fileName, const std::string& description);
  AppContext& app_;
  ShowDatabaseServices services_;
  std::string file_;
};

}  // namespace korvi
