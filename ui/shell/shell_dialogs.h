#pragma once
//! \brief The small shared dialogs of the program, without their toolkit:
//! the general option dialog (a few choices, remember box, 30-second
//! auto-accept), the name entry with validation, the progress window with
//! Cancel, the data format of an X-Y text file, and the transient control
//! window (start, stop and step of the extended-time simulation).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/progress.h"
#include "platform/services.h"
#include "platform/timer.h"

namespace korvi::shell {

//! Places a control on a form at a twips rectangle.
void Place(Form& form, Control& control, Twips left, Twips top, Twips width, Twips height);

// --------------------------------------------------------- general option

class GeneralOptionsForm : public Form {
 public:
  GeneralOptionsForm(Services& services, std::string appTitle);
  std::optional<bool> CancelledFlag() const override { return CancelProp; }

  int16_t NumOptions = 0;
  bool CancelProp = false;
  int16_t OptChosen = -1;
  bool RememberChecked = false;

  bool ShowExplanationLabel() const { return showExplanation_; }
  void SetShowExplanationLabel(bool v);
  bool ShowSeparator() const { return showSeparator_; }
  void SetShowSeparator(bool v);
  void SetShowHelp(bool v);
  void SetShowCancel(bool v);
  void SetShowRemember(bool v);
  void SetHelpID(int32_t id) { SetHelpContextId(id); }
  //! Sizes and places every control from the captions and flags.
  void ArrangeForm(bool makeFormOnTop);
  void ShowFormCenterScreen();
  //! Starts the 30-second auto-accept.
  void SetTimer();
  bool TimerRunning() const { return timer_ && timer_->Running(); }
  //! The auto-accept (what the timer runs after 30 s).
  void TimerElapsed();

  Label LBL_GeneralOptions{"LBL_GeneralOptions"};
  OptionGroup OPT_GeneralOptions{"OPT_GeneralOptions"};
  CheckBox CHK_RememberSelection{"CHK_RememberSelection"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};
  Button BTN_Help{"BTN_Help"};
  Frame LIN_Separator{"LIN_Separator"};

 protected:
  void OnKeyDown(int& key, int shift) override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  void StopTimer();
  void Accept();
  Services& services_;
  std::string appTitle_;
  bool showExplanation_ = true;
  bool showSeparator_ = true;
  bool showHelp_ = true;
  bool showCancel_ = true;
  bool showRemember_ = true;
  std::unique_ptr<Timer> timer_;
};

// ------------------------------------------------------------- name entry

class NameForm : public Form {
 public:
  NameForm(Services& services, std::string appTitle);
  std::optional<bool> CancelledFlag() const override { return Cancelled; }

  std::string CharsNotAllowed;
  bool DontAllowOnlyNumeric = false;
  bool Cancelled = false;

  //! The OK test: the first failing rule shows its message and returns false.
  bool ValidateName();

  Label LBL_Header{"LBL_Header"};
  TextBox TXT_Name{"TXT_Name"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

 protected:
  void OnLoad() override { DontAllowOnlyNumeric = false; }
  void OnActivate() override;
  void OnQueryUnload(bool& cancel, int mode) override;

 private:
  Services& services_;
  std::string appTitle_;
};

// ------------------------------------------------------ progress (cancel)

class CancelForm : public Form {
 public:
  explicit CancelForm(Services& services);
  std::optional<bool> CancelledFlag() const override { return Cancelled; }
  bool Cancelled = false;
  std::string PrimeLabel;
  void SetLabel(const std::string& text) { LBL_Info.SetCaption(text); }

  Label LBL_Info{"LBL_Info"};
  Button BTN_Cancel{"BTN_Cancel"};
};

//! A Progress sink over a CancelForm: the caption and text go to the
//! window, Cancel ends the operation at its next poll.
class CancelFormProgress : public Progress {
 public:
  explicit CancelFormProgress(CancelForm& form) : form_(form) {}
  void SetCaption(std::string_view caption) override { form_.SetCaption(std::string(caption)); }
  void SetText(std::string_view text) override { form_.SetLabel(std::string(text)); }
  void SetPercent(double percent) override { percent_ = percent; }
  bool Cancelled() const override { return form_.Cancelled; }
  bool Paused() const override { return false; }
  void Yield() override {
    if (yield) yield();
  }
  std::function<void()> yield;
  double Percent() const { return percent_; }

 private:
  CancelForm& form_;
  double percent_ = 0;
};

// ------------------------------------------------------------ data format

class DataFormatForm : public Form {
 public:
  explicit DataFormatForm(Services& services);
  std::optional<bool> CancelledFlag() const override { return Cancelled; }

  int16_t Separator = 0;
  int16_t IgnoreFirstLine = 0;
  bool Cancelled = false;
  //! The most lines shown is this + 2.
  int32_t MaxDataPointsInTables = 100;

  //! Lists the first lines of \p file (nothing when it cannot be read).
  void FillFileContentsList(const std::string& file);
  //! Fills the list, names the expected columns and shows the window modally.
  void ShowCompressorFormat(const std::string& file, const std::string& format);
  void ShowResistanceFormat(const std::string& file, const std::string& format) { ShowCompressorFormat(file, format); }

  Label LBL_FileContents{"LBL_FileContents"};
  ListBox LST_FileContents{"LST_FileContents"};
  Label LBL_Contents{"LBL_Contents"};
  Frame FRM_Separator{"FRM_Separator"};
  OptionGroup OPT_Separator{"OPT_Separator"};
  CheckBox CHK_IgnoreFirstLine{"CHK_IgnoreFirstLine"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

 private:
  Services& services_;
};

// ------------------------------------------------------- transient control

//! The extended-time simulation's start, stop and time step (seconds).
struct TransientControlSettings {
  float StartTime = 0.0f;
  float StopTime = 0.0f;
  float TimeStep = 0.0f;
  //! Stop after start and a positive step.
  bool Valid() const { return StopTime > StartTime && TimeStep > 0.0f; }
};

class TransientControlForm : public Form {
 public:
  TransientControlForm(Services& services, std::string appTitle, TransientControlSettings& settings);
  std::optional<bool> CancelledFlag() const override { return Cancelled; }
  bool Cancelled = true;
  //! Reads the three boxes; false (message shown) when a value is not a
  //! number or the times do not make a valid simulation.
  bool Store();

  Label LBL_Start{"LBL_Start"};
  TextBox TXT_Start{"TXT_Start"};
  Label LBL_Stop{"LBL_Stop"};
  TextBox TXT_Stop{"TXT_Stop"};
  Label LBL_Step{"LBL_Step"};
  TextBox TXT_Step{"TXT_Step"};
  Label LBL_Units{"LBL_Units"};
  Button BTN_OK{"BTN_OK"};
  Button BTN_Cancel{"BTN_Cancel"};

 protected:
  void OnLoad() override;

 private:
  Services& services_;
  std::string appTitle_;
  TransientControlSettings& settings_;
};

}  // namespace korvi::shell
