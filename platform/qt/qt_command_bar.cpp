#include "platform/qt/qt_command_bar.h"

#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QWidgetAction>

#include "platform/qt/text.h"

namespace korvi::qt {

QtCommandBarView::QtCommandBarView(CommandBar& bar, QMainWindow* window)
    : QObject(window), bar_(bar), window_(window), barAlive_(bar.Lifetime()) {
  bar_.SetViewObserver([this](CommandChange c, int32_t id, int band) { OnChange(c, id, band); });
  Rebuild();
}

QtCommandBarView::~QtCommandBarView() {
  if (!BarGone()) bar_.SetViewObserver(nullptr);
}

QMenu* QtCommandBarView::MenuFor(const std::string& band) const {
  auto it = menus_.find(band);
  return it == menus_.end() ? nullptr : it->second.data();
}

QToolBar* QtCommandBarView::ToolBarFor(const std::string& band) const {
  auto it = toolbars_.find(band);
  return it == toolbars_.end() ? nullptr : it->second.data();
}

std::vector<QAction*> QtCommandBarView::ActionsFor(int32_t id) const {
  std::vector<QAction*> out;
  auto it = actions_.find(id);
  if (it == actions_.end()) return out;
  for (const auto& a : it->second) {
    if (a) out.push_back(a);
  }
  return out;
}

QAction* QtCommandBarView::MakeAction(const ToolCopy& copy, QWidget* parent, bool inToolbar) {
  const ToolDefinition& def = bar_.Tool(copy.id);
  QAction* action = nullptr;
  if (def.kind == cbr::KindCombo && inToolbar) {
    auto* wa = new QWidgetAction(parent);
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("Tool_%1").arg(copy.id));
    int32_t id = copy.id;
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, id](int i) {
      if (!BarGone()) bar_.UserComboSelect(id, i);
    });
    wa->setDefaultWidget(combo);
    action = wa;
  } else if (def.kind == cbr::KindLabel && inToolbar) {
    auto* wa = new QWidgetAction(parent);
    auto* label = new QLabel(ToQString(copy.caption.value_or(def.caption)), parent);
    wa->setDefaultWidget(label);
    action = wa;
  } else {
    action = new QAction(parent);
  }
  std::string caption = copy.caption.value_or(def.caption);
  QString text = ToQString(caption);
  int tab = text.indexOf('\t');
  if (tab >= 0) {
    action->setShortcut(QKeySequence(text.mid(tab + 1)));
  }
  action->setText(text);
  action->setToolTip(ToQString(def.toolTip.empty() ? caption : def.toolTip));
  action->setStatusTip(ToQString(def.description));
  action->setObjectName(QStringLiteral("Tool_%1").arg(copy.id));
  if (iconProvider && (def.kind == cbr::KindButton || def.kind == cbr::KindSubmenu)) {
    const QIcon icon = iconProvider(copy.id);
    if (!icon.isNull()) action->setIcon(icon);
  }
  if (def.kind == cbr::KindSubmenu && !def.subBand.empty()) {
    if (QMenu* sub = MenuFor(def.subBand)) action->setMenu(sub);
  }
  int32_t id = copy.id;
  connect(action, &QAction::triggered, this, [this, id] {
    if (inPopup_ || rebuilding_ || BarGone()) return;
    bar_.UserClick(id);
  });
  connect(action, &QAction::hovered, this, [this, id] {
    if (!BarGone()) bar_.UserMenuItemEnter(id);
  });
  actions_[copy.id].push_back(action);
  ids_[action] = copy.id;
  return action;
}

void QtCommandBarView::Rebuild() {
  if (!window_ || BarGone()) return;
  rebuilding_ = true;
  for (auto& [name, m] : menus_) delete m.data();
  for (auto& [name, t] : toolbars_) delete t.data();
  // clear() only takes the menu bar's own actions off it; they are ours, so
  // they go too (later: one of them may be the one being triggered).
  for (QAction* a : window_->menuBar()->actions()) {
    if (ids_.count(a) && a->parent() == window_->menuBar()) a->deleteLater();
  }
  window_->menuBar()->clear();
  menus_.clear();
  toolbars_.clear();
  actions_.clear();
  ids_.clear();
  // Menus first, so submenu titles can reach them.
  for (int b = 0; b < bar_.BandCount(); ++b) {
    const Band& band = bar_.BandAt(b);
    if (band.type != cbr::BandType::Menu && band.type != cbr::BandType::Popup) continue;
    auto* menu = new QMenu(ToQString(band.caption), window_);
    menu->setObjectName(QString::fromStdString(band.name));
    std::string name = band.name;
    connect(menu, &QMenu::aboutToShow, this, [this, name] {
      if (!BarGone()) bar_.UserBandOpen(name);
    });
    menus_[band.name] = menu;
  }
  for (int b = 0; b < bar_.BandCount(); ++b) {
    const Band& band = bar_.BandAt(b);
    switch (band.type) {
      case cbr::BandType::MenuBar:
        for (const ToolCopy& c : band.tools) {
          QAction* a = MakeAction(c, window_->menuBar(), false);
          window_->menuBar()->addAction(a);
        }
        break;
      case cbr::BandType::Menu:
      case cbr::BandType::Popup: {
        QMenu* menu = menus_[band.name];
        for (const ToolCopy& c : band.tools) {
          if (c.beginGroup) menu->addSeparator();
          menu->addAction(MakeAction(c, menu, false));
        }
        break;
      }
      case cbr::BandType::Toolbar: {
        auto* tb = new QToolBar(ToQString(band.caption), window_);
        tb->setObjectName(QString::fromStdString(band.name));
        Qt::ToolBarArea area = band.dock == cbr::DockBottom ? Qt::BottomToolBarArea
                               : band.dock == cbr::DockLeft ? Qt::LeftToolBarArea
                               : band.dock == cbr::DockRight ? Qt::RightToolBarArea
                                                             : Qt::TopToolBarArea;
        window_->addToolBar(area, tb);
        for (const ToolCopy& c : band.tools) {
          if (c.beginGroup) tb->addSeparator();
          tb->addAction(MakeAction(c, tb, true));
        }
        tb->setVisible(band.visible);
        toolbars_[band.name] = tb;
        break;
      }
    }
  }
  for (int32_t id : bar_.ToolIds()) MirrorTool(id);
  rebuilding_ = false;
  if (afterRebuild) afterRebuild();
}

void QtCommandBarView::MirrorTool(int32_t id) {
  if (!bar_.HasTool(id)) return;
  const bool enabled = bar_.ToolEnabled(id), visible = bar_.ToolVisible(id), checked = bar_.ToolCheck(id);
  for (QAction* a : ActionsFor(id)) {
    QSignalBlocker block(a);
    a->setEnabled(enabled);
    a->setVisible(visible);
    a->setCheckable(checked || a->isCheckable());
    a->setChecked(checked);
    if (auto* wa = qobject_cast<QWidgetAction*>(a)) {
      if (auto* combo = qobject_cast<QComboBox*>(wa->defaultWidget())) {
        QSignalBlocker cb(combo);
        combo->clear();
        for (const std::string& s : bar_.ComboItems(id)) combo->addItem(ToQString(s));
        combo->setCurrentIndex(bar_.ComboListIndex(id));
        combo->setEnabled(enabled);
      }
    }
  }
}

void QtCommandBarView::OnChange(CommandChange c, int32_t id, int band) {
  switch (c) {
    case CommandChange::Layout:
      if (!rebuilding_) Rebuild();
      break;
    case CommandChange::ToolState:
    case CommandChange::ComboItems:
      MirrorTool(id);
      break;
    case CommandChange::ToolCaption:
      if (band >= 0) {
        const Band& b = bar_.BandAt(band);
        QString text = ToQString(bar_.ToolCaption(id, b.name));
        QObject* holder = b.type == cbr::BandType::Toolbar ? static_cast<QObject*>(ToolBarFor(b.name))
                          : b.type == cbr::BandType::MenuBar ? static_cast<QObject*>(window_ ? window_->menuBar() : nullptr)
                                                             : static_cast<QObject*>(MenuFor(b.name));
        for (QAction* a : ActionsFor(id)) {
          if (a->parent() == holder) a->setText(text);
        }
      }
      break;
    case CommandChange::BandState:
      if (band >= 0) {
        const Band& b = bar_.BandAt(band);
        if (QToolBar* tb = ToolBarFor(b.name)) tb->setVisible(b.visible);
      }
      break;
  }
}

int32_t QtCommandBarView::ExecPopup(const std::string& band, const QPoint& globalPos) {
  QMenu* menu = BarGone() ? nullptr : MenuFor(band);
  if (!menu) return 0;
  inPopup_ = true;
  QAction* chosen = menu->exec(globalPos);
  inPopup_ = false;
  if (!chosen) return 0;
  auto it = ids_.find(chosen);
  return it == ids_.end() ? 0 : it->second;
}

}  // namespace korvi::qt
