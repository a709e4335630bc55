#include "ui/shell/shell_windows.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "common/files/atomic_write.h"
#include "model/junctions/jct_catalogue.h"
#include "model/junctions/jct_collection.h"
#include "model/junctions/jct_common.h"
#include "model/pipes/pipe.h"
#include "model/pipes/pipe_collection.h"
#include "platform/message_service.h"
#include "ui/shell/main_window_state.h"
#include "ui/shell/shell_dialogs.h"

namespace korvi::shell {

namespace {
constexpr int kKeyF1 = 112;
constexpr int kKeyK = 75;
constexpr int kCtrl = 2;
// File dialog flags: overwrite prompt, hide read-only, help, path must exist.
constexpr int kSaveFlags = 2070;

void Calculator(Services& s, const std::string& title) {
  if (s.help && s.help->StartCalculator()) return;
  if (s.messages) s.messages->Box("Could not find a calculator program on this computer.", msg::Information, title);
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

//! Writes \p lines (CR LF each) to \p path through a temporary file.  On a
//! failure the message names the first line that could not be written.
bool WriteLinesReported(Services& s, const std::string& appTitle, const std::string& path,
                        const std::vector<std::string>& lines) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
    if (s.messages) {
      s.messages->Beep();
      s.messages->Box("The following error occurred while saving to file:\r\n\r\n      " + path +
                          " is not a file that can be written.",
                      msg::Exclamation, appTitle);
    }
    return false;
  }
  AtomicFileWriter w(path);
  std::string failed;
  if (w.IsOpen()) {
    for (size_t i = 0; i < lines.size(); ++i) {
      w.WriteLine(lines[i]);
      if (!w.Stream()) {
        failed = "line " + std::to_string(i + 1) + " (\"" + lines[i] + "\")";
        break;
      }
    }
  }
  if (w.IsOpen() && failed.empty() && w.Commit()) return true;
  std::string text = "The following error occurred while saving to file:\r\n\r\n      ";
  text += failed.empty() ? (w.Error().empty() ? "The file " + path + " could not be written." : w.Error())
                         : "Could not write " + failed + " to " + path + ".";
  if (!failed.empty()) w.Discard();
  if (s.messages) {
    s.messages->Beep();
    s.messages->Box(text, msg::Exclamation, appTitle);
  }
  return false;
}
}  // namespace

// -------------------------------------------------------- information list

InfoForm::InfoForm(Services& services, std::string appTitle)
    : Form("InfoForm"), services_(services), appTitle_(std::move(appTitle)) {
  SetCaption("Information");
  SetRunner(services.runner);
  Move(0, 0, 7965, 6720 + 330);
  Place(*this, FRM_QuestionControls, 0, 0, 7785, 1665);
  Place(*this, IMG_Msgbox, 240, 150, 480, 480);
  LBL_Question.SetCaption("Question");
  LBL_Question.SetWordWrap(true);
  Place(*this, LBL_Question, 960, 150, 6675, 645);
  BTN_Yes.SetCaption("&Yes");
  Place(*this, BTN_Yes, 1035, 1020, 1395, 345);
  BTN_OK.SetCaption("&OK");
  Place(*this, BTN_OK, 2580, 1020, 1395, 345);
  BTN_No.SetCaption("&No");
  Place(*this, BTN_No, 2580, 1020, 1395, 345);
  BTN_Cancel.SetCaption("Cancel");
  Place(*this, BTN_Cancel, 4110, 1020, 1395, 345);
  for (Button* b : {&BTN_Yes, &BTN_No}) {
    b->SetVisible(false);
    b->SetEnabled(false);
  }
  Place(*this, FRM_InfoControls, 0, 1560, 7785, 5115);
  LBL_Header.SetCaption("Information:");
  Place(*this, LBL_Header, 225, 1560 + 150, 7395, 300);
  Place(*this, LST_Info, 240, 1560 + 450, 7395, 4155);
  LST_Info.SetHorizontalExtent(1800);
  BTN_Copy.SetCaption("Copy &All");
  Place(*this, BTN_Copy, 866, 1560 + 4695, 1400, 345);
  BTN_File.SetCaption("&Send To File...");
  Place(*this, BTN_File, 2447, 1560 + 4695, 1400, 345);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 4028, 1560 + 4695, 1400, 345);
  BTN_Close.SetCaption("&Close");
  Place(*this, BTN_Close, 5609, 1560 + 4695, 1400, 345);
  SetKeyPreview(true);

  BTN_Close.onClick = [this] { Unload(); };
  BTN_OK.onClick = [this] {
    Cancelled = false;
    Hide();
  };
  BTN_Yes.onClick = [this] {
    Cancelled = false;
    ResponseYesorNo = 6;
    Hide();
  };
  BTN_No.onClick = [this] {
    Cancelled = false;
    ResponseYesorNo = 7;
    Hide();
  };
  BTN_Cancel.onClick = [this] {
    Cancelled = true;
    ResponseYesorNo = 0;
    Hide();
  };
  BTN_Help.onClick = [this] {
    if (!services_.help) return;
    if (HelpTopic > 0)
      services_.help->ShowTopic(static_cast<int>(HelpTopic));
    else
      services_.help->ShowContents();
  };
  BTN_Copy.onClick = [this] { CopyAll(); };
  BTN_File.onClick = [this] { SendToFile(); };
  LST_Info.onClick = [this] {
    if (LST_Info.ListIndex() >= 0) LST_Info.SetListIndex(-1);
  };
}

void InfoForm::ToBatch() {
  if (!batchRunActive || !batchRunActive() || !addBatchMessage) return;
  addBatchMessage(LBL_Header.Caption());
  for (int i = 0; i < LST_Info.ListCount(); ++i) addBatchMessage(LST_Info.List(i));
}

void InfoForm::ShowData() {
  displayMode_ = 1;
  ToBatch();
  FRM_QuestionControls.SetVisible(false);
  const Twips d = FRM_InfoControls.Top() - FRM_QuestionControls.Top();
  const Twips g = sizeInfo_ == 1 ? 1500 : sizeInfo_ == 2 ? 3000 : 0;
  FRM_InfoControls.Move(FRM_InfoControls.Left(), FRM_QuestionControls.Top(), FRM_InfoControls.Width(),
                        FRM_InfoControls.Height() + g);
  for (Control* c : {static_cast<Control*>(&LBL_Header), static_cast<Control*>(&LST_Info)}) c->SetTop(c->Top() - d);
  LST_Info.SetHeight(LST_Info.Height() + g);
  for (Button* b : {&BTN_Copy, &BTN_File, &BTN_Help, &BTN_Close}) b->SetTop(b->Top() - d + g);
  SetHeight(Height() - d + g);
  if (services_.screen) {
    if (Top() + Height() > services_.screen->Height()) SetTop(services_.screen->Height() - Height());
    if (Left() + Width() > services_.screen->Width()) SetLeft(services_.screen->Width() - Width());
  }
  Show(true);
}

void InfoForm::LayoutQuestion(bool yesNo) {
  displayMode_ = 2;
  ToBatch();
  BTN_Yes.SetVisible(yesNo);
  BTN_Yes.SetEnabled(yesNo);
  BTN_No.SetVisible(yesNo);
  BTN_No.SetEnabled(yesNo);
  BTN_OK.SetVisible(!yesNo);
  BTN_OK.SetEnabled(!yesNo);
  // A question longer than its label pushes everything below it down.
  if (services_.textMeasure) {
    const Twips t = services_.textMeasure->TextHeight("A", Font());
    const Twips w = services_.textMeasure->TextWidth(LBL_Question.Caption(), Font());
    const int lines = static_cast<int>(w / std::max<Twips>(LBL_Question.Width(), 1)) + 1;
    const Twips h = t * static_cast<Twips>(lines);
    if (h > LBL_Question.Height()) {
      const Twips e = h + t - LBL_Question.Height();
      LBL_Question.SetHeight(h + t);
      for (Button* b : {&BTN_Yes, &BTN_OK, &BTN_No, &BTN_Cancel}) b->SetTop(b->Top() + e);
      FRM_QuestionControls.SetHeight(FRM_QuestionControls.Height() + e);
      for (Control* c : {static_cast<Control*>(&FRM_InfoControls), static_cast<Control*>(&LBL_Header),
                         static_cast<Control*>(&LST_Info), static_cast<Control*>(&BTN_Copy),
                         static_cast<Control*>(&BTN_File), static_cast<Control*>(&BTN_Help)})
        c->SetTop(c->Top() + e);
      SetHeight(Height() + e);
    }
  }
  BTN_Close.SetVisible(false);
  const Twips m = Width() / 2;
  if (HelpTopic != 0) {
    const Twips shift = m - (BTN_File.Left() + BTN_File.Width() / 2);
    for (Button* b : {&BTN_Copy, &BTN_File, &BTN_Help}) b->SetLeft(b->Left() + shift);
  } else {
    const Twips g = BTN_File.Left() - (BTN_Copy.Left() + BTN_Copy.Width());
    BTN_Copy.SetLeft(m - g / 2 - BTN_Copy.Width());
    BTN_File.SetLeft(m + g / 2);
    BTN_Help.SetVisible(false);
  }
  const Twips r = (BTN_Copy.Top() + BTN_Copy.Height()) - (LST_Info.Top() + LST_Info.Height());
  const Twips headerTop = LBL_Header.Top();
  for (Button* b : {&BTN_Copy, &BTN_File, &BTN_Help}) b->SetTop(headerTop);
  LBL_Header.SetTop(LBL_Header.Top() + r);
  LST_Info.SetTop(LST_Info.Top() + r);
  if (yesNo) {
    const Twips g = BTN_Cancel.Left() - (BTN_No.Left() + BTN_No.Width());
    BTN_No.SetLeft(m - BTN_No.Width() / 2);
    BTN_Yes.SetLeft(BTN_No.Left() - g - BTN_Yes.Width());
    BTN_Cancel.SetLeft(m + BTN_No.Width() / 2 + g);
  } else {
    const Twips g = BTN_Cancel.Left() - (BTN_OK.Left() + BTN_OK.Width());
    BTN_OK.SetLeft(m - g / 2 - BTN_OK.Width());
    BTN_Cancel.SetLeft(m + g / 2);
    const Twips grow = sizeInfo_ == 1 ? 1000 : sizeInfo_ == 2 ? 2000 : 0;
    FRM_InfoControls.SetHeight(FRM_InfoControls.Height() + grow);
    LST_Info.SetHeight(LST_Info.Height() + grow);
    SetHeight(Height() + grow);
  }
}

void InfoForm::ShowOKCancel() {
  LayoutQuestion(false);
  Show(true);
}

void InfoForm::ShowYesNoCancel() {
  LayoutQuestion(true);
  Show(true);
}

void InfoForm::ShowDataWithArray(const std::vector<std::string>& lines, int16_t numLines, bool clearList,
                                 bool showFormNow) {
  if (clearList) LST_Info.Clear();
  for (int16_t i = 1; i <= numLines && static_cast<size_t>(i) < lines.size(); ++i) LST_Info.AddItem(lines[i]);
  if (showFormNow) ShowData();
}

void InfoForm::ShowOKCancelWithArray(const std::vector<std::string>& lines, int16_t numLines, bool clearList) {
  ShowDataWithArray(lines, numLines, clearList, false);
  ShowOKCancel();
}

void InfoForm::ShowYesNoCancelWithArray(const std::vector<std::string>& lines, int16_t numLines, bool clearList) {
  ShowDataWithArray(lines, numLines, clearList, false);
  ShowYesNoCancel();
}

void InfoForm::ShowFormCenterScreen() {
  if (services_.screen)
    Move((services_.screen->Width() - Width()) / 2, (services_.screen->Height() - Height()) / 2);
}

bool InfoForm::CopyAll() {
  if (LST_Info.ListCount() == 0) return true;
  std::string text;
  for (int i = 0; i < LST_Info.ListCount(); ++i) {
    if (i > 0) text += "\r\n";
    text += LST_Info.List(i);
  }
  if (!services_.clipboard) {
    if (services_.messages)
      services_.messages->Box(
          "The following error occurred transferring information data to the clipboard:\r\n\r\n      "
          "No clipboard is available.",
          msg::Information, appTitle_);
    return false;
  }
  services_.clipboard->Clear();
  services_.clipboard->SetText(text);
  return true;
}

bool InfoForm::SendToFile() {
  if (!services_.dialogs) return false;
  FileRequest r;
  r.title = "Save Information As";
  r.filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
  r.filterIndex = 1;
  r.defaultExt = ".txt";
  r.fileName = "*.txt";
  r.flags = kSaveFlags;
  r.helpContext = static_cast<int>(HelpTopic);
  const auto choice = services_.dialogs->Save(r);
  if (!choice) return false;
  std::vector<std::string> lines{LBL_Header.Caption(), ""};
  for (int i = 0; i < LST_Info.ListCount(); ++i) lines.push_back(LST_Info.List(i));
  return WriteLinesReported(services_, appTitle_, choice->path, lines);
}

void InfoForm::OnKeyDown(int& key, int shift) {
  if (key == kKeyF1) {
    BTN_Help.Click();
    key = 0;
  } else if (key == kKeyK && shift == kCtrl) {
    Calculator(services_, appTitle_);
    key = 0;
  }
}

void InfoForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (mode != unloadmode::Code && displayMode_ == 2) {
    Cancelled = true;
    ResponseYesorNo = 0;
  }
}

std::vector<std::string> BuildWorkspaceToolKeyList() {
  const std::string t = "\t";
  return {"",
          "Selection Drawing Tool",
          t + "Double-clicking tool - Tool remains active",
          t + "CTRL key - Tool remains active",
          t + "SHIFT key - Deselects pipes and junctions",
          t + "ALT key - Toggles pipe and junction selection",
          t + "Drag Left to Right - Selects all objects completely inside the box",
          t + "Drag Right to Left - Selects all objects completely or partially inside the box",
          t + "  (when enabled in Workspace Preferences)",
          "",
          "Pipe Drawing Tool",
          t + "Double-clicking tool - Tool remains active",
          t + "CTRL key - Tool remains active",
          t + "SHIFT key - Draws horizontal or vertical pipes",
          "",
          "Zoom Select Tool",
          t + "SHIFT key - Zoom state will always be 100%.",
          "",
          "Dragging junctions from Toolbox",
          t + "CTRL key - Morphs junction",
          t + "SHIFT key - Splits pipe",
          "",
          "Inspecting pipes and junctions",
          t + "SHIFT key - Shows undefined items",
          t + "CTRL key - Shows Output data",
          t + "ALT key - Shows optimized data",
          t + "CTRL and ALT key - Shows Output and Optimized data",
          "",
          "Panning on the Workspace",
          t + "CTRL key - Click on Workspace and drag",
          "",
          "Moving junctions with connected pipes",
          t + "CTRL key - Move junctions but pipes do not snap",
          "",
          "Pipe and junction specifications window",
          t + "F2 function key - Highlight feature toggle",
          t + "F5 function key - Jump to next higher pipe or junction",
          t + "CTRL-F5 function key - Jump to next lower pipe or junction"};
}

// ------------------------------------------------------------ tip of the day

TipForm::TipForm(Services& services, std::string appTitle, std::string programFolder, bool& tipAtStartUp)
    : Form("TipForm"),
      services_(services),
      appTitle_(std::move(appTitle)),
      programFolder_(std::move(programFolder)),
      tipAtStartUp_(tipAtStartUp) {
  SetCaption("Tip of the Day");
  SetRunner(services.runner);
  Move(0, 0, 5820, 4365 + 330);
  Place(*this, Picture1, 255, 255, 3735, 3555);
  Picture1.SetBackColor(Rgb(255, 255, 255));
  Label1.SetCaption("Did you know...");
  Label1.SetBackColor(Rgb(255, 255, 255));
  Place(*this, Label1, 255 + 540, 255 + 180, 2655, 255);
  lblTipText.SetWordWrap(true);
  lblTipText.SetBackColor(Rgb(255, 255, 255));
  Place(*this, lblTipText, 255 + 180, 255 + 840, 3255, 2610);
  cmdOK.SetCaption("&OK");
  cmdOK.SetDefault(true);
  Place(*this, cmdOK, 4215, 255, 1350, 345);
  cmdNextTip.SetCaption("&Next Tip");
  Place(*this, cmdNextTip, 4215, 735, 1350, 345);
  Place(*this, IMG_AppIcon, 4215, 2850, 960, 960);
  IMG_AppIcon.SetStretch(true);
  chkLoadTipsAtStartup.SetCaption("&Show Tips at Startup");
  Place(*this, chkLoadTipsAtStartup, 255, 3915, 2055, 315);
  auto engine = std::make_shared<std::mt19937>(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  random = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
  cmdNextTip.onClick = [this] { ShowRandomTip(); };
  cmdOK.onClick = [this] {
    if (chkLoadTipsAtStartup.Value() == 0 && ShownAtStartup) {
      Hide();
      if (services_.messages)
        services_.messages->Box("The Tip of the Day feature can be enabled again in the General Preferences window.",
                                msg::Information, appTitle_);
    }
    tipAtStartUp_ = chkLoadTipsAtStartup.Value() != 0;
    Unload();
  };
}

void TipForm::OnLoad() {
  namespace fs = std::filesystem;
  TipsFilePath = (fs::path(programFolder_) / "TIPOFDAY_KR4_L.TXT").string();
  std::error_code ec;
  if (!fs::is_regular_file(TipsFilePath, ec)) TipsFilePath = (fs::path(programFolder_) / "TIPOFDAY_KR4.TXT").string();
  if (!fs::is_regular_file(TipsFilePath, ec)) return;
  chkLoadTipsAtStartup.SetValue(tipAtStartUp_ ? 1 : 0);
  IMG_AppIcon.SetPicture(112);
  std::ifstream in(TipsFilePath, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    Tips.push_back(line);
  }
  ShowRandomTip();
}

void TipForm::ShowRandomTip() {
  const auto count = static_cast<int32_t>(Tips.size());
  CurrentTip = static_cast<int32_t>(random() * count) + 1;
  if (count > 0) lblTipText.SetCaption(Tips[static_cast<size_t>(std::min(CurrentTip, count) - 1)]);
}

void TipForm::ShowFromStartup() {
  Load();
  std::error_code ec;
  if (!TipsFilePath.empty() && std::filesystem::is_regular_file(TipsFilePath, ec)) {
    ShownAtStartup = true;
    Show(true);
  } else {
    Unload();
  }
}

// -------------------------------------------------------------- checklist

CheckListForm::CheckListForm(Services& services, MainWindowState& state)
    : Form("CheckListForm"), services_(services), state_(state) {
  SetCaption("Checklist");
  SetRunner(services.runner);
  Move(0, 0, 4800, 2400);
  const char* captions[7] = {"&Specify Solution Control",      "Specify &Output Control",
                             "Specify System &Properties",     "&Define All Pipes and Junctions",
                             "Specify Optimi&zation Control",  "Specify &Transient Control",
                             "S&pecify Cost Settings"};
  // Design order from the top: rows 4, 0, 1, 2, 6, 3, 5.
  const int order[7] = {4, 0, 1, 2, 6, 3, 5};
  for (int slot = 0; slot < 7; ++slot) {
    const int i = order[slot];
    const Twips top = 225 + 360 * slot;
    Place(*this, BTN_Open[i], 240, top, 300, 285);
    Place(*this, IMG_Check[i], 660, top, 240, 240);
    IMG_Check[i].SetStretch(true);
    LBL_Check[i].SetCaption(captions[i]);
    Place(*this, LBL_Check[i], 1020, top + 30, 3400, 255);
    BTN_Open[i].onClick = [this, i] { ActivateRow(i); };
    LBL_Check[i].onDblClick = [this, i] { ActivateRow(i); };
  }
  LBL_NotDefined.SetCaption(
      "This model cannot be run until the open checklist items shown above are completed. See Help for more "
      "information.");
  LBL_NotDefined.SetWordWrap(true);
  Place(*this, LBL_NotDefined, 240, 2500, 4200, 600);
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetDefault(true);
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 3500, 225, 1100, 345);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 3500, 645, 1100, 345);
  BTN_Close.onClick = [this] { Unload(); };
  BTN_Help.onClick = [this] {
    if (services_.help) services_.help->ShowTopic(506);
  };
}

void CheckListForm::OnLoad() {
  for (int i : {5, 6}) {
    LBL_Check[i].SetVisible(false);
    IMG_Check[i].SetVisible(false);
    BTN_Open[i].SetVisible(false);
  }
  // "Define All Pipes and Junctions" takes the place of row 6.
  BTN_Open[3].SetTop(BTN_Open[6].Top());
  IMG_Check[3].SetTop(IMG_Check[6].Top());
  LBL_Check[3].SetTop(LBL_Check[6].Top());
  LBL_NotDefined.SetTop(IMG_Check[3].Top() + 465);
  SetHeight(2400);
  RefreshCheckImages();
}

void CheckListForm::RefreshCheckImages() {
  for (int i = 0; i < 7; ++i) {
    IMG_Check[i].SetPicture(state_.CheckListStatus(i) ? CheckOnPicture : CheckOffPicture);
    if (!IMG_Check[i].Enabled()) IMG_Check[i].SetPicture(CheckDisabledPicture);
  }
}

void CheckListForm::ActivateRow(int index) {
  if (openItem) openItem(index);
  RefreshCheckImages();
}

// ------------------------------------------------------- undefined objects

UndefinedObjectsForm::UndefinedObjectsForm(Services& services, std::string appTitle, PipeCollection& pipes,
                                           JunctionCollection& jcts)
    : Form("UndefinedObjectsForm"), services_(services), appTitle_(std::move(appTitle)), pipes_(pipes), jcts_(jcts) {
  SetCaption("Undefined Objects");
  SetRunner(services.runner);
  Move(0, 0, 8955, 5760 + 330);
  LBL_UndefinedPipes.SetCaption("Undefined &Pipes:");
  Place(*this, LBL_UndefinedPipes, 225, 225, 2310, 315);
  Place(*this, LST_UndefinedPipes, 225, 465, 4035, 2595);
  LBL_UndefinedJunctions.SetCaption("Undefined &Junctions:");
  Place(*this, LBL_UndefinedJunctions, 4545, 225, 2310, 315);
  Place(*this, LST_UndefinedJunctions, 4545, 465, 4035, 2595);
  LBL_UndefinedProperties.SetCaption("&Undefined Properties for Selected Pipe:");
  Place(*this, LBL_UndefinedProperties, 225, 3195, 3900, 240);
  Place(*this, LST_UndefinedProperties, 225, 3420, 8355, 1620);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 1845, 5235, 1000, 345);
  BTN_Save.SetCaption("&Save All Data...");
  Place(*this, BTN_Save, 2970, 5235, 1380, 345);
  BTN_Copy.SetCaption("Copy &All Data");
  Place(*this, BTN_Copy, 4470, 5235, 1380, 345);
  BTN_Find.SetCaption("&Find");
  BTN_Find.SetEnabled(false);
  Place(*this, BTN_Find, 5985, 5235, 1470, 345);
  BTN_Close.SetCaption("&Close");
  BTN_Close.SetCancel(true);
  Place(*this, BTN_Close, 7580, 5235, 1000, 345);
  LST_UndefinedPipes.onClick = [this] { PipeClicked(); };
  LST_UndefinedJunctions.onClick = [this] { JunctionClicked(); };
  LST_UndefinedProperties.onClick = [this] {
    if (LST_UndefinedProperties.ListIndex() >= 0) LST_UndefinedProperties.SetListIndex(-1);
  };
  BTN_Help.onClick = [this] {
    if (services_.help) services_.help->ShowTopic(594);
  };
  BTN_Copy.onClick = [this] { CopyAllData(); };
  BTN_Save.onClick = [this] { SaveAllData(); };
  BTN_Close.onClick = [this] { Unload(); };
  BTN_Find.onClick = [this] {
    int32_t index = 0;
    const int jl = LST_UndefinedJunctions.ListIndex();
    const int pl = LST_UndefinedPipes.ListIndex();
    if (jl >= 0 && LST_UndefinedJunctions.ItemData(jl) > 0)
      index = LST_UndefinedJunctions.ItemData(jl);
    else if (pl >= 0 && LST_UndefinedPipes.ItemData(pl) > 0)
      index = -LST_UndefinedPipes.ItemData(pl);
    if (index != 0 && findObject) findObject(index);
    Unload();
  };
}

void UndefinedObjectsForm::FillLists() {
  std::vector<int16_t> pipeNumbers, jctNumbers;
  for (int16_t i = 1; i <= pipes_.PipeCount(); ++i)
    if (CPipe* p = pipes_.Pipe(i)) pipeNumbers.push_back(p->Number());
  for (int16_t i = 1; i <= jcts_.JunctionCount(); ++i)
    if (CJctCommon* j = jcts_.Junction(i)) jctNumbers.push_back(j->Number());
  std::sort(pipeNumbers.begin(), pipeNumbers.end());
  std::sort(jctNumbers.begin(), jctNumbers.end());
  LST_UndefinedPipes.Clear();
  LST_UndefinedJunctions.Clear();
  for (int16_t n : pipeNumbers) {
    const int16_t index = pipes_.GetPipeIndexFromNumber(n);
    CPipe* p = pipes_.Pipe(index);
    if (p == nullptr || p->Defined) continue;
    LST_UndefinedPipes.AddItem(std::to_string(n) + "\t" + p->Name());
    LST_UndefinedPipes.SetItemData(LST_UndefinedPipes.NewIndex(), index);
  }
  if (LST_UndefinedPipes.ListCount() == 0) {
    LST_UndefinedPipes.AddItem("All Pipes Are Defined");
    LST_UndefinedPipes.SetItemData(LST_UndefinedPipes.NewIndex(), -1);
  }
  for (int16_t n : jctNumbers) {
    const int16_t index = jcts_.GetJctIndexFromNumber(n);
    CJctCommon* j = jcts_.Junction(index);
    if (j == nullptr || j->Defined) continue;
    std::string line = std::to_string(n) + "\t" + j->Name();
    const std::string typeName = GetJctTypeName(j->JctType);
    if (j->Name() != typeName) line += "\t(" + typeName + ")";
    LST_UndefinedJunctions.AddItem(line);
    LST_UndefinedJunctions.SetItemData(LST_UndefinedJunctions.NewIndex(), index);
  }
  if (LST_UndefinedJunctions.ListCount() == 0) {
    LST_UndefinedJunctions.AddItem("All Junctions Are Defined");
    LST_UndefinedJunctions.SetItemData(LST_UndefinedJunctions.NewIndex(), -1);
  }
}

std::vector<std::string> UndefinedObjectsForm::PipeProperties(int16_t index) {
  std::vector<std::string> out;
  CPipe* p = pipes_.Pipe(index);
  if (p == nullptr) return out;
  p->IsPipeDefined(false);
  int16_t line = 0;
  do {
    std::string text;
    p->GetPropertyDefinedString(line, 0, true, text);
    if (line > 0) out.push_back(text);
  } while (line > 0 && out.size() < 100);
  return out;
}

std::vector<std::string> UndefinedObjectsForm::JctProperties(int16_t index) {
  std::vector<std::string> out;
  CJctCommon* j = jcts_.Junction(index);
  if (j == nullptr) return out;
  j->IsJctDefined(false, true);
  int16_t line = 0;
  do {
    std::string text;
    j->GetPropertyDefinedString(line, 0, true, text);
    if (line > 0) out.push_back(text);
  } while (line > 0 && out.size() < 100);
  return out;
}

void UndefinedObjectsForm::PipeClicked() {
  const int i = LST_UndefinedPipes.ListIndex();
  if (i < 0) return;
  const int32_t index = LST_UndefinedPipes.ItemData(i);
  if (index <= 0) {
    LST_UndefinedPipes.SetListIndex(-1);
    return;
  }
  CPipe* p = pipes_.Pipe(static_cast<int16_t>(index));
  LBL_UndefinedProperties.SetCaption("&Undefined Properties for Pipe " + std::to_string(p ? p->Number() : 0) + ":");
  if (LST_UndefinedJunctions.ListIndex() >= 0) LST_UndefinedJunctions.SetListIndex(-1);
  ShowSelectedProperties();
  BTN_Find.SetEnabled(true);
  BTN_Find.SetCaption("&Find Pipe");
}

void UndefinedObjectsForm::JunctionClicked() {
  const int i = LST_UndefinedJunctions.ListIndex();
  if (i < 0) return;
  const int32_t index = LST_UndefinedJunctions.ItemData(i);
  if (index <= 0) {
    LST_UndefinedJunctions.SetListIndex(-1);
    return;
  }
  CJctCommon* j = jcts_.Junction(static_cast<int16_t>(index));
  LBL_UndefinedProperties.SetCaption("&Undefined Properties for Junction " + std::to_string(j ? j->Number() : 0) +
                                     ":");
  if (LST_UndefinedPipes.ListIndex() >= 0) LST_UndefinedPipes.SetListIndex(-1);
  ShowSelectedProperties();
  BTN_Find.SetEnabled(true);
  BTN_Find.SetCaption("&Find Junction");
}

void UndefinedObjectsForm::ShowSelectedProperties() {
  LST_UndefinedProperties.Clear();
  std::vector<std::string> props;
  const int jl = LST_UndefinedJunctions.ListIndex();
  const int pl = LST_UndefinedPipes.ListIndex();
  if (jl >= 0 && LST_UndefinedJunctions.ItemData(jl) > 0)
    props = JctProperties(static_cast<int16_t>(LST_UndefinedJunctions.ItemData(jl)));
  else if (pl >= 0 && LST_UndefinedPipes.ItemData(pl) > 0)
    props = PipeProperties(static_cast<int16_t>(LST_UndefinedPipes.ItemData(pl)));
  for (const std::string& s : props) LST_UndefinedProperties.AddItem(Trim(s));
}

std::string UndefinedObjectsForm::AllDataText() {
  std::string text;
  bool first = true;
  for (int i = 0; i < LST_UndefinedPipes.ListCount(); ++i) {
    const int32_t index = LST_UndefinedPipes.ItemData(i);
    if (index <= 0) break;
    const auto props = PipeProperties(static_cast<int16_t>(index));
    if (!first) text += "\r\n\r\n";
    first = false;
    text += pipes_.Pipe(static_cast<int16_t>(index))->NumberAndName(true, 1, false);
    for (const std::string& s : props) text += "\r\n\t" + s;
  }
  for (int i = 0; i < LST_UndefinedJunctions.ListCount(); ++i) {
    const int32_t index = LST_UndefinedJunctions.ItemData(i);
    if (index <= 0) break;
    const auto props = JctProperties(static_cast<int16_t>(index));
    if (!first) text += "\r\n\r\n";
    first = false;
    text += jcts_.Junction(static_cast<int16_t>(index))->NumberAndName(true, 1, false);
    for (const std::string& s : props) text += "\r\n\t" + s;
  }
  return text;
}

void UndefinedObjectsForm::CopyAllData() {
  const std::string text = AllDataText();
  if (services_.clipboard) {
    services_.clipboard->Clear();
    services_.clipboard->SetText(text);
  }
  ShowSelectedProperties();
}

std::vector<std::string> UndefinedObjectsForm::SaveLines() {
  std::vector<std::string> lines{"Undefined Objects for: " + ModelFilePath, "Scenario: " + ScenarioPath};
  for (int i = 0; i < LST_UndefinedPipes.ListCount(); ++i) {
    const int32_t index = LST_UndefinedPipes.ItemData(i);
    if (index <= 0) break;
    lines.emplace_back();
    lines.push_back(pipes_.Pipe(static_cast<int16_t>(index))->NumberAndName(true, 1, false));
    for (const std::string& s : PipeProperties(static_cast<int16_t>(index))) lines.push_back("\t" + s);
  }
  for (int i = 0; i < LST_UndefinedJunctions.ListCount(); ++i) {
    const int32_t index = LST_UndefinedJunctions.ItemData(i);
    if (index <= 0) break;
    lines.emplace_back();
    lines.push_back(jcts_.Junction(static_cast<int16_t>(index))->NumberAndName(true, 1, false));
    for (const std::string& s : JctProperties(static_cast<int16_t>(index))) lines.push_back("\t" + s);
  }
  return lines;
}

bool UndefinedObjectsForm::SaveAllData() {
  if (!services_.dialogs) return false;
  FileRequest r;
  r.title = "Save Undefined Objects As";
  r.filter = "Text (*.txt)|*.txt";
  r.filterIndex = 1;
  r.defaultExt = ".txt";
  r.fileName = "undefined objects.txt";
  r.flags = kSaveFlags;
  r.helpContext = 594;
  const auto choice = services_.dialogs->Save(r);
  if (!choice) return false;
  const bool ok = WriteLinesReported(services_, appTitle_, choice->path, SaveLines());
  ShowSelectedProperties();
  return ok;
}

}  // namespace korvi::shell
