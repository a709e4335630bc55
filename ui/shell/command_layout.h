#pragma once
//! \brief The built-in command bar layout of the main window: every tool id
//! with its caption and kind, and the bands (menu bar, menus, submenus,
//! toolbars, popups) with their tools in display order.  LoadBuiltInLayout
//! fills a CommandBar with it; DumpCommandLayout prints it for checks
//! (`korvi --dump-commands`).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/command_bar.h"

namespace korvi::shell {

struct LayoutTool {
  int32_t id;
  const char* caption;
  int kind;
  const char* subBand;
};

struct LayoutBand {
  const char* name;
  int bandId;  //!< -1: the band has no id
  const char* caption;
  cbr::BandType type;
  std::vector<int32_t> tools;
};

const std::vector<LayoutTool>& BuiltInTools();
const std::vector<LayoutBand>& BuiltInBands();

//! The name of the menu a tool id belongs to ("File" for 1000-1099, ...;
//! "Toolbar" below 1000).
std::string ToolCategory(int32_t id);

//! Replaces the bar's layout by the built-in one.
void LoadBuiltInLayout(CommandBar& bar);

//! One line per band ("band <name> id <n> type <t>: id id ...") followed by
//! one line per tool ("tool <id> <kind> \"<caption>\"").
std::string DumpCommandLayout(const CommandBar& bar);

}  // namespace korvi::shell
