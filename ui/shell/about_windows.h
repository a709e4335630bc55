#pragma once
//! \brief The About window, the contact (support) window and the toolbar
//! style and tooltips window, without their toolkit.

#include <functional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi {
struct PrimarySettings;
}

namespace korvi::shell {

class AboutForm : public Form {
 public:
  AboutForm(Services& services, std::string appTitle);

  Image picIcon{"picIcon"};
  Label lblTitle{"lblTitle"};
  Label lblDescription{"lblDescription"};
  Label lblDisclaimer{"lblDisclaimer"};
  Label LBL_Modules{"LBL_Modules"};
  Button cmdOK{"cmdOK"};
  Button cmdSysInfo{"cmdSysInfo"};
  Button BTN_Caution{"BTN_Caution"};
  Button BTN_Credits{"BTN_Credits"};

 protected:
  void OnLoad() override;

 private:
  Services& services_;
  std::string appTitle_;
};

//! The text of the support file: its first nine lines at most, each
//! followed by CR LF; empty when the file is missing or unreadable.
std::string ReadSupportFileText(const std::string& path);
//! The distributor's text shown: after the three address lines of a text
//! that starts with "http://" (when anything follows them), else all of it.
std::string SupportDistributorText(const std::string& supportText);

class SupportForm : public Form {
 public:
  //! \p supportFile is "support.fil" in the program folder.
  SupportForm(Services& services, std::string appTitle, std::string supportFile);

  Label LBL_1{"LBL_1"};
  Label LBL_QEB{"LBL_QEB"};
  Label LBL_2{"LBL_2"};
  Label LBL_Dist{"LBL_Dist"};
  Button BTN_Close{"BTN_Close"};

 protected:
  void OnLoad() override;

 private:
  Services& services_;
  std::string appTitle_;
  std::string supportFile_;
};

//! "Toolbar Style and Tooltips": edits the five display settings of the
//! command bars; OK applies them, Set as Default writes them to the
//! settings file and keeps the running program as it was.
class ToolbarForm : public Form {
 public:
  ToolbarForm(Services& services, std::string appTitle, PrimarySettings& settings);

  //! Carries the settings onto the screen (after OK and Set as Default).
  std::function<void()> applySettings;
  //! Writes the settings as the user's defaults; false when not written.
  std::function<bool()> writeDefaults;

  //! Copies the choices into the settings.
  void ApplyToolbarDialog();

  Frame FRM_IconDisplay{"FRM_IconDisplay"};
  OptionGroup OPT_IconDisplayType{"OPT_IconDisplayType"};
  Frame FRM_Tooltips{"FRM_Tooltips"};
  CheckBox CHK_TooltipsToolbar{"CHK_TooltipsToolbar"};
  CheckBox CHK_TooltipsToolbox{"CHK_TooltipsToolbox"};
  CheckBox CHK_TooltipsJunctions{"CHK_TooltipsJunctions"};
  Frame FRM_MainMenu{"FRM_MainMenu"};
  CheckBox CHK_DockableMainMenu{"CHK_DockableMainMenu"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  Button BTN_SetDefault{"BTN_SetDefault"};

 protected:
  void OnLoad() override;

 private:
  Services& services_;
  std::string appTitle_;
  PrimarySettings& settings_;
};

}  // namespace korvi::shell
