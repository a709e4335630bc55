#include "platform/controls/basic.h"

#include <algorithm>

#include "platform/form.h"

namespace korvi {

// ------------------------------------------------------------------ Control

Control::~Control() {
  if (owner_) owner_->RemoveControl(this);
  if (auto o = std::move(observer_)) o(*this, ViewChange::Detached);
}

bool Control::IsInside(const Control& c) const {
  for (const Control* p = container_; p; p = p->container_) {
    if (p == &c) return true;
  }
  return false;
}

void Control::ZOrder(int position) {
  // One program-wide sequence each way: every call lies in front of (or
  // behind) every earlier one.
  static int64_t front = 0;
  static int64_t back = 0;
  SetProp(zStamp_, position == 0 ? ++front : --back);
}

void Control::SetFocus() {
  ++focusRequests_;
  if (owner_) {
    owner_->MoveFocusTo(this);
  } else if (onGotFocus) {
    onGotFocus();
  }
  NotifyView(ViewChange::Focus);
}

bool Control::HasFocus() const { return owner_ && owner_->ActiveControl() == this; }

// ------------------------------------------------------------------ TextBox

void TextBox::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  selStart_ = static_cast<int>(text_.size());
  selLength_ = 0;
  NotifyView(ViewChange::Value);
  if (onChange) onChange();
}

void TextBox::SetSelStart(int v) {
  int n = static_cast<int>(text_.size());
  selStart_ = std::clamp(v, 0, n);
  selLength_ = std::min(selLength_, n - selStart_);
  NotifyView(ViewChange::Value);
}

void TextBox::SetSelLength(int v) {
  int n = static_cast<int>(text_.size());
  selLength_ = std::clamp(v, 0, n - selStart_);
  NotifyView(ViewChange::Value);
}

std::string TextBox::SelText() const {
  return text_.substr(static_cast<size_t>(selStart_), static_cast<size_t>(selLength_));
}

void TextBox::UserKeyPress(int ascii) {
  if (onKeyPress) onKeyPress(ascii);
  if (ascii == 0 || readOnly_) return;
  std::string t = text_;
  size_t start = static_cast<size_t>(selStart_);
  size_t len = static_cast<size_t>(selLength_);
  if (ascii == keys::Back) {
    if (len > 0) {
      t.erase(start, len);
    } else if (start > 0) {
      t.erase(start - 1, 1);
      --start;
    } else {
      return;
    }
  } else {
    std::string ins;
    if (ascii == keys::Return) {
      if (!multiLine_) return;
      ins = "\r\n";
    } else if (ascii < 32 && ascii != keys::Tab) {
      return;
    } else {
      ins.assign(1, static_cast<char>(ascii));
    }
    if (maxLength_ > 0 && static_cast<int>(t.size() - len + ins.size()) > maxLength_) return;
    t.replace(start, len, ins);
    start += ins.size();
  }
  bool changed = t != text_;
  text_ = std::move(t);
  selStart_ = static_cast<int>(start);
  selLength_ = 0;
  NotifyView(ViewChange::Value);
  if (changed && onChange) onChange();
}

int TextBox::UserKeyDown(int key, int shift) {
  if (onKeyDown) onKeyDown(key, shift);
  return key;
}

void TextBox::UserType(const std::string& text) {
  for (char ch : text) {
    int ascii = static_cast<unsigned char>(ch);
    if (UserKeyDown(ascii >= 'a' && ascii <= 'z' ? ascii - 32 : ascii, 0) == 0) continue;
    UserKeyPress(ascii);
  }
}

void TextBox::UserSetText(std::string text) {
  if (readOnly_) {
    NotifyView(ViewChange::Value);  // put the view back
    return;
  }
  SetText(std::move(text));
}

bool TextBox::UserLeave() {
  bool cancel = false;
  if (onValidate) onValidate(cancel);
  if (cancel) return false;
  if (Owner() && Owner()->ActiveControl() == this) {
    Owner()->MoveFocusTo(nullptr);
  } else if (onLostFocus) {
    onLostFocus();
  }
  return true;
}

void TextBox::ClearContents() {
  text_.clear();
  selStart_ = selLength_ = 0;
}

// ------------------------------------------------------------------ Button

void Button::Click() {
  if (onClick) onClick();
}

void Button::UserClick() {
  if (!Enabled() || !Visible()) return;
  Click();
}

// ------------------------------------------------------------------ CheckBox

void CheckBox::SetValue(int v) {
  if (v < 0 || v > 2) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  if (v == value_) return;
  value_ = v;
  NotifyView(ViewChange::Value);
  if (onClick) onClick();
}

void CheckBox::UserClick() {
  if (!Enabled()) {
    NotifyView(ViewChange::Value);
    return;
  }
  SetValue(value_ == 0 ? 1 : 0);
}

// ------------------------------------------------------------------ OptionGroup

void OptionGroup::AddButton(int index, std::string caption) {
  if (buttons_.count(index)) throw ControlError(360, "Object already loaded: " + Name() + "(" + std::to_string(index) + ")");
  buttons_[index].caption = std::move(caption);
  NotifyView(ViewChange::Items);
}

std::vector<int> OptionGroup::Indices() const {
  std::vector<int> out;
  for (const auto& [i, b] : buttons_) out.push_back(i);
  return out;
}

const OptionGroup::Button& OptionGroup::At(int index) const {
  auto it = buttons_.find(index);
  if (it == buttons_.end()) throw ControlError(340, "Control array element does not exist: " + Name() + "(" + std::to_string(index) + ")");
  return it->second;
}

OptionGroup::Button& OptionGroup::At(int index) {
  return const_cast<Button&>(static_cast<const OptionGroup*>(this)->At(index));
}

bool OptionGroup::Value(int index) const {
  At(index);
  return selected_ == index;
}

void OptionGroup::SetValue(int index, bool v) {
  At(index);
  if (!v) {
    if (selected_ == index) {
      selected_ = -1;
      NotifyView(ViewChange::Value);
    }
    return;
  }
  if (selected_ == index) return;
  selected_ = index;
  NotifyView(ViewChange::Value);
  if (onClick) onClick(index);
}

void OptionGroup::ClearAll() {
  if (selected_ == -1) return;
  selected_ = -1;
  NotifyView(ViewChange::Value);
}

bool OptionGroup::ButtonEnabled(int index) const { return At(index).enabled; }
void OptionGroup::SetButtonEnabled(int index, bool v) {
  Button& b = At(index);
  if (b.enabled == v) return;
  b.enabled = v;
  NotifyView(ViewChange::Items);
}
bool OptionGroup::ButtonVisible(int index) const { return At(index).visible; }
void OptionGroup::SetButtonVisible(int index, bool v) {
  Button& b = At(index);
  if (b.visible == v) return;
  b.visible = v;
  NotifyView(ViewChange::Items);
}
std::string OptionGroup::ButtonCaption(int index) const { return At(index).caption; }
void OptionGroup::SetButtonCaption(int index, std::string caption) {
  At(index).caption = std::move(caption);
  NotifyView(ViewChange::Items);
}

void OptionGroup::UserClick(int index) {
  if (!Enabled() || !At(index).enabled) {
    NotifyView(ViewChange::Value);
    return;
  }
  if (selected_ == index) {
    NotifyView(ViewChange::Value);  // the view may have unchecked it: put it back
    return;
  }
  SetValue(index, true);
}

// ------------------------------------------------------------------ ScrollBar

namespace {
void Check16(int v) {
  if (v < -32768 || v > 32767) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
}
}  // namespace

int ScrollBar::Clamp(int v) const { return std::clamp(v, std::min(min_, max_), std::max(min_, max_)); }

void ScrollBar::SetMin(int v) {
  Check16(v);
  min_ = v;
  NotifyView(ViewChange::Properties);
  if (Clamp(value_) != value_) SetValue(Clamp(value_));
}

void ScrollBar::SetMax(int v) {
  Check16(v);
  max_ = v;
  NotifyView(ViewChange::Properties);
  if (Clamp(value_) != value_) SetValue(Clamp(value_));
}

void ScrollBar::SetValue(int v) {
  if (Clamp(v) != v) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  if (v == value_) return;
  value_ = v;
  NotifyView(ViewChange::Value);
  if (onChange) onChange();
}

void ScrollBar::SetSmallChange(int v) {
  Check16(v);
  SetProp(smallChange_, v);
}

void ScrollBar::SetLargeChange(int v) {
  Check16(v);
  SetProp(largeChange_, v);
}

void ScrollBar::UserScroll(int v) {
  v = Clamp(v);
  dragging_ = true;
  if (v == value_) return;
  value_ = v;
  NotifyView(ViewChange::Value);
  if (onScroll) onScroll();
}

void ScrollBar::UserChange(int v) {
  v = Clamp(v);
  bool dragged = dragging_;
  dragging_ = false;
  if (v == value_ && !dragged) return;
  value_ = v;
  NotifyView(ViewChange::Value);
  if (onChange) onChange();
}

void OptionGroup::SetButtonGeometry(int index, Twips left, Twips top, Twips width, Twips height) {
  At(index).rect = ButtonRect{left, top, width, height};
}

}  // namespace korvi
