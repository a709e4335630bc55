#pragma once
//! \brief A tab control: serves both the tabbed dialog (pages that hold
//! controls) and the tab strip.  Tabs are 0-based; controls belong to a
//! page through their container page.  onClick(previousTab) fires when the
//! current tab changes, from code or from the user.

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace korvi {

class TabControl : public Control {
 public:
  explicit TabControl(std::string name, int index = -1) : Control(ControlKind::TabControl, std::move(name), index) {
    SetBackColor(colors::ButtonFace);
  }

  int Tabs() const { return static_cast<int>(tabs_.size()); }
  //! Sets the number of tabs; new tabs get the caption "Tab n".  The current
  //! tab moves to the last one when it no longer exists.
  void SetTabs(int n);
  //! Appends a tab; returns its index.
  int AddTab(std::string caption, std::string key = {});
  //! Removes tab \p i (a tab strip may end with no tabs; Tab() is then -1).
  //! The selected tab stays selected when an earlier one goes; removing the
  //! selected tab selects the one that takes its place.  Fires nothing.
  void RemoveTab(int i);

  int Tab() const { return tab_; }
  //! 0..Tabs-1, else error 380 and no event.  onClick(previous) when it changes.
  void SetTab(int i);

  std::string TabCaption(int i) const { return At(i).caption; }
  void SetTabCaption(int i, std::string v);
  bool TabVisible(int i) const { return At(i).visible; }
  void SetTabVisible(int i, bool v);
  bool TabEnabled(int i) const { return At(i).enabled; }
  void SetTabEnabled(int i, bool v);
  PictureId TabPicture(int i) const { return At(i).picture; }
  void SetTabPicture(int i, PictureId v);
  std::string TabKey(int i) const { return At(i).key; }
  void SetTabKey(int i, std::string v) { At(i).key = std::move(v); }
  std::string TabTag(int i) const { return At(i).tag; }
  void SetTabTag(int i, std::string v) { At(i).tag = std::move(v); }

  //! The page area inside the control, in twips of the control (the view
  //! reports it; defaults leave a 375-twip tab row).
  Twips ClientLeft() const { return clientLeft_; }
  Twips ClientTop() const { return clientTop_; }
  Twips ClientWidth() const { return clientWidth_ >= 0 ? clientWidth_ : Width() - 2 * clientLeft_; }
  Twips ClientHeight() const { return clientHeight_ >= 0 ? clientHeight_ : Height() - clientTop_ - clientLeft_; }
  void SetClientArea(Twips left, Twips top, Twips width, Twips height) {
    clientLeft_ = left;
    clientTop_ = top;
    clientWidth_ = width;
    clientHeight_ = height;
  }

  //! A click on tab \p i by the user; ignored on a disabled control or tab.
  void UserSelect(int i);

  std::function<void(int previousTab)> onClick;

 private:
  struct TabInfo {
    std::string caption;
    std::string key;
    std::string tag;
    bool visible = true;
    bool enabled = true;
    PictureId picture = NoPicture;
  };
  const TabInfo& At(int i) const;
  TabInfo& At(int i);
  std::vector<TabInfo> tabs_;
  int tab_ = 0;
  Twips clientLeft_ = 45, clientTop_ = 375, clientWidth_ = -1, clientHeight_ = -1;
};

}  // namespace korvi
