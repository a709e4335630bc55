#pragma once
//! \brief Windows of the main window without their toolkit: the
//! information list (information and question modes, copy, send to file),
//! the tip of the day, the model checklist and the undefined objects list.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace korvi {
class PipeCollection;
class JunctionCollection;
}  // namespace korvi

namespace korvi::shell {

class MainWindowState;

// -------------------------------------------------------- information list

class InfoForm : public Form {
 public:
  InfoForm(Services& services, std::string appTitle);
  std::optional<bool> CancelledFlag() const override { return Cancelled; }

  bool Cancelled = false;
  int16_t ResponseYesorNo = 0;
  int32_t HelpTopic = 0;
  int16_t SizeInfo() const { return sizeInfo_; }
  void SetSizeInfo(int16_t v) { sizeInfo_ = v; }
  int32_t DisplayMode() const { return displayMode_; }
  //! True while a batch run is under way: the texts go to the batch list.
  std::function<bool()> batchRunActive;
  std::function<void(const std::string&)> addBatchMessage;

  void ShowData();
  void ShowOKCancel();
  void ShowYesNoCancel();
  //! Lines 1 to \p numLines of \p lines (index 0 unused).
  void ShowDataWithArray(const std::vector<std::string>& lines, int16_t numLines, bool clearList, bool showFormNow);
  void ShowOKCancelWithArray(const std::vector<std::string>& lines, int16_t numLines, bool clearList);
  void ShowYesNoCancelWithArray(const std::vector<std::string>& lines, int16_t numLines, bool clearList);
  void ShowFormCenterScreen();
  void HideHelp() { BTN_Help.SetVisible(false); }
  //! Copy All: the lines joined by CR LF; false (message shown) on failure.
  bool CopyAll();
  //! Send To File: the header, an empty line and the lines, CR LF each.
  //! False when cancelled or when the file could not be written (reported).
  bool SendToFile();

  Frame FRM_QuestionControls{"FRM_QuestionControls"};
  Image IMG_Msgbox{"IMG_Msgbox"};
  Label LBL_Question{"LBL_Question"};
  Button BTN_Yes{"BTN_Yes"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_No{"BTN_No"};
  Button BTN_Cancel{"BTN_Cancel"};
  Frame FRM_InfoControls{"FRM_InfoControls"};
  Label LBL_Header{"LBL_Header"};
  ListBox LST_Info{"LST_Info"};
  Button BTN_Copy{"BTN_Copy"};
  Button BTN_File{"BTN_File"};
  Button BTN_Help{"BTN_Help"};
  Button BTN_Close{"BTN_Close"};

 protected:
  void OnKeyDown(int& key, int shift) override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void ToBatch();
  void LayoutQuestion(bool yesNo);
  Services& services_;
  std::string appTitle_;
  int16_t sizeInfo_ = 0;
  int32_t displayMode_ = 0;
};

//! The 37 lines of the workspace tool keys (Help > Keyboard Shortcuts),
//! indexed from 1 (element 0 unused).
std::vector<std::string> BuildWorkspaceToolKeyList();

// ------------------------------------------------------------ tip of the day

class TipForm : public Form {
 public:
  //! \p programFolder holds the tips file; \p tipAtStartUp is the setting.
  TipForm(Services& services, std::string appTitle, std::string programFolder, bool& tipAtStartUp);

  std::vector<std::string> Tips;
  int32_t CurrentTip = 0;
  bool ShownAtStartup = false;
  std::string TipsFilePath;
  //! Random draws in [0, 1); a clock-seeded generator unless replaced.
  std::function<double()> random;

  //! Start-up: shows the window modally when a tips file exists, else
  //! unloads it.
  void ShowFromStartup();
  void ShowRandomTip();

  Frame Picture1{"Picture1"};
  Label Label1{"Label1"};
  Label lblTipText{"lblTipText"};
  Button cmdOK{"cmdOK"};
  Button cmdNextTip{"cmdNextTip"};
  Image IMG_AppIcon{"IMG_AppIcon"};
  CheckBox chkLoadTipsAtStartup{"chkLoadTipsAtStartup"};

 protected:
  void OnLoad() override;

 private:
  Services& services_;
  std::string appTitle_;
  std::string programFolder_;
  bool& tipAtStartUp_;
};

// -------------------------------------------------------------- checklist

class CheckListForm : public Form {
 public:
  CheckListForm(Services& services, MainWindowState& state);
  //! The taller window of Analysis > Run, showing the not-ready note.
  void ModelNotReadyHeight() { SetHeight(3400); }
  void RefreshCheckImages();
  //! Runs the row's action (the opener of the item's window).
  void ActivateRow(int index);
  //! Row actions by item, set by the program (a missing one shows the
  //! unavailable-command message through \p unavailable).
  std::function<void(int item)> openItem;

  Image IMG_Check[7] = {Image{"IMG_Check", 0}, Image{"IMG_Check", 1}, Image{"IMG_Check", 2}, Image{"IMG_Check", 3},
                        Image{"IMG_Check", 4}, Image{"IMG_Check", 5}, Image{"IMG_Check", 6}};
  Label LBL_Check[7] = {Label{"LBL_Check", 0}, Label{"LBL_Check", 1}, Label{"LBL_Check", 2}, Label{"LBL_Check", 3},
                        Label{"LBL_Check", 4}, Label{"LBL_Check", 5}, Label{"LBL_Check", 6}};
  Button BTN_Open[7] = {Button{"BTN_Open", 0}, Button{"BTN_Open", 1}, Button{"BTN_Open", 2}, Button{"BTN_Open", 3},
                        Button{"BTN_Open", 4}, Button{"BTN_Open", 5}, Button{"BTN_Open", 6}};
  Label LBL_NotDefined{"LBL_NotDefined"};
  Button BTN_Close{"BTN_Close"};
  Button BTN_Help{"BTN_Help"};

 protected:
  void OnLoad() override;

 private:
  Services& services_;
  MainWindowState& state_;
};

//! Check pictures of the checklist window.
inline constexpr PictureId CheckOnPicture = 3021;
inline constexpr PictureId CheckOffPicture = 3022;
inline constexpr PictureId CheckDisabledPicture = 3023;

// ------------------------------------------------------- undefined objects

class UndefinedObjectsForm : public Form {
 public:
  UndefinedObjectsForm(Services& services, std::string appTitle, PipeCollection& pipes, JunctionCollection& jcts);

  //! The model file and scenario named in the saved file.
  std::string ModelFilePath;
  std::string ScenarioPath;
  //! Find: selects the object on the workspace (negative index: a pipe).
  std::function<void(int32_t index)> findObject;

  void FillLists();
  void PipeClicked();
  void JunctionClicked();
  //! Copy All Data as one text.
  std::string AllDataText();
  void CopyAllData();
  //! Writes the file; false when cancelled or not written (reported with
  //! the line that could not be written).
  bool SaveAllData();
  //! The lines Save All Data writes.
  std::vector<std::string> SaveLines();

  Label LBL_UndefinedPipes{"LBL_UndefinedPipes"};
  ListBox LST_UndefinedPipes{"LST_UndefinedPipes"};
  Label LBL_UndefinedJunctions{"LBL_UndefinedJunctions"};
  ListBox LST_UndefinedJunctions{"LST_UndefinedJunctions"};
  Label LBL_UndefinedProperties{"LBL_UndefinedProperties"};
  ListBox LST_UndefinedProperties{"LST_UndefinedProperties"};
  Button BTN_Help{"BTN_Help"};
  Button BTN_Save{"BTN_Save"};
  Button BTN_Copy{"BTN_Copy"};
  Button BTN_Find{"BTN_Find"};
  Button BTN_Close{"BTN_Close"};

 protected:
  void OnLoad() override { FillLists(); }

 private:
  std::vector<std::string> PipeProperties(int16_t index);
  std::vector<std::string> JctProperties(int16_t index);
  void ShowSelectedProperties();
  Services& services_;
  std::string appTitle_;
  PipeCollection& pipes_;
  JunctionCollection& jcts_;
};

}  // namespace korvi::shell
