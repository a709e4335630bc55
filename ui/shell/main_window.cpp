#include "ui/shell/main_window.h"

#include <QResizeEvent>
#include <QStatusBar>

#include "platform/qt/binders.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_command_bar.h"
#include "platform/qt/text.h"
#include "ui/shell/command_layout.h"
#include "ui/shell/command_layout_file.h"

namespace korvi::shell {

MainWindow::MainWindow(std::string applicationTitle) : title_(std::move(applicationTitle)) {
  setObjectName(QStringLiteral("MDI_Form"));
  setWindowTitle(qt::ToQString(title_));
  LoadBuiltInLayout(commands_);
  view_ = new qt::QtCommandBarView(commands_, this);
  commands_.onClick = [this](int32_t id) {
    if (onCommand) onCommand(id);
  };
  for (const char* z : {"100%", "75%", "50%", "25%", "Fit", "Custom..."}) {
    commands_.AddComboItem(412, z);
    commands_.AddComboItem(413, z);
  }
  commands_.SelectComboEntry(412, 0);
  commands_.SelectComboEntry(413, 0);
  for (const char* s : {"General, Pipes and Junctions", "Pipes and Junctions", "Pipes", "Junctions", "General"}) {
    commands_.AddComboItem(416, s);
    commands_.AddComboItem(417, s);
  }
  commands_.SelectComboEntry(416, 0);
  commands_.SelectComboEntry(417, 0);
  // Toolbars of the inactive primary windows start hidden.
  for (const char* band : {"ModelData", "Output", "GraphResults", "VisualReport", "Optimization", "Align", "Nudge"}) {
    commands_.SetBandVisible(band, false);
  }

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("MdiArea"));
  mdi_->setBackground(QBrush(qt::ToQtColor(Rgb(128, 128, 128))));
  setCentralWidget(mdi_);

  status_.AddPanel("Ready", 4000);
  status_.SetPanelAutoSize(1, sbr::AutoSizeSpring);
  for (int i = 2; i <= 8; ++i) status_.AddPanel("", 900);
  status_.AddPanel("Scenario: Base Scenario", 3000);
  auto* sb = new QStatusBar(this);
  setStatusBar(sb);
  qt::BindOptions o;
  o.applyFont = false;
  qt::Bind(status_, sb, o);
}

MainWindow::~MainWindow() = default;

bool MainWindow::SaveLayout(const std::string& file, std::string& error) const {
  const QByteArray state = saveState().toBase64();
  return SaveCommandLayout(commands_, state.toStdString(), file, error);
}

bool MainWindow::LoadLayout(const std::string& file, std::string& error) {
  std::string state;
  if (!LoadCommandLayout(commands_, file, state, error)) return false;
  if (!state.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
  return true;
}

void MainWindow::SetModelTitle(const std::string& fileTitle) {
  setWindowTitle(qt::ToQString(fileTitle.empty() ? title_ : title_ + " - " + fileTitle));
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  status_.SetWidth(static_cast<Twips>(qt::PixelsToTwips(e->size().width())));
}

}  // namespace korvi::shell
