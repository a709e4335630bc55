#pragma once
//! \brief The services windows and engine code ask of the desktop: the
//! clipboard, text measuring, the screen, the file/colour/font/folder
//! dialogs, help and outside programs, and the runner that shows forms.
//! One `Services` bundle is handed to every form; engine code takes only the
//! service it needs.  Headless implementations (platform/headless/) serve
//! tests and batch runs; Qt ones live in platform/qt/.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace korvi {

class Form;
class CommandBar;
class MessageService;
class Progress;
class SystemServices;
class Clock;

// ------------------------------------------------------------------ clipboard

//! A picture for the clipboard: PNG and/or SVG bytes.
struct ClipboardPicture {
  std::string png;
  std::string svg;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string Text() const = 0;
  virtual void SetText(std::string_view text) = 0;
  virtual void SetPicture(const ClipboardPicture& picture) = 0;
  virtual void Clear() = 0;
};

// ------------------------------------------------------------------ text measure

//! Text extents in twips for a font.  Multi-line text (CR LF, CR or LF
//! breaks): the width of the widest line, the height of all lines.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual Twips TextWidth(std::string_view text, const FontSpec& font) const = 0;
  virtual Twips TextHeight(std::string_view text, const FontSpec& font) const = 0;
};

//! Deterministic metrics: every character advances 0.5 em, a line is 1.2 em
//! high (1 em = the font size in points x 20 twips).  Layout tests use it so
//! they never depend on installed fonts.
class FixedMetrics : public TextMeasure {
 public:
  Twips TextWidth(std::string_view text, const FontSpec& font) const override;
  Twips TextHeight(std::string_view text, const FontSpec& font) const override;
};

//! The lines of a text split at CR LF, CR or LF (for measuring).
std::vector<std::string_view> SplitLines(std::string_view text);

// ------------------------------------------------------------------ screen

class Screen {
 public:
  virtual ~Screen() = default;
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;
  //! Screen size in twips.
  virtual Twips Width() const = 0;
  virtual Twips Height() const = 0;
  //! The area not covered by task bars, in twips.
  virtual Twips WorkAreaLeft() const { return 0; }
  virtual Twips WorkAreaTop() const { return 0; }
  virtual Twips WorkAreaWidth() const { return Width(); }
  virtual Twips WorkAreaHeight() const { return Height(); }
  //! Height of a window caption, in twips.
  virtual Twips CaptionHeight() const = 0;
  virtual int DoubleClickTimeMs() const = 0;
  //! The application-wide mouse pointer (pointer:: kinds; 0 default, 11 hourglass).
  virtual int MousePointer() const = 0;
  virtual void SetMousePointer(int kind) = 0;
  //! The cursor position in screen pixels.
  virtual void CursorPosition(int& x, int& y) const = 0;
  virtual void SetCursorPosition(int x, int y) = 0;
  //! Screen pixel of point (x, y) given in pixels of \p control's client
  //! area; false when the control has no place on screen.
  virtual bool ControlToScreen(const class Control& control, int& x, int& y) const = 0;
};

// ------------------------------------------------------------------ dialogs

//! Flags of a file request.
namespace fileflags {
inline constexpr int ReadOnly = 1;
inline constexpr int OverwritePrompt = 2;
inline constexpr int HideReadOnly = 4;
inline constexpr int ShowHelp = 16;
inline constexpr int PathMustExist = 2048;
inline constexpr int FileMustExist = 4096;
}  // namespace fileflags

struct FileRequest {
  std::string title;
  //! "Text (*.txt)|*.txt|All|*.*": description and pattern pairs.
  std::string filter;
  //! 1-based index of the pair chosen first.
  int filterIndex = 1;
  std::string defaultExt;
  std::string initDir;
  std::string fileName;
  int flags = 0;
  int helpContext = -1;
};

struct FileChoice {
  std::string path;
  int filterIndex = 1;
};

//! One description/pattern pair of a filter text.
struct FilterPair {
  std::string description;
  std::string patterns;  //!< "*.x;*.y"
};
//! Splits "A|*.a|B|*.b;*.c" into pairs (a trailing lone description is dropped).
std::vector<FilterPair> ParseFileFilter(std::string_view filter);

//! The common dialogs.  Cancel gives nullopt (callers that report a cancel
//! as an error use error 32755).
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<FileChoice> Open(const FileRequest& request) = 0;
  virtual std::optional<FileChoice> Save(const FileRequest& request) = 0;
  virtual std::optional<Color> ChooseColor(Color initial) = 0;
  virtual std::optional<FontSpec> ChooseFont(const FontSpec& initial, float minSize, float maxSize) = 0;
  //! A folder chosen in a folder browser that opens on \p start.
  virtual std::optional<std::string> BrowseFolder(std::string_view title, std::string_view start) = 0;
};

// ------------------------------------------------------------------ help and outside programs

class Help {
 public:
  virtual ~Help() = default;
  //! Shows the help topic of a context id.
  virtual void ShowTopic(int contextId) = 0;
  virtual void ShowContents() = 0;
  //! Opens a document or web address with its associated program; false
  //! when the system reports a failure.
  virtual bool OpenDocument(std::string_view pathOrAddress) = 0;
  //! Starts the desktop calculator; false when there is none.
  virtual bool StartCalculator() = 0;
  //! Starts the system information tool; false when there is none.
  virtual bool StartSystemInformation() { return false; }
};

// ------------------------------------------------------------------ form runner

class FormRunner {
 public:
  virtual ~FormRunner() = default;
  //! Shows \p form modally over \p owner; returns when the form is hidden
  //! or unloaded.  The form is loaded and visible when this is called.
  virtual void RunModal(Form& form, Form* owner) = 0;
  //! Shows \p form without blocking.
  virtual void ShowModeless(Form& form, Form* owner) = 0;
  //! Shows popup band \p band of \p bar at (x, y) twips of the screen and
  //! returns the id of the chosen tool, 0 when nothing was chosen.
  virtual int32_t ShowPopup(CommandBar& bar, const std::string& band, Twips x, Twips y) = 0;
};

// ------------------------------------------------------------------ bundle

//! Every service a form may use.  Pointers are never null once the program
//! or a test has filled the bundle.
struct Services {
  MessageService* messages = nullptr;
  Progress* progress = nullptr;
  Clipboard* clipboard = nullptr;
  TextMeasure* textMeasure = nullptr;
  Screen* screen = nullptr;
  FileDialogs* dialogs = nullptr;
  Help* help = nullptr;
  SystemServices* system = nullptr;
  FormRunner* runner = nullptr;
  Clock* clock = nullptr;
};

}  // namespace korvi
