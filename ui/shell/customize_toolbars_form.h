#pragma once
//! \brief "Customize Toolbars": which toolbars of the main window are
//! shown.  One check-box line per toolbar of the command bar; OK shows and
//! hides them, Cancel leaves them as they were.

#include <string>
#include <vector>

#include "platform/command_bar.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi::shell {

class CustomizeToolbarsForm : public Form {
 public:
  CustomizeToolbarsForm(Services& services, CommandBar& bar);

  Label LBL_Toolbars{"LBL_Toolbars"};
  ListBox LST_Toolbars{"LST_Toolbars"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

  //! The toolbar bands listed, in list order (band names).
  const std::vector<std::string>& Toolbars() const { return toolbars_; }
  //! True after OK changed the shown toolbars.
  bool Changed = false;

 protected:
  void OnLoad() override;

 private:
  void Ok();
  CommandBar& bar_;
  std::vector<std::string> toolbars_;
};

}  // namespace korvi::shell
