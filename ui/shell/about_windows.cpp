#include "ui/shell/about_windows.h"

#include <fstream>

#include "files/settings/window_layout.h"
#include "platform/message_service.h"
#include "ui/shell/shell_dialogs.h"
#include "ui/shell/version_info.h"

namespace korvi::shell {

// ------------------------------------------------------------------ About

AboutForm::AboutForm(Services& services, std::string appTitle)
    : Form("AboutForm"), services_(services), appTitle_(std::move(appTitle)) {
  SetCaption("About");
  SetRunner(services.runner);
  Move(0, 0, 6600, 4200);
  Place(*this, picIcon, 240, 240, 960, 960);
  picIcon.SetStretch(true);
  Place(*this, lblTitle, 1440, 240, 4900, 480);
  lblTitle.SetWordWrap(true);
  Place(*this, lblDescription, 1440, 840, 4900, 900);
  lblDescription.SetWordWrap(true);
  Place(*this, lblDisclaimer, 240, 1860, 6100, 1080);
  lblDisclaimer.SetWordWrap(true);
  LBL_Modules.SetCaption("Active Modules:");
  Place(*this, LBL_Modules, 240, 3000, 3000, 255);
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  cmdOK.SetCancel(true);
  Place(*this, cmdOK, 240, 3360, 1400, 345);
  cmdSysInfo.SetCaption("&System Info...");
  Place(*this, cmdSysInfo, 1780, 3360, 1400, 345);
  BTN_Caution.SetCaption("&Caution...");
  Place(*this, BTN_Caution, 3320, 3360, 1400, 345);
  BTN_Credits.SetCaption("Cre&dits...");
  Place(*this, BTN_Credits, 4860, 3360, 1400, 345);
  cmdOK.onClick = [this] { Unload(); };
  cmdSysInfo.onClick = [this] {
    if (services_.help && !services_.help->StartSystemInformation() && services_.messages)
      services_.messages->Box("No system information program was found on this computer.", msg::Information,
                              appTitle_);
  };
  BTN_Caution.onClick = [this] {
    if (services_.messages) services_.messages->Box(GetLegalWarningText(), msg::Exclamation, "Caution");
  };
  BTN_Credits.onClick = [this] {
    if (services_.messages)
      services_.messages->Box(std::string(ApplicationTitle) +
                                  " uses Qt, Eigen, muParser, libzip, libxml2 and the IAPWS-IF97 steam "
                                  "property formulation.",
                              msg::Information, "Credits");
  };
}

void AboutForm::OnLoad() {
  picIcon.SetPicture(112);
  SetCaption("About " + appTitle_);
  lblTitle.SetCaption(GetVersionText(0));
  lblDescription.SetCaption(GetLegalNoticeText());
  lblDisclaimer.SetCaption(GetLegalWarningText());
  LBL_Modules.SetVisible(false);
}

// ---------------------------------------------------------------- support

std::string ReadSupportFileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::string text, line;
  for (int n = 0; n < 9 && std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    text += line + "\r\n";
  }
  return text;
}

std::string SupportDistributorText(const std::string& text) {
  if (text.rfind("http://", 0) != 0) return text;
  size_t pos = 0;
  for (int n = 0; n < 3; ++n) {
    pos = text.find("\r\n", pos);
    if (pos == std::string::npos) return text;
    pos += 2;
  }
  return pos < text.size() ? text.substr(pos) : text;
}

SupportForm::SupportForm(Services& services, std::string appTitle, std::string supportFile)
    : Form("SupportForm"), services_(services), appTitle_(std::move(appTitle)), supportFile_(std::move(supportFile)) {
  SetCaption("Contact Information");
  SetRunner(services.runner);
  Move(0, 0, 6000, 4800);
  LBL_1.SetCaption("Technical Support");
  Place(*this, LBL_1, 240, 180, 5400, 255);
  LBL_QEB.SetWordWrap(true);
  Place(*this, LBL_QEB, 240, 480, 5400, 1200);
  LBL_2.SetCaption("Local Support for International Users");
  Place(*this, LBL_2, 240, 1800, 5400, 255);
  LBL_Dist.SetWordWrap(true);
  Place(*this, LBL_Dist, 240, 2100, 5400, 1800);
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetDefault(true);
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 2300, 4020, 1400, 345);
  BTN_Close.onClick = [this] { Unload(); };
}

void SupportForm::OnLoad() {
  LBL_QEB.SetCaption("For help with " + appTitle_ +
                     ", see the Help menu's contents and the examples delivered with the program, or write to "
                     "the support address given with your licence.");
  const std::string text = ReadSupportFileText(supportFile_);
  if (!text.empty()) {
    LBL_Dist.SetCaption(SupportDistributorText(text));
    return;
  }
  LBL_2.SetVisible(false);
  LBL_Dist.SetVisible(false);
  BTN_Close.SetTop(LBL_QEB.Top() + LBL_QEB.Height() + 165);
  SetHeight(BTN_Close.Top() + BTN_Close.Height() + 480);
}

// ------------------------------------------------------ toolbar and tooltips

ToolbarForm::ToolbarForm(Services& services, std::string appTitle, PrimarySettings& settings)
    : Form("ToolbarForm"), services_(services), appTitle_(std::move(appTitle)), settings_(settings) {
  SetCaption("Toolbar Style and Tooltips");
  SetRunner(services.runner);
  Move(0, 0, 6000, 3900);
  FRM_IconDisplay.SetCaption("Toolbar Style");
  Place(*this, FRM_IconDisplay, 120, 120, 2900, 1560);
  AddControl(OPT_IconDisplayType);
  const char* styles[4] = {"&Default (Icons or Text)", "Icons and Text (&Below)", "Icons and Text (&Right)",
                           "Te&xt Only"};
  for (int i = 0; i < 4; ++i) {
    OPT_IconDisplayType.AddButton(i, styles[i]);
    OPT_IconDisplayType.SetButtonGeometry(i, 240, 400 + 300 * i, 2700, 285);
  }
  FRM_Tooltips.SetCaption("Tooltips");
  Place(*this, FRM_Tooltips, 3120, 120, 2760, 1260);
  CHK_TooltipsToolbar.SetCaption("Show &Tooltips on Toolbar");
  Place(*this, CHK_TooltipsToolbar, 3240, 400, 2600, 285);
  CHK_TooltipsToolbox.SetCaption("Sho&w Tooltips on Toolbox");
  Place(*this, CHK_TooltipsToolbox, 3240, 700, 2600, 285);
  CHK_TooltipsJunctions.SetCaption("Show Tooltips on &Junction Icons");
  Place(*this, CHK_TooltipsJunctions, 3240, 1000, 2600, 285);
  FRM_MainMenu.SetCaption("Main Menu");
  Place(*this, FRM_MainMenu, 3120, 1440, 2760, 660);
  CHK_DockableMainMenu.SetCaption("Dockable &Main Menu");
  Place(*this, CHK_DockableMainMenu, 3240, 1720, 2600, 285);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 600, 2880, 1400, 345);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 2300, 2880, 1400, 345);
  BTN_SetDefault.SetCaption("&Set as Default");
  Place(*this, BTN_SetDefault, 4000, 2880, 1400, 345);

  BTN_OK.onClick = [this] {
    ApplyToolbarDialog();
    if (applySettings) applySettings();
    Unload();
  };
  BTN_Cancel.onClick = [this] { Unload(); };
  BTN_SetDefault.onClick = [this] {
    if (services_.messages &&
        services_.messages->Box("Setting current toolbar preferences as the default will erase all previous user "
                                "default settings. Are you sure you want to change the user defaults?",
                                msg::YesNo | msg::Question, appTitle_) != msg::ResultYes)
      return;
    const PrimarySettings kept = settings_;
    ApplyToolbarDialog();
    if (writeDefaults && !writeDefaults() && services_.messages)
      services_.messages->Box("The toolbar settings could not be written to the settings file.", msg::Exclamation,
                              appTitle_);
    // The running program keeps the values it had.
    settings_.ToolbarsTextStyle = kept.ToolbarsTextStyle;
    settings_.ShowTooltipsOnToolbars = kept.ShowTooltipsOnToolbars;
    settings_.ShowTooltipsOnToolbox = kept.ShowTooltipsOnToolbox;
    settings_.ShowTooltipsOnJunctions = kept.ShowTooltipsOnJunctions;
    settings_.DockableMainMenu = kept.DockableMainMenu;
    if (applySettings) applySettings();
  };
}

void ToolbarForm::OnLoad() {
  if (settings_.ToolbarsTextStyle >= 0 && settings_.ToolbarsTextStyle <= 3)
    OPT_IconDisplayType.SetValue(settings_.ToolbarsTextStyle, true);
  CHK_TooltipsToolbar.SetValue(settings_.ShowTooltipsOnToolbars ? 1 : 0);
  CHK_TooltipsToolbox.SetValue(settings_.ShowTooltipsOnToolbox ? 1 : 0);
  CHK_TooltipsJunctions.SetValue(settings_.ShowTooltipsOnJunctions ? 1 : 0);
  CHK_DockableMainMenu.SetValue(settings_.DockableMainMenu ? 1 : 0);
}

void ToolbarForm::ApplyToolbarDialog() {
  const int style = OPT_IconDisplayType.Selected();
  if (style != settings_.ToolbarsTextStyle) settings_.ToolbarsTextStyle = static_cast<int16_t>(style);
  settings_.ShowTooltipsOnToolbars = CHK_TooltipsToolbar.Value() != 0;
  settings_.ShowTooltipsOnToolbox = CHK_TooltipsToolbox.Value() != 0;
  settings_.ShowTooltipsOnJunctions = CHK_TooltipsJunctions.Value() != 0;
  settings_.DockableMainMenu = CHK_DockableMainMenu.Value() != 0;
}

}  // namespace korvi::shell
