#pragma once
//! \file window_layout.h
//! \brief The window sections of the settings file: "[Layout]" (where the
//! main window and the five primary windows stood), "[Primary]" (the
//! user's command bars, tooltip and toolbar-style options, the print
//! settings of each primary window and "Save Window &Positions On Exit")
//! and "[Printer Font]".
//!
//! The records here are plain data: the shell fills them from its windows
//! before they are written and applies them after they are read.  Readers
//! and writers are silent, as the sections are; a writer that fails leaves
//! the settings file as it was and returns false.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvi {

class SettingsFile;

//! Number of primary windows: 1 Workspace, 2 Model Data, 3 Output, 4 Graph
//! Results, 5 Visual Report.
inline constexpr int kPrimaryWindowCount = 5;
//! Key prefixes of the primary windows 1 to 5 ("MDI" is the main window).
inline constexpr std::array<const char*, kPrimaryWindowCount> kPrimaryWindowPrefixes = {"WS", "MD", "OP", "GR",
                                                                                           "VR"};

//! One window's place: state (0 normal, 1 minimized, 2 maximized) and the
//! normal position and size in twips.  A field the file did not give is
//! left unset, so applying the record changes only what was read.
struct WindowPlacement {
  std::optional<int16_t> State;
  std::optional<float> Left, Top, Width, Height;
  bool operator==(const WindowPlacement&) const = default;
};

//! "[Layout]": the main window and the primary windows 1 to 5.
struct LayoutSettings {
  std::optional<WindowPlacement> Main;
  std::array<std::optional<WindowPlacement>, kPrimaryWindowCount> Primary;  //!< windows 1..5 at [0..4]
  //! Set by the reader when any primary window got a layout.
  bool LayoutRestored = false;
  bool operator==(const LayoutSettings&) const = default;
};

//! One command-bar band line: name and the six layout attributes A..F.
struct CommandBarBand {
  std::string Name;
  int16_t A = 0;
  int32_t B = 0;
  int16_t C = 0;
  int32_t D = 0, E = 0, F = 0;
  //! 0 shown as a toolbar, 1 another primary window's toolbar, 2 a pop-up band.
  int16_t BandKind = 0;
  bool operator==(const CommandBarBand&) const = default;
};

//! The print settings of one primary window (the first five and last two
//! fields only for the Workspace and Visual Report windows).
struct PrintSettings {
  bool AllBW = false;
  int16_t PrintBWIcons = 0;
  int16_t FitToPage = 0;
  bool HCenter = false, VCenter = false;
  int32_t MarginLeft = 720, MarginRight = 720, MarginTop = 720, MarginBottom = 720;
  int16_t Orientation = 1;
  int16_t PaperSize = 1;
  bool PrintBackgroundPicture = false, PrintGrid = false;
  bool operator==(const PrintSettings&) const = default;
};

//! "[Primary]".
struct PrimarySettings {
  std::vector<CommandBarBand> Bands;  //!< in the command bars' order
  bool ShowTooltipsOnJunctions = true;
  bool ShowTooltipsOnToolbars = true;
  bool ShowTooltipsOnToolbox = true;
  int16_t ToolbarsTextStyle = 0;  //!< 0 default, 1 below, 2 right, 3 text only
  bool DockableMainMenu = true;
  std::array<PrintSettings, kPrimaryWindowCount> Print;
  //! Checked state of "Save Window &Positions On Exit".
  bool PrimarySave = false;
  bool operator==(const PrimarySettings&) const = default;
};

//! The printer font record (PrinterFont).
struct PrinterFontRecord {
  std::string FontName = "Arial";
  float FontSize = 10.0f;
  bool FontBold = false;
  bool FontItalic = false;
  bool operator==(const PrinterFontRecord&) const = default;
};

//! Whether a print line holds the thirteen fields of windows 1 and 5.
inline bool PrintLineHasPictureFields(int window) { return window == 1 || window == 5; }

//! The six "[Layout]" value lines.
std::vector<std::string> BuildLayoutLines(const LayoutSettings& layout);
//! Reads "[Layout]" into \p layout (keys absent stay unset); LayoutRestored
//! tells whether a primary window got a layout.
void Read_INI_Layout(const SettingsFile& settings, LayoutSettings& layout);
bool Write_INI_Layout(SettingsFile& settings, const LayoutSettings& layout);

//! The print line of window \p window (1..5).
std::string BuildPrintLine(const PrintSettings& print, int window);
//! Reads a print line into \p print; each setting only when its field was read.
void ParsePrintLine(const std::string& line, int window, PrintSettings& print);

//! The "[Primary]" value lines: the bands of kind 0 other than "Primary",
//! "Align" and "Nudge", the five options, the five print lines and
//! "PrimarySave".  The five primary-window toolbars ("Workspace",
//! "ModelData", "Output", "GraphResults", "VisualReport") are set to kind 0
//! first, so all five are stored.
std::vector<std::string> BuildPrimaryLines(PrimarySettings& primary);
//! Applies "[Primary]" to \p primary: a band of an unknown name is added.
void Read_INI_Primary(const SettingsFile& settings, PrimarySettings& primary);
bool Write_INI_Primary(SettingsFile& settings, PrimarySettings& primary);

//! Reads "[Printer Font]" line by line (Name, Size, Italic, Bold in this
//! order).  A line out of order stops the reader with the size set to 10.
void Read_INI_PrinterFont(const SettingsFile& settings, PrinterFontRecord& font);
bool Write_INI_PrinterFont(SettingsFile& settings, const PrinterFontRecord& font);

}  // namespace korvi
