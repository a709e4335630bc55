#pragma once
//! \brief The base of every neutral control: the members all controls share
//! (name, array index, container and tab page, enabled, visible, tag,
//! geometry in twips, colours, font, tooltip, tab order) and the hook through
//! which a toolkit view mirrors the control.  The neutral object is the
//! truth; a Qt widget only mirrors it.  A property set from code and a user
//! action go through the same method, so events fire the same way headless
//! and on screen.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/types.h"

namespace korvi {

class Form;

//! A failed control operation, carrying the error number callers test
//! (380 invalid property value, 381 invalid index, 35601 key not found,
//! 35602 duplicate key).
class ControlError : public std::runtime_error {
 public:
  ControlError(int number, const std::string& what) : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};

//! The key of a new tree node or list item is already in use.
class DuplicateKey : public ControlError {
 public:
  explicit DuplicateKey(const std::string& key)
      : ControlError(ctlerr::DuplicateKey, "Key is not unique in collection: " + key) {}
};

enum class ControlKind {
  TextBox,
  Label,
  Button,
  Frame,
  Image,
  CheckBox,
  OptionGroup,
  ListBox,
  ComboBox,
  ScrollBar,
  Slider,
  TabControl,
  TreeView,
  ListView,
  StatusBar,
  PictureBox,
  Grid,
  Graph,
  Other,
};

//! What changed, for a view that mirrors the control.
enum class ViewChange {
  Properties,  //!< common members (enabled, visible, geometry, colours, ...)
  Value,       //!< the control's value (text, check, selection, current tab)
  Items,       //!< the item list (list entries, nodes, panels, tabs)
  Focus,       //!< the control asked for the focus
  Detached,    //!< the control is being destroyed: the view must let go of it
};

class Control {
 public:
  Control(ControlKind kind, std::string name, int index = -1)
      : kind_(kind), name_(std::move(name)), index_(index) {}
  //! Tells its view and its form that it goes.
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  //! Index in its control array; -1 when the control is not an array element.
  int Index() const { return index_; }
  //! The name the view looks for: "Name" or "Name_<index>" for array elements.
  std::string ViewName() const { return index_ < 0 ? name_ : name_ + "_" + std::to_string(index_); }

  //! The form holding the control (null until added to one).
  Form* Owner() const { return owner_; }

  //! The frame, tab control or picture box holding the control; null when
  //! it lies directly on its form.
  Control* Container() const { return container_; }
  //! The tab page (0-based) when the container is a tab control; -1 otherwise.
  int ContainerPage() const { return page_; }
  void SetContainer(Control* container, int page = -1) {
    container_ = container;
    page_ = page;
    NotifyView(ViewChange::Properties);
  }
  //! True when the control lies, directly or through nested containers, in \p c.
  bool IsInside(const Control& c) const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v) { SetProp(enabled_, v); }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { SetProp(visible_, v); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string v) { tag_ = std::move(v); }

  // Geometry in twips.
  Twips Left() const { return left_; }
  Twips Top() const { return top_; }
  Twips Width() const { return width_; }
  Twips Height() const { return height_; }
  void SetLeft(Twips v) { SetProp(left_, v); }
  void SetTop(Twips v) { SetProp(top_, v); }
  void SetWidth(Twips v) { SetProp(width_, v); }
  void SetHeight(Twips v) { SetProp(height_, v); }
  void Move(Twips left, Twips top, Twips width, Twips height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    NotifyView(ViewChange::Properties);
  }

  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c) { SetProp(backColor_, c); }
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color c) { SetProp(foreColor_, c); }
  const FontSpec& Font() const { return font_; }
  void SetFont(const FontSpec& f) { SetProp(font_, f); }
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string v) { SetProp(toolTip_, std::move(v)); }
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int v) { tabIndex_ = v; }
  //! Mouse pointer over the control (pointer:: kinds).
  int MousePointer() const { return mousePointer_; }
  void SetMousePointer(int v) { SetProp(mousePointer_, v); }

  //! Stacking among overlapping controls: position 0 brings the control in
  //! front of the others, 1 sends it behind them.
  void ZOrder(int position = 0);
  //! The stacking stamp: of two overlapping controls the one with the
  //! higher stamp lies in front; 0 until ZOrder is first called.
  int64_t ZStamp() const { return zStamp_; }

  //! Gives the control the focus (the owning form records it; the view moves
  //! the real focus).  Fires onGotFocus of this control and onLostFocus of
  //! the control that had it.
  void SetFocus();
  //! True while the control has the focus on its form.
  bool HasFocus() const;
  //! How many times code asked for the focus (tests read it).
  int FocusRequests() const { return focusRequests_; }

  std::function<void()> onGotFocus;
  std::function<void()> onLostFocus;

  //! Empties the control's contents, as unloading its form does.
  virtual void ClearContents() {}

  //! The view that mirrors the control; called after every change.
  using ViewObserver = std::function<void(Control&, ViewChange)>;
  void SetViewObserver(ViewObserver o) { observer_ = std::move(o); }
  bool HasView() const { return static_cast<bool>(observer_); }
  //! Tells the current view to let go of the control (as if the control
  //! went) and forgets it; a view about to replace it calls this first.
  void ReleaseView() {
    if (auto o = std::move(observer_)) o(*this, ViewChange::Detached);
  }

 protected:
  void NotifyView(ViewChange what) {
    if (observer_) observer_(*this, what);
  }
  template <typename T, typename U>
  void SetProp(T& field, U&& v, ViewChange what = ViewChange::Properties) {
    if (field == v) return;
    field = std::forward<U>(v);
    NotifyView(what);
  }

 private:
  friend class Form;
  ControlKind kind_;
  std::string name_;
  int index_;
  Form* owner_ = nullptr;
  Control* container_ = nullptr;
  int page_ = -1;
  bool enabled_ = true;
  bool visible_ = true;
  std::string tag_;
  Twips left_ = 0, top_ = 0, width_ = 1215, height_ = 375;
  Color backColor_ = colors::WindowBackground;
  Color foreColor_ = colors::WindowText;
  FontSpec font_;
  std::string toolTip_;
  int tabIndex_ = 0;
  int mousePointer_ = pointer::Default;
  int focusRequests_ = 0;
  int64_t zStamp_ = 0;
  ViewObserver observer_;
};

//! What window helpers need of a data grid beyond the common members, so
//! that a form's grids can be greyed and cleared without knowing their class.
//! The grid control derives from it.
class GridControl : public Control {
 public:
  using Control::Control;
  //! 0 normal, 4 greyed.
  virtual int DisplayStyle() const = 0;
  virtual void SetDisplayStyle(int style) = 0;
  //! Clears \p area (1 = the non-fixed cells) of \p what (1 = text).
  virtual void ClearArea(int area, int what) = 0;
};

//! What window helpers need of a graph control: its background colour index
//! in the graph palette.  The graph control derives from it.
class GraphControl : public Control {
 public:
  using Control::Control;
  virtual int BackgroundColorIndex() const = 0;
  virtual void SetBackgroundColorIndex(int index) = 0;
};

}  // namespace korvi
