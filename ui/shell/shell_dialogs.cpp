#include "ui/shell/shell_dialogs.h"

#include <algorithm>
#include <fstream>

#include "common/text/number_conversion.h"
#include "platform/message_service.h"

namespace korvi::shell {

namespace {
constexpr int kKeyF1 = 112;
constexpr int kKeyK = 75;
constexpr int kCtrl = 2;

double TwipsX(const Services& s) { return s.screen ? s.screen->TwipsPerPixelX() : 15.0; }
double TwipsY(const Services& s) { return s.screen ? s.screen->TwipsPerPixelY() : 15.0; }

void OpenCalculator(Services& s, const std::string& title) {
  if (s.help && s.help->StartCalculator()) return;
  if (s.messages) s.messages->Box("Could not find a calculator program on this computer.", msg::Information, title);
}

std::string TrimBlanks(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}
}  // namespace

void Place(Form& form, Control& control, Twips left, Twips top, Twips width, Twips height) {
  form.AddControl(control);
  control.Move(left, top, width, height);
}

// --------------------------------------------------------- general option

GeneralOptionsForm::GeneralOptionsForm(Services& services, std::string appTitle)
    : Form("GeneralOptionsForm"), services_(services), appTitle_(std::move(appTitle)) {
  SetCaption("Options");
  SetRunner(services.runner);
  Move(0, 0, 4890, 3000);
  LBL_GeneralOptions.SetWordWrap(true);
  Place(*this, LBL_GeneralOptions, 240, 225, 4410, 195);
  Place(*this, LIN_Separator, 240, 500, 4410, 30);
  AddControl(OPT_GeneralOptions);
  for (int i = 0; i < 5; ++i) {
    OPT_GeneralOptions.AddButton(i, "Option " + std::to_string(i + 1));
    OPT_GeneralOptions.SetButtonGeometry(i, 240, 600 + 330 * i, 5000, 300);
  }
  CHK_RememberSelection.SetCaption("Remember My Selection and Don't Show This Again");
  Place(*this, CHK_RememberSelection, 240, 2300, 4410, 195);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 240, 2600, 1350, 345);
  BTN_Cancel.SetCaption("Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 1700, 2600, 1350, 345);
  BTN_Help.SetCaption("&Help");
  Place(*this, BTN_Help, 3160, 2600, 1350, 345);
  SetKeyPreview(true);
  if (services_.clock) {
    timer_ = std::make_unique<Timer>(*services_.clock, 0, false);
    timer_->onTimer = [this] { TimerElapsed(); };
  }

  BTN_OK.onClick = [this] { Accept(); };
  BTN_Cancel.onClick = [this] {
    CancelProp = true;
    StopTimer();
    Hide();
  };
  BTN_Help.onClick = [this] {
    StopTimer();
    if (services_.help) services_.help->ShowTopic(HelpContextId());
  };
  OPT_GeneralOptions.onClick = [this](int) { StopTimer(); };
  CHK_RememberSelection.onClick = [this] { StopTimer(); };
}

void GeneralOptionsForm::SetShowExplanationLabel(bool v) {
  showExplanation_ = v;
  if (!v) LBL_GeneralOptions.SetVisible(false);
}

void GeneralOptionsForm::SetShowSeparator(bool v) {
  showSeparator_ = v;
  if (!v) LIN_Separator.SetVisible(false);
}

void GeneralOptionsForm::SetShowHelp(bool v) {
  showHelp_ = v;
  BTN_Help.SetVisible(v);
}
void GeneralOptionsForm::SetShowCancel(bool v) {
  showCancel_ = v;
  BTN_Cancel.SetVisible(v);
}
void GeneralOptionsForm::SetShowRemember(bool v) {
  showRemember_ = v;
  CHK_RememberSelection.SetVisible(v);
}

void GeneralOptionsForm::ArrangeForm(bool /*makeFormOnTop*/) {
  const Twips marginY = static_cast<Twips>(15 * TwipsY(services_));
  const Twips optionGap = static_cast<Twips>(2 * TwipsY(services_));
  const Twips buttonGap = static_cast<Twips>(8 * TwipsX(services_));
  Twips content = 4000;
  for (int i = 0; i < NumOptions && i < 5; ++i) {
    if (services_.textMeasure)
      content = std::max(content, services_.textMeasure->TextWidth(OPT_GeneralOptions.ButtonCaption(i), Font()));
  }
  content += 315;
  Twips buttons = BTN_OK.Width();
  if (showCancel_) buttons += BTN_Cancel.Width() + buttonGap;
  if (showHelp_) buttons += BTN_Help.Width() + buttonGap;
  content = std::max(content, buttons);
  if (showRemember_) content = std::max(content, CHK_RememberSelection.Width());
  const Twips optionLeft = OPT_GeneralOptions.ButtonGeometry(1).left;
  const Twips formWidth = content + 2 * optionLeft;
  SetWidth(formWidth);
  const Twips b = BTN_OK.Width();
  const Twips g = buttonGap;
  const Twips m = formWidth / 2;
  if (showCancel_ && showHelp_) {
    BTN_OK.SetLeft(m - 1.5f * b - g);
    BTN_Cancel.SetLeft(m - b / 2);
    BTN_Help.SetLeft(m + b / 2 + g);
  } else if (showCancel_) {
    BTN_OK.SetLeft(m - b - g / 2);
    BTN_Cancel.SetLeft(m + g / 2);
  } else if (showHelp_) {
    BTN_OK.SetLeft(m - b - g / 2);
    BTN_Help.SetLeft(m + g / 2);
  } else {
    BTN_OK.SetLeft(m - b / 2);
  }
  // The explanation grows to the lines its text needs at the content width.
  Twips labelHeight = LBL_GeneralOptions.Height();
  if (services_.textMeasure && !LBL_GeneralOptions.Caption().empty()) {
    const Twips line = services_.textMeasure->TextHeight("A", Font());
    const Twips wide = services_.textMeasure->TextWidth(LBL_GeneralOptions.Caption(), Font());
    int lines = 1;
    for (char c : LBL_GeneralOptions.Caption())
      if (c == '\n') ++lines;
    lines = std::max(lines, static_cast<int>(wide / std::max<Twips>(content, 1)) + 1);
    labelHeight = std::max(labelHeight, line * static_cast<Twips>(lines));
  }
  LBL_GeneralOptions.Move(LBL_GeneralOptions.Left(), LBL_GeneralOptions.Top(), content, labelHeight);
  LIN_Separator.Move(LBL_GeneralOptions.Left(), LIN_Separator.Top(), content, LIN_Separator.Height());
  Twips top = marginY;
  if (showExplanation_) {
    LBL_GeneralOptions.SetTop(top);
    top += labelHeight + marginY;
  }
  if (showSeparator_) {
    LIN_Separator.SetTop(top);
    top += marginY;
  }
  for (int i = 0; i < 5; ++i) {
    const bool used = i < NumOptions;
    OPT_GeneralOptions.SetButtonVisible(i, used);
    if (!used) continue;
    const auto r = OPT_GeneralOptions.ButtonGeometry(i);
    OPT_GeneralOptions.SetButtonGeometry(i, r.left, top, content, r.height);
    top += r.height + optionGap;
  }
  top = top - optionGap + marginY;
  if (showRemember_) {
    CHK_RememberSelection.SetTop(top);
    top += CHK_RememberSelection.Height() + marginY;
  }
  BTN_OK.SetTop(top);
  BTN_Cancel.SetTop(top);
  BTN_Help.SetTop(top);
  const Twips caption = services_.screen ? services_.screen->CaptionHeight() : 330;
  SetHeight(top + BTN_OK.Height() + marginY + caption);
}

void GeneralOptionsForm::ShowFormCenterScreen() {
  if (!services_.screen) return;
  Move((services_.screen->Width() - Width()) / 2, (services_.screen->Height() - Height()) / 2);
}

void GeneralOptionsForm::SetTimer() {
  if (!timer_) return;
  timer_->SetInterval(30000);
  timer_->SetEnabled(true);
}

void GeneralOptionsForm::StopTimer() {
  if (timer_) timer_->SetEnabled(false);
}

void GeneralOptionsForm::TimerElapsed() { Accept(); }

void GeneralOptionsForm::Accept() {
  StopTimer();
  for (int i = 0; i < NumOptions && i < 5; ++i) {
    if (OPT_GeneralOptions.Value(i)) {
      OptChosen = static_cast<int16_t>(i);
      break;
    }
  }
  RememberChecked = CHK_RememberSelection.Value() == 1;
  Hide();
}

void GeneralOptionsForm::OnKeyDown(int& key, int shift) {
  if (key == kKeyF1) {
    BTN_Help.Click();
    key = 0;
  } else if (key == kKeyK && shift == kCtrl) {
    OpenCalculator(services_, appTitle_);
    key = 0;
  }
}

void GeneralOptionsForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (mode == unloadmode::CloseBox) {
    CancelProp = true;
    StopTimer();
  }
}

// ------------------------------------------------------------- name entry

NameForm::NameForm(Services& services, std::string appTitle)
    : Form("NameForm"), services_(services), appTitle_(std::move(appTitle)) {
  SetCaption("New Fluid Name");
  SetRunner(services.runner);
  Move(0, 0, 4500, 1800);
  LBL_Header.SetCaption("&Fluid Name:");
  Place(*this, LBL_Header, 240, 180, 3900, 255);
  Place(*this, TXT_Name, 240, 450, 3900, 315);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 900, 960, 1215, 345);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 2280, 960, 1215, 345);
  BTN_OK.onClick = [this] {
    if (!ValidateName()) return;
    Cancelled = false;
    Hide();
  };
  BTN_Cancel.onClick = [this] {
    Cancelled = true;
    Hide();
  };
}

bool NameForm::ValidateName() {
  const std::string& text = TXT_Name.Text();
  auto refuse = [this](const std::string& message) {
    if (services_.messages) services_.messages->Box(message, msg::Exclamation, appTitle_);
    return false;
  };
  for (char c : CharsNotAllowed) {
    if (text.find(c) != std::string::npos)
      return refuse("The name cannot contain any of the following characters: " + CharsNotAllowed);
  }
  const std::string trimmed = TrimBlanks(text);
  if (trimmed.empty()) return refuse("No name was entered.");
  if (DontAllowOnlyNumeric && IsNumericRegional(trimmed)) return refuse("The name cannot be only numeric.");
  return true;
}

void NameForm::OnActivate() {
  TXT_Name.SetSelStart(0);
  TXT_Name.SetSelLength(static_cast<int>(TXT_Name.Text().size()));
}

void NameForm::OnQueryUnload(bool& /*cancel*/, int mode) {
  if (mode == unloadmode::CloseBox) Cancelled = true;
}

// ------------------------------------------------------ progress (cancel)

CancelForm::CancelForm(Services& services) : Form("CancelForm") {
  SetCaption("Sorting...");
  SetRunner(services.runner);
  Move(0, 0, 4800, 1650);
  LBL_Info.SetAlignment(2);
  Place(*this, LBL_Info, 240, 240, 4200, 255);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetDefault(true);
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 1725, 720, 1215, 345);
  BTN_Cancel.onClick = [this] { Cancelled = true; };
}

// ------------------------------------------------------------ data format

DataFormatForm::DataFormatForm(Services& services) : Form("DataFormatForm"), services_(services) {
  SetCaption("Data Format");
  SetRunner(services.runner);
  Move(0, 0, 6600, 4800);
  LBL_FileContents.SetCaption("&File Contents:");
  Place(*this, LBL_FileContents, 240, 180, 3000, 255);
  Place(*this, LST_FileContents, 240, 450, 6000, 2400);
  LBL_Contents.SetCaption("Co&ntents:");
  Place(*this, LBL_Contents, 240, 2940, 6000, 255);
  FRM_Separator.SetCaption("Se&parator");
  Place(*this, FRM_Separator, 240, 3300, 3600, 700);
  AddControl(OPT_Separator);
  const char* captions[] = {"Co&mma", "&Space", "&Tab"};
  for (int i = 0; i < 3; ++i) {
    OPT_Separator.AddButton(i, captions[i]);
    OPT_Separator.SetButtonGeometry(i, 360 + 1150 * i, 3600, 1100, 285);
  }
  OPT_Separator.SetValue(0, true);
  CHK_IgnoreFirstLine.SetCaption("&Ignore First Line (Header)");
  Place(*this, CHK_IgnoreFirstLine, 4000, 3600, 2400, 285);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 1900, 4140, 1215, 345);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 3300, 4140, 1215, 345);
  OPT_Separator.onClick = [this](int i) { Separator = static_cast<int16_t>(i); };
  CHK_IgnoreFirstLine.onClick = [this] { IgnoreFirstLine = static_cast<int16_t>(CHK_IgnoreFirstLine.Value() ? 1 : 0); };
  BTN_OK.onClick = [this] { Hide(); };
  BTN_Cancel.onClick = [this] {
    Cancelled = true;
    Hide();
  };
}

void DataFormatForm::FillFileContentsList(const std::string& file) {
  LST_FileContents.Clear();
  std::ifstream in(file, std::ios::binary);
  if (!in) return;
  std::string line;
  int32_t count = 0;
  while (count < MaxDataPointsInTables + 2 && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    LST_FileContents.AddItem(line);
    ++count;
  }
}

void DataFormatForm::ShowCompressorFormat(const std::string& file, const std::string& format) {
  FillFileContentsList(file);
  LBL_Contents.SetCaption("Contents: " + format);
  Show(true);
}

// ------------------------------------------------------- transient control

TransientControlForm::TransientControlForm(Services& services, std::string appTitle,
                                           TransientControlSettings& settings)
    : Form("TransientControlForm"), services_(services), appTitle_(std::move(appTitle)), settings_(settings) {
  SetCaption("Transient Control");
  SetRunner(services.runner);
  Move(0, 0, 4800, 2700);
  LBL_Start.SetCaption("&Start Time:");
  Place(*this, LBL_Start, 240, 255, 1800, 255);
  Place(*this, TXT_Start, 2100, 225, 1500, 315);
  LBL_Stop.SetCaption("S&top Time:");
  Place(*this, LBL_Stop, 240, 675, 1800, 255);
  Place(*this, TXT_Stop, 2100, 645, 1500, 315);
  LBL_Step.SetCaption("Time Ste&p:");
  Place(*this, LBL_Step, 240, 1095, 1800, 255);
  Place(*this, TXT_Step, 2100, 1065, 1500, 315);
  LBL_Units.SetCaption("seconds");
  Place(*this, LBL_Units, 3700, 675, 900, 255);
  BTN_OK.SetCaption("&OK");
  BTN_OK.SetDefault(true);
  Place(*this, BTN_OK, 960, 1680, 1215, 345);
  BTN_Cancel.SetCaption("&Cancel");
  BTN_Cancel.SetCancel(true);
  Place(*this, BTN_Cancel, 2400, 1680, 1215, 345);
  BTN_OK.onClick = [this] {
    if (!Store()) return;
    Cancelled = false;
    Hide();
  };
  BTN_Cancel.onClick = [this] {
    Cancelled = true;
    Hide();
  };
}

void TransientControlForm::OnLoad() {
  TXT_Start.SetText(SingleToText(settings_.StartTime));
  TXT_Stop.SetText(SingleToText(settings_.StopTime));
  TXT_Step.SetText(SingleToText(settings_.TimeStep));
}

bool TransientControlForm::Store() {
  auto refuse = [this](const std::string& text) {
    if (services_.messages) services_.messages->Box(text, msg::Exclamation, appTitle_);
    return false;
  };
  TransientControlSettings s;
  const std::pair<TextBox*, float*> boxes[] = {{&TXT_Start, &s.StartTime}, {&TXT_Stop, &s.StopTime},
                                               {&TXT_Step, &s.TimeStep}};
  const char* names[] = {"start time", "stop time", "time step"};
  for (int i = 0; i < 3; ++i) {
    const std::string t = TrimBlanks(boxes[i].first->Text());
    if (t.empty() || !IsNumericRegional(t)) return refuse("The " + std::string(names[i]) + " must be a number.");
    *boxes[i].second = static_cast<float>(TextToDouble(t, true));
  }
  if (!(s.StopTime > s.StartTime)) return refuse("The stop time must be later than the start time.");
  if (!(s.TimeStep > 0.0f)) return refuse("The time step must be greater than zero.");
  settings_ = s;
  return true;
}

}  // namespace korvi::shell
