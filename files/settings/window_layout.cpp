#include "files/settings/window_layout.h"

#include "files/settings/settings_file.h"

namespace korvi {

std::vector<std::string> BuildLayoutLines(const LayoutSettings&) { return {}; }
void Read_INI_Layout(const SettingsFile&, LayoutSettings&) {}
bool Write_INI_Layout(SettingsFile&, const LayoutSettings&) { return false; }
std::string BuildPrintLine(const PrintSettings&, int) { return {}; }
void ParsePrintLine(const std::string&, int, PrintSettings&) {}
std::vector<std::string> BuildPrimaryLines(PrimarySettings&) { return {}; }
void Read_INI_Primary(const SettingsFile&, PrimarySettings&) {}
bool Write_INI_Primary(SettingsFile&, PrimarySettings&) { return false; }
void Read_INI_PrinterFont(const SettingsFile&, PrinterFontRecord&) {}
bool Write_INI_PrinterFont(SettingsFile&, const PrinterFontRecord&) { return false; }

}  // namespace korvi
