#pragma once
//! \file
//! \brief Gathering of repeated warnings while something is loaded: instead
//! of one box per occurrence (an unknown unit met at every conversion of a
//! record), each distinct warning is shown once when the load ends, naming
//! the object it was first met in and how many other objects share it.
//!
//! A load opens a MessageGatheringScope on the program context; scopes nest
//! (a model load around the records it reads), the inner ones only name the
//! object being read, and the outermost shows the gathered messages when it
//! ends.  Code that reports a warning asks the context for the active
//! gathering (AppContext::Gathering) and hands it the warning instead of
//! showing it.
//!
//! \code
//!   MessageGatheringScope scope(app, "Pipe 3 (Main)");
//!   pipe.ParseData(line, 0);   // unknown units are gathered here
//! \endcode         // one box per unknown unit name when the scope ends

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/support/app_context.h"

namespace korvi {

class MessageGathering {
 public:
  //! One distinct warning: its key, its text, whether it beeps, and the
  //! objects it was met in (first first, each named once).
  struct Entry {
    std::string Key;
    std::string Text;
    int Style = 0;
    bool Beep = false;
    std::vector<std::string> Objects;
  };

  //! Notes a warning identified by \p key (the first text of a key is kept)
  //! in the current object.
  void Add(std::string_view key, std::string_view text, int style, bool beep);
  //! The object being read ("" when none is named).
  const std::string& CurrentObject() const { return object_; }
  void SetCurrentObject(std::string name) { object_ = std::move(name); }

  const std::vector<Entry>& Entries() const { return entries_; }
  //! The text shown for \p entry: its own text, a blank line and the object
  //! ("Met in Pipe 3 (Main)", "... and in 2 other objects").
  static std::string ShownText(const Entry& entry);

 private:
  std::vector<Entry> entries_;
  std::string object_;
};

//! Gathers the warnings of a load on \p app while it lives.  The outermost
//! scope of a context shows each gathered warning once when it ends (through
//! ShowMessage, so a batch run logs them); an inner scope only names its
//! object for the time it lives.  Finish() ends the scope where the load
//! ends, so that a failure to show reaches the caller; a scope left without
//! Finish shows its warnings as it is destroyed (a failure then is not
//! reported), or drops them when it is left by an exception.
class MessageGatheringScope {
 public:
  MessageGatheringScope(AppContext& app, std::string objectName);
  ~MessageGatheringScope();
  MessageGatheringScope(const MessageGatheringScope&) = delete;
  MessageGatheringScope& operator=(const MessageGatheringScope&) = delete;

  //! Names the object being read from now on (a record names its object
  //! only once its number is read).
  void SetObjectName(std::string name);
  //! Ends the scope: the outer object name comes back and, for the
  //! outermost scope, the gathered warnings are shown.  Later calls do
  //! nothing.
  void Finish();

 private:
  AppContext& app_;
  MessageGathering own_;
  bool outermost_ = false;
  bool finished_ = false;
  std::string previousObject_;
  int uncaught_ = 0;
};

}  // namespace korvi
