#pragma once
//! \brief The saved layout of the main window's command bars, in a keyed
//! text file of our own:
//!
//!     [Command Bar Layout]
//!     Version= <tag of tool 1907>
//!     Band= <name>,<visible -1/0>,<dock 0-4>
//!     ...
//!     WindowState= <base64 of the window's toolbar state>
//!
//! Lines end in CR LF when written and are read with CR LF or LF.  Bands
//! the file names but the bar lacks are skipped; keys not known are ignored.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/command_bar.h"

namespace korvi::shell {

//! The tool whose tag holds the layout version.
inline constexpr int32_t LayoutVersionTool = 1907;

std::string WriteCommandLayoutText(const CommandBar& bar, std::string_view windowState);

//! Applies band visibility and docking from \p text; returns false with
//! \p error naming the problem for a text that is not a layout.
//! \p windowState receives the saved toolbar state (may be empty).
bool ReadCommandLayoutText(CommandBar& bar, std::string_view text, std::string& windowState, std::string& error);

//! Writes the layout to \p file (through a temporary file); false with
//! \p error on failure.
bool SaveCommandLayout(const CommandBar& bar, std::string_view windowState, const std::filesystem::path& file,
                       std::string& error);
//! Reads \p file; false with \p error when it is missing or malformed.
bool LoadCommandLayout(CommandBar& bar, const std::filesystem::path& file, std::string& windowState,
                       std::string& error);

}  // namespace korvi::shell
