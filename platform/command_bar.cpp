#include "platform/command_bar.h"

#include "platform/controls/control.h"
#include "platform/services.h"

namespace korvi {

namespace {
[[noreturn]] void NoTool(int32_t id) { throw ControlError(35601, "Tool not found: " + std::to_string(id)); }
[[noreturn]] void NoBand(const std::string& name) { throw ControlError(35601, "Band not found: " + name); }
}  // namespace

void CommandBar::DefineTool(ToolDefinition def) {
  int32_t id = def.id;
  tools_[id] = std::move(def);
  states_.try_emplace(id);
  Notify(CommandChange::Layout, 0, -1);
}

const ToolDefinition& CommandBar::Tool(int32_t id) const {
  auto it = tools_.find(id);
  if (it == tools_.end()) NoTool(id);
  return it->second;
}

std::vector<int32_t> CommandBar::ToolIds() const {
  std::vector<int32_t> out;
  for (const auto& [id, def] : tools_) out.push_back(id);
  return out;
}

int CommandBar::AddBand(Band band) {
  for (const ToolCopy& c : band.tools) Tool(c.id);
  bands_.push_back(std::move(band));
  Notify(CommandChange::Layout, 0, -1);
  return BandCount() - 1;
}

void CommandBar::AddToolToBand(int bandIndex, ToolCopy copy) {
  BandAt(bandIndex);
  Tool(copy.id);
  bands_[static_cast<size_t>(bandIndex)].tools.push_back(std::move(copy));
  Notify(CommandChange::Layout, 0, bandIndex);
}

const Band& CommandBar::BandAt(int index) const {
  if (index < 0 || index >= BandCount()) throw ControlError(35600, "Index out of bounds");
  return bands_[static_cast<size_t>(index)];
}

int CommandBar::GetBandIndex(const std::string& name) const {
  for (size_t i = 0; i < bands_.size(); ++i) {
    if (bands_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const Band* CommandBar::BandById(int bandId) const {
  for (const Band& b : bands_) {
    if (b.bandId && *b.bandId == bandId) return &b;
  }
  return nullptr;
}

void CommandBar::ClearLayout() {
  tools_.clear();
  states_.clear();
  bands_.clear();
  Notify(CommandChange::Layout, 0, -1);
}

const CommandBar::ToolState& CommandBar::State(int32_t id) const {
  auto it = states_.find(id);
  if (it == states_.end()) NoTool(id);
  return it->second;
}

CommandBar::ToolState& CommandBar::StateMut(int32_t id) {
  auto it = states_.find(id);
  if (it == states_.end()) NoTool(id);
  return it->second;
}

int CommandBar::RequireBand(const std::string& name) const {
  int i = GetBandIndex(name);
  if (i < 0) NoBand(name);
  return i;
}

ToolCopy* CommandBar::CopyIn(int bandIndex, int32_t id) {
  for (ToolCopy& c : bands_[static_cast<size_t>(bandIndex)].tools) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

void CommandBar::SetToolEnabled(int32_t id, bool v) {
  ToolState& s = StateMut(id);
  if (s.enabled == v) return;
  s.enabled = v;
  Notify(CommandChange::ToolState, id, -1);
}

void CommandBar::SetToolVisible(int32_t id, bool v) {
  ToolState& s = StateMut(id);
  if (s.visible == v) return;
  s.visible = v;
  Notify(CommandChange::ToolState, id, -1);
}

void CommandBar::SetToolCheck(int32_t id, bool v) {
  ToolState& s = StateMut(id);
  if (s.checked == v) return;
  s.checked = v;
  Notify(CommandChange::ToolState, id, -1);
}

std::string CommandBar::ToolCaption(int32_t id, const std::string& band) const {
  const ToolDefinition& def = Tool(id);
  if (band.empty()) return def.caption;
  int b = RequireBand(band);
  for (const ToolCopy& c : bands_[static_cast<size_t>(b)].tools) {
    if (c.id == id) return c.caption.value_or(def.caption);
  }
  NoTool(id);
}

void CommandBar::SetToolCaption(int32_t id, const std::string& caption, const std::string& band) {
  const ToolDefinition& def = Tool(id);
  auto apply = [&](int b) {
    ToolCopy* c = CopyIn(b, id);
    if (!c) return false;
    if (c->caption.value_or(def.caption) != caption) {
      c->caption = caption;
      Notify(CommandChange::ToolCaption, id, b);
    }
    return true;
  };
  if (band.empty()) {
    for (int b = 0; b < BandCount(); ++b) apply(b);
    return;
  }
  if (!apply(RequireBand(band))) NoTool(id);
}

void CommandBar::SetBandToolSeparator(const std::string& band, int32_t id, bool v) {
  if (band.empty()) return;
  int b = RequireBand(band);
  ToolCopy* c = CopyIn(b, id);
  if (!c) NoTool(id);
  if (c->beginGroup == v) return;
  c->beginGroup = v;
  Notify(CommandChange::Layout, 0, b);
}

bool CommandBar::BandToolSeparator(const std::string& band, int32_t id) const {
  int b = RequireBand(band);
  for (const ToolCopy& c : bands_[static_cast<size_t>(b)].tools) {
    if (c.id == id) return c.beginGroup;
  }
  NoTool(id);
}

bool CommandBar::BandVisible(const std::string& band) const { return bands_[static_cast<size_t>(RequireBand(band))].visible; }

void CommandBar::SetBandVisible(const std::string& band, bool v) {
  int b = RequireBand(band);
  if (bands_[static_cast<size_t>(b)].visible == v) return;
  bands_[static_cast<size_t>(b)].visible = v;
  Notify(CommandChange::BandState, 0, b);
}

void CommandBar::SetBandDock(const std::string& band, int dock) {
  int b = RequireBand(band);
  bands_[static_cast<size_t>(b)].dock = dock;
  Notify(CommandChange::BandState, 0, b);
}

void CommandBar::AddComboItem(int32_t id, std::string text) {
  StateMut(id).comboItems.push_back(std::move(text));
  Notify(CommandChange::ComboItems, id, -1);
}

void CommandBar::ClearComboItems(int32_t id) {
  ToolState& s = StateMut(id);
  s.comboItems.clear();
  s.listIndex = -1;
  Notify(CommandChange::ComboItems, id, -1);
}

void CommandBar::SelectComboEntry(int32_t id, int index) {
  ToolState& s = StateMut(id);
  if (index < -1 || index >= static_cast<int>(s.comboItems.size())) {
    throw ControlError(ctlerr::InvalidPropertyValue, "Invalid property value");
  }
  s.listIndex = index;
  if (index >= 0) s.text = s.comboItems[static_cast<size_t>(index)];
  Notify(CommandChange::ComboItems, id, -1);
}

std::string CommandBar::ComboText(int32_t id) const { return State(id).text; }

void CommandBar::SetComboText(int32_t id, std::string text) {
  StateMut(id).text = std::move(text);
  Notify(CommandChange::ComboItems, id, -1);
}

void CommandBar::ReplaceLastComboEntry(int32_t id, std::string text) {
  ToolState& s = StateMut(id);
  if (!s.comboItems.empty()) s.comboItems.pop_back();
  s.comboItems.push_back(std::move(text));
  if (s.listIndex == static_cast<int>(s.comboItems.size()) - 1) s.text = s.comboItems.back();
  Notify(CommandChange::ComboItems, id, -1);
}

int32_t CommandBar::ShowPopup(FormRunner& runner, const std::string& band, Twips x, Twips y) {
  RequireBand(band);
  return runner.ShowPopup(*this, band, x, y);
}

void CommandBar::UserClick(int32_t id) {
  const ToolState& s = State(id);
  // The view may have toggled its own check mark: put the shared state back.
  Notify(CommandChange::ToolState, id, -1);
  if (!s.enabled || !s.visible) return;
  if (onClick) onClick(id);
}

void CommandBar::UserComboSelect(int32_t id, int index) {
  if (!ToolEnabled(id)) {
    Notify(CommandChange::ComboItems, id, -1);
    return;
  }
  SelectComboEntry(id, index);
  if (onComboSelChange) onComboSelChange(id);
}

void CommandBar::UserBandOpen(const std::string& band) {
  if (onBandOpen) onBandOpen(band);
}

void CommandBar::UserMenuItemEnter(int32_t id) {
  if (onMenuItemEnter) onMenuItemEnter(id);
}

void CommandBar::Reset() {
  if (onReset) onReset();
}

}  // namespace korvi
