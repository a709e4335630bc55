#pragma once
//! \brief The main window of the program: a QMainWindow carrying the
//! command bars (menus and toolbars from the command registry, with
//! icons), an MDI area for the primary windows and the status bar.  Its
//! state without the toolkit (menu rules, checklist, status panels) is the
//! MainWindowState it owns; commands reach `onCommand`.

#include <QMainWindow>
#include <QMdiArea>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/command_bar.h"
#include "platform/status_bar.h"
#include "ui/shell/command_layout_file.h"
#include "ui/shell/main_window_state.h"

namespace korvi::qt {
class QtCommandBarView;
}

namespace korvi::shell {

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  //! Status panels: 9 is the scenario panel.
  static constexpr int ScenarioPanel = 9;

  explicit MainWindow(std::string applicationTitle = "QEB Korvi");
  ~MainWindow() override;

  CommandBar& Commands() { return commands_; }
  StatusBar& Status() { return status_; }
  MainWindowState& State() { return *state_; }
  QMdiArea* Mdi() const { return mdi_; }
  qt::QtCommandBarView* CommandView() const { return view_; }

  //! Saves and restores the command bar layout (band visibility, docking,
  //! the toolbar positions) and the window's place; false with \p error on
  //! failure.  A loaded place is fitted within the screen.
  bool SaveLayout(const std::string& file, std::string& error) const;
  bool LoadLayout(const std::string& file, std::string& error);
  //! Gives the window its place: \p saved fitted within the screen that
  //! holds it, or most of the screen without one.
  void PlaceOnScreen(const std::optional<WindowPlacement>& saved);
  //! The window's place now (pixels).
  WindowPlacement CurrentPlacement() const;

  //! Shows the model file name in the caption ("<title> - <file>"); the
  //! name is a native (UTF-8) file name.
  void SetModelTitle(const std::string& fileTitle);
  //! The toolbar text style (0 default, 1 text below, 2 text beside, 3
  //! text only) and toolbar tooltips.
  void ApplyToolbarTextStyle(int16_t style);
  void ApplyToolbarTooltips(bool show);

  //! Runs for every clicked tool id.
  std::function<void(int32_t id)> onCommand;
  //! The close box: true lets the window close (the program ends).
  std::function<bool()> onCloseRequest;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  std::string title_;
  CommandBar commands_;
  StatusBar status_{"SBR_StatusBar"};
  std::unique_ptr<MainWindowState> state_;
  qt::QtCommandBarView* view_ = nullptr;
  QMdiArea* mdi_ = nullptr;
  int16_t textStyle_ = 0;
  bool toolTips_ = true;
};

}  // namespace korvi::shell
