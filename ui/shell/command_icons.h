#pragma once
//! \brief The pictures of the main window's commands: standard actions
//! (open, save, cut, copy, paste, undo, find, print, zoom, ...) from the
//! desktop's icon theme, the program's own commands (run, goal seek,
//! optimization, scenarios, the primary windows, workspace tools) from its
//! own SVG pictures.

#include <QIcon>
#include <QString>

#include <cstdint>

namespace korvi::shell {

//! The freedesktop icon name of a tool with a standard action; empty when
//! the tool has none.
QString ThemeIconName(int32_t toolId);
//! The name of the program's own picture of a tool (":/pictures/<name>.svg");
//! empty when it has none.
QString OwnPictureName(int32_t toolId);
//! The icon of a tool: the theme's (with the program's own as fallback),
//! else the program's own; a null icon for a tool without a picture.
QIcon ToolIcon(int32_t toolId);
//! Chooses the icon theme: the desktop's, else the first installed of
//! breeze and Adwaita.
void SelectIconTheme();

}  // namespace korvi::shell
