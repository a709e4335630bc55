#include "platform/controls/tab_control.h"

namespace korvi {

const TabControl::TabInfo& TabControl::At(int i) const {
  if (i < 0 || i >= Tabs()) throw ControlError(381, "Invalid property array index");
  return tabs_[static_cast<size_t>(i)];
}

TabControl::TabInfo& TabControl::At(int i) {
  if (i < 0 || i >= Tabs()) throw ControlError(381, "Invalid property array index");
  return tabs_[static_cast<size_t>(i)];
}

void TabControl::SetTabs(int n) {
  if (n < 1) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  while (Tabs() < n) tabs_.push_back(TabInfo{"Tab " + std::to_string(Tabs()), {}, {}, true, true, NoPicture});
  tabs_.resize(static_cast<size_t>(n));
  if (tab_ >= n) tab_ = n - 1;
  NotifyView(ViewChange::Items);
}

int TabControl::AddTab(std::string caption, std::string key) {
  tabs_.push_back(TabInfo{std::move(caption), std::move(key), {}, true, true, NoPicture});
  NotifyView(ViewChange::Items);
  return Tabs() - 1;
}

void TabControl::RemoveTab(int i) {
  At(i);  // range check
  tabs_.erase(tabs_.begin() + i);
  if (tabs_.empty()) {
    tab_ = -1;
  } else if (i < tab_ || tab_ >= Tabs()) {
    --tab_;
  }
  NotifyView(ViewChange::Items);
}

void TabControl::SetTab(int i) {
  if (i < 0 || i >= Tabs()) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  if (i == tab_) return;
  int previous = tab_;
  tab_ = i;
  NotifyView(ViewChange::Value);
  if (onClick) onClick(previous);
}

void TabControl::SetTabCaption(int i, std::string v) {
  At(i).caption = std::move(v);
  NotifyView(ViewChange::Items);
}

void TabControl::SetTabVisible(int i, bool v) {
  At(i).visible = v;
  NotifyView(ViewChange::Items);
}

void TabControl::SetTabEnabled(int i, bool v) {
  At(i).enabled = v;
  NotifyView(ViewChange::Items);
}

void TabControl::SetTabPicture(int i, PictureId v) {
  At(i).picture = v;
  NotifyView(ViewChange::Items);
}

void TabControl::UserSelect(int i) {
  if (!Enabled() || !At(i).enabled || !At(i).visible) {
    NotifyView(ViewChange::Value);
    return;
  }
  SetTab(i);
}

}  // namespace korvi
