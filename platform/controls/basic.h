#pragma once
//! \brief The simple neutral controls: text box, label, button, frame, image,
//! check box, option-button group, scroll bar and slider.  Each holds its
//! state and fires its events; setting a value from code and a user action
//! go through the same method.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/controls/control.h"

namespace korvi {

//! An entry box.  Multi-line text holds CR LF line breaks.
class TextBox : public Control {
 public:
  explicit TextBox(std::string name, int index = -1) : Control(ControlKind::TextBox, std::move(name), index) {}

  const std::string& Text() const { return text_; }
  //! Sets the text; fires onChange when it differs.  The selection moves to
  //! the end of the new text with length 0.
  void SetText(std::string text);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  //! Clamped into the text.
  void SetSelStart(int v);
  void SetSelLength(int v);
  std::string SelText() const;

  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v) { SetProp(readOnly_, v); }
  //! 0 means no limit; applies to typing, not to text set from code.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int v) { SetProp(maxLength_, v); }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool v) { SetProp(multiLine_, v); }
  //! Text alignment: 0 left, 1 right, 2 centre.
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { SetProp(alignment_, v); }

  // ---- user actions (the view and tests call these)
  //! A typed character with its 1252 code: onKeyPress may change it or
  //! swallow it (0); a read-only box ignores it.  8 is backspace, 13 inserts
  //! CR LF in a multi-line box.
  void UserKeyPress(int ascii);
  //! A key pressed, before any character: onKeyDown may swallow it (0).
  //! Returns the key after the handler.
  int UserKeyDown(int key, int shift);
  //! Types each byte of \p text as a key press.
  void UserType(const std::string& text);
  //! The user edited the text directly in the view (paste, delete).
  void UserSetText(std::string text);
  //! The focus is leaving: onValidate may cancel (the focus then stays and
  //! false is returned); otherwise onLostFocus fires.
  bool UserLeave();

  std::function<void()> onChange;
  std::function<void(int& ascii)> onKeyPress;
  std::function<void(int& key, int shift)> onKeyDown;
  std::function<void(bool& cancel)> onValidate;

  void ClearContents() override;

 private:
  std::string text_;
  int selStart_ = 0;
  int selLength_ = 0;
  bool readOnly_ = false;
  int maxLength_ = 0;
  bool multiLine_ = false;
  int alignment_ = 0;
};

//! A caption on a form.  The caption keeps its "&" mnemonic marker.
class Label : public Control {
 public:
  explicit Label(std::string name, int index = -1) : Control(ControlKind::Label, std::move(name), index) {
    SetBackColor(colors::ButtonFace);
  }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v) { SetProp(caption_, std::move(v), ViewChange::Value); }
  //! 0 left, 1 right, 2 centre.
  int Alignment() const { return alignment_; }
  void SetAlignment(int v) { SetProp(alignment_, v); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v) { SetProp(wordWrap_, v); }
  std::function<void()> onClick;
  std::function<void()> onDblClick;

 private:
  std::string caption_;
  int alignment_ = 0;
  bool wordWrap_ = false;
};

//! A command button.  Click() from code runs onClick like a press.
class Button : public Control {
 public:
  explicit Button(std::string name, int index = -1) : Control(ControlKind::Button, std::move(name), index) {
    SetBackColor(colors::ButtonFace);
  }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v) { SetProp(caption_, std::move(v), ViewChange::Value); }
  //! Pressed by Enter on its form.
  bool Default() const { return default_; }
  void SetDefault(bool v) { SetProp(default_, v); }
  //! Pressed by Esc on its form.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool v) { SetProp(cancel_, v); }
  PictureId Picture() const { return picture_; }
  void SetPicture(PictureId v) { SetProp(picture_, v); }

  //! Runs onClick (also for a disabled button: code may press any button).
  void Click();
  //! A press by the user: ignored while the button is disabled or hidden.
  void UserClick();
  std::function<void()> onClick;

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
  PictureId picture_ = NoPicture;
};

//! A frame: a captioned container of other controls.
class Frame : public Control {
 public:
  explicit Frame(std::string name, int index = -1) : Control(ControlKind::Frame, std::move(name), index) {
    SetBackColor(colors::ButtonFace);
  }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v) { SetProp(caption_, std::move(v), ViewChange::Value); }

 private:
  std::string caption_;
};

//! A picture shown on a form.
class Image : public Control {
 public:
  explicit Image(std::string name, int index = -1) : Control(ControlKind::Image, std::move(name), index) {}
  PictureId Picture() const { return picture_; }
  void SetPicture(PictureId v) { SetProp(picture_, v, ViewChange::Value); }
  bool Stretch() const { return stretch_; }
  void SetStretch(bool v) { SetProp(stretch_, v); }
  std::function<void()> onClick;
  std::function<void()> onDblClick;

 private:
  PictureId picture_ = NoPicture;
  bool stretch_ = false;
};

//! A check box: Value 0 unchecked, 1 checked, 2 greyed.
class CheckBox : public Control {
 public:
  explicit CheckBox(std::string name, int index = -1) : Control(ControlKind::CheckBox, std::move(name), index) {
    SetBackColor(colors::ButtonFace);
  }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string v) { SetProp(caption_, std::move(v)); }
  int Value() const { return value_; }
  //! 0, 1 or 2 (else error 380); fires onClick when the value changes.
  void SetValue(int v);
  //! A click by the user: unchecked becomes checked, checked or greyed
  //! becomes unchecked; ignored while disabled.
  void UserClick();
  std::function<void()> onClick;
  void ClearContents() override { value_ = 0; }

 private:
  std::string caption_;
  int value_ = 0;
};

//! A group of option buttons addressed by their array index (indices need
//! not be contiguous: 1, 2, 4).  At most one button is selected; none
//! selected is a valid state, so "clear, then select" runs onClick again.
class OptionGroup : public Control {
 public:
  explicit OptionGroup(std::string name) : Control(ControlKind::OptionGroup, std::move(name)) {
    SetBackColor(colors::ButtonFace);
  }

  //! Adds the button with array index \p index (error 360-like ControlError
  //! when the index is already used).
  void AddButton(int index, std::string caption = {});
  bool HasButton(int index) const { return buttons_.count(index) != 0; }
  //! The button indices in ascending order (the group's order).
  std::vector<int> Indices() const;
  int Count() const { return static_cast<int>(buttons_.size()); }

  bool Value(int index) const;
  //! true selects button \p index (the others are cleared) and fires
  //! onClick(index) when it was not selected; false clears it, no event.
  void SetValue(int index, bool v);
  //! The selected index, or -1 when none is selected.
  int Selected() const { return selected_; }
  //! Clears every button; no event.
  void ClearAll();

  bool ButtonEnabled(int index) const;
  void SetButtonEnabled(int index, bool v);
  bool ButtonVisible(int index) const;
  void SetButtonVisible(int index, bool v);
  std::string ButtonCaption(int index) const;
  void SetButtonCaption(int index, std::string caption);
  //! Where a view without a designed layout places button \p index (twips,
  //! inside the group's container); a width of 0 means "not placed".
  void SetButtonGeometry(int index, Twips left, Twips top, Twips width, Twips height);
  struct ButtonRect {
    Twips left = 0, top = 0, width = 0, height = 0;
  };
  ButtonRect ButtonGeometry(int index) const { return At(index).rect; }

  //! A click by the user on button \p index; ignored when the group or the
  //! button is disabled.  Selects it (onClick when newly selected).
  void UserClick(int index);

  std::function<void(int index)> onClick;
  void ClearContents() override { selected_ = -1; }

 private:
  struct Button {
    std::string caption;
    bool enabled = true;
    bool visible = true;
    ButtonRect rect;
  };
  const Button& At(int index) const;
  Button& At(int index);
  std::map<int, Button> buttons_;
  int selected_ = -1;
};

//! A scroll bar; its values are 16-bit as the program stores them.
class ScrollBar : public Control {
 public:
  explicit ScrollBar(std::string name, int index = -1, bool horizontal = true)
      : ScrollBar(ControlKind::ScrollBar, std::move(name), index, horizontal) {}

  bool Horizontal() const { return horizontal_; }
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  int SmallChange() const { return smallChange_; }
  int LargeChange() const { return largeChange_; }
  //! Each must be within -32768..32767 (else error 380).  Changing the range
  //! pulls the value into it (onChange fires when it moves).
  void SetMin(int v);
  void SetMax(int v);
  //! Between Min and Max (either order), else error 380 and no event.
  //! onChange fires when the value changes.
  void SetValue(int v);
  void SetSmallChange(int v);
  void SetLargeChange(int v);

  //! The user drags the thumb: the value follows and onScroll fires.
  void UserScroll(int v);
  //! The user ends a change (click on an arrow or the track, thumb
  //! released): onChange fires when the value moved, or after a drag.
  void UserChange(int v);

  std::function<void()> onChange;
  std::function<void()> onScroll;

 protected:
  ScrollBar(ControlKind kind, std::string name, int index, bool horizontal)
      : Control(kind, std::move(name), index), horizontal_(horizontal) {}

 private:
  int Clamp(int v) const;
  bool horizontal_;
  bool dragging_ = false;
  int min_ = 0, max_ = 32767, value_ = 0, smallChange_ = 1, largeChange_ = 1;
};

//! A slider (track bar); same value rules as the scroll bar.
class Slider : public ScrollBar {
 public:
  explicit Slider(std::string name, int index = -1) : ScrollBar(ControlKind::Slider, std::move(name), index, true) {
    SetMax(10);
  }
  int TickFrequency() const { return tickFrequency_; }
  void SetTickFrequency(int v) { SetProp(tickFrequency_, v); }

 private:
  int tickFrequency_ = 1;
};

}  // namespace korvi
