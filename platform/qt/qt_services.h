#pragma once
//! \brief Qt implementations of the desktop services: clipboard, text
//! measuring, screen, common dialogs, help and outside programs, and the
//! clock that drives timers with QTimers.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <map>
#include <string>

#include "platform/services.h"
#include "platform/timer.h"

class QTextBrowser;
class QWidget;

namespace korvi::qt {

class QtClipboard : public Clipboard {
 public:
  std::string Text() const override;
  void SetText(std::string_view text) override;
  void SetPicture(const ClipboardPicture& picture) override;
  void Clear() override;
};

//! Measures with QFontMetricsF in twips of the screen.
class QtTextMeasure : public TextMeasure {
 public:
  Twips TextWidth(std::string_view text, const FontSpec& font) const override;
  Twips TextHeight(std::string_view text, const FontSpec& font) const override;
};

//! The primary screen: twips per pixel = 1440 / logical dpi.  The mouse
//! pointer is one override cursor level.
class QtScreen : public Screen {
 public:
  ~QtScreen() override;
  double TwipsPerPixelX() const override;
  double TwipsPerPixelY() const override;
  Twips Width() const override;
  Twips Height() const override;
  Twips WorkAreaLeft() const override;
  Twips WorkAreaTop() const override;
  Twips WorkAreaWidth() const override;
  Twips WorkAreaHeight() const override;
  Twips CaptionHeight() const override;
  int DoubleClickTimeMs() const override;
  int MousePointer() const override { return pointer_; }
  void SetMousePointer(int kind) override;
  void CursorPosition(int& x, int& y) const override;
  void SetCursorPosition(int x, int y) override;
  //! Finds the control's widget by its view name among the top-level widgets.
  bool ControlToScreen(const Control& control, int& x, int& y) const override;

 private:
  int pointer_ = 0;
  bool overridden_ = false;
};

//! QFileDialog ("A|*.x;*.y" becomes "A (*.x *.y)"), QColorDialog,
//! QFontDialog and the folder chooser.
class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<FileChoice> Open(const FileRequest& request) override;
  std::optional<FileChoice> Save(const FileRequest& request) override;
  std::optional<Color> ChooseColor(Color initial) override;
  std::optional<FontSpec> ChooseFont(const FontSpec& initial, float minSize, float maxSize) override;
  std::optional<std::string> BrowseFolder(std::string_view title, std::string_view start) override;

 private:
  QWidget* parent_;
};

//! Qt name filters for a filter text ("Text (*.txt)|*.txt" -> "Text (*.txt)").
QStringList QtNameFilters(std::string_view filter);

//! Help topics as HTML files "<folder>/<id>.html" in one modeless browser
//! window; documents through QDesktopServices; the calculator is the first
//! of gnome-calculator, galculator and kcalc found on PATH.
class QtHelp : public Help {
 public:
  explicit QtHelp(std::string helpFolder) : folder_(std::move(helpFolder)) {}
  ~QtHelp() override;
  void ShowTopic(int contextId) override;
  void ShowContents() override { ShowTopic(0); }
  bool OpenDocument(std::string_view pathOrAddress) override;
  bool StartCalculator() override;
  bool StartSystemInformation() override;

 private:
  std::string folder_;
  QPointer<QTextBrowser> browser_;
};

//! Drives each Timer with a QTimer.
class QtClock : public Clock {
 public:
  QtClock();
  ~QtClock() override;
  int64_t NowMs() const override { return elapsed_.elapsed(); }

 protected:
  void Attach(Timer& t) override;
  void Detach(Timer& t) override;
  void Changed(Timer& t) override;

 private:
  QElapsedTimer elapsed_;
  std::map<Timer*, QTimer*> timers_;
};

}  // namespace korvi::qt
