#pragma once
//! \brief The Qt view of a CommandBar on a QMainWindow: the menu-bar band
//! becomes the window's menu bar, menu and submenu bands QMenus, toolbar
//! bands QToolBars (objectName = band name), popup bands QMenus shown by
//! ExecPopup.  One QAction per band copy, all fed from the shared state; a
//! checkable action that toggles itself is put back before the click is
//! dispatched, so only code changes a check mark.

#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QToolBar>

#include <map>
#include <memory>
#include <string>
#include <functional>
#include <vector>

#include "platform/command_bar.h"

namespace korvi::qt {

class QtCommandBarView : public QObject {
  Q_OBJECT
 public:
  QtCommandBarView(CommandBar& bar, QMainWindow* window);
  ~QtCommandBarView() override;

  //! The icon of a tool (a null icon: none); read when the actions are built.
  std::function<QIcon(int32_t id)> iconProvider;
  //! Runs after every rebuild (the owner arranges the new toolbars).
  std::function<void()> afterRebuild;
  //! Rebuilds every menu and toolbar from the bar's layout.
  void Rebuild();
  QMenu* MenuFor(const std::string& band) const;
  QToolBar* ToolBarFor(const std::string& band) const;
  //! The actions of every copy of a tool.
  std::vector<QAction*> ActionsFor(int32_t id) const;
  //! Shows popup band \p band at \p globalPos; returns the chosen tool id
  //! after the menu closed (0 when nothing was chosen).  The choice is not
  //! dispatched through onClick.
  int32_t ExecPopup(const std::string& band, const QPoint& globalPos);
  //! True when the view shows \p bar.
  bool Shows(const CommandBar& bar) const { return &bar_ == &bar; }

 private:
  void OnChange(CommandChange c, int32_t id, int band);
  void MirrorTool(int32_t id);
  QAction* MakeAction(const ToolCopy& copy, QWidget* parent, bool inToolbar);
  CommandBar& bar_;
  QPointer<QMainWindow> window_;
  std::map<std::string, QPointer<QMenu>> menus_;
  std::map<std::string, QPointer<QToolBar>> toolbars_;
  std::map<int32_t, std::vector<QPointer<QAction>>> actions_;
  std::map<QAction*, int32_t> ids_;
  //! True once the bar is destroyed (the view then only waits to go).
  bool BarGone() const { return barAlive_.expired(); }
  std::weak_ptr<const void> barAlive_;
  bool inPopup_ = false;
  bool rebuilding_ = false;
};

}  // namespace korvi::qt
