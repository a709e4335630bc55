#pragma once
//! \file
//! \brief The folder browser, the texts of common dialog error numbers, and
//! the folder part of a path.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace korvi {

//! What BrowseForFolder returns when no folder was chosen.
inline constexpr std::string_view FolderBrowseError = "*/*Error";

//! Shows the folder browser titled \p title on \p startFolder (on
//! \p programFolder, trimmed, when the start is empty) and returns the chosen
//! folder, or "*/*Error" when the user cancelled or the dialog failed.
//! \p mode 1 browses file-system folders (every caller), 2 computers.
std::string BrowseForFolder(int16_t mode, std::string_view title, std::string_view startFolder,
                            std::string_view programFolder, FileDialogs& dialogs);

//! The text before the first NUL character.
std::string TrimAtNull(std::string_view text);

//! The message text of a common dialog error number; "Unknown error (<n>)."
//! for numbers without one.
std::string GetCommonDialogErrorText(int16_t number);

//! The folder part of a path without a trailing separator ("C:\Models" for
//! "C:\Models\pump.txt", "C:" for "C:\pump.txt", "/home/u" for
//! "/home/u/pump.txt", "" for a bare file name).
std::string GetFolderFromPath(std::string_view path);

}  // namespace korvi
