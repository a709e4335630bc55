#pragma once
//! \brief The command dispatcher of the main window: every tool id of the
//! command bar reaches exactly one command.  Commands are registered by id
//! (or id range, with the index the range passes); a tool whose command
//! belongs to a part of the program not yet present takes the one shared
//! unavailable-command path, a message naming the command.  Submenu titles,
//! combo labels and the few tools that run nothing only refresh the menus.
//! After every command the menus and the Lock tool are brought up to date
//! (not after Run Model, whose run sets the menus itself; not after the
//! renumber wizard and enable-all-tools).

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/message_service.h"
#include "ui/shell/main_window_state.h"

namespace korvi::shell {

class CommandDispatcher {
 public:
  //! The command of a tool id; \p id is the clicked id (a range command
  //! derives its index from it).
  using Command = std::function<void(int32_t id)>;

  enum class Route {
    Command,      //!< a registered command runs
    Unavailable,  //!< the unavailable-command message
    NoAction      //!< submenu titles, labels, tools that run nothing: menus refresh only
  };

  CommandDispatcher(MainWindowState& state, MessageService& messages, std::string appTitle);

  void Register(int32_t id, Command command);
  void RegisterRange(int32_t first, int32_t last, Command command);
  bool HasCommand(int32_t id) const { return commands_.count(id) != 0; }
  Route RouteOf(int32_t id) const;

  //! Runs the command of \p id and the after-steps.
  void Dispatch(int32_t id);

  //! The shared path of a command that is not available: a message naming
  //! it ("The command "Run Model" is not available in this version of ...").
  void Unavailable(int32_t id);
  //! The message text for tool \p id.
  std::string UnavailableText(int32_t id) const;
  //! The name of the command of a tool, from its caption without access
  //! keys, shortcut and trailing dots ("Save As" for "Save &As...").
  std::string CommandName(int32_t id) const;

  //! The align submenu last entered (1650, 1651, 1652), set by the command
  //! bar events; 0 at first.
  int16_t AlignTarget = 0;
  //! The help item whose "Units" popup is open (1906, 1910, 1951-1953).
  int16_t HelpUnitsParentTool = 0;
  //! True when a selected object is locked (for the Lock tool).
  std::function<bool()> isAnySelectedObjectLocked;
  //! The ids dispatched, in order (for the record of a session).
  int32_t LastDispatched() const { return last_; }

 private:
  MainWindowState& state_;
  MessageService& messages_;
  std::string appTitle_;
  std::map<int32_t, Command> commands_;
  int32_t last_ = 0;
};

//! True for the ids that run nothing of their own (submenu titles, combo
//! labels, the Global Edit popup, the help items that open the units popup,
//! the linked-mode tools without action).
bool IsNoActionTool(int32_t id);

}  // namespace korvi::shell
