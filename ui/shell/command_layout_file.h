#pragma once
//! \brief The saved layout of the main window's command bars, in a keyed
//! text file of our own:
//!
//!     [Command Bar Layout]
//!     Version= <tag of tool 1907>
//!     Band= <name>,<visible -1/0>,<dock 0-4>
//!     ...
//!     WindowState= <base64 of the window's toolbar state>
//!     Geometry= <left>,<top>,<width>,<height>,<maximized -1/0>   (pixels)
//!
//! Lines end in CR LF when written and are read with CR LF or LF.  Bands
//! the file names but the bar lacks are skipped; keys not known are ignored.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/command_bar.h"

namespace korvi::shell {

//! The tool whose tag holds the layout version.
inline constexpr int32_t LayoutVersionTool = 1907;

//! The main window's place on the screen, in pixels.
struct WindowPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool maximized = false;
};

//! The place of the main window: the saved one moved and shrunk to lie
//! within the available screen area; without a saved place (or one of no
//! size) the window fills most of the screen, centred.
WindowPlacement FitPlacement(const std::optional<WindowPlacement>& saved, int availLeft, int availTop, int availWidth,
                             int availHeight);

std::string WriteCommandLayoutText(const CommandBar& bar, std::string_view windowState,
                                   const std::optional<WindowPlacement>& placement = std::nullopt);

//! Applies band visibility and docking from \p text; returns false with
//! \p error naming the problem for a text that is not a layout.
//! \p windowState receives the saved toolbar state (may be empty).
//! \p placement (optional) receives the saved window place, when the text has one.
bool ReadCommandLayoutText(CommandBar& bar, std::string_view text, std::string& windowState, std::string& error,
                           std::optional<WindowPlacement>* placement = nullptr);

//! Writes the layout to \p file (through a temporary file); false with
//! \p error on failure.
bool SaveCommandLayout(const CommandBar& bar, std::string_view windowState, const std::filesystem::path& file,
                       std::string& error, const std::optional<WindowPlacement>& placement = std::nullopt);
//! Reads \p file; false with \p error when it is missing or malformed.
bool LoadCommandLayout(CommandBar& bar, const std::filesystem::path& file, std::string& windowState,
                       std::string& error, std::optional<WindowPlacement>* placement = nullptr);

}  // namespace korvi::shell
