#include "ui/shell/command_icons.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace korvi::shell {

QString ThemeIconName(int32_t id) {
  switch (id) {
    case 1001: return QStringLiteral("document-new");
    case 1002: return QStringLiteral("document-open");
    case 1003: return QStringLiteral("document-import");
    case 1004: return QStringLiteral("document-save");
    case 1005: return QStringLiteral("document-save-as");
    case 1010: case 1029: return QStringLiteral("document-export");
    case 1012: return QStringLiteral("document-print");
    case 1013: return QStringLiteral("document-print-preview");
    case 1014: return QStringLiteral("document-page-setup");
    case 1025: return QStringLiteral("application-exit");
    case 1101: return QStringLiteral("edit-undo");
    case 1102: return QStringLiteral("edit-cut");
    case 1103: return QStringLiteral("edit-copy");
    case 1104: return QStringLiteral("edit-paste");
    case 1105: return QStringLiteral("edit-delete");
    case 1106: return QStringLiteral("edit-duplicate");
    case 1107: return QStringLiteral("edit-select-all");
    case 1215: return QStringLiteral("edit-find");
    case 1216: return QStringLiteral("accessories-calculator");
    case 1218: return QStringLiteral("go-previous-view");
    case 1219: return QStringLiteral("zoom-in");
    case 1220: return QStringLiteral("zoom-out");
    case 700: case 1230: return QStringLiteral("zoom-original");
    case 1234: return QStringLiteral("zoom-fit-best");
    case 1603: case 1613: return QStringLiteral("object-rotate-right");
    case 1604: case 1614: return QStringLiteral("object-rotate-left");
    case 1608: return QStringLiteral("object-locked");
    case 1640: return QStringLiteral("align-horizontal-left");
    case 1641: return QStringLiteral("align-horizontal-center");
    case 1642: return QStringLiteral("align-horizontal-right");
    case 1643: return QStringLiteral("align-vertical-top");
    case 1644: return QStringLiteral("align-vertical-center");
    case 1645: return QStringLiteral("align-vertical-bottom");
    case 1660: return QStringLiteral("go-up");
    case 1661: return QStringLiteral("go-down");
    case 1662: return QStringLiteral("go-previous");
    case 1663: return QStringLiteral("go-next");
    case 1701: case 1704: return QStringLiteral("configure");
    case 1901: return QStringLiteral("help-contents");
    case 1907: return QStringLiteral("help-about");
    case 1909: return QStringLiteral("preferences-desktop-keyboard");
    default: return {};
  }
}

QString OwnPictureName(int32_t id) {
  switch (id) {
    case 1305: return QStringLiteral("run");
    case 1226: case 1309: return QStringLiteral("goal_seek");
    case 1304: case 1405: return QStringLiteral("optimize");
    case 1406: case 1407: case 1120: return QStringLiteral("link_pipes");
    case 1201: case 1221: return QStringLiteral("scenarios");
    case 1801: case 1631: return QStringLiteral("workspace");
    case 1802: case 1203: return QStringLiteral("model_data");
    case 1803: case 1302: return QStringLiteral("output");
    case 1804: case 1204: return QStringLiteral("graph");
    case 1805: case 1202: case 1632: return QStringLiteral("visual_report");
    case 1211: return QStringLiteral("show_status");
    case 1225: return QStringLiteral("undefined");
    case 1213: return QStringLiteral("checklist");
    case 301: return QStringLiteral("open_object");
    case 1110: return QStringLiteral("special_conditions");
    case 1673: case 1609: return QStringLiteral("segments");
    case 1610: return QStringLiteral("reverse");
    case 1115: return QStringLiteral("transfer");
    case 1119: case 1224: return QStringLiteral("annotation");
    case 400: case 1113: return QStringLiteral("global_edit");
    case 471: return QStringLiteral("legend");
    case 200: return QStringLiteral("jct_branch");
    case 1512: return QStringLiteral("jct_compressor");
    case 1109: return QStringLiteral("jct_branch");
    default: return {};
  }
}

QIcon ToolIcon(int32_t id) {
  const QString own = OwnPictureName(id);
  const QString ownPath = own.isEmpty() ? QString() : QStringLiteral(":/pictures/%1.svg").arg(own);
  const QString theme = ThemeIconName(id);
  if (!theme.isEmpty()) {
    if (QIcon::hasThemeIcon(theme)) return QIcon::fromTheme(theme);
    if (!ownPath.isEmpty()) return QIcon(ownPath);
    return {};
  }
  if (!ownPath.isEmpty() && QFile::exists(ownPath)) return QIcon(ownPath);
  return {};
}

void SelectIconTheme() {
  // Platforms without a desktop theme (offscreen) search no folders: add
  // the system's icon folders.
  QStringList paths = QIcon::themeSearchPaths();
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
    const QString icons = QDir(dir).filePath(QStringLiteral("icons"));
    if (!paths.contains(icons) && QDir(icons).exists()) paths.append(icons);
  }
  QIcon::setThemeSearchPaths(paths);
  if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QStringLiteral("hicolor") &&
      QIcon::hasThemeIcon(QStringLiteral("document-open")))
    return;
  for (const QString& theme : {QStringLiteral("breeze"), QStringLiteral("Adwaita")}) {
    for (const QString& dir : QIcon::themeSearchPaths()) {
      if (QFile::exists(QDir(dir).filePath(theme + QStringLiteral("/index.theme")))) {
        QIcon::setThemeName(theme);
        return;
      }
    }
  }
}

}  // namespace korvi::shell
