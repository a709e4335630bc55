#include "ui/shell/command_dispatcher.h"

namespace korvi::shell {

bool IsNoActionTool(int32_t id) {
  switch (id) {
    case 400: case 410: case 411: case 414: case 415: case 481: case 600:
    case 1109: case 1112: case 1114: case 1207: case 1208: case 1217: case 1307: case 1309:
    case 1502: case 1513: case 1550: case 1551: case 1552: case 1554:
    case 1601: case 1605: case 1609: case 1612: case 1650: case 1651: case 1652: case 1713:
    case 1906: case 1910: case 1950: case 1951: case 1952: case 1953: case 2000: case 2014:
      return true;
    default:
      return false;
  }
}

CommandDispatcher::CommandDispatcher(MainWindowState& state, MessageService& messages, std::string appTitle)
    : state_(state), messages_(messages), appTitle_(std::move(appTitle)) {
  // The menu titles refresh the menus for the active window.
  for (int32_t id = 1000; id <= 1900; id += 100) Register(id, [this](int32_t) { state_.MenuOpenRefresh(); });
  Register(200, [this](int32_t) { AlignTarget = 1650; });
}

void CommandDispatcher::Register(int32_t id, Command command) { commands_[id] = std::move(command); }

void CommandDispatcher::RegisterRange(int32_t first, int32_t last, Command command) {
  for (int32_t id = first; id <= last; ++id) commands_[id] = command;
}

CommandDispatcher::Route CommandDispatcher::RouteOf(int32_t id) const {
  if (commands_.count(id)) return Route::Command;
  if (IsNoActionTool(id)) return Route::NoAction;
  return Route::Unavailable;
}

std::string CommandDispatcher::CommandName(int32_t id) const {
  std::string caption;
  if (state_.Bar().HasTool(id)) caption = state_.Bar().ToolCaption(id);
  std::string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    const char c = caption[i];
    if (c == '\t') break;
    if (c == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') {
        out.push_back('&');
        ++i;
      }
      continue;
    }
    out.push_back(c);
  }
  while (out.size() >= 3 && out.compare(out.size() - 3, 3, "...") == 0) out.resize(out.size() - 3);
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.empty()) out = "tool " + std::to_string(id);
  return out;
}

std::string CommandDispatcher::UnavailableText(int32_t id) const {
  return "The command \"" + CommandName(id) + "\" is not available in this version of " + appTitle_ + ".";
}

void CommandDispatcher::Unavailable(int32_t id) {
  messages_.Box(UnavailableText(id), msg::Information, appTitle_);
}

void CommandDispatcher::Dispatch(int32_t id) {
  last_ = id;
  switch (RouteOf(id)) {
    case Route::Command: commands_.at(id)(id); break;
    case Route::Unavailable: Unavailable(id); break;
    case Route::NoAction: break;
  }
  if (id == 1191 || id == 2021) return;
  if (id != 1305) state_.ChangeMenus(state_.PrimaryWindowActive());
  const bool locked = isAnySelectedObjectLocked ? isAnySelectedObjectLocked() : false;
  state_.UpdateLockToolState(locked ? 1 : 0);
}

}  // namespace korvi::shell
