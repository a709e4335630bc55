#include "platform/form.h"

#include <stdexcept>

#include "platform/controls/basic.h"
#include "platform/services.h"

namespace korvi {

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
  for (Control* c : controls_) c->owner_ = nullptr;
  if (auto o = std::move(observer_)) o(*this, FormChange::Destroyed);
}

void Form::RemoveControl(Control* control) {
  std::erase(controls_, control);
  if (focus_ == control) focus_ = nullptr;
}

void Form::SetCaption(std::string caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Notify(FormChange::Caption);
}

void Form::Move(Twips left, Twips top, Twips width, Twips height) {
  left_ = left;
  top_ = top;
  if (width >= 0) width_ = width;
  if (height >= 0) height_ = height;
  Notify(FormChange::Geometry);
}

void Form::SetWindowState(int s) {
  if (s < 0 || s > 2) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  windowState_ = s;
  Notify(FormChange::Geometry);
}

void Form::AddControl(Control& control) {
  if (control.owner_ && control.owner_ != this) throw std::logic_error("control already on another form: " + control.Name());
  if (control.owner_ == this) return;
  control.owner_ = this;
  controls_.push_back(&control);
}

Control* Form::FindControl(const std::string& name, int index) const {
  for (Control* c : controls_) {
    if (c->Name() == name && c->Index() == index) return c;
  }
  return nullptr;
}

void Form::Load() {
  if (loaded_ || loading_) return;
  loading_ = true;
  loaded_ = true;
  try {
    OnLoad();
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
}

void Form::Show(bool modal, Form* owner) {
  Load();
  if (!loaded_) return;  // OnLoad unloaded the form
  owner_ = owner;
  if (modal) {
    if (modal_) throw std::logic_error("form already shown modally: " + caption_);
    if (!runner_) throw std::logic_error("no form runner to show \"" + caption_ + "\" modally");
    modal_ = true;
    visible_ = true;
    Notify(FormChange::Shown);
    try {
      runner_->RunModal(*this, owner);
    } catch (...) {
      modal_ = false;
      throw;
    }
    modal_ = false;
    return;
  }
  visible_ = true;
  Notify(FormChange::Shown);
  if (runner_) runner_->ShowModeless(*this, owner);
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  Notify(FormChange::Hidden);
}

bool Form::UnloadWithMode(int mode) {
  if (!loaded_) return true;
  bool cancel = false;
  OnQueryUnload(cancel, mode);
  if (cancel) return false;
  OnUnload(cancel);
  if (cancel) return false;
  visible_ = false;
  loaded_ = false;
  focus_ = nullptr;
  for (Control* c : controls_) c->ClearContents();
  Notify(FormChange::Unloaded);
  return true;
}

void Form::MoveFocusTo(Control* control) {
  if (focus_ == control) return;
  Control* previous = focus_;
  focus_ = control;
  if (previous && previous->onLostFocus) previous->onLostFocus();
  if (control && control->onGotFocus) control->onGotFocus();
  Notify(FormChange::Focus);
}

int Form::PreviewKey(int key, int shift) {
  if (keyPreview_) OnKeyDown(key, shift);
  return key;
}

int Form::UserKeyDown(int key, int shift, bool previewed) {
  if (!previewed) key = PreviewKey(key, shift);
  if (key == 0) return 0;
  if (key == keys::Return || key == keys::Escape) {
    for (Control* c : controls_) {
      if (c->Kind() != ControlKind::Button) continue;
      auto* b = static_cast<Button*>(c);
      if ((key == keys::Return && b->Default()) || (key == keys::Escape && b->Cancel())) {
        if (b->Enabled() && b->Visible()) {
          b->Click();
          return 0;
        }
      }
    }
  }
  return key;
}

void Form::UserActivate() { OnActivate(); }
void Form::UserDeactivate() { OnDeactivate(); }

void Form::UserResize(Twips width, Twips height, Twips scaleWidth, Twips scaleHeight) {
  width_ = width;
  height_ = height;
  scaleWidth_ = scaleWidth;
  scaleHeight_ = scaleHeight;
  OnResize();
}

}  // namespace korvi
