#pragma once
//! \brief The Developer menu: diagnostic switches, error trapping, tee
//! conversion, clearing the result archive and quick access to a few
//! windows.  It exists only in development mode (error trapping off in the
//! settings file) when the developer marker file "DEVELOPER.TB" sits in the
//! program folder; its tools are added to the built-in layout then.

#include <cstdint>
#include <string>

#include "platform/command_bar.h"

namespace korvi::shell {

//! Tool ids of the Developer menu.
namespace devtool {
inline constexpr int32_t Menu = 2000;
inline constexpr int32_t ObjectIndexes = 2001, Legs = 2002, LegTypes = 2003, FlowGroups = 2004, Choke = 2005;
inline constexpr int32_t ProgramErrorTrapping = 2006, RunErrorTrapping = 2007, ConcentrationIterations = 2008;
inline constexpr int32_t TeesToBranches = 2009, TeeBranchAll = 2010, HideMenu = 2011, DefaultToolbars = 2012;
inline constexpr int32_t Switch15 = 2015, Switch16 = 2016, Switch17 = 2017, Switch19 = 2019;
inline constexpr int32_t OptimizerPrintFile = 2020, EnableAllTools = 2021, ClearArchive = 2022;
inline constexpr int32_t RenumberIncrement = 2023, PrintFlows = 2024;
}  // namespace devtool

//! The name of the developer marker file in the program folder.
inline constexpr const char* DeveloperLayoutFile = "DEVELOPER.TB";

//! True when the Developer menu belongs in the layout: error trapping is off
//! and the marker file exists in \p programFolder.
bool DeveloperMenuWanted(bool errorTrappingOn, const std::string& programFolder);

//! Adds the Developer menu (band "MenuDeveloper", title tool 2000 at the end
//! of the main menu bar) with its tools; nothing when it is there already.
//! The title is made visible in every band.
void AddDeveloperMenu(CommandBar& bar);

//! The check-mark tools of the menu (switches other parts read).
bool IsDeveloperSwitch(int32_t id);

}  // namespace korvi::shell
