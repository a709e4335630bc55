#include "platform/status_bar.h"

#include <algorithm>

namespace korvi {

const StatusBar::Panel& StatusBar::At(int i) const {
  if (i < 1 || i > PanelCount()) throw ControlError(35600, "Index out of bounds");
  return panels_[static_cast<size_t>(i - 1)];
}

StatusBar::Panel& StatusBar::AtMut(int i) { return const_cast<Panel&>(At(i)); }

int StatusBar::AddPanel(std::string text, Twips width) {
  Panel p;
  p.text = std::move(text);
  p.width = width;
  panels_.push_back(std::move(p));
  NotifyView(ViewChange::Items);
  return PanelCount();
}

void StatusBar::RemovePanel(int i) {
  At(i);
  panels_.erase(panels_.begin() + (i - 1));
  NotifyView(ViewChange::Items);
}

void StatusBar::ClearPanels() {
  panels_.clear();
  NotifyView(ViewChange::Items);
}

void StatusBar::SetPanelText(int i, std::string t) {
  Panel& p = AtMut(i);
  if (p.text == t) return;
  p.text = std::move(t);
  NotifyView(ViewChange::Value);
}

void StatusBar::SetPanelWidth(int i, Twips w) {
  Panel& p = AtMut(i);
  p.width = std::max(w, p.minWidth);
  NotifyView(ViewChange::Items);
}

void StatusBar::SetPanelMinWidth(int i, Twips w) {
  Panel& p = AtMut(i);
  p.minWidth = w;
  if (p.width < w) p.width = w;
  NotifyView(ViewChange::Items);
}

void StatusBar::SetPanelVisible(int i, bool v) {
  AtMut(i).visible = v;
  NotifyView(ViewChange::Items);
}

void StatusBar::SetPanelBevel(int i, int bevel) {
  if (bevel < 0 || bevel > 2) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  AtMut(i).bevel = bevel;
  NotifyView(ViewChange::Items);
}

void StatusBar::SetPanelAutoSize(int i, int v) {
  if (v < 0 || v > 2) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  AtMut(i).autoSize = v;
  NotifyView(ViewChange::Items);
}

void StatusBar::SetPanelPicture(int i, PictureId p) {
  AtMut(i).picture = p;
  NotifyView(ViewChange::Items);
}

void StatusBar::SetPanelAlignment(int i, int a) {
  if (a < 0 || a > 2) throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  AtMut(i).alignment = a;
  NotifyView(ViewChange::Items);
}

void StatusBar::Layout() {
  Twips fixed = 0;
  int springs = 0;
  for (const Panel& p : panels_) {
    if (!p.visible) continue;
    if (p.autoSize == sbr::AutoSizeSpring) {
      ++springs;
    } else {
      fixed += p.width;
    }
  }
  if (springs == 0) return;
  Twips share = (Width() - fixed) / static_cast<Twips>(springs);
  for (Panel& p : panels_) {
    if (p.visible && p.autoSize == sbr::AutoSizeSpring) p.width = std::max(share, p.minWidth);
  }
  NotifyView(ViewChange::Items);
}

void StatusBar::UserPanelClick(int i) {
  At(i);
  if (onPanelClick) onPanelClick(i);
}

void StatusBar::UserPanelDblClick(int i) {
  At(i);
  if (onPanelDblClick) onPanelDblClick(i);
}

}  // namespace korvi
