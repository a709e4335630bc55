#pragma once
//! \brief The message box of the system, the beep, and the pointer reset that
//! precedes a message.  Engine code reaches the user only through this
//! interface; the Qt implementation shows a QMessageBox, the headless one
//! (platform/headless/scripted_messages.h) plays scripted answers in tests.

#include <filesystem>
#include <string>
#include <string_view>

namespace korvi {

//! Style flags and results of a message box, with the values the program's
//! callers and files use.
namespace msg {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
inline constexpr int HelpButton = 16384;

inline constexpr int ResultOk = 1;
inline constexpr int ResultCancel = 2;
inline constexpr int ResultAbort = 3;
inline constexpr int ResultRetry = 4;
inline constexpr int ResultIgnore = 5;
inline constexpr int ResultYes = 6;
inline constexpr int ResultNo = 7;

inline constexpr int NoHelpContext = -1;
}  // namespace msg

class MessageService {
 public:
  virtual ~MessageService() = default;

  //! Shows \p text in a modal box titled \p title with the button and icon
  //! flags of \p style.  A \p helpContext other than msg::NoHelpContext adds a
  //! Help button that opens that topic while the box stays up.  Returns the
  //! msg::Result* value of the button pressed.
  virtual int Box(std::string_view text, int style, std::string_view title,
                  int helpContext = msg::NoHelpContext) = 0;

  //! The system beep.
  virtual void Beep() = 0;

  //! Puts the default mouse pointer back (so that an hourglass of a long
  //! operation does not stay over a message).
  virtual void SetDefaultPointer() {}
};

//! Name of the batch log that messages go to while a batch run executes.
inline constexpr std::string_view kBatchLogName = "BATCH.LOG";

//! The batch log in \p folder (the caller passes the folder explicitly; the
//! program's convention is the process's working folder at the time of the
//! message).
std::filesystem::path BatchLogPath(const std::filesystem::path& folder);

//! Appends one line "<modelFilePath>: <text>" ended by CR LF to \p logFile,
//! creating the file when it does not exist and never truncating it.  The
//! text is written unchanged (it may itself hold line breaks).  Returns false
//! when the file cannot be opened or written; nothing is thrown.
bool AppendBatchLogLine(const std::filesystem::path& logFile, std::string_view modelFilePath,
                        std::string_view text);

//! The message box of the system with its batch-run redirect: while
//! \p batchRunning is true the text goes to the batch log instead of a box
//! (no dialog, no pointer change) and the result is msg::ResultOk; otherwise
//! the pointer is reset and \p service shows the box titled \p title, with a
//! Help button when \p helpContext is not msg::NoHelpContext.
struct MessageTarget {
  MessageService* service = nullptr;  //!< the box; may be null in batch runs
  bool batchRunning = false;
  std::string modelFilePath;          //!< first piece of each batch log line
  std::string title;                  //!< caption of every box
  std::filesystem::path batchFolder;  //!< folder of BATCH.LOG (empty: working folder)
};

//! Shows or logs a message as MessageTarget describes.  A batch log that
//! cannot be written loses the line and the call still returns; the result
//! then is msg::ResultOk as well.
int ShowOrLog(const MessageTarget& target, std::string_view text, int style,
              int helpContext = msg::NoHelpContext);

}  // namespace korvi
