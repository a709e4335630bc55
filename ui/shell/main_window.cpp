#include "ui/shell/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "platform/qt/binders.h"
#include "platform/qt/convert.h"
#include "platform/qt/qt_command_bar.h"
#include "platform/qt/text.h"
#include "ui/shell/command_icons.h"
#include "ui/shell/command_layout.h"

namespace korvi::shell {

MainWindow::MainWindow(std::string applicationTitle) : title_(std::move(applicationTitle)) {
  setObjectName(QStringLiteral("MDI_Form"));
  setWindowTitle(QString::fromStdString(title_));
  setWindowIcon(QIcon(QStringLiteral(":/pictures/111.svg")));
  SelectIconTheme();
  LoadBuiltInLayout(commands_);
  state_ = std::make_unique<MainWindowState>(commands_, status_);
  state_->SetupAllToolbarCombos();
  view_ = new qt::QtCommandBarView(commands_, this);
  view_->iconProvider = [](int32_t id) { return ToolIcon(id); };
  // The shared toolbars stand on a second row, so the active window's
  // toolbar has the first row to itself.
  view_->afterRebuild = [this] {
    if (QToolBar* common = view_->ToolBarFor("Common")) insertToolBarBreak(common);
    ApplyToolbarTextStyle(textStyle_);
    if (!toolTips_) ApplyToolbarTooltips(false);
  };
  view_->Rebuild();
  commands_.onClick = [this](int32_t id) {
    if (onCommand) onCommand(id);
  };
  // Toolbars of the inactive primary windows start hidden.
  for (const char* band : {"ModelData", "Output", "GraphResults", "VisualReport", "Align", "Nudge"}) {
    commands_.SetBandVisible(band, false);
  }

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("MdiArea"));
  mdi_->setBackground(QBrush(qt::ToQtColor(Rgb(128, 128, 128))));
  setCentralWidget(mdi_);

  auto* sb = new QStatusBar(this);
  setStatusBar(sb);
  qt::BindOptions o;
  o.applyFont = false;
  qt::Bind(status_, sb, o);
  ApplyToolbarTextStyle(0);
}

MainWindow::~MainWindow() = default;

void MainWindow::ApplyToolbarTextStyle(int16_t style) {
  textStyle_ = style;
  Qt::ToolButtonStyle s = Qt::ToolButtonIconOnly;
  switch (style) {
    case 1: s = Qt::ToolButtonTextUnderIcon; break;
    case 2: s = Qt::ToolButtonTextBesideIcon; break;
    case 3: s = Qt::ToolButtonTextOnly; break;
    default: s = Qt::ToolButtonIconOnly; break;
  }
  setToolButtonStyle(s);
  for (QToolBar* tb : findChildren<QToolBar*>()) tb->setToolButtonStyle(s);
}

void MainWindow::ApplyToolbarTooltips(bool show) {
  const bool changed = show != toolTips_;
  toolTips_ = show;
  if (show) {
    // The actions are built with their tooltips.
    if (changed && view_) view_->Rebuild();
    return;
  }
  for (QToolBar* tb : findChildren<QToolBar*>()) {
    for (QAction* a : tb->actions()) a->setToolTip(QString());
  }
}

bool MainWindow::SaveLayout(const std::string& file, std::string& error) const {
  const QByteArray state = saveState().toBase64();
  return SaveCommandLayout(commands_, state.toStdString(), file, error, CurrentPlacement());
}

bool MainWindow::LoadLayout(const std::string& file, std::string& error) {
  std::string state;
  std::optional<WindowPlacement> placement;
  if (!LoadCommandLayout(commands_, file, state, error, &placement)) return false;
  if (!state.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
  PlaceOnScreen(placement);
  return true;
}

WindowPlacement MainWindow::CurrentPlacement() const {
  const QRect g = isMaximized() ? normalGeometry() : geometry();
  return WindowPlacement{g.x(), g.y(), g.width(), g.height(), isMaximized()};
}

void MainWindow::PlaceOnScreen(const std::optional<WindowPlacement>& saved) {
  QScreen* screen = nullptr;
  if (saved) screen = QGuiApplication::screenAt(QPoint(saved->left + saved->width / 2, saved->top + saved->height / 2));
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
  const WindowPlacement p = FitPlacement(saved, avail.x(), avail.y(), avail.width(), avail.height());
  resize(p.width, p.height);
  move(p.left, p.top);
  if (p.maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::SetModelTitle(const std::string& fileTitle) {
  // File names are native (UTF-8), not Windows-1252 text.
  const QString name = QString::fromStdString(fileTitle);
  setWindowTitle(fileTitle.empty() ? QString::fromStdString(title_)
                                   : QString::fromStdString(title_) + QStringLiteral(" - ") + name);
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  status_.SetWidth(static_cast<Twips>(qt::PixelsToTwips(e->size().width())));
}

void MainWindow::closeEvent(QCloseEvent* e) {
  if (onCloseRequest && !onCloseRequest()) {
    e->ignore();
    return;
  }
  e->accept();
}

}  // namespace korvi::shell
