#pragma once
//! \file
//! \brief Files, paths and the diagnostic trace: existence tests, resolving a
//! file name against a numbered location, the product's application-data
//! folders, path splitting and shortening for display, the trace file
//! "GeneralDebugFile.txt" and copying lines between files.
//!
//! Paths may use "\" or "/" as separators; the routines that split paths
//! accept both, and a separator that they add is the platform's own.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "common/support/app_context.h"

namespace korvi {

class TextInputFile;

//! Location codes of BuildFilePath.
namespace FileLocation {
inline constexpr int ProgramFolder = 1;
inline constexpr int WorkingFolder = 2;
inline constexpr int WindowsFolder = 3;
inline constexpr int SystemFolder = 4;
inline constexpr int ModelFolder = 7;
inline constexpr int UserAppData = 8;
inline constexpr int LocalAppData = 9;
inline constexpr int CommonAppData = 10;
inline constexpr int SearchPath = 99;
}  // namespace FileLocation

//! Shell folder ids served by GetAppDataFolder.
namespace ShellFolder {
inline constexpr int32_t AppData = 26;
inline constexpr int32_t LocalAppData = 28;
inline constexpr int32_t CommonAppData = 35;
}  // namespace ShellFolder

//! The platform's path separator, added where a routine joins a folder and
//! a name.
#ifdef _WIN32
inline constexpr char PathSeparator = '\\';
#else
inline constexpr char PathSeparator = '/';
#endif

//! The program's search-path objects, as location code 99 sees them.  The
//! settings subsystem's path collection implements it.
class SearchPathSource {
 public:
  virtual ~SearchPathSource() = default;
  //! The folder currently used by search-path object \p index (its slot number); a
  //! trailing separator may be missing.
  virtual std::string CurrentPath(int index) const = 0;
};

//! Name of the diagnostic trace file.
inline constexpr std::string_view GeneralDebugFileName = "GeneralDebugFile.txt";

//! True when the (trimmed) path names a file that can be opened for reading.
//! Never throws; a folder, an empty path or a missing file give false.
bool FileExists(std::string_view path);

//! Deletes the file when the path is not empty and it exists; failures are
//! ignored.
void DeleteFileIfExists(std::string_view path);

//! The folder of \p location (FileLocation), with one separator added when it
//! does not end with one, followed by \p fileName trimmed of blanks.
//! \p index selects the search path object for location 99.  Never a file
//! of the root folder by default: an unknown location code, or a location
//! whose folder is not known (no program folder, no model folder, no search
//! paths, ...), throws std::runtime_error naming the file and the location.
std::string BuildFilePath(const AppContext& ctx, std::string_view fileName, int location, int index = 0);

//! The shell folder of id 26, 28 or 35 from the platform's system services
//! (without them, from the XDG base directory rules of the environment);
//! "(error)" for any other id or when the platform gives none.
std::string GetSpecialFolderPath(const AppContext& ctx, int32_t shellFolderId);

//! The product's application-data folder under shell folder 26, 28 or 35:
//! <shell folder>/Vesker Engineering/<ApplicationTitle>/<version number>,
//! created level by level when missing.  Empty for another id or when the
//! platform gives no shell folder (nothing is created then); without system
//! services the XDG folders are used.  Creation
//! failures are skipped under error trapping and throw without it.
std::string GetAppDataFolder(const AppContext& ctx, int32_t shellFolderId);

//! The operating system folders of location codes 3 and 4 (empty on
//! platforms without them).
std::string GetWindowsFolder(const AppContext& ctx);
std::string GetSystemFolder(const AppContext& ctx);

//! The folder part of a path ("C:\a" for "C:\a\b.krv" and for "C:\a\b\");
//! a single separator when the path has none after its first character.
std::string GetParentFolder(std::string_view path);

//! The last part of a path (after the last separator or drive colon).
std::string GetFileNameFromPath(std::string_view path);

//! A display form no longer than \p maxLength where possible: the root, a
//! separator, "...", a separator and as many trailing parts as fit.  Drive
//! paths ("C:..."), server paths ("\\server\...") and absolute POSIX paths
//! are shortened; other paths come back unchanged.
std::string ShortenPathText(std::string_view path, int maxLength);

//! The current date and time as the trace file writes them:
//! "M/D/YYYY h:mm:ss AM".
std::string GeneralDateTimeText();

//! Appends "<date time> <-> <text>" and CR LF to the trace file: \p fileName
//! (or "GeneralDebugFile.txt" when empty) resolved with \p location.
//! Failures are skipped under error trapping and throw without it.
void WriteDebugLine(const AppContext& ctx, std::string_view text, std::string_view fileName = {},
                    int location = FileLocation::WorkingFolder);
//! Writes the same line to a file the caller holds open.
void WriteDebugLine(std::ostream& openFile, std::string_view text);

//! Copies lines of \p input to \p output (each followed by CR LF) until the
//! end, or until a line that begins with \p stopText (when not empty; that
//! line is consumed and not copied).  The opening form reads the file at
//! \p inputPath.  Returns false when the input cannot be read or a line
//! cannot be written; with \p errorTrappingOn false such a failure throws.
bool CopyLinesUntil(TextInputFile& input, std::ostream& output, std::string_view stopText,
                    bool errorTrappingOn = true);
bool CopyLinesUntil(const std::string& inputPath, std::ostream& output, std::string_view stopText,
                    bool errorTrappingOn = true);

//! What OpenInNotepad needs of the desktop: whether a top-level window with a
//! given title exists, and starting the text editor on a file.  The platform
//! layer implements it (Notepad on Windows, the desktop's text editor
//! elsewhere).
class TextEditorLauncher {
 public:
  virtual ~TextEditorLauncher() = default;
  virtual bool TopLevelWindowExists(std::string_view title) const = 0;
  //! Starts the editor on \p path in a normal, focused window; false when no
  //! process was started.
  virtual bool OpenTextEditor(std::string_view path) = 0;
};

//! Opens a text file in the text editor: "<path> does not exist." when it is
//! missing; "File already open. Opened into new Notepad." (and goes on) when
//! a window "<file name> - Notepad" exists; "Could not find Notepad in the
//! path." when nothing started; a failure beeps and shows "Unknown error
//! opening notepad.".  Messages carry ctx.ApplicationTitle.
void OpenInNotepad(const AppContext& ctx, std::string_view path, TextEditorLauncher& launcher);

}  // namespace korvi
